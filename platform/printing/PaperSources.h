// Paper-source codes (the 16-bit numbers print settings carry) and the IPP media-source keywords
// CUPS uses for the same trays.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qof::printing {

constexpr std::int16_t kSourceAutomatic = 7;

// The code of a printer's media-source keyword:
//   top, upper, main 1 | bottom, lower 2 | middle 3 | manual 4 | envelope 5 | manual-envelope 6
//   auto 7 | tractor 8 | small-format 9 | large-format 10 | large-capacity 11
//   by-pass-tray, alternate 15 | tray-N 256 + N (tray-1 is 257)
// any other keyword: 512 + its position in the printer's list (`sources`, from 0), so that each
// source of one printer keeps a code of its own.
std::int16_t sourceCode(std::string_view keyword, const std::vector<std::string>& sources);

// The code of each of a printer's sources, in their order: sourceCode of each.
std::vector<std::int16_t> sourceCodes(const std::vector<std::string>& sources);

// The first keyword among `sources` whose code is `code`; empty when none has it.
std::string sourceKeyword(std::int16_t code, const std::vector<std::string>& sources);

// A readable name for a source whose driver gives none ("tray-2" -> "Tray 2").
std::string sourceDisplayName(std::string_view keyword);

} // namespace qof::printing
