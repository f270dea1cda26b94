// SheetExportCalls through the automation object "QorvHTM.qvxXLS", late-bound by member name,
// created like the HTML object (registry first, else the server library given).
#pragma once

#include "export/cli/AutomationObject.h"
#include "export/cli/SheetExportCalls.h"
#include "export/server/IqvxXLS.h"
#include "export/server/QorvHTMTypeLib.h"

namespace qof::exportcli {

class AutomationSheetExport
    : public AutomationBoxCalls<SheetExportCalls, server::IqvxXLS, server::IID_IqvxXLS> {
public:
    explicit AutomationSheetExport(const std::string& fallbackLibrary);
    explicit AutomationSheetExport(automation::LateBound object);

    void SetFont(std::int32_t Index, const std::u16string& FontName, std::int32_t FontSize,
                 const std::u16string& FontStyle, std::int32_t Color, std::int32_t Alignment,
                 bool WordWrap, std::int32_t Angle) override;
    // The spreadsheet writer does not use tags; the object has no such member.
    void PutTag(std::int32_t, const std::u16string&) override {}
    bool InsertSheet(const std::u16string& SheetName, std::int32_t PageNumber,
                     const std::u16string& Options) override;
    bool SaveToFile(const std::u16string& FileName, const std::u16string& Options) override;
    std::u16string Error() override;
    // Hands the object an application of the client's own (empty: none).
    void PutApp(const automation::Variant& App);
};

} // namespace qof::exportcli
