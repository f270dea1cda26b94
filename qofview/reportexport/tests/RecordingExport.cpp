// A recording stand-in for the export objects and the spreadsheet host, registered in a test's
// registry as "QorvHTM.qvxHTML" ("html"), "QorvHTM.qvxXLS" ("xls") and "Excel.Application"
// ("app"). Every object accepts any member name and logs each call, one line each:
//
//   html call AddBox(48, 48, 96, 19)
//   html put Text(0) = "Total"
//   xls call InsertSheet("report", 2, "")
//
// Integers are written as numbers, strings quoted, booleans as true/false, objects as [object].
// AddBox answers 0, 1, 2, ... counted again from 0 after Clear; InsertSheet, SaveToFile and
// BmpToJpg answer true (SaveToFile writes a small file under the name given); every other read
// answers an empty string. The test reads the log and starts it afresh through the C functions at
// the end.
#include "platform/automation/ClassFactory.h"
#include "platform/automation/ComObject.h"
#include "platform/automation/InprocServer.h"
#include "platform/automation/Registry.h"
#include "platform/text/Windows1252.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace qof::automation;

struct State {
    std::vector<std::u16string> names; // dispid - 1
    std::string log;
    long objects = 0;
};

State& state() {
    static State s;
    return s;
}

std::string render(const VARIANT& v) {
    switch (v.vt) {
    case VT_I2:
        return std::to_string(v.iVal);
    case VT_I4:
        return std::to_string(v.lVal);
    case VT_UI1:
        return std::to_string(v.bVal);
    case VT_BOOL:
        return v.boolVal != 0 ? "true" : "false";
    case VT_BSTR:
        return '"' + qof::text::utf16ToUtf8(bstrView(v.bstrVal)) + '"';
    case VT_DISPATCH:
        return "[object]";
    case VT_EMPTY:
        return "EMPTY";
    default:
        return "VT" + std::to_string(v.vt);
    }
}

class RecordingObject final : public ComObject<RecordingObject, IDispatch> {
public:
    explicit RecordingObject(std::string name) : m_name(std::move(name)) { ++state().objects; }
    ~RecordingObject() { --state().objects; }

    bool answers(REFIID iid) const { return iid == IID_IDispatch; }

    HRESULT GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT GetIDsOfNames(REFIID, OLECHAR** names, UINT count, LCID, DISPID* ids) override {
        auto& known = state().names;
        for (UINT i = 0; i < count; ++i) {
            const std::u16string name(names[i]);
            std::size_t k = 0;
            while (k < known.size() && known[k] != name) {
                ++k;
            }
            if (k == known.size()) {
                known.push_back(name);
            }
            ids[i] = static_cast<DISPID>(k + 1);
        }
        return S_OK;
    }

    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO*, UINT*) override {
        State& s = state();
        if (id < 1 || std::size_t(id) > s.names.size()) {
            return DISP_E_MEMBERNOTFOUND;
        }
        const std::string member = qof::text::utf16ToUtf8(s.names[std::size_t(id) - 1]);
        std::string list;
        for (UINT i = params->cArgs; i-- > params->cNamedArgs;) {
            list += (list.empty() ? "" : ", ") + render(params->rgvarg[i]);
        }
        const bool isPut = (flags & DISPATCH_PROPERTYPUT) != 0;
        std::string line =
            m_name +
            (isPut                       ? " put "
             : (flags & DISPATCH_METHOD) ? " call "
                                         : " get ") +
            member +
            (list.empty() && !isPut && (flags & DISPATCH_METHOD) == 0 ? std::string()
                                                                      : "(" + list + ")");
        if (isPut && params->cNamedArgs > 0) {
            line += " = " + render(params->rgvarg[0]);
        }
        s.log += line + '\n';
        if (isPut) {
            return S_OK;
        }
        Variant answer(std::u16string_view{});
        if (member == "AddBox") {
            answer = Variant(m_nextId++);
        } else if (member == "Clear") {
            m_nextId = 0;
        } else if (member == "Html") {
            // Without streamed contents, the document is what this returns, in the code page.
            answer = Variant(u"<html>recorded: \u00e9 \u20ac</html>");
        } else if (member == "InsertSheet" || member == "SaveToFile" || member == "BmpToJpg") {
            answer = Variant(true);
            // A saved workbook is a file holding the word "workbook".
            if (member == "SaveToFile" && params->cArgs == 2 && params->rgvarg[1].vt == VT_BSTR) {
                std::ofstream(qof::text::utf16ToUtf8(bstrView(params->rgvarg[1].bstrVal)))
                    << "workbook";
            }
        }
        if (result != nullptr) {
            *result = answer;
            VariantInit(&answer);
        }
        return S_OK;
    }

private:
    std::string m_name;
    std::int32_t m_nextId = 0;
};

template <const char* Name> HRESULT create(REFIID iid, void** object) {
    auto* recording = new RecordingObject(Name);
    const HRESULT hr = recording->QueryInterface(iid, object);
    recording->Release();
    return hr;
}

constexpr char kHtml[] = "html";
constexpr char kXls[] = "xls";
constexpr char kApp[] = "app";

constexpr GUID CLSID_RecordingHtml{
    0x3D1F6A10, 0x52C4, 0x4B7E, {0x8F, 0x31, 0x0A, 0x6E, 0x92, 0x4C, 0x11, 0x01}};
constexpr GUID CLSID_RecordingXls{
    0x3D1F6A10, 0x52C4, 0x4B7E, {0x8F, 0x31, 0x0A, 0x6E, 0x92, 0x4C, 0x11, 0x02}};
constexpr GUID CLSID_RecordingApp{
    0x3D1F6A10, 0x52C4, 0x4B7E, {0x8F, 0x31, 0x0A, 0x6E, 0x92, 0x4C, 0x11, 0x03}};

const TypeData htmlType{TypeKind::Class,
                        "qvxHTML",
                        CLSID_RecordingHtml,
                        1,
                        0,
                        TYPEFLAG_FCANCREATE,
                        "Recording HTML export object"};
const TypeData xlsType{TypeKind::Class,
                       "qvxXLS",
                       CLSID_RecordingXls,
                       1,
                       0,
                       TYPEFLAG_FCANCREATE,
                       "Recording spreadsheet export object"};
const TypeData appType{TypeKind::Class,
                       "Application",
                       CLSID_RecordingApp,
                       1,
                       0,
                       TYPEFLAG_FCANCREATE,
                       "Recording spreadsheet host"};
const ClassEntry entries[] = {
    {&htmlType, &create<kHtml>}, {&xlsType, &create<kXls>}, {&appType, &create<kApp>}};
const char* const progIds[] = {"QorvHTM.qvxHTML", "QorvHTM.qvxXLS", "Excel.Application"};

ObjectCounter& counter() {
    static ObjectCounter instance;
    return instance;
}

} // namespace

#define RECORDING_EXPORT extern "C" __attribute__((visibility("default")))

RECORDING_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    *object = nullptr;
    static ClassFactory factories[] = {
        {entries[0], counter()}, {entries[1], counter()}, {entries[2], counter()}};
    for (ClassFactory& factory : factories) {
        if (factory.entry().type->guid == clsid) {
            return factory.QueryInterface(iid, object);
        }
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

RECORDING_EXPORT HRESULT DllCanUnloadNow() {
    return state().objects == 0 ? S_OK : S_FALSE;
}

RECORDING_EXPORT HRESULT DllRegisterServer() {
    const std::string path =
        InprocServer::modulePath(reinterpret_cast<const void*>(&DllCanUnloadNow));
    return Registry::update([&](RegistryTree& tree) {
        for (std::size_t i = 0; i < std::size(entries); ++i) {
            const std::string clsid = formatGuid(entries[i].type->guid);
            tree.setValue(std::string(progIds[i]) + "\\Clsid", "", clsid);
            tree.setValue("CLSID\\" + clsid + "\\InprocServer32", "", path);
        }
    });
}

RECORDING_EXPORT HRESULT DllUnregisterServer() {
    return Registry::update([](RegistryTree& tree) {
        for (std::size_t i = 0; i < std::size(entries); ++i) {
            tree.removeKey(std::string(progIds[i]) + "\\Clsid");
            tree.removeKey("CLSID\\" + formatGuid(entries[i].type->guid) + "\\InprocServer32");
        }
    });
}

// Every call since the last reset, one line each.
RECORDING_EXPORT const char* RecordingExportLog() {
    return state().log.c_str();
}

RECORDING_EXPORT void RecordingExportReset() {
    state().log.clear();
}
