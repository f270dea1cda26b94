// One open SQLite database with the Jet functions and the Portuguese text collation (internal to
// the database layer; Connection and Recordset share it).
#pragma once

#include "platform/database/ConnectionString.h"

#include <string>
#include <string_view>

struct sqlite3;

namespace qof::database {

class Database {
public:
    // Throws errors::FileNotFound naming the file when it is missing or not a database.
    explicit Database(const ConnectionString& connection);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    sqlite3* handle() const { return m_db; }
    const std::string& path() const { return m_path; }

    // Throws the DatabaseError that SQLite's last failure on this database stands for: a missing
    // table or column named with the file, a write refused, any other failure as bad SQL.
    [[noreturn]] void fail(std::string_view sql) const;

private:
    sqlite3* m_db = nullptr;
    std::string m_path;
};

// Registers Left, Right, Mid, UCase, LCase, Trim and Len on `db`.
void registerJetFunctions(sqlite3* db);

} // namespace qof::database
