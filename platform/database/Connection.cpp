#include "platform/database/Connection.h"

#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/JetSql.h"
#include "platform/database/Statement.h"

namespace qof::database {

Connection::Connection() = default;
Connection::~Connection() = default;
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;

void Connection::Open(std::string_view connectionString) {
    if (m_database) {
        throw DatabaseError(errors::ObjectOpen, "A operação não é permitida com a conexão aberta.");
    }
    ConnectionString parsed = parseConnectionString(connectionString);
    m_database = std::make_shared<Database>(parsed);
    m_connectionString = std::move(parsed);
}

void Connection::Close() {
    if (!m_database) {
        throw DatabaseError(errors::ObjectClosed,
                            "A operação não é permitida com a conexão fechada.");
    }
    m_database.reset();
    m_connectionString = {};
}

bool Connection::isOpen() const {
    return m_database != nullptr;
}

void Connection::Execute(std::string_view sql) {
    if (!m_database) {
        throw DatabaseError(errors::ObjectClosed,
                            "A operação não é permitida com a conexão fechada.");
    }
    const std::string quoted = quoteJetNames(sql);
    std::string_view rest = quoted;
    while (!rest.empty()) {
        const std::size_t before = rest.size();
        const StatementPtr statement = prepare(*m_database, rest, rest, sql);
        if (!statement) { // a lone ';' or a comment
            if (rest.size() == before) {
                break;
            }
            continue;
        }
        while (step(*m_database, statement.get(), sql)) {
        }
    }
}

const ConnectionString& Connection::connectionString() const {
    return m_connectionString;
}

std::shared_ptr<Database> Connection::database() const {
    return m_database;
}

} // namespace qof::database
