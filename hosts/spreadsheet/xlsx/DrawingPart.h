// xl/drawings/drawingN.xml of one worksheet's shapes, with its relationships to the media.
#pragma once

#include "hosts/spreadsheet/model/Worksheet.h"

#include <map>
#include <string>
#include <vector>

namespace qof::sheethost {

// The workbook's media files (xl/media/image1.png ...): one for each distinct picture, however
// many shapes on however many sheets show it, numbered in the order of first use.
class MediaFiles {
public:
    // The file name of `picture` ("image3.png", "image4.jpeg"), numbering it when it is new.
    const std::string& nameOf(const Picture& picture);
    // The pictures numbered so far, in number order, with their names.
    const std::vector<std::pair<const Picture*, std::string>>& files() const { return m_files; }

private:
    std::map<const Picture*, std::size_t> m_numbers;
    std::vector<std::pair<const Picture*, std::string>> m_files;
};

struct DrawingPart {
    std::string xml;
    std::string relationships; // empty when the sheet has no picture
};

// Every picture shape of the sheet refers to the media file of its picture, through one
// relationship per distinct picture.
DrawingPart buildDrawingPart(const Worksheet& sheet, MediaFiles& media);

} // namespace qof::sheethost
