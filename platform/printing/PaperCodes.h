// Paper codes (the 16-bit numbers report files and print settings carry) and the PWG media names
// CUPS uses for the same sheets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qof::printing {

constexpr std::int16_t kPaperLetter = 1;
constexpr std::int16_t kPaperA4 = 9;
// A size of the user's own, given as width and height.
constexpr std::int16_t kPaperUser = 256;

// The code of a PWG media name ("iso_a4_210x297mm" -> 9). A "_borderless" or similar suffix
// after the size is ignored. Media without a code of their own give kPaperUser.
std::int16_t paperCodeForMedia(std::string_view pwgName);

// The PWG media name of a code; none for kPaperUser and for codes this table does not hold.
std::optional<std::string> mediaForPaperCode(std::int16_t code);

// A self-describing PWG name for a sheet of the given size in twips, rounded to 0.01 mm.
std::string customMedia(double widthTwips, double heightTwips);

// Size of a PWG media name in twips (portrait: width <= height as the name gives them).
struct MediaSize {
    double widthTwips = 0;
    double heightTwips = 0;
};
std::optional<MediaSize> mediaSize(std::string_view pwgName);

// A readable name for media whose driver gives none ("na_number-10_4.125x9.5in" -> "Number 10").
std::string mediaDisplayName(std::string_view pwgName);

} // namespace qof::printing
