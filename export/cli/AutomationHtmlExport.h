// HtmlExportCalls through the automation object "QorvHTM.qvxHTML", late-bound by member name.
// The object comes from the component registry, or, when the registry has no such class, from
// the server library given (the one installed beside the program).
#pragma once

#include "export/cli/AutomationObject.h"
#include "export/cli/HtmlExportCalls.h"
#include "export/server/IqvxHTML.h"
#include "export/server/QorvHTMTypeLib.h"

namespace qof::exportcli {

class AutomationHtmlExport
    : public AutomationBoxCalls<HtmlExportCalls, server::IqvxHTML, server::IID_IqvxHTML> {
public:
    // Throws HtmlExportError when the object cannot be created.
    explicit AutomationHtmlExport(const std::string& fallbackLibrary);
    // Drives an object already made, for example one created in this process.
    explicit AutomationHtmlExport(automation::LateBound object);

    void InsertTable(const std::u16string& Properties) override;
    // The angle is not passed: the HTML object's SetFont has none.
    void SetFont(std::int32_t Index, const std::u16string& FontName, std::int32_t FontSize,
                 const std::u16string& FontStyle, std::int32_t Color, std::int32_t Alignment,
                 bool WordWrap, std::int32_t Angle) override;
    void PutTitle(const std::u16string& Title) override;
    void PutGenerator(const std::u16string& Generator) override;
    std::u16string Html() override;
    // The document Html returns, encoded in Windows-1252 (characters 128..159 of the code page
    // keep their own bytes), handed to `write` piece by piece as the object streams it, or in
    // one piece from an object that does not. False when `write` refused a piece.
    bool writeHtmlWindows1252(const std::function<bool(std::string_view)>& write);
    void PutTag(std::int32_t Index, const std::u16string& Tag) override;
    void SetBody(const std::u16string& Properties) override;
    void InsertTags(const std::u16string& Tags) override;
    void InsertLayer(const std::u16string& Properties, const std::u16string& ClassName) override;
    void PutDocType(const std::u16string& DocType) override;
};

} // namespace qof::exportcli
