// The database layer's parsers: connection strings, the Jet name quoting and the Portuguese
// comparison. The input is split at its first line feed: both parts go through every parser,
// and the two parts are compared with each other.
#include "platform/database/Collation.h"
#include "platform/database/ConnectionString.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/JetSql.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string withoutDoubleQuotes(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    return text;
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void parseOne(std::string_view text) {
    try {
        const auto parsed = qof::database::parseConnectionString(text);
        check(!parsed.dataSource.empty());
    } catch (const qof::database::DatabaseError& error) {
        check(error.number() != 0 && !error.description().empty());
    }
    // Quoting only adds double quotes, and quoting quoted text changes nothing.
    const std::string quoted = qof::database::quoteJetNames(text);
    check(withoutDoubleQuotes(quoted) == withoutDoubleQuotes(std::string(text)));
    check(qof::database::quoteJetNames(quoted) == quoted);
    check(qof::database::comparePortuguese(text, text) == 0);
    check(qof::database::comparePortuguese(qof::database::upperCase(text),
                                           qof::database::lowerCase(text)) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(input.find('\n'), input.size());
    const std::string_view a = input.substr(0, split);
    const std::string_view b = split < input.size() ? input.substr(split + 1) : std::string_view{};
    parseOne(a);
    parseOne(b);
    const int ab = qof::database::comparePortuguese(a, b);
    check(sign(ab) == -sign(qof::database::comparePortuguese(b, a)));
    check((ab == 0) == (qof::database::foldPortuguese(a) == qof::database::foldPortuguese(b)));
    return 0;
}
