// xl/drawings/drawingN.xml of one worksheet's shapes, with its relationships to the media.
#pragma once

#include "hosts/spreadsheet/model/Worksheet.h"

#include <string>

namespace qof::sheethost {

// `firstImage` is the number of the workbook's first media file of this sheet
// (xl/media/image<firstImage>.png ...); pictures take the numbers after it in order.
struct DrawingPart {
    std::string xml;
    std::string relationships; // empty when the sheet has no picture
};

DrawingPart buildDrawingPart(const Worksheet& sheet, int firstImage);

// The media file name of a picture: "image3.png", "image4.jpeg".
std::string mediaName(const Picture& picture, int number);

} // namespace qof::sheethost
