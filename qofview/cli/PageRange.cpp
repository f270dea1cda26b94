#include "qofview/cli/PageRange.h"

#include <charconv>
#include <limits>

namespace qof::cli {

std::optional<std::int64_t> parseWholeNumber(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> parsePageNumber(const std::string& text) {
    const auto value = parseWholeNumber(text);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

std::optional<PageRange> parsePageRange(const std::string& text) {
    const std::size_t dash = text.find('-', 1); // a leading '-' is a sign
    if (dash == std::string::npos) {
        const auto page = parsePageNumber(text);
        return page ? std::optional<PageRange>(PageRange{*page, *page}) : std::nullopt;
    }
    const auto first = parsePageNumber(text.substr(0, dash));
    const auto last = parsePageNumber(text.substr(dash + 1));
    if (!first || !last || *first > *last) {
        return std::nullopt;
    }
    return PageRange{*first, *last};
}

} // namespace qof::cli
