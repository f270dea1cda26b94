// Jet's text functions for SQL: Left, Right, Mid, UCase, LCase, Trim, Len. Lengths and positions
// count characters (UTF-8 code points); a Null argument gives Null.
#include "platform/database/Collation.h"
#include "platform/database/Database.h"
#include "platform/database/Utf8.h"

#include <sqlite3.h>
#include <string>
#include <string_view>

namespace qof::database {

namespace {

bool anyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            return true;
        }
    }
    return false;
}

std::string_view textOf(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text != nullptr ? std::string_view(text, sqlite3_value_bytes(value)) : "";
}

void resultText(sqlite3_context* context, std::string_view text) {
    sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Reads a count argument; reports an error and gives false when it is below `minimum`.
bool countArgument(sqlite3_context* context, sqlite3_value* value, sqlite3_int64 minimum,
                   const char* function, sqlite3_int64& count) {
    count = sqlite3_value_int64(value);
    if (count < minimum) {
        const std::string message = std::string("Chamada de procedimento ou argumento inválido: ") +
                                    function + " com " + std::to_string(count);
        sqlite3_result_error(context, message.c_str(), -1);
        return false;
    }
    return true;
}

std::size_t clampedSize(sqlite3_int64 count) {
    return static_cast<std::size_t>(count); // callers pass counts >= 0
}

void left(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_int64 count = 0;
    if (!countArgument(context, argv[1], 0, "Left", count)) {
        return;
    }
    const std::string_view text = textOf(argv[0]);
    resultText(context, text.substr(0, utf8::offsetOf(text, clampedSize(count))));
}

void right(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_int64 count = 0;
    if (!countArgument(context, argv[1], 0, "Right", count)) {
        return;
    }
    const std::string_view text = textOf(argv[0]);
    const std::size_t length = utf8::length(text);
    const std::size_t keep = std::min(length, clampedSize(count));
    resultText(context, text.substr(utf8::offsetOf(text, length - keep)));
}

void mid(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_int64 start = 0;
    sqlite3_int64 count = 0;
    if (!countArgument(context, argv[1], 1, "Mid", start) ||
        (argc == 3 && !countArgument(context, argv[2], 0, "Mid", count))) {
        return;
    }
    std::string_view text = textOf(argv[0]);
    text = text.substr(utf8::offsetOf(text, clampedSize(start - 1)));
    resultText(context,
               argc == 3 ? text.substr(0, utf8::offsetOf(text, clampedSize(count))) : text);
}

void upper(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    resultText(context, upperCase(textOf(argv[0])));
}

void lower(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    resultText(context, lowerCase(textOf(argv[0])));
}

// Blanks only, as Jet's Trim: tabs and line breaks stay.
void trim(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    std::string_view text = textOf(argv[0]);
    const std::size_t first = text.find_first_not_of(' ');
    text = first == std::string_view::npos
               ? ""
               : text.substr(first, text.find_last_not_of(' ') - first + 1);
    resultText(context, text);
}

void len(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int64(context, static_cast<sqlite3_int64>(utf8::length(textOf(argv[0]))));
}

} // namespace

void registerJetFunctions(sqlite3* db) {
    struct Function {
        const char* name;
        int arguments;
        void (*call)(sqlite3_context*, int, sqlite3_value**);
    };
    constexpr Function functions[] = {
        {"Left", 2, left},   {"Right", 2, right}, {"Mid", 2, mid},   {"Mid", 3, mid},
        {"UCase", 1, upper}, {"LCase", 1, lower}, {"Trim", 1, trim}, {"Len", 1, len},
    };
    for (const auto& f : functions) {
        sqlite3_create_function_v2(db, f.name, f.arguments,
                                   SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                   f.call, nullptr, nullptr, nullptr);
    }
}

} // namespace qof::database
