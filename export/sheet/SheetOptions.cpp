#include "export/sheet/SheetOptions.h"

#include <charconv>
#include <cmath>

namespace qof::sheet {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

template <typename Number> bool readNumber(std::string_view text, Number& value) {
    if (text.empty()) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Exactly four numbers separated by commas.
bool readMargins(std::string_view text, std::array<double, 4>& margins) {
    for (std::size_t i = 0; i < margins.size(); ++i) {
        const bool last = i + 1 == margins.size();
        const std::size_t comma = last ? text.size() : text.find(',');
        if (comma == std::string_view::npos || !readNumber(text.substr(0, comma), margins[i]) ||
            !std::isfinite(margins[i])) {
            return false;
        }
        text.remove_prefix(last ? comma : comma + 1);
    }
    return true;
}

} // namespace

std::optional<SheetOptions> parseSheetOptions(std::string_view text, std::string& error) {
    SheetOptions options;
    std::size_t at = 0;
    while (at < text.size()) {
        if (isBlank(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !isBlank(text[end])) {
            ++end;
        }
        const std::string_view word = text.substr(at, end - at);
        at = end;
        const std::size_t equals = word.find('=');
        const std::string_view key = word.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : word.substr(equals + 1);
        bool read = true;
        if (word == "fitpage") {
            options.fitPage = true;
        } else if (key == "paper" && equals != std::string_view::npos) {
            int code = 0;
            read = readNumber(value, code);
            options.paperSize = code;
        } else if (key == "orientation" && equals != std::string_view::npos) {
            int code = 0;
            read = readNumber(value, code);
            options.orientation = code;
        } else if (key == "margins" && equals != std::string_view::npos) {
            std::array<double, 4> margins{};
            read = readMargins(value, margins);
            options.margins = margins;
        }
        if (!read) {
            error = "The sheet option \"" + std::string(word) +
                    "\" is refused: paper and orientation take a whole number, margins four "
                    "numbers in points separated by commas";
            return std::nullopt;
        }
    }
    return options;
}

} // namespace qof::sheet
