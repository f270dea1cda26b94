// Reading connection strings such as
// "Provider=...;Persist Security Info=False;Data Source=C:\dir\..\Exemplo.db".
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qof::database {

enum class ConnectionMode {
    Read,      // the default: the database file is never changed
    ReadWrite, // writes allowed; the file must exist
    Create,    // writes allowed; a missing file is created
};

struct ConnectionString {
    std::string provider;   // as written; empty when absent
    std::string dataSource; // a local path: backslashes made '/', "." and ".." resolved
    ConnectionMode mode = ConnectionMode::Read;
    // Every pair in order of appearance, keys as written, values unquoted.
    std::vector<std::pair<std::string, std::string>> properties;

    // The value of `key` (compared without regard to case and surrounding blanks); the last one
    // when the key repeats, empty when it is absent.
    std::string value(std::string_view key) const;
};

// Parses "key=value;key=value": keys are case-blind and trimmed; a value may be quoted with '
// or " (a doubled quote inside stands for one); empty segments are skipped. The provider must
// be absent, "SQLite" or one of the Jet providers (their files are SQLite files here). "Mode"
// holds "|"-separated ADO mode words: "Write" or "ReadWrite" allows writes, "Create" (ours) also
// creates a missing file, the rest ("Read", "Share Deny Write", ...) leave it read-only. Throws
// DatabaseError (errors::BadConnectionString for a segment without '=' or an unterminated quote,
// errors::ProviderNotFound for another provider, errors::FileNotFound for a missing or empty Data
// Source).
ConnectionString parseConnectionString(std::string_view text);

// A Data Source as a local path: each backslash is a folder separator and the result is
// normalised lexically, so "DIR\..\Exemplo.db" names Exemplo.db in DIR's parent even when DIR
// is a link or does not exist (the programs build such paths from their own folder and mean
// the folder above it, whatever the folder is).
std::string localPath(std::string_view dataSource);

} // namespace qof::database
