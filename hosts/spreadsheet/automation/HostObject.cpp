#include "hosts/spreadsheet/automation/HostObject.h"

#include "hosts/spreadsheet/automation/SheetHostServer.h"
#include "hosts/spreadsheet/automation/SheetHostTypeLib.h"
#include "hosts/spreadsheet/model/SheetError.h"
#include "platform/automation/AsciiText.h"
#include "platform/automation/ErrorInfo.h"
#include "platform/automation/TypeDispatch.h"
#include "platform/automation/TypeInfoObject.h"
#include "platform/text/Windows1252.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace qof::sheethost {

using namespace automation;

namespace {

// One thunk per position in a type's member table: TypeDispatch calls bindings without telling
// them which member they serve, so the position is the thunk's own.
constexpr std::size_t kMaxMembers = 64;

template <std::size_t I> HRESULT memberThunk(void* self, VARIANT* args, VARIANT* result) {
    return static_cast<HostObject*>(self)->run(I, args, result);
}

template <std::size_t... I>
constexpr std::array<MemberCall, sizeof...(I)> thunks(std::index_sequence<I...>) {
    return {&memberThunk<I>...};
}

constexpr auto kThunks = thunks(std::make_index_sequence<kMaxMembers>{});

std::vector<MemberBinding> makeBindings(const TypeData& type) {
    if (type.members.size() > kMaxMembers) {
        std::abort(); // a table larger than the thunks: raise kMaxMembers
    }
    std::vector<MemberBinding> list;
    for (std::size_t i = 0; i < type.members.size(); ++i) {
        list.push_back({type.members[i].id, type.members[i].kind, kThunks[i], {}});
    }
    return list;
}

// Member names hashed into buckets by their first two characters.
constexpr std::size_t kNameBuckets = 64; // a power of two

constexpr std::size_t bucketOf(char16_t first, char16_t second) {
    return (std::size_t{first} * 31 + second) & (kNameBuckets - 1);
}

} // namespace

// Built once for each interface of the library and shared by all its objects: the dispatch
// table, and its member names in buckets for a quick lookup (a fresh object is asked for every
// name it is called by).
struct HostTypeTable {
    const TypeData& type;
    std::vector<MemberBinding> bindings;
    TypeDispatch dispatch;
    std::vector<std::u16string> wideNames; // the member names as clients mostly spell them
    // Positions in the member table, in table order.
    std::array<std::vector<std::uint8_t>, kNameBuckets> names;
    // By position: whether an argument of the member can carry an object (or a reference to
    // one), whose release inside the member may drop the last reference a caller held.
    std::vector<std::uint8_t> takesObjects; // bytes: read on every call

    explicit HostTypeTable(const TypeData& t)
        : type(t), bindings(makeBindings(t)), dispatch(t, bindings) {
        for (const MemberData& m : t.members) {
            takesObjects.push_back(std::any_of(m.params.begin(), m.params.end(), [](const auto& p) {
                return (p.type & VT_BYREF) || p.type == VT_VARIANT || p.type == VT_DISPATCH ||
                       p.type == VT_UNKNOWN;
            }));
        }
        for (std::size_t i = 0; i < t.members.size(); ++i) {
            wideNames.push_back(widenAscii(t.members[i].name));
            const std::u16string& name = wideNames.back();
            if (!name.empty()) {
                names[bucketOf(name[0], name[1])].push_back(static_cast<std::uint8_t>(i));
            }
        }
    }

    // The dispid of a lone member name spelt as in the table; null for any other spelling,
    // which the runtime's case-blind lookup answers.
    const DISPID* find(const OLECHAR* name) const {
        if (name[0] == 0) {
            return nullptr;
        }
        for (const std::uint8_t i : names[bucketOf(name[0], name[1])]) {
            // Stops at the first difference, so never reads past the asked name's end.
            const std::u16string& candidate = wideNames[i];
            std::size_t k = 0;
            while (k < candidate.size() && name[k] == candidate[k]) {
                ++k;
            }
            if (k == candidate.size() && name[k] == 0) {
                return &type.members[i].id;
            }
        }
        return nullptr;
    }
};

namespace {

const HostTypeTable& tableOf(const TypeData& type) {
    // Built once for every interface of the library, ordered by address; afterwards only read.
    static const std::vector<std::unique_ptr<HostTypeTable>> tables = [] {
        std::vector<std::unique_ptr<HostTypeTable>> list;
        for (const TypeData* t : SheetHostLibrary.types) {
            list.push_back(std::make_unique<HostTypeTable>(*t));
        }
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return std::less<const TypeData*>{}(&a->type, &b->type);
        });
        return list;
    }();
    const auto found = std::lower_bound(tables.begin(), tables.end(), &type,
                                        [](const auto& table, const TypeData* t) {
                                            return std::less<const TypeData*>{}(&table->type, t);
                                        });
    if (found == tables.end() || &(*found)->type != &type) {
        std::abort(); // every object's type is in the library
    }
    return **found;
}

constexpr std::string_view kQuitMessage =
    "the application has quit: its workbooks are closed and their objects can no longer be used";

HRESULT refuse(const std::string& message) {
    return raiseError(E_FAIL, {u"Excel.Application", text::utf8ToUtf16(message),
                               text::utf8ToUtf16(SheetHostLibrary.helpFile), 0});
}

} // namespace

std::string Arguments::text(std::size_t i) const {
    return text::utf16ToUtf8(bstrView(m_args[i].bstrVal));
}

bool Arguments::isMissing(std::size_t i) const {
    return m_args[i].vt == VT_ERROR && m_args[i].scode == DISP_E_PARAMNOTFOUND;
}

int Arguments::indexOf(std::size_t i, const char* what) const {
    if (m_args[i].vt == VT_I4) { // the usual index, whole as it stands
        return m_args[i].lVal;
    }
    Variant number;
    if (failed(VariantChangeType(&number, &m_args[i], 0, VT_R8)) || !std::isfinite(number.dblVal) ||
        number.dblVal != std::trunc(number.dblVal) || std::fabs(number.dblVal) > 2147483647.0) {
        throw SheetError(std::string(what) + " must be a whole number");
    }
    return static_cast<int>(number.dblVal);
}

void setResult(VARIANT* result, std::int32_t value) {
    result->vt = VT_I4;
    result->lVal = value;
}

void setResult(VARIANT* result, double value) {
    result->vt = VT_R8;
    result->dblVal = value;
}

void setResultFlag(VARIANT* result, bool value) {
    result->vt = VT_BOOL;
    result->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

void setResult(VARIANT* result, const std::string& utf8) {
    result->vt = VT_BSTR;
    result->bstrVal = makeBstr(text::utf8ToUtf16(utf8));
}

void setResult(VARIANT* result, IDispatch* object) {
    result->vt = VT_DISPATCH;
    result->pdispVal = object;
}

void noSuchMember(DISPID id) {
    throw SheetError("member " + std::to_string(id) + " is not served by this object");
}

HostObject::HostObject(const TypeData& type, std::shared_ptr<Session> session)
    : m_counted(server().counter()), m_type(type), m_table(tableOf(type)),
      m_session(std::move(session)), m_generation(m_session->generation()) {}

HostObject::~HostObject() = default;

HRESULT HostObject::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    // Every class of the application serves one type, so all its objects resolve names alike.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == m_type.guid ||
        iid == IID_IFixedMemberNames) {
        *object = static_cast<IDispatch*>(this);
    } else if (iid == IID_ISupportErrorInfo) {
        *object = static_cast<ISupportErrorInfo*>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG HostObject::Release() {
    const ULONG left = m_refs.release();
    if (left == 0) {
        delete this;
    }
    return left;
}

HRESULT HostObject::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) {
        return E_POINTER;
    }
    *count = 1;
    return S_OK;
}

HRESULT HostObject::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
    if (info == nullptr) {
        return E_POINTER;
    }
    *info = nullptr;
    if (index != 0) {
        return DISP_E_BADINDEX;
    }
    return createTypeInfo(m_type, &server().counter(), info);
}

HRESULT HostObject::GetIDsOfNames(REFIID iid, OLECHAR** names, UINT count, LCID, DISPID* ids) {
    if (HRESULT hr = m_apartment.checkThread(); failed(hr)) {
        return hr;
    }
    if (iid != IID_NULL) {
        return DISP_E_UNKNOWNINTERFACE;
    }
    if (count == 1 && names != nullptr && names[0] != nullptr && ids != nullptr) {
        if (const DISPID* id = m_table.find(names[0])) {
            ids[0] = *id;
            return S_OK;
        }
    }
    return getIDsOfNames(m_type, names, count, ids);
}

HRESULT HostObject::Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* params,
                           VARIANT* result, EXCEPINFO* exception, UINT* argError) {
    if (HRESULT hr = m_apartment.checkThread(); failed(hr)) {
        return hr;
    }
    if (iid != IID_NULL) {
        return DISP_E_UNKNOWNINTERFACE;
    }
    return m_table.dispatch.invoke(static_cast<HostObject*>(this), id, flags, params, result,
                                   exception, argError);
}

HRESULT HostObject::InterfaceSupportsErrorInfo(REFIID iid) {
    return iid == m_type.guid || iid == IID_IDispatch ? S_OK : S_FALSE;
}

HRESULT HostObject::run(std::size_t index, VARIANT* args, VARIANT* result) {
    if (m_session->generation() != m_generation) {
        return refuse(std::string(kQuitMessage));
    }
    const MemberData& m = m_type.members[index];
    // The object stays alive while its member runs, even when the member drops the last
    // reference a caller held through an argument. Members that take only numbers, flags and
    // texts (most calls) cannot, and skip the two atomic counts.
    const bool keepAlive = m_table.takesObjects[index];
    if (keepAlive) {
        AddRef();
    }
    HRESULT hr = S_OK;
    try {
        const Arguments arguments(args);
        member(m.id, m.kind, arguments, result);
    } catch (const std::bad_alloc&) {
        hr = refuse("Out of memory");
    } catch (const std::exception& failure) {
        hr = refuse(failure.what());
    }
    if (failed(hr)) {
        VariantClear(result);
    }
    if (keepAlive) {
        Release();
    }
    return hr;
}

HostObject* HostObject::findPeer(const VARIANT& value, const TypeData& type) const {
    VARIANT object;
    VariantInit(&object);
    if (failed(VariantCopyInd(&object, &value))) {
        return nullptr;
    }
    HostObject* peer = nullptr;
    if (object.vt == VT_DISPATCH && object.pdispVal != nullptr) {
        void* found = nullptr;
        if (succeeded(object.pdispVal->QueryInterface(type.guid, &found))) {
            // Only our objects answer our interface identifiers.
            auto* candidate = static_cast<HostObject*>(static_cast<IDispatch*>(found));
            if (candidate->m_session == m_session &&
                candidate->m_generation == m_session->generation()) {
                peer = candidate;
            }
            candidate->Release();
        }
    }
    VariantClear(&object);
    return peer;
}

} // namespace qof::sheethost
