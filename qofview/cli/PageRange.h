// Page numbers and ranges as the tool's options take them: "N", or "A-B" with A <= B.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qof::cli {

struct PageRange {
    std::int32_t first = 0;
    std::int32_t last = 0;
};

// A whole number in decimal, nothing before or after it.
std::optional<std::int64_t> parseWholeNumber(const std::string& text);
std::optional<std::int32_t> parsePageNumber(const std::string& text);
std::optional<PageRange> parsePageRange(const std::string& text);

} // namespace qof::cli
