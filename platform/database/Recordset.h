// The rows of one query, walked with a cursor, as programs written for ADO expect them.
#pragma once

#include "platform/database/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qof::database {

class Connection;
class Database;

// Values as ADO numbers them (CursorTypeEnum, LockTypeEnum, CursorLocationEnum,
// CommandTypeEnum).
enum class CursorType : int {
    Unspecified = -1, // forward-only
    ForwardOnly = 0,
    Keyset = 1,
    Dynamic = 2, // opened as Keyset, as the Jet provider does
    Static = 3,
};
enum class LockType : int {
    Unspecified = -1, // read-only
    ReadOnly = 1,
    Pessimistic = 2,
    Optimistic = 3,
    BatchOptimistic = 4,
};
enum class CursorLocation : int {
    Server = 2, // the default
    Client = 3, // rows fetched at Open; the cursor is always Static
};
enum class CommandOptions : int {
    Unspecified = -1, // SQL text
    Text = 1,
    Table = 2,           // the source is a table or view name: all its rows
    StoredProcedure = 4, // a saved query (a view) name, as Table
    Unknown = 8,         // SQL text
    TableDirect = 512,   // as Table
};

struct Field {
    std::string name;
    Value value;
};

// Not copyable, movable. Keyset and static cursors read all rows at Open (RecordCount known);
// a forward-only cursor reads one row at a time (RecordCount -1) and cannot move back. The
// layer does not update rows: the lock type is kept and reported only.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Before Open; throws errors::ObjectOpen when open.
    void setCursorLocation(CursorLocation location);
    CursorLocation cursorLocation() const;

    // Runs `source` (Jet SQL as the programs write it, so they run unchanged: Index, Left and Right
    // as names or functions are quoted for SQLite; Left, Right, Mid, UCase, LCase, Trim and Len are
    // functions; text columns compare blind to case and accents and sort in Portuguese order) and
    // stands on the first row, or at EOF and BOF when there is none. The second form opens its own
    // connection from a connection string and closes it with the recordset. Throws DatabaseError:
    // errors::ObjectOpen, errors::ObjectClosed for a closed connection, the connection's errors,
    // errors::TableNotFound / ColumnNotFound naming the table or column and the file,
    // errors::BadSql with SQLite's text and the file.
    void Open(std::string_view source, const Connection& connection,
              CursorType cursorType = CursorType::Unspecified,
              LockType lockType = LockType::Unspecified,
              CommandOptions options = CommandOptions::Unspecified);
    void Open(std::string_view source, std::string_view connectionString,
              CursorType cursorType = CursorType::Unspecified,
              LockType lockType = LockType::Unspecified,
              CommandOptions options = CommandOptions::Unspecified);
    // Throws errors::ObjectClosed when not open.
    void Close();
    bool isOpen() const;

    // The cursor and lock in effect (Dynamic becomes Keyset; a client cursor is Static;
    // Unspecified becomes ForwardOnly and ReadOnly).
    CursorType cursorType() const;
    LockType lockType() const;

    // EOF: after the last row; BOF: before the first. Both true on no rows. (EOF is a C macro,
    // hence the names.) Throw errors::ObjectClosed when closed, as every member below does.
    bool isEOF() const;
    bool isBOF() const;

    // Moves as ADO does: MoveNext at EOF and MovePrevious at BOF throw errors::NoCurrentRecord;
    // MoveFirst and MoveLast on no rows too. On a forward-only cursor MovePrevious and MoveLast
    // throw errors::CannotFetchBackwards and MoveFirst runs the query again.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();

    // Rows of a keyset or static cursor; -1 for forward-only.
    std::int64_t RecordCount() const;

    // Columns, known also at EOF / BOF.
    int fieldCount() const;
    std::string fieldName(int index) const;

    // The named (case-blind) or numbered column of the current row. Throws
    // errors::ItemNotFound for an unknown name or index, errors::NoCurrentRecord at EOF or BOF.
    Field Fields(std::string_view name) const;
    Field Fields(int index) const;

private:
    class Cursor;
    void openOn(std::shared_ptr<Database> database, std::string_view source, CursorType cursorType,
                LockType lockType, CommandOptions options);
    const Cursor& openCursor() const;
    Cursor& openCursor();

    std::unique_ptr<Cursor> m_cursor;
    CursorLocation m_location = CursorLocation::Server;
};

} // namespace qof::database
