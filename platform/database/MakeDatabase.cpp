// qof_makedb SCRIPT OUTPUT [--check SQL]...
// Builds the SQLite database OUTPUT from the SQL script SCRIPT (replacing OUTPUT only when the
// whole script ran), then opens it as the programs do and runs each check query, which must
// give at least one row. Any failure is printed as "SCRIPT:LINE: message" or the query's error
// and ends with status 1, leaving no OUTPUT behind.
#include "platform/database/DatabaseError.h"
#include "platform/database/Recordset.h"
#include "platform/files/ReplaceFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

int lineAt(const std::string& text, std::size_t offset) {
    return 1 +
           static_cast<int>(std::count(
               text.begin(),
               text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size())), '\n'));
}

// Runs every statement of `script` on `db`; on failure prints where and returns false.
bool runScript(sqlite3* db, const std::string& script, const std::string& scriptName) {
    const char* rest = script.c_str();
    const char* end = script.c_str() + script.size();
    while (rest < end) {
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        const std::size_t start = static_cast<std::size_t>(rest - script.c_str());
        int rc = sqlite3_prepare_v2(db, rest, static_cast<int>(end - rest), &statement, &tail);
        if (rc == SQLITE_OK && statement != nullptr) {
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            }
            if (rc == SQLITE_DONE) {
                rc = SQLITE_OK;
            }
        }
        if (rc != SQLITE_OK) {
            const int errorOffset = sqlite3_error_offset(db);
            std::size_t at = start;
            if (errorOffset >= 0) {
                at += static_cast<std::size_t>(errorOffset);
            } else {
                // The statement's first line that is not blank.
                at = std::min(script.find_first_not_of(" \t\r\n", start), script.size());
            }
            std::cerr << scriptName << ":" << lineAt(script, at) << ": " << sqlite3_errmsg(db)
                      << "\n";
            sqlite3_finalize(statement);
            return false;
        }
        sqlite3_finalize(statement);
        if (tail == rest) {
            break;
        }
        rest = tail;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: qof_makedb SCRIPT OUTPUT [--check SQL]...\n";
        return 1;
    }
    const std::string scriptName = argv[1];
    const std::string output = argv[2];
    std::vector<std::string> checks;
    for (int i = 3; i < argc; ++i) {
        if (std::string(argv[i]) == "--check" && i + 1 < argc) {
            checks.emplace_back(argv[++i]);
        } else {
            std::cerr << "qof_makedb: unexpected argument \"" << argv[i] << "\"\n";
            return 1;
        }
    }
    std::ifstream in(scriptName, std::ios::binary);
    if (!in) {
        std::cerr << scriptName << ": cannot be read\n";
        return 1;
    }
    const std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    sqlite3* raw = nullptr;
    if (sqlite3_open(":memory:", &raw) != SQLITE_OK) {
        std::cerr << "qof_makedb: cannot start SQLite\n";
        return 1;
    }
    const std::unique_ptr<sqlite3, DatabaseCloser> db(raw);
    sqlite3_extended_result_codes(raw, 1);
    if (sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK ||
        !runScript(raw, script, scriptName) ||
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return 1;
    }
    sqlite3_int64 size = 0;
    unsigned char* image = sqlite3_serialize(raw, "main", &size, 0);
    if (image == nullptr) {
        std::cerr << "qof_makedb: cannot serialise the database\n";
        return 1;
    }
    std::string error;
    const bool written = qof::files::replaceFile(
        output,
        std::string_view(reinterpret_cast<const char*>(image), static_cast<std::size_t>(size)),
        &error);
    sqlite3_free(image);
    if (!written) {
        std::cerr << output << ": " << error << "\n";
        return 1;
    }

    const std::string connection = "Provider=SQLite;Data Source=" + output;
    for (const std::string& sql : checks) {
        try {
            qof::database::Recordset rows;
            rows.Open(sql, connection, qof::database::CursorType::Static);
            if (rows.RecordCount() == 0) {
                throw qof::database::DatabaseError(0, "the query gives no rows");
            }
            std::cout << output << ": " << rows.RecordCount() << " rows for \"" << sql << "\"\n";
        } catch (const qof::database::DatabaseError& failure) {
            std::cerr << output << ": check \"" << sql << "\" failed: " << failure.description()
                      << "\n";
            std::error_code ignored;
            std::filesystem::remove(output, ignored);
            return 1;
        }
    }
    return 0;
}
