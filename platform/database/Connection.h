// A connection to a database file (SQLite), opened from a connection string.
#pragma once

#include "platform/database/ConnectionString.h"

#include <memory>
#include <string>
#include <string_view>

namespace qof::database {

class Database;

// Not copyable. Recordsets opened on a connection share its database: they stay usable after
// the connection is closed or destroyed, and the file closes with the last of them.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the database the connection string names (read-only unless its Mode allows
    // writing). Throws DatabaseError: errors::ObjectOpen when already open, the errors of
    // parseConnectionString, errors::FileNotFound naming the file when it is missing or no
    // database.
    void Open(std::string_view connectionString);
    // Throws errors::ObjectClosed when not open.
    void Close();
    bool isOpen() const;

    // Runs SQL text that returns no rows (several statements separated by ';' are allowed).
    // Jet names are quoted as for Recordset::Open. Throws DatabaseError.
    void Execute(std::string_view sql);

    // The parsed connection string of the open connection.
    const ConnectionString& connectionString() const;

    // For Recordset: the shared database of the open connection (null when closed).
    std::shared_ptr<Database> database() const;

private:
    std::shared_ptr<Database> m_database;
    ConnectionString m_connectionString;
};

} // namespace qof::database
