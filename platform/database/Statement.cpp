#include "platform/database/Statement.h"

#include "platform/database/Database.h"

namespace qof::database {

StatementPtr prepare(const Database& database, std::string_view sql, std::string_view& tail,
                     std::string_view shownSql) {
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(database.handle(), sql.data(), static_cast<int>(sql.size()), &statement,
                           &rest) != SQLITE_OK) {
        database.fail(shownSql);
    }
    tail = sql.substr(static_cast<std::size_t>(rest - sql.data()));
    return StatementPtr(statement);
}

bool step(const Database& database, sqlite3_stmt* statement, std::string_view shownSql) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    database.fail(shownSql);
}

} // namespace qof::database
