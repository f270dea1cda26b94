#include "platform/printing/PaperCodes.h"

#include "platform/printing/KeywordText.h"

#include <array>
#include <cmath>
#include <cups/cups.h>

namespace qof::printing {

namespace {

struct PaperEntry {
    std::int16_t code;
    const char* media; // PWG 5101.1 self-describing name
};

// Codes of the sheets the report files name. Where two codes describe the same sheet the first
// listed wins when a media name is turned into a code (11x17 is 3, "Tabloid"; 17 is its alias).
constexpr std::array kPapers{
    PaperEntry{1, "na_letter_8.5x11in"},
    PaperEntry{3, "na_ledger_11x17in"},
    PaperEntry{4, "custom_17x11in_17x11in"},
    PaperEntry{5, "na_legal_8.5x14in"},
    PaperEntry{6, "na_invoice_5.5x8.5in"},
    PaperEntry{7, "na_executive_7.25x10.5in"},
    PaperEntry{8, "iso_a3_297x420mm"},
    PaperEntry{9, "iso_a4_210x297mm"},
    PaperEntry{11, "iso_a5_148x210mm"},
    PaperEntry{12, "jis_b4_257x364mm"},
    PaperEntry{13, "jis_b5_182x257mm"},
    PaperEntry{14, "na_foolscap_8.5x13in"},
    PaperEntry{15, "na_quarto_8.5x10.83in"},
    PaperEntry{16, "na_10x14_10x14in"},
    PaperEntry{17, "na_ledger_11x17in"},
    PaperEntry{19, "na_number-9_3.875x8.875in"},
    PaperEntry{20, "na_number-10_4.125x9.5in"},
    PaperEntry{21, "na_number-11_4.5x10.375in"},
    PaperEntry{22, "na_number-12_4.75x11in"},
    PaperEntry{23, "na_number-14_5x11.5in"},
    PaperEntry{24, "na_c_17x22in"},
    PaperEntry{25, "na_d_22x34in"},
    PaperEntry{26, "na_e_34x44in"},
    PaperEntry{27, "iso_dl_110x220mm"},
    PaperEntry{28, "iso_c5_162x229mm"},
    PaperEntry{29, "iso_c3_324x458mm"},
    PaperEntry{30, "iso_c4_229x324mm"},
    PaperEntry{31, "iso_c6_114x162mm"},
    PaperEntry{32, "iso_c6c5_114x229mm"},
    PaperEntry{33, "iso_b4_250x353mm"},
    PaperEntry{34, "iso_b5_176x250mm"},
    PaperEntry{35, "iso_b6_125x176mm"},
    PaperEntry{36, "om_italian_110x230mm"},
    PaperEntry{37, "na_monarch_3.875x7.5in"},
    PaperEntry{38, "na_personal_3.625x6.5in"},
    PaperEntry{39, "na_fanfold-us_11x14.875in"},
    PaperEntry{40, "na_fanfold-eur_8.5x12in"},
    PaperEntry{43, "jpn_hagaki_100x148mm"},
    PaperEntry{66, "iso_a2_420x594mm"},
    PaperEntry{70, "iso_a6_105x148mm"},
};

// "iso_a4_210x297mm_borderless" -> "iso_a4_210x297mm": class, name and size, nothing after.
std::string_view withoutSuffix(std::string_view name) {
    std::size_t underscores = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '_' && ++underscores == 3) {
            return name.substr(0, i);
        }
    }
    return name;
}

constexpr double kTwipsPerHundredthMm = 1440.0 / 2540.0;
constexpr double kSizeTolerance = 100 * kTwipsPerHundredthMm; // 1 mm

} // namespace

std::int16_t paperCodeForMedia(std::string_view pwgName) {
    const std::string_view bare = withoutSuffix(pwgName);
    for (const PaperEntry& paper : kPapers) {
        if (bare == paper.media) {
            return paper.code;
        }
    }
    // Drivers also name standard sheets by their size ("custom_148.52x209.9mm_..." is A5).
    const std::optional<MediaSize> size = mediaSize(bare);
    for (const PaperEntry& paper : kPapers) {
        const std::optional<MediaSize> known = mediaSize(paper.media);
        if (size && known && std::fabs(size->widthTwips - known->widthTwips) <= kSizeTolerance &&
            std::fabs(size->heightTwips - known->heightTwips) <= kSizeTolerance) {
            return paper.code;
        }
    }
    return kPaperUser;
}

std::optional<std::string> mediaForPaperCode(std::int16_t code) {
    for (const PaperEntry& paper : kPapers) {
        if (paper.code == code) {
            return std::string(paper.media);
        }
    }
    return std::nullopt;
}

std::string customMedia(double widthTwips, double heightTwips) {
    const auto hundredths = [](double twips) {
        return static_cast<int>(std::lround(twips / kTwipsPerHundredthMm));
    };
    char name[128];
    pwgFormatSizeName(name, sizeof name, "custom", nullptr, hundredths(widthTwips),
                      hundredths(heightTwips), "mm");
    return name;
}

std::optional<MediaSize> mediaSize(std::string_view pwgName) {
    const std::string name(pwgName);
    const pwg_media_t* media = pwgMediaForPWG(name.c_str());
    if (media == nullptr || media->width <= 0 || media->length <= 0) {
        return std::nullopt;
    }
    return MediaSize{media->width * kTwipsPerHundredthMm, media->length * kTwipsPerHundredthMm};
}

std::string mediaDisplayName(std::string_view pwgName) {
    const std::string_view bare = withoutSuffix(pwgName);
    const std::size_t first = bare.find('_');
    const std::size_t second = first == std::string_view::npos ? first : bare.find('_', first + 1);
    if (second == std::string_view::npos) {
        return std::string(pwgName);
    }
    const std::string_view core = bare.substr(first + 1, second - first - 1);
    const bool isoSeries = bare.starts_with("iso_") || bare.starts_with("jis_");
    const std::string text = readableKeyword(core, isoSeries);
    return bare.starts_with("jis_") ? "JIS " + text : text;
}

} // namespace qof::printing
