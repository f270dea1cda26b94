// HtmlExportCalls through the automation object "QorvHTM.qvxHTML", late-bound by member name.
// The object comes from the component registry, or, when the registry has no such class, from
// the server library given (the one installed beside the program).
#pragma once

#include "export/cli/HtmlExportCalls.h"
#include "platform/automation/LateBound.h"

#include <initializer_list>

namespace qof::exportcli {

class AutomationHtmlExport : public HtmlExportCalls {
public:
    // Throws HtmlExportError when the object cannot be created.
    explicit AutomationHtmlExport(const std::string& fallbackLibrary);
    // Drives an object already made, for example one created in this process.
    explicit AutomationHtmlExport(automation::LateBound object);

    std::int32_t AddBox(std::int32_t Left, std::int32_t Top, std::int32_t Width,
                        std::int32_t Height) override;
    void Clear() override;
    void InsertTable(const std::u16string& Properties) override;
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
    void SetBox(std::int32_t Index, std::int32_t BorderType, std::int32_t BorderColor,
                std::int32_t BorderStyle, std::int32_t BorderWidth, std::int32_t BackColor,
                const std::u16string& BoxStyle) override;
    void PutDocType(const std::u16string& DocType) override;

private:
    // The member's failure becomes an HtmlExportError with the object's description.
    automation::Variant call(std::u16string_view name,
                             std::initializer_list<automation::Variant> args = {});
    void put(std::u16string_view name, std::initializer_list<automation::Variant> args,
             const automation::Variant& value);

    automation::LateBound m_object;
};

} // namespace qof::exportcli
