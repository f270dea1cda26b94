#include "export/sheet/HostCalls.h"

#include "platform/text/Windows1252.h"

#include <algorithm>
#include <new>

namespace qof::sheet {

using automation::AutomationError;

LateBound asObject(Variant value, std::u16string_view member) {
    if (value.vt == automation::VT_DISPATCH && value.pdispVal != nullptr) {
        automation::IDispatch* object = value.pdispVal;
        value.vt = automation::VT_EMPTY; // the reference moves to the result
        return LateBound(object);
    }
    throw AutomationError(automation::DISP_E_TYPEMISMATCH, {},
                          u"The spreadsheet application returned no object for " +
                              std::u16string(member));
}

LateBound child(LateBound& parent, std::u16string_view member,
                std::initializer_list<Variant> args) {
    return asObject(parent.get(member, args), member);
}

double asNumber(const Variant& value, std::u16string_view member) {
    Variant number;
    if (automation::failed(automation::VariantChangeType(&number, &value, 0, automation::VT_R8))) {
        throw AutomationError(automation::DISP_E_TYPEMISMATCH, {},
                              u"The spreadsheet application returned no number for " +
                                  std::u16string(member));
    }
    return number.dblVal;
}

Variant ansiText(const std::string& text) {
    return Variant(text::decodeWindows1252(text));
}

Variant unicodeText(const std::string& utf8) {
    // Most texts are ASCII: widened straight into the string the host takes.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; })) {
        Variant value;
        value.vt = automation::VT_BSTR;
        value.bstrVal =
            automation::SysAllocStringLen(nullptr, static_cast<automation::UINT>(utf8.size()));
        if (value.bstrVal == nullptr) {
            throw std::bad_alloc();
        }
        std::copy(utf8.begin(), utf8.end(), value.bstrVal);
        return value;
    }
    return Variant(text::utf8ToUtf16(utf8));
}

std::string messageOf(const AutomationError& failure) {
    if (!failure.description().empty()) {
        return text::encodeWindows1252(failure.description());
    }
    return text::utf8ToWindows1252(failure.what());
}

} // namespace qof::sheet
