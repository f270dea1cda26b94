#include "engine/report/LabelSheets.h"

#include "engine/reportwriter/ReportEncoding.h"
#include "platform/colors/SystemColors.h"
#include "platform/text/NumberText.h"
#include "platform/text/Windows1252.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace qof::report {

LabelSheets::LabelSheets(const LabelLayout::Settings& settings, std::int32_t paperCode,
                         bool fullPaper)
    : m_labelWidth(settings.labelWidth), m_labelHeight(settings.labelHeight) {
    auto& header = m_report.header;
    header.version = "002";
    header.marginLeft = settings.marginLeft;
    header.marginTop = settings.marginTop;
    header.marginRight = 0;
    header.marginBottom = settings.marginBottom;
    header.startPage = 1;
    header.paperSize = paperCode;
    header.paperWidth = settings.paper.width;
    header.paperHeight = settings.paper.height;
    header.orientation = 1;
    header.fullPaper = fullPaper ? engine::kTrue : engine::kFalse;
    header.userPaper = engine::kFalse;
    header.unicodeText = engine::kTrue;
}

std::int16_t LabelSheets::fontIndex(const std::string& name) {
    const auto [entry, added] =
        m_fontIndex.try_emplace(name, static_cast<std::int16_t>(m_fonts.size() + 1));
    if (added) {
        m_fonts.push_back(name);
    }
    return entry->second;
}

bool LabelSheets::save(const std::string& path) {
    if (m_openSheet >= 0 && !m_closed) {
        m_report.addPage(m_page);
        m_page = {};
    }
    m_closed = true;
    // The name table is made once, when the report is written, not again for every new font.
    m_report.nameTable = engine::encoding::nameTableOf(m_fonts);
    return m_report.save(path);
}

engine::PageSpec& LabelSheets::openPage(std::int32_t sheet) {
    reachSheet(sheet);
    if (sheet != m_openSheet) {
        throw std::logic_error("labels are laid out sheet after sheet");
    }
    return m_page;
}

void LabelSheets::reachSheet(std::int32_t sheet) {
    if (m_closed) {
        throw std::logic_error("no label is added to a report once it is saved");
    }
    while (m_openSheet < sheet) {
        if (m_openSheet >= 0) {
            m_report.addPage(m_page);
            m_page = {};
        }
        ++m_openSheet;
    }
}

void LabelSheets::addField(const LabelPlace& at, const ReportField& field,
                           const std::string& utf8Text) {
    openPage(at.sheet);
    addText(at, std::max(0.0, field.Left()), std::max(0.0, field.Top()), field.font(),
            field.forecolor(), utf8Text);
}

void LabelSheets::addOutline(const LabelPlace& at, int number) {
    engine::ShapeRecordSpec outline;
    outline.left = text::toInt32HalfEven(at.x);
    outline.top = text::toInt32HalfEven(at.y);
    outline.width = text::toInt32HalfEven(at.x + m_labelWidth) - outline.left;
    outline.height = text::toInt32HalfEven(at.y + m_labelHeight) - outline.top;
    outline.drawWidth = 1;
    outline.foreColor = 0;
    outline.shape = 0;
    outline.fillStyle = 1; // transparent
    openPage(at.sheet).items.push_back(outline);
    // One millimetre inside the corner, small enough for the smallest labels.
    const double inset = 1440.0 / 25.4;
    addText(at, inset, inset, FieldFont{"Arial", 8, false, false}, 0, std::to_string(number));
}

void LabelSheets::addText(const LabelPlace& at, double left, double top, const FieldFont& font,
                          std::int32_t colour, const std::string& utf8Text) {
    const std::int32_t x = text::toInt32HalfEven(at.x + left);
    const std::int32_t y = text::toInt32HalfEven(at.y + top);
    const std::int32_t right = text::toInt32HalfEven(at.x + m_labelWidth);
    const std::int32_t bottom = text::toInt32HalfEven(at.y + m_labelHeight);
    if (utf8Text.empty() || x >= right || y >= bottom) {
        return;
    }
    std::u16string fitted = m_fitter.fit(font, text::utf8ToUtf16(utf8Text), right - x, bottom - y);
    if (fitted.empty()) {
        return;
    }
    engine::TextRecordSpec record;
    record.left = x;
    record.top = y;
    record.width = right - x;
    record.height = bottom - y;
    record.foreColor = colors::resolveColor(colour);
    record.fontIndex = fontIndex(font.name);
    record.fontSize = text::toInt16HalfEven(font.size);
    record.bold = font.bold ? engine::kTrue : engine::kFalse;
    record.italic = font.italic ? engine::kTrue : engine::kFalse;
    record.alignment = 0;
    record.wordWrap = engine::kFalse;
    record.backColor = 0xFFFFFF;
    record.text = std::move(fitted);
    openPage(at.sheet).items.push_back(record);
}

void LabelSheets::setDeviceName(const std::string& utf8Name) {
    m_report.deviceName = text::utf8ToWindows1252(utf8Name);
}

} // namespace qof::report
