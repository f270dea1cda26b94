#include "platform/database/Recordset.h"

#include "platform/database/Collation.h"
#include "platform/database/Connection.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/JetSql.h"
#include "platform/database/Statement.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace qof::database {

namespace {

using Row = std::vector<Value>;

Value columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return Value(static_cast<std::int64_t>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
        return Value();
    default: {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
        return Value(text != nullptr ? std::string(text, size) : std::string());
    }
    }
}

Row readRow(sqlite3_stmt* statement) {
    Row row;
    const int count = sqlite3_column_count(statement);
    row.reserve(static_cast<std::size_t>(count));
    for (int column = 0; column < count; ++column) {
        row.push_back(columnValue(statement, column));
    }
    return row;
}

// A table or view name as SQL: "name" with inner quotes doubled.
std::string quotedName(std::string_view name) {
    std::string out = "\"";
    for (const char c : name) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + '"';
}

[[noreturn]] void noCurrentRecord() {
    throw DatabaseError(errors::NoCurrentRecord,
                        "BOF ou EOF é verdadeiro: a operação requer um registro atual.");
}

[[noreturn]] void cannotFetchBackwards() {
    throw DatabaseError(errors::CannotFetchBackwards,
                        "Um recordset somente de avanço não pode voltar.");
}

} // namespace

// Rows and position of an open recordset. Scrolling cursors hold every row and a position from
// -1 (BOF) to rows.size() (EOF); a forward-only cursor holds its statement and the current row.
class Recordset::Cursor {
public:
    std::shared_ptr<Database> database;
    std::string sql; // as the program wrote it, for error texts
    std::string quotedSql;
    StatementPtr statement; // forward-only only
    std::vector<std::string> names;
    // Each column name in upper case -> the first column of that name, for Fields by name.
    std::unordered_map<std::string, int> byName;
    std::vector<Row> rows; // forward-only: the current row, or none at EOF
    std::int64_t position = 0;
    bool hadRows = false; // forward-only: the query gave at least one row
    CursorType type = CursorType::ForwardOnly;
    LockType lock = LockType::ReadOnly;

    bool forwardOnly() const { return type == CursorType::ForwardOnly; }
    std::int64_t size() const { return static_cast<std::int64_t>(rows.size()); }
    bool isEOF() const { return forwardOnly() ? rows.empty() : rows.empty() || position >= size(); }
    bool isBOF() const { return forwardOnly() ? !hadRows : rows.empty() || position < 0; }

    // Forward-only: reads the next row into `rows`, or leaves it empty at the end.
    void fetch() {
        rows.clear();
        if (step(*database, statement.get(), sql)) {
            rows.push_back(readRow(statement.get()));
            hadRows = true;
        }
    }

    const Row& current() const {
        if (isEOF() || isBOF()) {
            noCurrentRecord();
        }
        return forwardOnly() ? rows.front() : rows[static_cast<std::size_t>(position)];
    }

    // Called once the names are known.
    void indexNames() {
        byName.reserve(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            byName.emplace(upperCase(names[i]), static_cast<int>(i));
        }
    }

    int columnIndex(std::string_view name) const {
        const auto found = byName.find(upperCase(name));
        if (found != byName.end()) {
            return found->second;
        }
        throw DatabaseError(errors::ItemNotFound, "O recordset não tem o campo '" +
                                                      std::string(name) + "' (consulta \"" + sql +
                                                      "\").");
    }
};

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

void Recordset::setCursorLocation(CursorLocation location) {
    if (m_cursor) {
        throw DatabaseError(errors::ObjectOpen,
                            "A operação não é permitida com o recordset aberto.");
    }
    m_location = location;
}

CursorLocation Recordset::cursorLocation() const {
    return m_location;
}

void Recordset::Open(std::string_view source, const Connection& connection, CursorType cursorType,
                     LockType lockType, CommandOptions options) {
    if (m_cursor) {
        throw DatabaseError(errors::ObjectOpen,
                            "A operação não é permitida com o recordset aberto.");
    }
    std::shared_ptr<Database> database = connection.database();
    if (!database) {
        throw DatabaseError(errors::ObjectClosed,
                            "A operação não é permitida com a conexão fechada.");
    }
    openOn(std::move(database), source, cursorType, lockType, options);
}

void Recordset::Open(std::string_view source, std::string_view connectionString,
                     CursorType cursorType, LockType lockType, CommandOptions options) {
    if (m_cursor) {
        throw DatabaseError(errors::ObjectOpen,
                            "A operação não é permitida com o recordset aberto.");
    }
    openOn(std::make_shared<Database>(parseConnectionString(connectionString)), source, cursorType,
           lockType, options);
}

void Recordset::openOn(std::shared_ptr<Database> database, std::string_view source,
                       CursorType cursorType, LockType lockType, CommandOptions options) {
    auto cursor = std::make_unique<Cursor>();
    cursor->database = std::move(database);
    switch (options) {
    case CommandOptions::Table:
    case CommandOptions::TableDirect:
    case CommandOptions::StoredProcedure:
        cursor->sql = "SELECT * FROM " + quotedName(source);
        cursor->quotedSql = cursor->sql;
        break;
    case CommandOptions::Unspecified:
    case CommandOptions::Text:
    case CommandOptions::Unknown:
        cursor->sql = std::string(source);
        cursor->quotedSql = quoteJetNames(source);
        break;
    default:
        throw DatabaseError(errors::InvalidArgument, "Opção de comando desconhecida " +
                                                         std::to_string(static_cast<int>(options)) +
                                                         ".");
    }
    if (m_location == CursorLocation::Client || cursorType == CursorType::Static) {
        cursor->type = CursorType::Static;
    } else if (cursorType == CursorType::Keyset || cursorType == CursorType::Dynamic) {
        cursor->type = CursorType::Keyset;
    } else {
        cursor->type = CursorType::ForwardOnly;
    }
    cursor->lock = lockType == LockType::Unspecified ? LockType::ReadOnly : lockType;

    const Database& db = *cursor->database;
    std::string_view tail;
    cursor->statement = prepare(db, cursor->quotedSql, tail, cursor->sql);
    if (!cursor->statement) {
        throw DatabaseError(errors::BadSql, "A consulta em '" + db.path() + "' está vazia.");
    }
    if (tail.find_first_not_of(" \t\r\n;") != std::string_view::npos) {
        throw DatabaseError(errors::BadSql, "Caracteres encontrados após o fim da consulta \"" +
                                                cursor->sql + "\" em '" + db.path() + "'.");
    }
    sqlite3_stmt* statement = cursor->statement.get();
    const int columns = sqlite3_column_count(statement);
    for (int column = 0; column < columns; ++column) {
        const char* name = sqlite3_column_name(statement, column);
        cursor->names.emplace_back(name != nullptr ? name : "");
    }
    cursor->indexNames();
    if (cursor->forwardOnly()) {
        cursor->fetch();
    } else {
        while (step(db, statement, cursor->sql)) {
            cursor->rows.push_back(readRow(statement));
        }
        cursor->statement.reset();
    }
    if (columns == 0) {
        return; // a statement that returns no rows leaves the recordset closed
    }
    m_cursor = std::move(cursor);
}

void Recordset::Close() {
    openCursor();
    m_cursor.reset();
}

bool Recordset::isOpen() const {
    return m_cursor != nullptr;
}

const Recordset::Cursor& Recordset::openCursor() const {
    if (!m_cursor) {
        throw DatabaseError(errors::ObjectClosed,
                            "A operação não é permitida com o recordset fechado.");
    }
    return *m_cursor;
}

Recordset::Cursor& Recordset::openCursor() {
    return const_cast<Cursor&>(std::as_const(*this).openCursor());
}

CursorType Recordset::cursorType() const {
    return openCursor().type;
}
LockType Recordset::lockType() const {
    return openCursor().lock;
}
bool Recordset::isEOF() const {
    return openCursor().isEOF();
}
bool Recordset::isBOF() const {
    return openCursor().isBOF();
}

void Recordset::MoveFirst() {
    Cursor& cursor = openCursor();
    if (cursor.forwardOnly()) {
        // Back to the start by running the query again.
        sqlite3_reset(cursor.statement.get());
        cursor.hadRows = false;
        cursor.fetch();
        if (cursor.rows.empty()) {
            noCurrentRecord();
        }
        return;
    }
    if (cursor.rows.empty()) {
        noCurrentRecord();
    }
    cursor.position = 0;
}

void Recordset::MoveLast() {
    Cursor& cursor = openCursor();
    if (cursor.forwardOnly()) {
        cannotFetchBackwards();
    }
    if (cursor.rows.empty()) {
        noCurrentRecord();
    }
    cursor.position = cursor.size() - 1;
}

void Recordset::MoveNext() {
    Cursor& cursor = openCursor();
    if (cursor.isEOF()) {
        noCurrentRecord();
    }
    if (cursor.forwardOnly()) {
        cursor.fetch();
    } else {
        ++cursor.position;
    }
}

void Recordset::MovePrevious() {
    Cursor& cursor = openCursor();
    if (cursor.forwardOnly()) {
        cannotFetchBackwards();
    }
    if (cursor.isBOF()) {
        noCurrentRecord();
    }
    --cursor.position;
}

std::int64_t Recordset::RecordCount() const {
    const Cursor& cursor = openCursor();
    return cursor.forwardOnly() ? -1 : cursor.size();
}

int Recordset::fieldCount() const {
    return static_cast<int>(openCursor().names.size());
}

std::string Recordset::fieldName(int index) const {
    const Cursor& cursor = openCursor();
    if (index < 0 || index >= static_cast<int>(cursor.names.size())) {
        throw DatabaseError(errors::ItemNotFound,
                            "O recordset não tem o campo número " + std::to_string(index) + ".");
    }
    return cursor.names[static_cast<std::size_t>(index)];
}

Field Recordset::Fields(std::string_view name) const {
    const Cursor& cursor = openCursor();
    const int index = cursor.columnIndex(name);
    return {cursor.names[static_cast<std::size_t>(index)],
            cursor.current()[static_cast<std::size_t>(index)]};
}

Field Recordset::Fields(int index) const {
    const std::string name = fieldName(index);
    return {name, openCursor().current()[static_cast<std::size_t>(index)]};
}

} // namespace qof::database
