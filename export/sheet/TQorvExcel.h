// The spreadsheet writer: fills one worksheet per page of an automation-driven spreadsheet
// application ("Excel.Application") from the layout grid of the boxes, and saves the workbook.
// Every host call is late-bound by member name. Box texts, font names and sheet names are UTF-8,
// other strings Windows-1252; positions and sizes are pixels on the page and points in the host
// (0.75 points per pixel).
#pragma once

#include "export/boxes/TQorvObject.h"
#include "export/sheet/HostCalls.h"
#include "export/sheet/NumberSeparators.h"
#include "export/sheet/SheetOptions.h"
#include "platform/automation/LateBound.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qof::sheet {

using automation::LateBound;
using automation::Variant;
using boxes::TBandList;
using boxes::TShp;

// A text that reads as a number under the user's separators, with the format that shows it the
// way it was typed.
struct ParsedNumber {
    double Value = 0;
    std::string Format;
};

class TQorvExcel : public boxes::TQorvObject {
public:
    // Reads the user's decimal and thousands separators (LC_NUMERIC of the environment).
    TQorvExcel();

    // Writes the boxes into a new last worksheet named "%.24s %d" of the first workbook (the
    // first 24 characters of the UTF-8 SheetName),
    // starting the application when App is empty, with the page setup Options ask for
    // (SheetOptions.h; "fitpage" prints it on one page). False on a cancel, on options it
    // refuses or on a host failure; the failure's message is then in Error.
    bool InsertSheet(const std::string& SheetName, const std::string& Options,
                     std::int32_t PageNumber);
    // Saves the first workbook (hiding the grid lines of the active window when Options holds
    // "nogrid") and always closes the application, emptying App also when the application
    // refuses to close (it has quit). False without an application or when saving failed; a
    // refused closing after a good save is left in Error.
    bool SaveToFile(const std::string& FileName, const std::string& Options);

    // The worksheet steps, in the order FillSheet runs them.
    bool FillSheet(const TBandList& cols, const TBandList& rows, LateBound& sheet);
    void Calibrate(LateBound& sheet);
    void SetCellBorders(LateBound& target, const TShp& box);
    static void SetBorderLine(LateBound& border, std::uint8_t style, std::int16_t width,
                              std::int32_t colour);
    static void SetCellOrientation(LateBound& target, std::int32_t angle);
    std::optional<ParsedNumber> TryParseNumber(const std::string& text) const;
    std::string BuildNumberFormat(const std::string& text) const;
    // The page setup of the sheet's PageSetup that `options` ask for; nothing when they ask
    // for none.
    void SetPageSetup(LateBound& sheet, const SheetOptions& options);
    void CreateApp();
    LateBound AddSheet(const std::string& SheetName, std::int32_t PageNumber);

    // The application: empty when it holds nothing or a null object reference.
    Variant App;
    bool isAppEmpty() const;

    // Calibration, made on the first sheet this writer fills: points per pixel, the width in
    // points of a column of ColumnWidth 1, the points each further unit adds, and the fixed part.
    double PointsPerPixel = 0;
    double UnitColumnWidth = 0;
    double CharWidth = 0;
    double ColumnMargin = 0;

    // Message of the last failure of InsertSheet or SaveToFile.
    std::string Error;

    NumberSeparators Separators;

private:
    // App as an object to call; a host failure when it is empty or no object.
    LateBound appObject() const;
    void WriteCell(LateBound& sheet, const TShp& box);
    void WriteLayer(LateBound& sheet, const TShp& box);
    void SplitTallRows(const TBandList& rows, LateBound& sheet);
    // Interactive = true, Quit, App = empty: every step runs whatever the one before gave, so
    // that a live application is not left running and App is let go; the first refused call
    // then passes on.
    void CloseApp();

    // The font name and number format of the cell before, handed to the host again.
    ReusedText m_fontName{unicodeText};
    ReusedText m_numberFormat{ansiText};
};

} // namespace qof::sheet
