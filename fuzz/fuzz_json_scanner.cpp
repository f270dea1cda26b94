// Arbitrary bytes walked by the JSON scanner that cuts page descriptions into pieces, each array
// and object walked member by member down to a depth the first byte chooses and skipped below it.
// On JSON text (as nlohmann-json and simdjson see it) the walk must succeed, every value it
// skips must be JSON on its own, and it must find nesting too deep exactly where simdjson does.
#include "export/cli/JsonScanner.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <string>

namespace {

using qof::exportcli::JsonScanError;
using qof::exportcli::JsonScanner;
using qof::exportcli::JsonSpan;

struct Walk {
    const JsonScanner& scanner;
    bool isJson;

    std::size_t value(std::size_t at, std::size_t depth, int levels) const {
        const std::string_view text = scanner.text();
        if (levels > 0 && at < text.size() && text[at] == '{') {
            return scanner.object(at, depth, [&](JsonSpan key, std::size_t begin) {
                check(key);
                return value(begin, depth + 1, levels - 1);
            });
        }
        if (levels > 0 && at < text.size() && text[at] == '[') {
            return scanner.array(
                at, depth, [&](std::size_t begin) { return value(begin, depth + 1, levels - 1); });
        }
        const JsonSpan span = scanner.value(at, depth);
        check(span);
        return span.end;
    }

    void check(JsonSpan span) const {
        if (span.end <= span.begin || span.end > scanner.text().size()) {
            __builtin_trap();
        }
        if (isJson && !nlohmann::json::accept(span.of(scanner.text()))) {
            __builtin_trap();
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int levels = data[0] % 8;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Both parsers agree on what is JSON but for nesting (nlohmann-json has no limit) and a NUL
    // byte (where nlohmann-json ends the text). A byte order mark is skipped before the scan.
    const bool isJson = text.find('\0') == std::string::npos && nlohmann::json::accept(text);
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.erase(0, 3);
    }
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    const bool tooDeep = isJson && parser.parse(text).get(root) == simdjson::DEPTH_ERROR;
    const JsonScanner scanner(text, parser.max_depth());
    try {
        const Walk walk{scanner, isJson};
        const std::size_t end =
            scanner.skipWhitespace(walk.value(scanner.skipWhitespace(0), 0, levels));
        if (isJson && (end != text.size() || tooDeep)) {
            __builtin_trap();
        }
    } catch (const JsonScanError& e) {
        if (isJson && (e.kind == JsonScanError::Kind::Syntax || !tooDeep)) {
            __builtin_trap();
        }
    }
    return 0;
}
