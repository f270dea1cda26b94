#include "engine/report/LabelSheets.h"

#include "platform/colors/SystemColors.h"
#include "platform/text/NumberText.h"
#include "platform/text/Windows1252.h"

#include <algorithm>

namespace qof::report {

LabelSheets::LabelSheets(const LabelLayout::Settings& settings, bool fullPaper)
    : m_labelWidth(settings.labelWidth), m_labelHeight(settings.labelHeight) {
    auto& header = m_writer.header;
    header.version = "002";
    header.marginLeft = settings.marginLeft;
    header.marginTop = settings.marginTop;
    header.marginRight = 0;
    header.marginBottom = settings.marginBottom;
    header.startPage = 1;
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
        m_fontsChanged = true;
    }
    return entry->second;
}

const engine::ReportFileWriter& LabelSheets::writer() {
    // The name table is written once it is asked for, not again for every new font.
    if (m_fontsChanged) {
        m_writer.setFonts(m_fonts);
        m_fontsChanged = false;
    }
    return m_writer;
}

void LabelSheets::reachSheet(std::int32_t sheet) {
    while (static_cast<std::int32_t>(m_writer.pages.size()) <= sheet) {
        m_writer.addPage();
    }
}

void LabelSheets::addField(const LabelPlace& at, const ReportField& field,
                           const std::string& utf8Text) {
    reachSheet(at.sheet);
    const std::int32_t left = text::toInt32HalfEven(at.x + std::max(0.0, field.Left()));
    const std::int32_t top = text::toInt32HalfEven(at.y + std::max(0.0, field.Top()));
    const std::int32_t right = text::toInt32HalfEven(at.x + m_labelWidth);
    const std::int32_t bottom = text::toInt32HalfEven(at.y + m_labelHeight);
    if (utf8Text.empty() || left >= right || top >= bottom) {
        return;
    }
    engine::TextRecordSpec record;
    record.left = left;
    record.top = top;
    record.width = right - left;
    record.height = bottom - top;
    record.foreColor = colors::resolveColor(field.forecolor());
    const FieldFont& font = field.font();
    record.fontIndex = fontIndex(font.name);
    record.fontSize = text::toInt16HalfEven(font.size);
    record.bold = font.bold ? engine::kTrue : engine::kFalse;
    record.italic = font.italic ? engine::kTrue : engine::kFalse;
    record.alignment = 0;
    record.wordWrap = engine::kFalse;
    record.backColor = 0xFFFFFF;
    record.text = text::utf8ToUtf16(utf8Text);
    m_writer.pages[static_cast<std::size_t>(at.sheet)].items.push_back(record);
}

void LabelSheets::setDeviceName(const std::string& utf8Name) {
    m_writer.deviceName = text::utf8ToWindows1252(utf8Name);
}

} // namespace qof::report
