#include "export/cli/AutomationSheetExport.h"

#include "export/server/QorvHTMTypeLib.h"

namespace qof::exportcli {

AutomationSheetExport::AutomationSheetExport(const std::string& fallbackLibrary)
    : AutomationBoxCalls(
          AutomationObject(u"QorvHTM.qvxXLS", server::CLSID_qvxXLS, fallbackLibrary)) {}

AutomationSheetExport::AutomationSheetExport(automation::LateBound object)
    : AutomationBoxCalls(AutomationObject(std::move(object))) {}

void AutomationSheetExport::SetFont(std::int32_t Index, const std::u16string& FontName,
                                    std::int32_t FontSize, const std::u16string& FontStyle,
                                    std::int32_t Color, std::int32_t Alignment, bool WordWrap,
                                    std::int32_t Angle) {
    if (m_dual) {
        return AutomationObject::check(m_dual->SetFont(
            Index, m_fontName.of(FontName), FontSize, m_fontStyle.of(FontStyle), Color, Alignment,
            WordWrap ? automation::VARIANT_TRUE : automation::VARIANT_FALSE, Angle));
    }
    m_object.call(u"SetFont",
                  {Index, FontName, FontSize, FontStyle, Color, Alignment, WordWrap, Angle});
}

bool AutomationSheetExport::InsertSheet(const std::u16string& SheetName, std::int32_t PageNumber,
                                        const std::u16string& Options) {
    return m_object.call(u"InsertSheet", {SheetName, PageNumber, Options}).toBool();
}

bool AutomationSheetExport::SaveToFile(const std::u16string& FileName,
                                       const std::u16string& Options) {
    return m_object.call(u"SaveToFile", {FileName, Options}).toBool();
}

std::u16string AutomationSheetExport::Error() {
    return m_object.call(u"Error").toString();
}

void AutomationSheetExport::PutApp(const automation::Variant& App) {
    m_object.put(u"App", {}, App);
}

} // namespace qof::exportcli
