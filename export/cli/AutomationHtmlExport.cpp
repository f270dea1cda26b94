#include "export/cli/AutomationHtmlExport.h"

#include "export/server/QorvHTMTypeLib.h"
#include "platform/text/Windows1252.h"

namespace qof::exportcli {

using automation::AutomationError;
using automation::Variant;

namespace {

HtmlExportError exportError(const AutomationError& e) {
    return HtmlExportError(e.description().empty() ? std::string(e.what())
                                                   : text::utf16ToUtf8(e.description()));
}

automation::LateBound createObject(const std::string& fallbackLibrary) {
    try {
        return automation::LateBound::create(u"QorvHTM.qvxHTML");
    } catch (const AutomationError& e) {
        if (e.code() != automation::CO_E_CLASSSTRING &&
            e.code() != automation::REGDB_E_CLASSNOTREG) {
            throw exportError(e);
        }
    }
    try {
        return automation::LateBound::createFromLibrary(fallbackLibrary, server::CLSID_qvxHTML);
    } catch (const AutomationError& e) {
        throw HtmlExportError("cannot create QorvHTM.qvxHTML from " + fallbackLibrary + ": " +
                              e.what());
    }
}

} // namespace

AutomationHtmlExport::AutomationHtmlExport(const std::string& fallbackLibrary)
    : m_object(createObject(fallbackLibrary)) {}

AutomationHtmlExport::AutomationHtmlExport(automation::LateBound object)
    : m_object(std::move(object)) {}

Variant AutomationHtmlExport::call(std::u16string_view name, std::initializer_list<Variant> args) {
    try {
        return m_object.call(name, args);
    } catch (const AutomationError& e) {
        throw exportError(e);
    }
}

void AutomationHtmlExport::put(std::u16string_view name, std::initializer_list<Variant> args,
                               const Variant& value) {
    try {
        m_object.put(name, args, value);
    } catch (const AutomationError& e) {
        throw exportError(e);
    }
}

std::int32_t AutomationHtmlExport::AddBox(std::int32_t Left, std::int32_t Top, std::int32_t Width,
                                          std::int32_t Height) {
    return call(u"AddBox", {Left, Top, Width, Height}).toInt();
}

void AutomationHtmlExport::Clear() {
    call(u"Clear");
}

void AutomationHtmlExport::InsertTable(const std::u16string& Properties) {
    call(u"InsertTable", {Properties});
}

void AutomationHtmlExport::SetFont(std::int32_t Index, const std::u16string& FontName,
                                   std::int32_t FontSize, const std::u16string& FontStyle,
                                   std::int32_t Color, std::int32_t Alignment, bool WordWrap) {
    call(u"SetFont", {Index, FontName, FontSize, FontStyle, Color, Alignment, WordWrap});
}

void AutomationHtmlExport::PutTitle(const std::u16string& Title) {
    put(u"Title", {}, Title);
}

void AutomationHtmlExport::PutGenerator(const std::u16string& Generator) {
    put(u"Generator", {}, Generator);
}

void AutomationHtmlExport::PutImage(std::int32_t Index, const std::u16string& Image) {
    put(u"Image", {Index}, Image);
}

void AutomationHtmlExport::PutText(std::int32_t Index, const std::u16string& Text) {
    put(u"Text", {Index}, Text);
}

std::u16string AutomationHtmlExport::Html() {
    return call(u"Html").toString();
}

void AutomationHtmlExport::PutTag(std::int32_t Index, const std::u16string& Tag) {
    put(u"Tag", {Index}, Tag);
}

void AutomationHtmlExport::PutBoxProperties(std::int32_t Index,
                                            const std::u16string& BoxProperties) {
    put(u"BoxProperties", {Index}, BoxProperties);
}

void AutomationHtmlExport::SetBody(const std::u16string& Properties) {
    call(u"SetBody", {Properties});
}

void AutomationHtmlExport::InsertTags(const std::u16string& Tags) {
    call(u"InsertTags", {Tags});
}

void AutomationHtmlExport::InsertLayer(const std::u16string& Properties,
                                       const std::u16string& ClassName) {
    call(u"InsertLayer", {Properties, ClassName});
}

void AutomationHtmlExport::SetBox(std::int32_t Index, std::int32_t BorderType,
                                  std::int32_t BorderColor, std::int32_t BorderStyle,
                                  std::int32_t BorderWidth, std::int32_t BackColor,
                                  const std::u16string& BoxStyle) {
    call(u"SetBox",
         {Index, BorderType, BorderColor, BorderStyle, BorderWidth, BackColor, BoxStyle});
}

void AutomationHtmlExport::PutDocType(const std::u16string& DocType) {
    put(u"DocType", {}, DocType);
}

} // namespace qof::exportcli
