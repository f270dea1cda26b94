#include "export/cli/WriterHtmlExport.h"

#include "platform/text/Windows1252.h"

namespace qof::exportcli {
namespace {

std::string ansi(const std::u16string& text) {
    return text::encodeWindows1252(text);
}

} // namespace

boxes::TShp& WriterHtmlExport::box(std::int32_t Index) {
    if (m_currentBox && m_currentBox->Id == Index) {
        return *m_currentBox;
    }
    if (boxes::TShp* found = m_writer.FindBox(Index)) {
        return *found;
    }
    throw HtmlExportError("no box has the index " + std::to_string(Index));
}

std::int32_t WriterHtmlExport::AddBox(std::int32_t Left, std::int32_t Top, std::int32_t Width,
                                      std::int32_t Height) {
    m_currentBox = &m_writer.AddBox(Left, Top, Width, Height);
    return m_currentBox->Id;
}

void WriterHtmlExport::Clear() {
    m_writer.Clear();
    m_currentBox = nullptr;
}

void WriterHtmlExport::InsertTable(const std::u16string& Properties) {
    m_fragments += m_writer.InsertTable(ansi(Properties));
}

void WriterHtmlExport::SetFont(std::int32_t Index, const std::u16string& FontName,
                               std::int32_t FontSize, const std::u16string& FontStyle,
                               std::int32_t Color, std::int32_t Alignment, bool WordWrap) {
    boxes::TShp& b = box(Index);
    const std::string name = FontName.empty() ? std::string("Courier") : ansi(FontName);
    m_writer.SetFont(b, name, FontSize, ansi(FontStyle), Color, Alignment, WordWrap, 0);
}

void WriterHtmlExport::PutTitle(const std::u16string& Title) {
    m_writer.Title = ansi(Title);
}

void WriterHtmlExport::PutGenerator(const std::u16string& Generator) {
    m_writer.Generator = ansi(Generator);
}

void WriterHtmlExport::PutImage(std::int32_t Index, const std::u16string& Image) {
    box(Index).setImage(ansi(Image));
}

void WriterHtmlExport::PutText(std::int32_t Index, const std::u16string& Text) {
    box(Index).setText(ansi(Text));
}

std::u16string WriterHtmlExport::Html() {
    return text::decodeWindows1252(m_writer.HtmlPart(0) + m_writer.HtmlPart(1) +
                                   m_writer.HtmlPart(2) + m_fragments + m_writer.HtmlPart(3));
}

void WriterHtmlExport::PutTag(std::int32_t Index, const std::u16string& Tag) {
    box(Index).Tag = ansi(Tag);
}

void WriterHtmlExport::PutBoxProperties(std::int32_t Index, const std::u16string& BoxProperties) {
    box(Index).BoxProperties = ansi(BoxProperties);
}

void WriterHtmlExport::SetBody(const std::u16string& Properties) {
    m_writer.SetBody(ansi(Properties));
}

void WriterHtmlExport::InsertTags(const std::u16string& Tags) {
    m_fragments += ansi(Tags);
}

void WriterHtmlExport::InsertLayer(const std::u16string& Properties,
                                   const std::u16string& ClassName) {
    m_fragments += m_writer.InsertLayer(ansi(Properties), ansi(ClassName));
}

void WriterHtmlExport::SetBox(std::int32_t Index, std::int32_t BorderType, std::int32_t BorderColor,
                              std::int32_t BorderStyle, std::int32_t BorderWidth,
                              std::int32_t BackColor, const std::u16string& /*BoxStyle*/) {
    m_writer.SetBox(box(Index), BorderType, BorderColor, BorderStyle, BorderWidth, BackColor);
}

void WriterHtmlExport::PutDocType(const std::u16string& DocType) {
    m_writer.DocType = ansi(DocType);
}

} // namespace qof::exportcli
