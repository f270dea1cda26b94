// xl/worksheets/sheetN.xml of one worksheet.
#pragma once

#include "hosts/spreadsheet/model/Worksheet.h"
#include "hosts/spreadsheet/xlsx/StylesPart.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qof::sheethost {

struct SheetPartInput {
    const Worksheet* sheet = nullptr;
    bool selected = false;                           // the active sheet
    const StylesPart* styles = nullptr;              // cell format indexes
    const std::vector<std::uint32_t>* sst = nullptr; // string pool id -> shared string index
    bool hasDrawing = false;                         // refers to its drawing as relationship rId1
};

void appendSheetPart(std::string& out, const SheetPartInput& input);

} // namespace qof::sheethost
