#include "platform/printing/PaperSources.h"

#include "platform/printing/KeywordText.h"

#include <array>
#include <charconv>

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

std::int16_t sourceCode(std::string_view keyword, const std::vector<std::string>& sources) {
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
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (sources[i] == keyword) {
            return static_cast<std::int16_t>(kOtherBase + static_cast<int>(i));
        }
    }
    // Not one of the printer's sources: a code that none of them has.
    return static_cast<std::int16_t>(kOtherBase + static_cast<int>(sources.size()));
}

std::string sourceKeyword(std::int16_t code, const std::vector<std::string>& sources) {
    for (const std::string& source : sources) {
        if (sourceCode(source, sources) == code) {
            return source;
        }
    }
    return {};
}

std::string sourceDisplayName(std::string_view keyword) {
    return readableKeyword(keyword, false);
}

} // namespace qof::printing
