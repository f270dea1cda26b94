// Preparing the layer's SQL on a Database (internal to the database layer).
#pragma once

#include <memory>
#include <sqlite3.h>
#include <string_view>

namespace qof::database {

class Database;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Prepares the first statement of `sql` (already quoted for SQLite) and sets `tail` to the rest.
// Null when `sql` holds only blanks and comments. Throws through Database::fail.
StatementPtr prepare(const Database& database, std::string_view sql, std::string_view& tail,
                     std::string_view shownSql);

// Steps `statement` once: true on a row, false when done; throws through Database::fail.
bool step(const Database& database, sqlite3_stmt* statement, std::string_view shownSql);

} // namespace qof::database
