#include "platform/automation/TypeDispatch.h"

#include "platform/automation/AsciiText.h"
#include "platform/automation/ErrorInfo.h"

#include <algorithm>
#include <array>
#include <vector>

namespace qof::automation {
namespace {

const MemberBinding* findBinding(std::span<const MemberBinding> bindings, const MemberData& m) {
    for (const MemberBinding& b : bindings) {
        if (b.id == m.id && b.kind == m.kind) {
            return &b;
        }
    }
    return nullptr;
}

bool isMissing(const VARIANT& v) {
    return v.vt == VT_ERROR && v.scode == DISP_E_PARAMNOTFOUND;
}

// An optional VARIANT parameter without a value arrives as the missing marker, so the member can
// tell an omitted argument from a given one.
HRESULT defaultValue(const ParamData& p, VARIANT& out) {
    if (p.type == VT_VARIANT) {
        out.vt = VT_ERROR;
        out.scode = DISP_E_PARAMNOTFOUND;
        return S_OK;
    }
    if (p.type == VT_BSTR) {
        out.vt = VT_BSTR;
        out.bstrVal = makeBstr(p.defaultText);
        return S_OK;
    }
    Variant number(p.defaultNumber);
    return VariantChangeType(&out, &number, 0, p.type);
}

// An in/out parameter receives a pointer to the caller's storage: VT_BYREF of the declared type,
// or VT_BYREF | VT_VARIANT pointing at a variant of that type.
HRESULT passByReference(const VARIANT& arg, VARTYPE declared, VARIANT& out) {
    if (arg.vt == declared) {
        out = arg;
        return S_OK;
    }
    const VARTYPE base = declared & VT_TYPEMASK;
    if (arg.vt == (VT_BYREF | VT_VARIANT) && arg.pvarVal != nullptr && arg.pvarVal->vt == base) {
        out.vt = declared;
        out.byref = &arg.pvarVal->lVal;
        return S_OK;
    }
    return DISP_E_TYPEMISMATCH;
}

// A value that owns nothing and needs no conversion: its shallow copy is the one VariantCopyInd
// or VariantChangeType would make.
bool shallowCopyServes(const VARIANT& arg, VARTYPE declared) {
    return ownsNothing(arg.vt) && (arg.vt == declared || declared == VT_VARIANT);
}

HRESULT coerce(const VARIANT& arg, const ParamData& p, VARIANT& out) {
    if (p.type & VT_BYREF) {
        return passByReference(arg, p.type, out);
    }
    if (shallowCopyServes(arg, p.type)) {
        out = arg;
        return S_OK;
    }
    if (p.type == VT_VARIANT) {
        return VariantCopyInd(&out, &arg);
    }
    return VariantChangeType(&out, &arg, 0, p.type);
}

void fillException(EXCEPINFO* exception, HRESULT code) {
    *exception = EXCEPINFO{};
    exception->scode = code;
    IErrorInfo* info = nullptr;
    if (GetErrorInfo(0, &info) == S_OK) {
        info->GetSource(&exception->bstrSource);
        info->GetDescription(&exception->bstrDescription);
        info->GetHelpFile(&exception->bstrHelpFile);
        info->GetHelpContext(&exception->dwHelpContext);
        info->Release();
    } else {
        exception->bstrDescription = makeBstr(widenAscii(resultText(code)));
    }
}

// Argument slots for one call, in declaration order. By-reference slots point at the caller's
// storage and own nothing; so does a string the caller passed as the declared string, which the
// member reads while the caller keeps it. Members of up to kInline parameters need no allocation.
class ArgumentList {
public:
    // Only the `count` slots in use are set up: a call of few arguments touches little memory.
    explicit ArgumentList(size_t count) : m_count(count) {
        if (count > kInline) {
            m_heapValues.resize(count);
            m_heapSlots.resize(count);
        }
        for (size_t i = 0; i < count; ++i) {
            data()[i].vt = VT_EMPTY;
            slots()[i] = Slot{nullptr, 0, false};
        }
    }

    ArgumentList(const ArgumentList&) = delete;
    ArgumentList& operator=(const ArgumentList&) = delete;
    ~ArgumentList() {
        for (size_t i = 0; i < m_count; ++i) {
            if (!slots()[i].borrowed) {
                VariantClear(&data()[i]);
            }
        }
    }

    bool give(size_t index, const VARIANT* value, UINT position) {
        Slot& slot = slots()[index];
        if (slot.given != nullptr) {
            return false;
        }
        slot.given = value;
        slot.position = position;
        return true;
    }
    const VARIANT* given(size_t index) { return slots()[index].given; }
    UINT position(size_t index) { return slots()[index].position; }
    VARIANT& value(size_t index) { return data()[index]; }
    // The caller's own value in slot `index`, not copied and not freed here.
    void borrow(size_t index, const VARIANT& v) {
        data()[index] = v;
        slots()[index].borrowed = true;
    }
    VARIANT* data() { return m_count > kInline ? m_heapValues.data() : m_values.data(); }

private:
    static constexpr size_t kInline = 8;
    // Plain, so that the inline slots are not cleared beyond those in use.
    struct Slot {
        const VARIANT* given;
        UINT position;
        bool borrowed;
    };
    Slot* slots() { return m_count > kInline ? m_heapSlots.data() : m_slots.data(); }

    size_t m_count;
    std::array<VARIANT, kInline> m_values;
    std::array<Slot, kInline> m_slots;
    std::vector<VARIANT> m_heapValues;
    std::vector<Slot> m_heapSlots;
};

// A value the member can read as it stands: of the declared type (or any value for a VARIANT
// parameter) and owning nothing, or a string given for a string. Such a value is the member's
// argument without a copy; the general path makes the same shallow copy and frees nothing of it.
bool usableAsGiven(const VARIANT& arg, VARTYPE declared) {
    if (declared & VT_BYREF) {
        return false;
    }
    if (declared == VT_BSTR && arg.vt == VT_BSTR) {
        return true;
    }
    return shallowCopyServes(arg, declared) && !isMissing(arg);
}

// Runs the bound member on its arguments; a failure becomes DISP_E_EXCEPTION.
HRESULT callBinding(const MemberBinding& binding, void* self, VARIANT* args, VARIANT* result,
                    EXCEPINFO* exception) {
    Variant out;
    const HRESULT hr = binding.call(self, args, &out);
    if (failed(hr)) {
        if (exception != nullptr) {
            fillException(exception, hr);
        }
        return DISP_E_EXCEPTION;
    }
    if (result != nullptr) {
        *result = out;
        VariantInit(&out);
    }
    return S_OK;
}

// The usual call: every parameter given by position (a put's value as the one named argument),
// each usable as given. Arguments are laid out in declaration order with no bookkeeping of
// copies; false when the call needs the general path.
constexpr size_t kDirectArgs = 8;

bool directArguments(const MemberData& member, const DISPPARAMS& params, bool isPut,
                     std::array<VARIANT, kDirectArgs>& out) {
    const size_t count = member.params.size();
    if (params.cArgs != count || count > kDirectArgs || (isPut && count == 0)) {
        return false;
    }
    if (isPut ? params.cNamedArgs != 1 || params.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT
              : params.cNamedArgs != 0) {
        return false;
    }
    // rgvarg holds the positional arguments last first; a put's value, named, comes first.
    const size_t positional = isPut ? count - 1 : count;
    for (size_t i = 0; i < count; ++i) {
        const VARIANT& arg = i < positional ? params.rgvarg[count - 1 - i] : params.rgvarg[0];
        if (!usableAsGiven(arg, member.params[i].type)) {
            return false;
        }
        out[i] = arg;
    }
    return true;
}

// The general call: named arguments, omitted ones given their defaults, values converted to the
// declared types. Kept apart from the usual call, which then stays small.
[[gnu::noinline]] HRESULT callConverted(const MemberData& member, const MemberBinding& binding,
                                        void* self, const DISPPARAMS& params, VARIANT* result,
                                        EXCEPINFO* exception, UINT* argError) {
    const size_t paramCount = member.params.size();
    const bool isPut = member.kind == MemberKind::PropertyPut;
    const size_t positionalCapacity = isPut ? paramCount - 1 : paramCount;
    ArgumentList args(paramCount);
    const auto fail = [&](HRESULT hr, UINT position) {
        if (argError != nullptr) {
            *argError = position;
        }
        return hr;
    };

    // Named arguments occupy rgvarg[0 .. cNamedArgs-1].
    for (UINT k = 0; k < params.cNamedArgs; ++k) {
        const DISPID named = params.rgdispidNamedArgs[k];
        size_t index = 0;
        if (named == DISPID_PROPERTYPUT && isPut) {
            index = paramCount - 1;
        } else if (named >= 0 && size_t(named) < positionalCapacity) {
            index = size_t(named);
        } else {
            return fail(DISP_E_PARAMNOTFOUND, k);
        }
        if (!args.give(index, &params.rgvarg[k], k)) {
            return fail(DISP_E_PARAMNOTFOUND, k);
        }
    }
    if (isPut && args.given(paramCount - 1) == nullptr) {
        return DISP_E_PARAMNOTOPTIONAL;
    }
    const UINT positional = params.cArgs - params.cNamedArgs;
    if (positional > positionalCapacity) {
        return DISP_E_BADPARAMCOUNT;
    }
    for (UINT j = 0; j < positional; ++j) {
        const UINT position = params.cArgs - 1 - j;
        if (!args.give(j, &params.rgvarg[position], position)) {
            return fail(DISP_E_PARAMNOTFOUND, position);
        }
    }

    for (size_t i = 0; i < paramCount; ++i) {
        const ParamData& p = member.params[i];
        const VARIANT* arg = args.given(i);
        if (arg == nullptr || isMissing(*arg)) {
            if (!p.hasDefault) {
                return arg == nullptr ? DISP_E_BADPARAMCOUNT
                                      : fail(DISP_E_PARAMNOTOPTIONAL, args.position(i));
            }
            const HRESULT hr = defaultValue(p, args.value(i));
            if (failed(hr)) {
                return hr;
            }
            continue;
        }
        if (p.type == VT_BSTR && arg->vt == VT_BSTR) {
            args.borrow(i, *arg);
            continue;
        }
        const HRESULT hr = coerce(*arg, p, args.value(i));
        if (failed(hr)) {
            return fail(hr, args.position(i));
        }
    }

    return callBinding(binding, self, args.data(), result, exception);
}

} // namespace

HRESULT getIDsOfNames(const TypeData& type, OLECHAR** names, UINT count, DISPID* ids) {
    if (names == nullptr || ids == nullptr || count == 0) {
        return E_INVALIDARG;
    }
    for (UINT i = 0; i < count; ++i) {
        ids[i] = DISPID_UNKNOWN;
    }
    if (names[0] == nullptr) {
        return DISP_E_UNKNOWNNAME;
    }
    const std::u16string_view name(names[0]);
    const MemberData* member = nullptr;
    for (const MemberData& m : type.members) {
        if (m.name.size() == name.size() && namesMatch(name, m.name)) {
            member = &m;
            break;
        }
    }
    if (member == nullptr) {
        return DISP_E_UNKNOWNNAME;
    }
    ids[0] = member->id;
    HRESULT hr = S_OK;
    for (UINT i = 1; i < count; ++i) {
        for (size_t p = 0; p < member->params.size(); ++p) {
            if (names[i] != nullptr && namesMatch(names[i], member->params[p].name)) {
                ids[i] = static_cast<DISPID>(p);
            }
        }
        if (ids[i] == DISPID_UNKNOWN) {
            hr = DISP_E_UNKNOWNNAME;
        }
    }
    return hr;
}

TypeDispatch::TypeDispatch(const TypeData& type, std::span<const MemberBinding> bindings)
    : m_type(type) {
    for (const MemberData& m : type.members) {
        auto it = std::lower_bound(m_entries.begin(), m_entries.end(), m.id,
                                   [](const Entry& e, DISPID id) { return e.id < id; });
        if (it == m_entries.end() || it->id != m.id) {
            it = m_entries.insert(it, Entry{m.id, {}, {}});
        }
        // The first member of each kind counts, as does the first binding for it.
        const auto kind = static_cast<size_t>(m.kind);
        if (it->members[kind] == nullptr) {
            it->members[kind] = &m;
            it->bindings[kind] = findBinding(bindings, m);
        }
    }
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const DISPID id = m_entries[i].id;
        if (id >= 0 && id < kDenseIds) {
            if (size_t(id) >= m_denseIndex.size()) {
                m_denseIndex.resize(size_t(id) + 1, -1);
            }
            m_denseIndex[size_t(id)] = static_cast<int16_t>(i);
        }
    }
}

const TypeDispatch::Entry* TypeDispatch::entryOf(DISPID id) const {
    if (id >= 0 && size_t(id) < m_denseIndex.size()) {
        const int16_t index = m_denseIndex[size_t(id)];
        return index < 0 ? nullptr : &m_entries[size_t(index)];
    }
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                                     [](const Entry& e, DISPID wanted) { return e.id < wanted; });
    return it == m_entries.end() || it->id != id ? nullptr : &*it;
}

HRESULT TypeDispatch::getIDsOfNames(OLECHAR** names, UINT count, DISPID* ids) const {
    return qof::automation::getIDsOfNames(m_type, names, count, ids);
}

HRESULT TypeDispatch::invoke(void* self, DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                             EXCEPINFO* exception, UINT* argError) const {
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    if (params == nullptr) {
        params = &none;
    }
    if (params->cNamedArgs > params->cArgs || (params->cArgs > 0 && params->rgvarg == nullptr) ||
        (params->cNamedArgs > 0 && params->rgdispidNamedArgs == nullptr)) {
        return E_INVALIDARG;
    }
    const Entry* entry = entryOf(id);
    if (entry == nullptr) {
        return DISP_E_MEMBERNOTFOUND;
    }
    // A put reaches the put; a call the method when there is one, else the getter.
    constexpr auto method = static_cast<size_t>(MemberKind::Method);
    constexpr auto getter = static_cast<size_t>(MemberKind::PropertyGet);
    constexpr auto putter = static_cast<size_t>(MemberKind::PropertyPut);
    size_t kind = 3;
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        kind = putter;
    } else if ((flags & DISPATCH_METHOD) && entry->members[method] != nullptr) {
        kind = method;
    } else if (flags & DISPATCH_PROPERTYGET) {
        kind = getter;
    }
    const MemberData* member = kind < 3 ? entry->members[kind] : nullptr;
    const MemberBinding* binding = kind < 3 ? entry->bindings[kind] : nullptr;
    if (member == nullptr || binding == nullptr) {
        return DISP_E_MEMBERNOTFOUND;
    }
    const bool isPut = member->kind == MemberKind::PropertyPut;
    if (std::array<VARIANT, kDirectArgs> direct; directArguments(*member, *params, isPut, direct)) {
        return callBinding(*binding, self, direct.data(), result, exception);
    }
    return callConverted(*member, *binding, self, *params, result, exception, argError);
}

bool bindingsMatch(const TypeData& type, std::span<const MemberBinding> bindings) {
    if (bindings.size() != type.members.size()) {
        return false;
    }
    for (const MemberData& m : type.members) {
        const MemberBinding* b = findBinding(bindings, m);
        const size_t expected = m.params.size() + (m.result != VT_EMPTY ? 1 : 0);
        if (b == nullptr || b->signature.size() != expected) {
            return false;
        }
        for (size_t i = 0; i < m.params.size(); ++i) {
            if (b->signature[i] != m.params[i].type) {
                return false;
            }
        }
        if (m.result != VT_EMPTY && b->signature.back() != m.result) {
            return false;
        }
    }
    return true;
}

} // namespace qof::automation
