// xl/worksheets/sheetN.xml of one worksheet.
#pragma once

#include "hosts/spreadsheet/model/Worksheet.h"
#include "hosts/spreadsheet/xlsx/StylesPart.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qof::sheethost {

struct SheetPartInput {
    const Worksheet* sheet = nullptr;
    bool selected = false;                           // the active sheet
    const StylesPart* styles = nullptr;              // cell format indexes
    const std::vector<std::uint32_t>* sst = nullptr; // string pool id -> shared string index
    bool hasDrawing = false;                         // refers to its drawing as relationship rId1
    // Takes the text written so far (and empties it) whenever it holds kSheetPartPiece bytes or
    // more, so that a large sheet's text is never held whole.
    std::function<void(std::string&)> spill;
};

inline constexpr std::size_t kSheetPartPiece = 64 * 1024;

// Writes the part into `out`, handing it to input.spill piece by piece; the last piece stays in
// `out`.
void appendSheetPart(std::string& out, const SheetPartInput& input);

} // namespace qof::sheethost
