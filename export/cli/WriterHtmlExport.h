// HtmlExportCalls on a TQorvHTM in this process: keeps the document body and the current box
// the way the export object does, and converts strings to Windows-1252 on entry.
#pragma once

#include "export/cli/HtmlExportCalls.h"
#include "export/html/TQorvHTM.h"

namespace qof::exportcli {

class WriterHtmlExport : public HtmlExportCalls {
public:
    std::int32_t AddBox(std::int32_t Left, std::int32_t Top, std::int32_t Width,
                        std::int32_t Height) override;
    void Clear() override;
    void InsertTable(const std::u16string& Properties) override;
    // An empty font name becomes "Courier"; the angle is always 0.
    void SetFont(std::int32_t Index, const std::u16string& FontName, std::int32_t FontSize,
                 const std::u16string& FontStyle, std::int32_t Color, std::int32_t Alignment,
                 bool WordWrap) override;
    void PutTitle(const std::u16string& Title) override;
    void PutGenerator(const std::u16string& Generator) override;
    void PutImage(std::int32_t Index, const std::u16string& Image) override;
    void PutText(std::int32_t Index, const std::u16string& Text) override;
    std::u16string Html() override;
    void PutTag(std::int32_t Index, const std::u16string& Tag) override;
    void PutBoxProperties(std::int32_t Index, const std::u16string& BoxProperties) override;
    void SetBody(const std::u16string& Properties) override;
    void InsertTags(const std::u16string& Tags) override;
    void InsertLayer(const std::u16string& Properties, const std::u16string& ClassName) override;
    // BoxStyle is accepted and ignored, as by the export object.
    void SetBox(std::int32_t Index, std::int32_t BorderType, std::int32_t BorderColor,
                std::int32_t BorderStyle, std::int32_t BorderWidth, std::int32_t BackColor,
                const std::u16string& BoxStyle) override;
    void PutDocType(const std::u16string& DocType) override;

private:
    // The current box when its id is Index, else the writer's lookup; throws when none.
    boxes::TShp& box(std::int32_t Index);

    html::TQorvHTM m_writer;
    boxes::TShp* m_currentBox = nullptr;
    std::string m_fragments; // the document body, Windows-1252
};

} // namespace qof::exportcli
