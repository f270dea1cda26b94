// Arbitrary bytes as a script of late-bound calls on the spreadsheet host's objects: each step
// picks an object handed out so far, one of its members from its own type information, an
// invoke kind and arguments (numbers, texts, cell references, missing values, other objects,
// sometimes by parameter name). Refusals are expected; a crash, a leak, a success with a
// failing code or an object left alive after every reference is dropped is a finding.
#include "hosts/spreadsheet/automation/SheetHostServer.h"
#include "hosts/spreadsheet/automation/SheetHostTypeLib.h"
#include "platform/automation/TypeData.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace qof::automation;

class Script {
public:
    Script(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool done() const { return m_at >= m_size; }
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    std::u16string text() {
        const std::size_t length = byte() % 12;
        std::u16string out;
        for (std::size_t i = 0; i < length && !done(); ++i) {
            out += static_cast<char16_t>(byte() % 2 ? 'A' + byte() % 26 : byte());
        }
        return out;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

constexpr std::int32_t kNumbers[] = {
    0,     1,     -1,    2,       3,       4,        5,         7,          8,     9,
    10,    13,    90,    -90,     100,     255,      256,       409,        -4105, -4107,
    -4108, -4115, -4118, -4119,   -4130,   -4131,    -4138,     -4142,      -4152, -4160,
    -4167, 16384, 16385, 1048576, 1048577, 0xFFFFFF, 0x1000000, -2147483647};
constexpr double kDoubles[] = {0.5, 1.0, 2.0, 8.43, 254.9, 255.0, 255.1, 409.5, 409.6, -0.5, 1e300};
const char16_t* const kTexts[] = {u"A1",     u"A1:C3",  u"$B$2",   u"XFD1048576", u"A1:XFD1",
                                  u"Sheet1", u"Sheet2", u"a:b",    u"'x",         u"#,##0.00",
                                  u"0.0%",   u"\"",     u"[Red]0", u"General",    u""};

Variant argument(Script& s, const std::vector<IDispatch*>& pool) {
    switch (s.byte() % 8) {
    case 0:
        return Variant(kNumbers[s.byte() % std::size(kNumbers)]);
    case 1:
        return Variant(kDoubles[s.byte() % std::size(kDoubles)]);
    case 2:
        return Variant(std::u16string_view(kTexts[s.byte() % std::size(kTexts)]));
    case 3:
        return Variant(s.text());
    case 4:
        return Variant::missing();
    case 5:
        return Variant(s.byte() % 2 == 0);
    case 6:
        return pool.empty() ? Variant() : Variant(pool[s.byte() % pool.size()]);
    default:
        return Variant(static_cast<std::int32_t>(s.byte()) - 128);
    }
}

const TypeData* typeOf(IDispatch* object) {
    ITypeInfo* info = nullptr;
    if (failed(object->GetTypeInfo(0, 0, &info))) {
        return nullptr;
    }
    const TypeData* data = nullptr;
    info->GetTypeData(&data);
    info->Release();
    return data;
}

void step(Script& s, std::vector<IDispatch*>& pool) {
    IDispatch* object = pool[s.byte() % pool.size()];
    const TypeData* type = typeOf(object);
    if (type == nullptr || type->members.empty()) {
        __builtin_trap();
    }
    const MemberData& member = type->members[s.byte() % type->members.size()];
    // Saving would write files where the fuzzer runs and start converters.
    if (member.id == qof::sheethost::DISPID_SaveAs) {
        return;
    }
    std::size_t count = member.params.size();
    const std::uint8_t shape = s.byte();
    if (shape % 7 == 0 && count > 0) {
        --count;
    } else if (shape % 7 == 1) {
        ++count;
    }
    std::vector<Variant> args;
    for (std::size_t i = 0; i < count; ++i) {
        args.push_back(argument(s, pool));
    }
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    std::vector<DISPID> named;
    const bool isPut = member.kind == MemberKind::PropertyPut;
    if (isPut && !reversed.empty()) {
        named.push_back(DISPID_PROPERTYPUT);
    } else if (shape % 5 == 2 && !reversed.empty() && !member.params.empty()) {
        // rgvarg[0] passed by one of the member's parameter names (which may clash).
        std::u16string names[2] = {std::u16string(member.name.begin(), member.name.end()), {}};
        const std::string_view param = member.params[s.byte() % member.params.size()].name;
        names[1].assign(param.begin(), param.end());
        OLECHAR* raw[] = {names[0].data(), names[1].data()};
        DISPID ids[2];
        if (object->GetIDsOfNames(IID_NULL, raw, 2, 0, ids) != S_OK) {
            __builtin_trap(); // every table name must resolve
        }
        named.push_back(ids[1]);
    }
    DISPPARAMS params{reversed.data(), named.empty() ? nullptr : named.data(),
                      UINT(reversed.size()), UINT(named.size())};
    const WORD flags = member.kind == MemberKind::Method        ? DISPATCH_METHOD
                       : member.kind == MemberKind::PropertyGet ? DISPATCH_PROPERTYGET
                                                                : DISPATCH_PROPERTYPUT;
    Variant result;
    EXCEPINFO info{};
    UINT argError = 0;
    const HRESULT hr = object->Invoke(member.id, IID_NULL, 0, flags, &params,
                                      isPut ? nullptr : &result, &info, &argError);
    // A member the table lists but its object does not serve.
    const bool unserved =
        bstrView(info.bstrDescription).find(u"is not served") != std::u16string_view::npos;
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrHelpFile);
    if ((hr == DISP_E_EXCEPTION && info.scode == S_OK) || unserved) {
        __builtin_trap(); // a refusal must say what it refused
    }
    if (succeeded(hr) && result.vt == VT_DISPATCH && result.pdispVal != nullptr) {
        if (pool.size() >= 48) {
            const std::size_t evicted = 1 + s.byte() % (pool.size() - 1);
            pool[evicted]->Release();
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(evicted));
        }
        result.pdispVal->AddRef();
        pool.push_back(result.pdispVal);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InprocServer& server = qof::sheethost::server();
    IClassFactory* factory = nullptr;
    if (failed(server.getClassObject(qof::sheethost::ApplicationClass.guid, IID_IClassFactory,
                                     reinterpret_cast<void**>(&factory)))) {
        __builtin_trap();
    }
    void* application = nullptr;
    if (failed(factory->CreateInstance(nullptr, IID_IDispatch, &application))) {
        __builtin_trap();
    }
    std::vector<IDispatch*> pool{static_cast<IDispatch*>(application)};
    Script script(data, size);
    for (int steps = 0; steps < 200 && !script.done(); ++steps) {
        step(script, pool);
    }
    for (IDispatch* object : pool) {
        object->Release();
    }
    if (server.canUnloadNow() != S_OK) {
        __builtin_trap(); // an object outlived every reference to it
    }
    return 0;
}
