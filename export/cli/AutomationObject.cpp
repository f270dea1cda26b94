#include "export/cli/AutomationObject.h"

#include "platform/automation/ServerLookup.h"
#include "platform/text/Windows1252.h"

namespace qof::exportcli {

using automation::AutomationError;
using automation::Variant;

namespace {

ExportCallError exportError(const AutomationError& e) {
    return ExportCallError(e.description().empty() ? std::string(e.what())
                                                   : text::utf16ToUtf8(e.description()));
}

automation::LateBound createObject(std::u16string_view progId, const automation::GUID& clsid,
                                   const std::string& fallbackLibrary) {
    try {
        return automation::createRegisteredOrFromLibrary(progId, clsid, fallbackLibrary);
    } catch (const AutomationError& e) {
        if (automation::isRegistered(progId)) {
            throw exportError(e);
        }
        throw ExportCallError("cannot create " + text::utf16ToUtf8(progId) + " from " +
                              fallbackLibrary + ": " + e.what());
    }
}

} // namespace

AutomationObject::AutomationObject(std::u16string_view progId, const automation::GUID& clsid,
                                   const std::string& fallbackLibrary)
    : m_object(createObject(progId, clsid, fallbackLibrary)) {}

Variant AutomationObject::call(std::u16string_view name, std::initializer_list<Variant> args) {
    try {
        return m_object.call(name, args);
    } catch (const AutomationError& e) {
        throw exportError(e);
    }
}

automation::IUnknown* AutomationObject::query(const automation::IID& iid) const {
    void* found = nullptr;
    if (m_object.object() == nullptr || m_object.object()->QueryInterface(iid, &found) != 0) {
        return nullptr;
    }
    return static_cast<automation::IUnknown*>(found);
}

void AutomationObject::check(automation::HRESULT hr) {
    try {
        automation::throwIfFailed(hr);
    } catch (const AutomationError& e) {
        throw exportError(e);
    }
}

automation::StreamedContents
AutomationObject::writeStreamedContents(const std::function<bool(std::string_view)>& write) {
    try {
        return automation::writeStreamedContents(m_object.object(), write);
    } catch (const AutomationError& e) {
        throw exportError(e);
    }
}

void AutomationObject::put(std::u16string_view name, std::initializer_list<Variant> args,
                           const Variant& value) {
    try {
        m_object.put(name, args, value);
    } catch (const AutomationError& e) {
        throw exportError(e);
    }
}

} // namespace qof::exportcli
