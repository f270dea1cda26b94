// The report file of a run under construction: one page per sheet, one text record per field
// with a value, and the name table of the fields' fonts.
#pragma once

#include "engine/report/FieldText.h"
#include "engine/report/LabelLayout.h"
#include "engine/report/ReportField.h"
#include "engine/reportwriter/ReportFileWriter.h"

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
    // The report file laid out so far, its name table holding every font named until now.
    const engine::ReportFileWriter& writer();

private:
    // The text record of `font` at (left, top) twips, reaching to the label's right and bottom
    // edges from the label at `at`; nothing when no part of the text fits.
    void addText(const LabelPlace& at, double left, double top, const FieldFont& font,
                 std::int32_t colour, const std::string& utf8Text);

    engine::ReportFileWriter m_writer;
    FieldTextFitter m_fitter;
    std::vector<std::string> m_fonts;
    // Each name of m_fonts -> its entry, so that every text finds its font without a walk.
    std::unordered_map<std::string, std::int16_t> m_fontIndex;
    bool m_fontsChanged = false; // m_fonts holds names the writer's name table lacks
    double m_labelWidth;
    double m_labelHeight;
};

} // namespace qof::report
