#include "export/cli/AutomationHtmlExport.h"

#include "export/server/QorvHTMTypeLib.h"
#include "platform/text/Windows1252.h"

namespace qof::exportcli {

AutomationHtmlExport::AutomationHtmlExport(const std::string& fallbackLibrary)
    : AutomationBoxCalls(
          AutomationObject(u"QorvHTM.qvxHTML", server::CLSID_qvxHTML, fallbackLibrary)) {}

AutomationHtmlExport::AutomationHtmlExport(automation::LateBound object)
    : AutomationBoxCalls(AutomationObject(std::move(object))) {}

void AutomationHtmlExport::InsertTable(const std::u16string& Properties) {
    m_object.call(u"InsertTable", {Properties});
}

void AutomationHtmlExport::SetFont(std::int32_t Index, const std::u16string& FontName,
                                   std::int32_t FontSize, const std::u16string& FontStyle,
                                   std::int32_t Color, std::int32_t Alignment, bool WordWrap,
                                   std::int32_t /*Angle*/) {
    if (m_dual) {
        return AutomationObject::check(m_dual->SetFont(
            Index, m_fontName.of(FontName), FontSize, m_fontStyle.of(FontStyle), Color, Alignment,
            WordWrap ? automation::VARIANT_TRUE : automation::VARIANT_FALSE));
    }
    m_object.call(u"SetFont", {Index, FontName, FontSize, FontStyle, Color, Alignment, WordWrap});
}

void AutomationHtmlExport::PutTitle(const std::u16string& Title) {
    m_object.put(u"Title", {}, Title);
}

void AutomationHtmlExport::PutGenerator(const std::u16string& Generator) {
    m_object.put(u"Generator", {}, Generator);
}

std::u16string AutomationHtmlExport::Html() {
    return m_object.call(u"Html").toString();
}

bool AutomationHtmlExport::writeHtmlWindows1252(
    const std::function<bool(std::string_view)>& write) {
    if (const automation::StreamedContents streamed = m_object.writeStreamedContents(write);
        streamed != automation::StreamedContents::NotOffered) {
        return streamed == automation::StreamedContents::Written;
    }
    // Encoded straight from the object's string, without a UTF-16 copy.
    const automation::Variant html = m_object.call(u"Html");
    return write(html.vt == automation::VT_BSTR
                     ? text::encodeWindows1252(automation::bstrView(html.bstrVal))
                     : text::encodeWindows1252(html.toString()));
}

void AutomationHtmlExport::PutTag(std::int32_t Index, const std::u16string& Tag) {
    m_object.put(u"Tag", {Index}, Tag);
}

void AutomationHtmlExport::SetBody(const std::u16string& Properties) {
    m_object.call(u"SetBody", {Properties});
}

void AutomationHtmlExport::InsertTags(const std::u16string& Tags) {
    m_object.call(u"InsertTags", {Tags});
}

void AutomationHtmlExport::InsertLayer(const std::u16string& Properties,
                                       const std::u16string& ClassName) {
    m_object.call(u"InsertLayer", {Properties, ClassName});
}

void AutomationHtmlExport::PutDocType(const std::u16string& DocType) {
    m_object.put(u"DocType", {}, DocType);
}

} // namespace qof::exportcli
