// SQLite's reasons for a failure in the Portuguese of the programs' message boxes: the common
// ones (a locked, damaged or foreign file, a full disk) translated, any other kept as SQLite
// words it (a syntax error names the SQL it stopped at, which a translation would lose).
#pragma once

#include <string>

namespace qof::database {

// `code` is a result code (extended or primary), `message` SQLite's own text for it.
std::string portugueseReason(int code, const std::string& message);

} // namespace qof::database
