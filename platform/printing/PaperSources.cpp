#include "platform/printing/PaperSources.h"

#include "platform/printing/KeywordText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <unordered_map>

namespace qof::printing {

namespace {

struct SourceEntry {
    const char* keyword;
    std::int16_t code;
};

constexpr std::array kSources{
    SourceEntry{"top", 1},
    SourceEntry{"upper", 1},
    SourceEntry{"main", 1},
    SourceEntry{"bottom", 2},
    SourceEntry{"lower", 2},
    SourceEntry{"middle", 3},
    SourceEntry{"manual", 4},
    SourceEntry{"envelope", 5},
    SourceEntry{"manual-envelope", 6},
    SourceEntry{"auto", kSourceAutomatic},
    SourceEntry{"tractor", 8},
    SourceEntry{"small-format", 9},
    SourceEntry{"large-format", 10},
    SourceEntry{"large-capacity", 11},
    SourceEntry{"by-pass-tray", 15},
    SourceEntry{"alternate", 15},
};

constexpr std::int16_t kTrayBase = 256;
constexpr std::int16_t kOtherBase = 512;
constexpr int kMaxTray = 255;

} // namespace

namespace {

// The code of a keyword with a meaning of its own; none for the printer's other keywords.
std::optional<std::int16_t> namedSourceCode(std::string_view keyword) {
    for (const SourceEntry& source : kSources) {
        if (keyword == source.keyword) {
            return source.code;
        }
    }
    if (keyword.starts_with("tray-")) {
        const std::string_view digits = keyword.substr(5);
        int tray = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), tray);
        if (error == std::errc() && end == digits.data() + digits.size() && tray >= 1 &&
            tray <= kMaxTray) {
            return static_cast<std::int16_t>(kTrayBase + tray);
        }
    }
    return std::nullopt;
}

std::int16_t otherSourceCode(std::size_t position) {
    return static_cast<std::int16_t>(kOtherBase + static_cast<int>(position));
}

} // namespace

std::int16_t sourceCode(std::string_view keyword, const std::vector<std::string>& sources) {
    if (const auto code = namedSourceCode(keyword)) {
        return *code;
    }
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (sources[i] == keyword) {
            return otherSourceCode(i);
        }
    }
    // Not one of the printer's sources: a code that none of them has.
    return otherSourceCode(sources.size());
}

std::vector<std::int16_t> sourceCodes(const std::vector<std::string>& sources) {
    // Each keyword's first position, as sourceCode finds it.
    std::unordered_map<std::string_view, std::size_t> first;
    first.reserve(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        first.emplace(sources[i], i);
    }
    std::vector<std::int16_t> codes;
    codes.reserve(sources.size());
    for (const std::string& source : sources) {
        codes.push_back(namedSourceCode(source).value_or(otherSourceCode(first.at(source))));
    }
    return codes;
}

std::string sourceKeyword(std::int16_t code, const std::vector<std::string>& sources) {
    const std::vector<std::int16_t> codes = sourceCodes(sources);
    const auto found = std::find(codes.begin(), codes.end(), code);
    return found == codes.end() ? std::string()
                                : sources[static_cast<std::size_t>(found - codes.begin())];
}

std::string sourceDisplayName(std::string_view keyword) {
    return readableKeyword(keyword, false);
}

} // namespace qof::printing
