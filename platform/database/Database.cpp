#include "platform/database/Database.h"

#include "platform/database/Collation.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/SqliteReasons.h"

#include <filesystem>
#include <sqlite3.h>

namespace qof::database {

namespace {

int comparePortugueseCollation(void*, int lengthA, const void* a, int lengthB, const void* b) {
    return comparePortuguese({static_cast<const char*>(a), static_cast<std::size_t>(lengthA)},
                             {static_cast<const char*>(b), static_cast<std::size_t>(lengthB)});
}

std::string inQuotes(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// SQLite's message after `prefix`, or empty when the message does not start with it.
std::string after(std::string_view message, std::string_view prefix) {
    return message.starts_with(prefix) ? std::string(message.substr(prefix.size())) : "";
}

} // namespace

Database::Database(const ConnectionString& connection) : m_path(connection.dataSource) {
    std::error_code error;
    if (connection.mode != ConnectionMode::Create && !std::filesystem::exists(m_path, error)) {
        throw DatabaseError(errors::FileNotFound,
                            "Não foi possível encontrar o arquivo " + inQuotes(m_path) + ".");
    }
    // Only a regular file (or a link to one) is opened: opening a FIFO waits for a writer
    // forever, and a device is no database.
    if (std::filesystem::exists(m_path, error) &&
        !std::filesystem::is_regular_file(m_path, error)) {
        throw DatabaseError(errors::FileNotFound, "Não foi possível abrir o banco de dados " +
                                                      inQuotes(m_path) +
                                                      ": não é um arquivo comum.");
    }
    int flags = SQLITE_OPEN_READONLY;
    if (connection.mode == ConnectionMode::ReadWrite) {
        flags = SQLITE_OPEN_READWRITE;
    } else if (connection.mode == ConnectionMode::Create) {
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }
    const int rc = sqlite3_open_v2(m_path.c_str(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // The schema is read on first use: a file that is no database fails here and not later.
    if (rc != SQLITE_OK || sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_schema", nullptr,
                                        nullptr, nullptr) != SQLITE_OK) {
        const std::string why =
            m_db != nullptr ? portugueseReason(sqlite3_extended_errcode(m_db), sqlite3_errmsg(m_db))
                            : portugueseReason(SQLITE_NOMEM, "");
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw DatabaseError(errors::FileNotFound, "Não foi possível abrir o banco de dados " +
                                                      inQuotes(m_path) + ": " + why + ".");
    }
    sqlite3_extended_result_codes(m_db, 1);
    // Text columns are declared COLLATE NOCASE, which the sqlite3 shell knows; here NOCASE is
    // replaced by the Portuguese comparison. Text columns must therefore carry no index: an
    // index built with one NOCASE would be read in the order of the other.
    sqlite3_create_collation(m_db, "NOCASE", SQLITE_UTF8, nullptr, comparePortugueseCollation);
    registerJetFunctions(m_db);
}

Database::~Database() {
    sqlite3_close_v2(m_db);
}

void Database::fail(std::string_view sql) const {
    const std::string message = sqlite3_errmsg(m_db);
    const int code = sqlite3_errcode(m_db) & 0xFF;
    if (const std::string table = after(message, "no such table: "); !table.empty()) {
        throw DatabaseError(errors::TableNotFound,
                            "Não foi possível encontrar a tabela ou consulta " + inQuotes(table) +
                                " em " + inQuotes(m_path) + ".");
    }
    if (const std::string column = after(message, "no such column: "); !column.empty()) {
        throw DatabaseError(errors::ColumnNotFound, "Não há a coluna " + inQuotes(column) + " em " +
                                                        inQuotes(m_path) + " para a consulta \"" +
                                                        std::string(sql) + "\".");
    }
    if (code == SQLITE_READONLY) {
        throw DatabaseError(errors::ReadOnly, "Não é possível alterar " + inQuotes(m_path) +
                                                  ": foi aberto somente para leitura.");
    }
    if (message.starts_with("Chamada de procedimento ou argumento inválido")) {
        throw DatabaseError(errors::InvalidArgument, message + ".");
    }
    throw DatabaseError(errors::BadSql, "Erro na consulta \"" + std::string(sql) + "\" em " +
                                            inQuotes(m_path) + ": " +
                                            portugueseReason(code, message) + ".");
}

} // namespace qof::database
