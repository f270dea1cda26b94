// The report file of a run under construction: one page per sheet, one text record per field
// with a value, and the name table of the fields' fonts. Sheets come in order; each is written
// out to the report's scratch files once a later one is reached, so a run holds one sheet.
#pragma once

#include "engine/report/FieldText.h"
#include "engine/report/LabelLayout.h"
#include "engine/report/ReportField.h"
#include "engine/reportwriter/ReportFileStream.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace qof::report {

class LabelSheets {
public:
    // The header takes the paper (its code, 9 A4, 1 Letter, ..., and its size) and the margins;
    // fullPaper: margins measured from the paper's edges whatever the printer reaches.
    LabelSheets(const LabelLayout::Settings& settings, std::int32_t paperCode, bool fullPaper);

    // The text of `field` on the label at `at`. The text box reaches from the field's corner
    // to the label's right and bottom edges, and the text is shortened to what that box holds
    // (FieldTextFitter), so nothing of it passes the label's edge; a field outside the label, or a
    // text of which nothing fits, writes nothing.
    void addField(const LabelPlace& at, const ReportField& field, const std::string& utf8Text);
    // The outline of the label at `at` (a rectangle of its size, one pixel wide) with its number
    // on the sheet (from 1) in its top left corner.
    void addOutline(const LabelPlace& at, int number);
    // Pages for sheets 0 to sheet, so that a sheet of blank labels is a page too.
    void reachSheet(std::int32_t sheet);

    // The name table entry (from 1) of a font, added when new.
    std::int16_t fontIndex(const std::string& name);
    void setDeviceName(const std::string& utf8Name);
    // The sheets reached so far (at least one once anything was added).
    std::int32_t sheetCount() const { return m_openSheet + 1; }
    // Writes the report file to `path` (replacing it whole), its name table holding every font
    // named until now; false when it cannot be written. Once only: the last sheet goes out
    // with it.
    bool save(const std::string& path);

private:
    // The text record of `font` at (left, top) twips, reaching to the label's right and bottom
    // edges from the label at `at`; nothing when no part of the text fits.
    void addText(const LabelPlace& at, double left, double top, const FieldFont& font,
                 std::int32_t colour, const std::string& utf8Text);

    // The page of sheet m_openSheet (-1: none yet), where its labels go; earlier sheets are in
    // m_report already.
    engine::PageSpec& openPage(std::int32_t sheet);

    engine::ReportFileStream m_report;
    engine::PageSpec m_page;
    std::int32_t m_openSheet = -1;
    bool m_closed = false; // saved: the sheets are complete
    FieldTextFitter m_fitter;
    std::vector<std::string> m_fonts;
    // Each name of m_fonts -> its entry, so that every text finds its font without a walk.
    std::unordered_map<std::string, std::int16_t> m_fontIndex;
    double m_labelWidth;
    double m_labelHeight;
};

} // namespace qof::report
