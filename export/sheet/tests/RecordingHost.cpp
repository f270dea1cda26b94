// A recording stand-in for the spreadsheet host, registered as "Excel.Application" in a test's
// registry. It accepts any member name (dispatch identifiers are handed out per exact spelling,
// so the log shows each name as the client wrote it) and logs every call with its kind, its
// arguments and their automation types:
//
//   put Sheet1.Columns(I4 1).ColumnWidth = R8 10
//   call Sheet1.Shapes.AddShape(I4 1, R8 0.75, R8 0.75, R8 75, R8 15)
//
// Property reads give child objects named after the call, except where a client needs a value
// back or a short name helps: workbooks ("Book1") and worksheets ("Sheet1") with their counts,
// column widths in points from ColumnWidth (Calibri 11: trunc(x * 7 + 5) pixels), a cell's Left
// and Top (10.5 points per column and 100.25 per row, so that each cell has its own), and shapes
// ("Sheet1.Shape1"). The test controls it through the C functions at the end.
#include "platform/automation/ClassFactory.h"
#include "platform/automation/ComObject.h"
#include "platform/automation/InprocServer.h"
#include "platform/automation/Registry.h"
#include "platform/text/Windows1252.h"

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qof::automation;

constexpr GUID CLSID_RecordingHost{
    0x7A3C51E2, 0x44B0, 0x4F1D, {0x9E, 0x27, 0x61, 0x0C, 0xB4, 0x5A, 0x13, 0x88}};
// Answered by the host's own objects, so that an argument can be recognised as one of them.
constexpr IID IID_RecordingObject{
    0x7A3C51E3, 0x44B0, 0x4F1D, {0x9E, 0x27, 0x61, 0x0C, 0xB4, 0x5A, 0x13, 0x88}};

struct Sheet {
    std::string name;
    std::map<std::int32_t, double> columnWidths;
    int shapes = 0;
};

struct Book {
    std::vector<std::shared_ptr<Sheet>> sheets;
};

struct Application {
    std::vector<std::shared_ptr<Book>> books;
    int sheetsMade = 0;
};

struct State {
    std::vector<std::string> log;
    std::string logText;
    std::map<std::string, std::string> refusals; // member name -> description
    std::vector<std::u16string> names;           // dispid - 1
    long objects = 0;
    int apps = 0;
};

State& state() {
    static State s;
    return s;
}

DISPID dispidOf(std::u16string_view name) {
    auto& names = state().names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<DISPID>(i + 1);
        }
    }
    names.emplace_back(name);
    return static_cast<DISPID>(names.size());
}

enum class Kind { App, Books, Book, Sheets, Sheet, Column, Cells, Cell, Shapes, Other };

class RecordingObject;
std::string render(const VARIANT& v);

std::int32_t asInt(const VARIANT& v) {
    Variant n;
    return failed(VariantChangeType(&n, &v, 0, VT_I4)) ? 0 : n.lVal;
}

class RecordingObject final : public ComObject<RecordingObject, IDispatch> {
public:
    RecordingObject(std::string name, Kind kind, std::shared_ptr<Application> app)
        : m_name(std::move(name)), m_kind(kind), m_app(std::move(app)) {
        ++state().objects;
    }
    ~RecordingObject() { --state().objects; }

    bool answers(REFIID iid) const { return iid == IID_IDispatch || iid == IID_RecordingObject; }
    const std::string& name() const { return m_name; }

    HRESULT GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT GetIDsOfNames(REFIID, OLECHAR** names, UINT count, LCID, DISPID* ids) override {
        for (UINT i = 0; i < count; ++i) {
            ids[i] = dispidOf(names[i]);
        }
        return S_OK;
    }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT*) override;

    std::shared_ptr<Book> m_book;
    std::shared_ptr<Sheet> m_sheet;
    std::int32_t m_index = 0; // column number, or cell row
    std::int32_t m_col = 0;   // cell column

private:
    HRESULT answer(const std::u16string& member, const std::vector<const VARIANT*>& args,
                   const std::string& call, VARIANT* result);
    RecordingObject* make(std::string name, Kind kind) {
        auto* object = new RecordingObject(std::move(name), kind, m_app);
        object->m_book = m_book;
        object->m_sheet = m_sheet;
        return object;
    }

    std::string m_name;
    Kind m_kind;
    std::shared_ptr<Application> m_app;
};

RecordingObject* ours(const VARIANT& v) {
    if (v.vt != VT_DISPATCH || v.pdispVal == nullptr) {
        return nullptr;
    }
    void* object = nullptr;
    if (v.pdispVal->QueryInterface(IID_RecordingObject, &object) != S_OK) {
        return nullptr;
    }
    auto* recording = static_cast<RecordingObject*>(static_cast<IDispatch*>(object));
    recording->Release(); // the argument holds it alive
    return recording;
}

std::string render(const VARIANT& v) {
    char number[64];
    switch (v.vt) {
    case VT_EMPTY:
        return "EMPTY";
    case VT_NULL:
        return "NULL";
    case VT_I2:
        return "I2 " + std::to_string(v.iVal);
    case VT_I4:
        return "I4 " + std::to_string(v.lVal);
    case VT_UI1:
        return "UI1 " + std::to_string(v.bVal);
    case VT_R4:
    case VT_R8: {
        const double value = v.vt == VT_R4 ? double(v.fltVal) : v.dblVal;
        const auto end = std::to_chars(number, number + sizeof number, value).ptr;
        return std::string(v.vt == VT_R4 ? "R4 " : "R8 ") + std::string(number, end);
    }
    case VT_BOOL:
        return "BOOL " + std::to_string(v.boolVal);
    case VT_BSTR:
        return "BSTR \"" + qof::text::utf16ToUtf8(bstrView(v.bstrVal)) + '"';
    case VT_ERROR:
        return v.scode == DISP_E_PARAMNOTFOUND ? "MISSING" : "ERROR";
    case VT_DISPATCH: {
        const RecordingObject* object = ours(v);
        return "DISPATCH " + (object != nullptr ? object->name() : std::string("?"));
    }
    default:
        return "VT " + std::to_string(v.vt);
    }
}

HRESULT RecordingObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                VARIANT* result, EXCEPINFO* exception, UINT*) {
    State& s = state();
    if (id < 1 || std::size_t(id) > s.names.size()) {
        return DISP_E_MEMBERNOTFOUND;
    }
    const std::u16string member = s.names[id - 1];
    // Positional arguments come last-first after the named ones.
    std::vector<const VARIANT*> args;
    for (UINT i = params->cArgs; i-- > params->cNamedArgs;) {
        args.push_back(&params->rgvarg[i]);
    }
    std::string call = m_name + '.' + qof::text::utf16ToUtf8(member);
    std::string list;
    const VARIANT* assigned = nullptr;
    for (const VARIANT* a : args) {
        list += (list.empty() ? "" : ", ") + render(*a);
    }
    for (UINT k = 0; k < params->cNamedArgs; ++k) {
        const DISPID named = params->rgdispidNamedArgs[k];
        if (named == DISPID_PROPERTYPUT) {
            assigned = &params->rgvarg[k];
        } else if (named >= 1 && std::size_t(named) <= s.names.size()) {
            list += (list.empty() ? "" : ", ") + qof::text::utf16ToUtf8(s.names[named - 1]) +
                    ":=" + render(params->rgvarg[k]);
        }
    }
    if (!list.empty()) {
        call += '(' + list + ')';
    }
    const bool isPut = (flags & DISPATCH_PROPERTYPUT) != 0;
    const char* kind = isPut ? "put " : (flags & DISPATCH_METHOD) ? "call " : "get ";
    s.log.push_back(kind + call + (assigned != nullptr ? " = " + render(*assigned) : ""));

    if (const auto refused = s.refusals.find(qof::text::utf16ToUtf8(member));
        refused != s.refusals.end()) {
        if (exception != nullptr) {
            *exception = EXCEPINFO{};
            exception->bstrSource = makeBstr(u"RecordingHost");
            exception->bstrDescription = makeBstr(qof::text::utf8ToUtf16(refused->second));
            exception->scode = makeResult(0x800A03EC);
        }
        return DISP_E_EXCEPTION;
    }
    if (isPut) {
        if (assigned != nullptr && m_kind == Kind::Column && member == u"ColumnWidth") {
            Variant width;
            VariantChangeType(&width, assigned, 0, VT_R8);
            m_sheet->columnWidths[m_index] = width.dblVal;
        }
        return S_OK;
    }
    return answer(member, args, call, result);
}

HRESULT RecordingObject::answer(const std::u16string& member,
                                const std::vector<const VARIANT*>& args, const std::string& call,
                                VARIANT* result) {
    Variant out;
    const auto give = [&](RecordingObject* object) {
        out.vt = VT_DISPATCH;
        out.pdispVal = object; // adopts the new object's reference
    };
    const auto fail = [](const char*) { return DISP_E_BADINDEX; };
    switch (m_kind) {
    case Kind::App:
        if (member == u"WorkBooks" || member == u"Workbooks") {
            if (args.empty()) {
                give(make(call, Kind::Books));
            } else {
                const std::int32_t i = asInt(*args[0]);
                if (i < 1 || std::size_t(i) > m_app->books.size()) {
                    return fail("no such workbook");
                }
                RecordingObject* book = make("Book" + std::to_string(i), Kind::Book);
                book->m_book = m_app->books[i - 1];
                give(book);
            }
        }
        break;
    case Kind::Books:
        if (member == u"Count") {
            out = Variant(static_cast<std::int32_t>(m_app->books.size()));
        } else if (member == u"Add") {
            m_app->books.push_back(std::make_shared<Book>());
            auto sheet = std::make_shared<Sheet>();
            sheet->name = "Sheet" + std::to_string(++m_app->sheetsMade);
            m_app->books.back()->sheets.push_back(sheet);
            RecordingObject* book = make("Book" + std::to_string(m_app->books.size()), Kind::Book);
            book->m_book = m_app->books.back();
            give(book);
        }
        break;
    case Kind::Book:
        if (member == u"WorkSheets" || member == u"Worksheets") {
            if (args.empty()) {
                give(make(call, Kind::Sheets));
            } else {
                const std::int32_t n = asInt(*args[0]);
                if (n < 1 || std::size_t(n) > m_book->sheets.size()) {
                    return fail("no such worksheet");
                }
                RecordingObject* sheet = make(m_book->sheets[n - 1]->name, Kind::Sheet);
                sheet->m_sheet = m_book->sheets[n - 1];
                give(sheet);
            }
        }
        break;
    case Kind::Sheets:
        if (member == u"Count") {
            out = Variant(static_cast<std::int32_t>(m_book->sheets.size()));
        } else if (member == u"Add") {
            auto sheet = std::make_shared<Sheet>();
            sheet->name = "Sheet" + std::to_string(++m_app->sheetsMade);
            m_book->sheets.push_back(sheet);
            RecordingObject* object = make(sheet->name, Kind::Sheet);
            object->m_sheet = sheet;
            give(object);
        }
        break;
    case Kind::Sheet:
        if (member == u"Columns" && args.size() == 1) {
            RecordingObject* column = make(call, Kind::Column);
            column->m_index = asInt(*args[0]);
            give(column);
        } else if (member == u"Cells" && args.empty()) {
            give(make(call, Kind::Cells));
        } else if ((member == u"Cells" && args.size() == 2) ||
                   (member == u"Range" && args.size() == 2)) {
            RecordingObject* cell = make(call, Kind::Cell);
            if (member == u"Cells") {
                cell->m_index = asInt(*args[0]);
                cell->m_col = asInt(*args[1]);
            } else if (const RecordingObject* first = ours(*args[0])) {
                cell->m_index = first->m_index;
                cell->m_col = first->m_col;
            }
            give(cell);
        } else if (member == u"Shapes") {
            give(make(call, Kind::Shapes));
        }
        break;
    case Kind::Cells:
        if (member == u"Item" && args.size() == 2) {
            RecordingObject* cell = make(call, Kind::Cell);
            cell->m_index = asInt(*args[0]);
            cell->m_col = asInt(*args[1]);
            give(cell);
        }
        break;
    case Kind::Column:
        if (member == u"ColumnWidth" || member == u"Width") {
            const auto known = m_sheet->columnWidths.find(m_index);
            const double x = known == m_sheet->columnWidths.end() ? 8.43 : known->second;
            const double pixels = x >= 1 ? std::trunc(x * 7 + 5) : std::round(x * 12);
            out = Variant(member == u"Width" ? pixels * 0.75 : x);
        }
        break;
    case Kind::Cell:
        if (member == u"Left") {
            out = Variant(m_col * 10.5);
        } else if (member == u"Top") {
            out = Variant(m_index * 100.25);
        }
        break;
    case Kind::Shapes:
        if (member == u"AddShape" || member == u"AddPicture") {
            give(make(m_sheet->name + ".Shape" + std::to_string(++m_sheet->shapes), Kind::Other));
        }
        break;
    case Kind::Other:
        break;
    }
    if (out.vt == VT_EMPTY) {
        give(make(call, Kind::Other));
    }
    if (result != nullptr) {
        *result = out;
        VariantInit(&out);
    }
    return S_OK;
}

HRESULT createApplication(REFIID iid, void** object) {
    auto* app = new RecordingObject("App" + std::to_string(++state().apps), Kind::App,
                                    std::make_shared<Application>());
    const HRESULT hr = app->QueryInterface(iid, object);
    app->Release();
    return hr;
}

const TypeData applicationClass{TypeKind::Class,
                                "Application",
                                CLSID_RecordingHost,
                                1,
                                0,
                                TYPEFLAG_FCANCREATE,
                                "Recording spreadsheet host"};
const ClassEntry applicationEntry{&applicationClass, &createApplication};

ClassFactory& factory() {
    static ObjectCounter counter;
    static ClassFactory instance(applicationEntry, counter);
    return instance;
}

} // namespace

#define RECORDING_HOST_EXPORT extern "C" __attribute__((visibility("default")))

RECORDING_HOST_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    *object = nullptr;
    return clsid == CLSID_RecordingHost ? factory().QueryInterface(iid, object)
                                        : CLASS_E_CLASSNOTAVAILABLE;
}

RECORDING_HOST_EXPORT HRESULT DllCanUnloadNow() {
    return state().objects == 0 ? S_OK : S_FALSE;
}

RECORDING_HOST_EXPORT HRESULT DllRegisterServer() {
    const std::string path =
        InprocServer::modulePath(reinterpret_cast<const void*>(&DllCanUnloadNow));
    return Registry::update([&](RegistryTree& tree) {
        tree.setValue("Excel.Application\\Clsid", "", formatGuid(CLSID_RecordingHost));
        tree.setValue("CLSID\\" + formatGuid(CLSID_RecordingHost) + "\\InprocServer32", "", path);
    });
}

RECORDING_HOST_EXPORT HRESULT DllUnregisterServer() {
    return Registry::update([](RegistryTree& tree) {
        tree.removeKey("Excel.Application\\Clsid");
        tree.removeKey("CLSID\\" + formatGuid(CLSID_RecordingHost) + "\\InprocServer32");
    });
}

// Every call since the last reset, one line each.
RECORDING_HOST_EXPORT const char* RecordingHostLog() {
    State& s = state();
    s.logText.clear();
    for (const std::string& line : s.log) {
        s.logText += line + '\n';
    }
    return s.logText.c_str();
}

// Forgets the log and the refusals; the next application is "App1" again.
RECORDING_HOST_EXPORT void RecordingHostReset() {
    State& s = state();
    s.log.clear();
    s.refusals.clear();
    s.apps = 0;
}

// Calls of `member` fail from now on with `description` (after being logged).
RECORDING_HOST_EXPORT void RecordingHostRefuse(const char* member, const char* description) {
    state().refusals[member] = description;
}

// Host objects alive: 0 once the client has released everything.
RECORDING_HOST_EXPORT long RecordingHostObjects() {
    return state().objects;
}
