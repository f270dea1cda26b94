// The one failure type of the database layer: a number and a text, as the programs show them.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace qof::database {

// Error numbers, 32-bit signed as the programs print them. They are the data-access layer's
// standard numbers, which the programs' error handlers compare against, so they must not
// change.
namespace errors {
// The connection string is not a list of key=value pairs.
inline constexpr std::int32_t BadConnectionString = -2147217805; // 0x80040E73
// The Provider names no provider this layer stands in for.
inline constexpr std::int32_t ProviderNotFound = -2146824582; // 0x800A0E7A
// The database file does not exist or cannot be opened as a database.
inline constexpr std::int32_t FileNotFound = -2147467259; // 0x80004005
// A table or query named in the SQL does not exist.
inline constexpr std::int32_t TableNotFound = -2147217865; // 0x80040E37
// A column named in the SQL does not exist.
inline constexpr std::int32_t ColumnNotFound = -2147217904; // 0x80040E10
// Syntax error or any other failure of the SQL text.
inline constexpr std::int32_t BadSql = -2147217900; // 0x80040E14
// Writing through a connection opened read-only, or another refused write.
inline constexpr std::int32_t ReadOnly = -2147217911; // 0x80040E09
// Moving back (MovePrevious, MoveLast) on a forward-only recordset.
inline constexpr std::int32_t CannotFetchBackwards = -2147217884; // 0x80040E24
// No current record: a move past EOF or BOF, a field read at EOF or BOF, a move on no rows.
inline constexpr std::int32_t NoCurrentRecord = 3021;
// Fields(name) with a name the recordset lacks, or an index out of range.
inline constexpr std::int32_t ItemNotFound = 3265;
// A call that needs an open object on a closed one.
inline constexpr std::int32_t ObjectClosed = 3704;
// Open on an object that is already open.
inline constexpr std::int32_t ObjectOpen = 3705;
// An argument out of range (a negative length in Left, Right or Mid; an unknown option).
inline constexpr std::int32_t InvalidArgument = 5;
} // namespace errors

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(std::int32_t number, const std::string& description)
        : std::runtime_error(description), m_number(number) {}

    std::int32_t number() const { return m_number; }
    // UTF-8, in Portuguese like the programs' own messages; names the file, table or column
    // concerned where there is one.
    std::string description() const { return what(); }

private:
    std::int32_t m_number;
};

} // namespace qof::database
