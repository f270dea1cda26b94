#include "hosts/spreadsheet/model/CellRange.h"

#include "hosts/spreadsheet/model/SheetError.h"

#include <algorithm>

namespace qof::sheethost {

CellRange CellRange::spanning(CellAddress a, CellAddress b) {
    return {std::min(a.row, b.row), std::min(a.column, b.column), std::max(a.row, b.row),
            std::max(a.column, b.column)};
}

void refuseCell(int row, int column) {
    if (row < 1 || row > kMaxRows) {
        throw SheetError("row " + std::to_string(row) +
                         " is outside the sheet, whose rows are 1 to " + std::to_string(kMaxRows));
    }
    throw SheetError("column " + std::to_string(column) +
                     " is outside the sheet, whose columns are 1 to " +
                     std::to_string(kMaxColumns));
}

void refuseRange(const CellRange& range) {
    throw SheetError("the cell block " + std::to_string(range.firstRow) + "," +
                     std::to_string(range.firstColumn) + " to " + std::to_string(range.lastRow) +
                     "," + std::to_string(range.lastColumn) + " ends before it starts");
}

std::string columnLetters(int column) {
    std::string letters;
    for (int n = column; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letters;
}

std::string cellReference(int row, int column) {
    return columnLetters(column) + std::to_string(row);
}

std::string rangeReference(const CellRange& range) {
    const std::string first = cellReference(range.firstRow, range.firstColumn);
    return range.isSingleCell() ? first
                                : first + ":" + cellReference(range.lastRow, range.lastColumn);
}

namespace {

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// One cell reference ("B3", "$B$3") at the whole of `text`.
bool parseCell(std::string_view text, CellAddress& cell) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '$') {
        ++i;
    }
    long column = 0;
    const std::size_t lettersStart = i;
    while (i < text.size() && isLetter(text[i]) && i - lettersStart < 3) {
        column = column * 26 + ((text[i] | 0x20) - 'a' + 1);
        ++i;
    }
    if (i == lettersStart) {
        return false;
    }
    if (i < text.size() && text[i] == '$') {
        ++i;
    }
    long row = 0;
    const std::size_t digitsStart = i;
    while (i < text.size() && isDigit(text[i]) && i - digitsStart < 7) {
        row = row * 10 + (text[i] - '0');
        ++i;
    }
    if (i == digitsStart || i != text.size() || text[digitsStart] == '0') {
        return false;
    }
    if (row > kMaxRows || column > kMaxColumns) {
        return false;
    }
    cell = {static_cast<int>(row), static_cast<int>(column)};
    return true;
}

} // namespace

CellRange parseRangeReference(std::string_view text) {
    const std::size_t colon = text.find(':');
    CellAddress first;
    CellAddress last;
    const bool ok =
        colon == std::string_view::npos
            ? parseCell(text, first) && parseCell(text, last)
            : parseCell(text.substr(0, colon), first) && parseCell(text.substr(colon + 1), last);
    if (!ok) {
        throw SheetError("\"" + std::string(text.substr(0, 40)) +
                         "\" is no cell reference such as B3 or A1:C3 within the sheet");
    }
    return CellRange::spanning(first, last);
}

} // namespace qof::sheethost
