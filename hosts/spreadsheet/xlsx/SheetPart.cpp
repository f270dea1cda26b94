#include "hosts/spreadsheet/xlsx/SheetPart.h"

#include "hosts/spreadsheet/model/Units.h"
#include "hosts/spreadsheet/xlsx/XmlText.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace qof::sheethost {
namespace {

// The block from A1 to the last used cell.
std::string dimension(const Worksheet& sheet) {
    const CellStore& cells = sheet.cells();
    int lastRow = 0;
    int lastColumn = 0;
    for (int r = 1; r <= cells.rowCount(); ++r) {
        const auto& row = cells.row(r).cells;
        if (!row.empty()) {
            lastRow = r;
            lastColumn = std::max(lastColumn, static_cast<int>(row.back().column));
        }
    }
    for (const CellRange& m : sheet.merges()) {
        lastRow = std::max(lastRow, m.lastRow);
        lastColumn = std::max(lastColumn, m.lastColumn);
    }
    if (lastRow == 0) {
        return "A1";
    }
    return rangeReference({1, 1, lastRow, lastColumn});
}

void appendColumns(std::string& out, const Worksheet& sheet) {
    const int count = sheet.customWidthCount();
    bool open = false;
    int column = 1;
    while (column <= count) {
        if (!sheet.hasCustomWidth(column)) {
            ++column;
            continue;
        }
        const int pixels = sheet.columnWidthPixels(column);
        int last = column;
        while (last + 1 <= count && sheet.hasCustomWidth(last + 1) &&
               sheet.columnWidthPixels(last + 1) == pixels) {
            ++last;
        }
        if (!open) {
            out += "<cols>";
            open = true;
        }
        out += "<col min=\"" + std::to_string(column) + "\" max=\"" + std::to_string(last) +
               "\" width=\"";
        xml::appendNumber(out, storedColumnWidth(pixels));
        out += pixels == 0 ? "\" hidden=\"1\" customWidth=\"1\"/>" : "\" customWidth=\"1\"/>";
        column = last + 1;
    }
    if (open) {
        out += "</cols>";
    }
}

void spillLarge(std::string& out, const SheetPartInput& in) {
    if (out.size() >= kSheetPartPiece) {
        in.spill(out);
    }
}

void appendCells(std::string& out, const SheetPartInput& in) {
    const CellStore& cells = in.sheet->cells();
    int lastColumn = 0;
    for (int r = 1; r <= cells.rowCount(); ++r) {
        const auto& rowCells = cells.row(r).cells;
        if (!rowCells.empty()) {
            lastColumn = std::max(lastColumn, int{rowCells.back().column});
        }
    }
    // The names of the columns in use, made once each (an empty sheet makes none).
    std::vector<std::string> letters(static_cast<std::size_t>(lastColumn) + 1);
    out += "<sheetData>";
    for (int r = 1; r <= cells.rowCount(); ++r) {
        const RowRecord& row = cells.row(r);
        if (row.cells.empty() && row.height < 0) {
            continue;
        }
        const std::string rowNumber = std::to_string(r);
        out += "<row r=\"" + rowNumber + "\"";
        if (row.height >= 0) {
            out += " ht=\"";
            xml::appendNumber(out, row.height);
            out += row.height == 0 ? "\" hidden=\"1\" customHeight=\"1\"" : "\" customHeight=\"1\"";
        }
        if (row.cells.empty()) {
            out += "/>";
            continue;
        }
        out += '>';
        for (const CellRecord& cell : row.cells) {
            const std::uint32_t xf = in.styles->formatIndex(cell.style);
            if (cell.kind == CellKind::Empty && xf == 0) {
                continue;
            }
            std::string& columnName = letters[cell.column];
            if (columnName.empty()) {
                columnName = columnLetters(cell.column);
            }
            // The cell's element is put together on the stack and appended once: its pieces
            // are short and many.
            char element[160];
            char* at = element;
            const auto put = [&at](std::string_view text) {
                std::memcpy(at, text.data(), text.size());
                at += text.size();
            };
            put("<c r=\"");
            put(columnName);
            put(rowNumber);
            put("\"");
            if (xf != 0) {
                put(" s=\"");
                at = std::to_chars(at, at + 10, xf).ptr;
                put("\"");
            }
            switch (cell.kind) {
            case CellKind::Empty:
                put("/>");
                break;
            case CellKind::Number:
                put("><v>");
                at = std::to_chars(at, at + 32, cell.number).ptr;
                put("</v></c>");
                break;
            case CellKind::Text:
                put(" t=\"s\"><v>");
                at = std::to_chars(at, at + 10, (*in.sst)[cell.text]).ptr;
                put("</v></c>");
                break;
            }
            out.append(element, at);
        }
        out += "</row>";
        spillLarge(out, in);
    }
    out += "</sheetData>";
}

void appendAttribute(std::string& out, const char* name, double value) {
    out += ' ';
    out += name;
    out += "=\"";
    xml::appendNumber(out, value);
    out += '"';
}

// The margins always, and the paper, orientation and scale when they are not the defaults
// (which a reader assumes without them).
void appendPageSetup(std::string& out, const PageSetup& setup) {
    out += "<pageMargins";
    appendAttribute(out, "left", setup.leftMargin);
    appendAttribute(out, "right", setup.rightMargin);
    appendAttribute(out, "top", setup.topMargin);
    appendAttribute(out, "bottom", setup.bottomMargin);
    appendAttribute(out, "header", setup.headerMargin);
    appendAttribute(out, "footer", setup.footerMargin);
    out += "/>";
    const PageSetup defaults;
    if (setup.paperSize == defaults.paperSize && setup.orientation == defaults.orientation &&
        setup.zoom == defaults.zoom) {
        return;
    }
    out += "<pageSetup";
    appendAttribute(out, "paperSize", setup.paperSize);
    if (setup.zoom != 0) {
        appendAttribute(out, "scale", setup.zoom);
    } else {
        appendAttribute(out, "fitToWidth", setup.fitToPagesWide);
        appendAttribute(out, "fitToHeight", setup.fitToPagesTall);
    }
    out += setup.orientation == PageOrientation::Landscape ? " orientation=\"landscape\""
                                                           : " orientation=\"portrait\"";
    out += "/>";
}

} // namespace

void appendSheetPart(std::string& out, const SheetPartInput& in) {
    const Worksheet& sheet = *in.sheet;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
    if (sheet.pageSetup().zoom == 0) {
        out += "<sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr>";
    }
    out += "<dimension ref=\"" + dimension(sheet) + "\"/><sheetViews><sheetView";
    if (!sheet.showGridLines()) {
        out += " showGridLines=\"0\"";
    }
    if (in.selected) {
        out += " tabSelected=\"1\"";
    }
    out += " workbookViewId=\"0\"/></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
    appendColumns(out, sheet);
    appendCells(out, in);
    if (!sheet.merges().empty()) {
        out += "<mergeCells count=\"" + std::to_string(sheet.merges().size()) + "\">";
        for (const CellRange& m : sheet.merges()) {
            out += "<mergeCell ref=\"" + rangeReference(m) + "\"/>";
            spillLarge(out, in);
        }
        out += "</mergeCells>";
    }
    appendPageSetup(out, sheet.pageSetup());
    if (in.hasDrawing) {
        out += "<drawing r:id=\"rId1\"/>";
    }
    out += "</worksheet>";
}

} // namespace qof::sheethost
