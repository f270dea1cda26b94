// The text of a report page as a reader takes it in: the visible text records of the page in
// reading order (top to bottom, then left to right), each with its box in twips of the page.
// `qof text`, `qof search` and the viewer's find and copy all read pages through here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qof::reportfile {

class qvxFile;

struct TextPiece {
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0; // twips, record coordinates
    std::u16string Text;
};

// The visible, non-empty text records of page `page` (StartPage to EndPage, else the file's
// PageNotFound error) in reading order; records at the same top keep their left-to-right order,
// and records at the same place their chain order.
std::vector<TextPiece> pageText(qvxFile& file, std::int32_t page);

// Sorts pieces into reading order (stable).
void sortReadingOrder(std::vector<TextPiece>& pieces);

// The pieces' texts, one piece a line, line breaks inside a piece as "\n" (CR LF, CR and LF all
// count as one break). UTF-8.
std::string plainText(const std::vector<TextPiece>& pieces);

} // namespace qof::reportfile
