// Jet SQL as the programs write it, made acceptable to SQLite.
#pragma once

#include <string>
#include <string_view>

namespace qof::database {

// Quotes the bare words Index, Left and Right (any letter case), which are keywords to SQLite,
// as names: "SELECT * FROM t ORDER BY Index" -> ORDER BY "Index", "Left(x,2)" -> "Left"(x,2).
// String literals, quoted names ("...", [...], `...`) and comments are copied unchanged, and so
// are the keywords in LEFT/RIGHT [OUTER] JOIN and CREATE/DROP [UNIQUE] INDEX. Everything else is
// copied byte for byte; an unterminated literal or comment is copied as it is (SQLite reports
// it).
std::string quoteJetNames(std::string_view sql);

} // namespace qof::database
