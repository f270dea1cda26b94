// Table-driven dispatch, type information, error information, the apartment rule and the
// connection point, on a small fixture object, called the way automation clients call.
#include "platform/automation/ConnectionPoint.h"
#include "platform/automation/DualDispatch.h"
#include "platform/automation/ErrorInfo.h"
#include "platform/automation/EventSink.h"
#include "platform/automation/LateBound.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace qof::automation {
namespace {

constexpr IID IID_ICalc{0x11111111, 0x2222, 0x3333, {1, 2, 3, 4, 5, 6, 7, 8}};
constexpr IID IID_ICalcEvents{0x11111111, 0x2222, 0x3333, {1, 2, 3, 4, 5, 6, 7, 9}};

struct ICalc : IDispatch {
    virtual HRESULT Add(int32_t a, int32_t b, int32_t* sum) = 0;
    virtual HRESULT get_Name(BSTR* value) = 0;
    virtual HRESULT put_Name(BSTR value) = 0;
    virtual HRESULT Label(double x, uint8_t digits, BSTR suffix, BSTR* text) = 0;
    virtual HRESULT Fail() = 0;
    virtual HRESULT Notify(int32_t count) = 0;
    virtual HRESULT Kind(VARIANT value, BSTR* text) = 0;
};

constexpr ParamData addParams[] = {{"A", VT_I4}, {"B", VT_I4}};
constexpr ParamData nameParams[] = {{"Value", VT_BSTR}};
constexpr ParamData labelParams[] = {
    {"X", VT_R8}, {"Digits", VT_UI1, true, 90}, {"Suffix", VT_BSTR, true, 0, u"!"}};
constexpr ParamData notifyParams[] = {{"Count", VT_I4}};
constexpr ParamData kindParams[] = {{"Value", VT_VARIANT, true}};
constexpr ParamData requiredKindParams[] = {{"Value", VT_VARIANT}};
constexpr MemberData calcMembers[] = {
    {1, MemberKind::Method, "Add", addParams, VT_I4, "Adds"},
    {2, MemberKind::PropertyGet, "Name", {}, VT_BSTR, "Name of the thing"},
    {2, MemberKind::PropertyPut, "Name", nameParams, VT_EMPTY, "Name of the thing"},
    {3, MemberKind::Method, "Label", labelParams, VT_BSTR, "Label"},
    {4, MemberKind::Method, "Fail", {}, VT_EMPTY, "Fails"},
    {5, MemberKind::Method, "Notify", notifyParams, VT_EMPTY, "Fires OnEvent"},
    {6, MemberKind::Method, "Kind", kindParams, VT_BSTR, "Names the argument's type"},
    {7, MemberKind::Method, "RequiredKind", requiredKindParams, VT_BSTR, "Kind, not optional"},
};
constexpr TypeData calcType{TypeKind::DualInterface,
                            "ICalc",
                            IID_ICalc,
                            1,
                            0,
                            TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION,
                            "Calculator",
                            calcMembers};
constexpr MemberBinding calcBindings[] = {
    bind<&ICalc::Add>(1, MemberKind::Method),
    bind<&ICalc::get_Name>(2, MemberKind::PropertyGet),
    bind<&ICalc::put_Name>(2, MemberKind::PropertyPut),
    bind<&ICalc::Label>(3, MemberKind::Method),
    bind<&ICalc::Fail>(4, MemberKind::Method),
    bind<&ICalc::Notify>(5, MemberKind::Method),
    bind<&ICalc::Kind>(6, MemberKind::Method),
    bind<&ICalc::Kind>(7, MemberKind::Method),
};
const TypeDispatch calcDispatch(calcType, calcBindings);

// With `PromisesNames`, the objects promise that they all resolve names alike.
template <bool PromisesNames>
class CalcObject final : public DualDispatch<ICalc>, public IConnectionPointContainer {
public:
    CalcObject() : DualDispatch<ICalc>(calcDispatch, &counter, m_apartment) {}
    static inline ObjectCounter counter;

    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_ICalc ||
            (PromisesNames && iid == IID_IFixedMemberNames)) {
            *object = static_cast<ICalc*>(this);
        } else if (iid == IID_IConnectionPointContainer) {
            *object = static_cast<IConnectionPointContainer*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return m_refs.add(); }
    ULONG Release() override {
        const ULONG left = m_refs.release();
        if (left == 0) {
            delete this;
        }
        return left;
    }

    HRESULT Add(int32_t a, int32_t b, int32_t* sum) override {
        *sum = a + b;
        return S_OK;
    }
    HRESULT get_Name(BSTR* value) override {
        *value = makeBstr(m_name);
        return S_OK;
    }
    HRESULT put_Name(BSTR value) override {
        m_name = bstrView(value);
        return S_OK;
    }
    HRESULT Label(double x, uint8_t digits, BSTR suffix, BSTR* text) override {
        const std::string s = std::to_string(x).substr(0, 3) + ":" + std::to_string(digits);
        *text = makeBstr(std::u16string(s.begin(), s.end()) + std::u16string(bstrView(suffix)));
        return S_OK;
    }
    HRESULT Fail() override {
        return raiseError(E_UNEXPECTED, {u"Calc.Object", u"it broke", u"calc.hlp", 7});
    }
    HRESULT Notify(int32_t count) override {
        if (m_point.sink() == nullptr) {
            return S_OK;
        }
        VARIANT_BOOL cancel = VARIANT_FALSE;
        Variant args[] = {Variant::byRef(&cancel), Variant(count)};
        fireEvent(m_point.sink(), 1, args, 2);
        m_cancelled = cancel != VARIANT_FALSE;
        return S_OK;
    }

    HRESULT Kind(VARIANT value, BSTR* text) override {
        const bool missing = value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND;
        const std::string s = missing ? "missing" : "vt " + std::to_string(value.vt);
        *text = makeBstr(std::u16string(s.begin(), s.end()));
        return S_OK;
    }
    // Counts the lookups a client makes, and how many names each carries.
    HRESULT GetIDsOfNames(REFIID iid, OLECHAR** names, UINT count, LCID lcid,
                          DISPID* ids) override {
        m_lookupSizes.push_back(count);
        m_lookupNames.emplace_back(names[0]);
        return DualDispatch<ICalc>::GetIDsOfNames(iid, names, count, lcid, ids);
    }

    HRESULT EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override {
        if (iid != IID_ICalcEvents) {
            *point = nullptr;
            return CONNECT_E_NOCONNECTION;
        }
        m_point.AddRef();
        *point = &m_point;
        return S_OK;
    }

    bool m_cancelled = false;
    std::vector<UINT> m_lookupSizes;
    std::vector<std::u16string> m_lookupNames; // the first name of each lookup

private:
    ~CalcObject() = default;
    CountedObject m_counted{counter};
    RefCount m_refs;
    ApartmentBound m_apartment;
    ConnectionPoint m_point{*this, IID_ICalcEvents, m_apartment};
    std::u16string m_name = u"calc";
};

using Calc = CalcObject<false>;

LateBound makeCalc() {
    return LateBound(static_cast<ICalc*>(new Calc));
}

HRESULT invokeRaw(IDispatch* object, DISPID id, WORD flags, std::vector<Variant> reversed,
                  std::vector<DISPID> named = {}, UINT* argError = nullptr,
                  VARIANT* result = nullptr) {
    DISPPARAMS params{reversed.data(), named.data(), UINT(reversed.size()), UINT(named.size())};
    return object->Invoke(id, IID_NULL, 0, flags, &params, result, nullptr, argError);
}

TEST(Dispatch, ResolvesNamesCaseBlind) {
    LateBound calc = makeCalc();
    std::u16string names[] = {u"lABEL", u"suffix", u"x", u"nope"};
    OLECHAR* raw[] = {names[0].data(), names[1].data(), names[2].data(), names[3].data()};
    DISPID ids[4];
    EXPECT_EQ(calc.object()->GetIDsOfNames(IID_NULL, raw, 3, 0, ids), S_OK);
    EXPECT_EQ(ids[0], 3);
    EXPECT_EQ(ids[1], 2);
    EXPECT_EQ(ids[2], 0);
    EXPECT_EQ(calc.object()->GetIDsOfNames(IID_NULL, raw, 4, 0, ids), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[3], DISPID_UNKNOWN);
    OLECHAR* unknown[] = {names[3].data()};
    EXPECT_EQ(calc.object()->GetIDsOfNames(IID_NULL, unknown, 1, 0, ids), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[0], DISPID_UNKNOWN);
}

TEST(Dispatch, CallsMembersWithCoercionDefaultsAndNamedArguments) {
    LateBound calc = makeCalc();
    EXPECT_EQ(calc.call(u"add", {Variant(u"40"), Variant(2.0)}).toInt(), 42);
    EXPECT_EQ(calc.call(u"Label", {1.5}).toString(), u"1.5:90!");
    EXPECT_EQ(calc.call(u"Label", {1.5, Variant::missing(), u"?"}).toString(), u"1.5:90?");
    EXPECT_EQ(calc.call(u"Label", {2.0, 7}).toString(), u"2.0:7!");

    // Suffix named by its parameter index, X positional.
    Variant result;
    EXPECT_EQ(invokeRaw(calc.object(), 3, DISPATCH_METHOD, {Variant(u"#"), Variant(3.0)}, {2},
                        nullptr, &result),
              S_OK);
    EXPECT_EQ(result.toString(), u"3.0:90#");

    calc.put(u"Name", u"other");
    EXPECT_EQ(calc.get(u"NAME").toString(), u"other");
}

// Names are remembered by the exact text asked, also past the few a client keeps inline, and a
// copy of the client keeps them.
TEST(Dispatch, LateBoundAsksForEachNameOnce) {
    LateBound calc = makeCalc();
    Calc& object = *static_cast<Calc*>(static_cast<ICalc*>(calc.object()));
    const std::u16string spellings[] = {u"Add", u"ADD", u"add", u"aDD",
                                        u"AdD", u"adD", u"ADd", u"aDd"};
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(calc.call(spellings[i], {i, 1}).toInt(), i + 1);
        }
    }
    EXPECT_EQ(object.m_lookupSizes, std::vector<UINT>(8, 1));
    EXPECT_EQ(calc.call(u"Label", {1.5}, {{u"Suffix", u"?"}}).toString(), u"1.5:90?");
    EXPECT_EQ(calc.call(u"Label", {1.5}, {{u"Suffix", u"#"}}).toString(), u"1.5:90#");
    EXPECT_EQ(calc.call(u"Label", {1.5}).toString(), u"1.5:90!");
    LateBound copy = calc;
    EXPECT_EQ(copy.call(u"aDd", {2, 2}).toInt(), 4);
    EXPECT_EQ(copy.call(u"Label", {2.0}, {{u"Suffix", u"*"}}).toString(), u"2.0:90*");
    EXPECT_EQ(object.m_lookupSizes.size(), 9u);
}

// Objects that promise to resolve names alike are asked for each name once between them (in
// any order of making and dropping them); the others each once, as above.
TEST(Dispatch, LateBoundAsksObjectsOfOneTypeForEachNameOnce) {
    using Promising = CalcObject<true>;
    const auto lookups = [](const LateBound& calc) {
        return static_cast<Promising*>(static_cast<ICalc*>(calc.object()))->m_lookupNames;
    };
    std::vector<std::u16string> asked;
    for (int i = 0; i < 3; ++i) {
        LateBound calc(static_cast<ICalc*>(new Promising));
        EXPECT_EQ(calc.call(u"Add", {i, 1}).toInt(), i + 1);
        calc.put(u"Name", u"n" + std::u16string(1, u'0' + i));
        EXPECT_EQ(calc.get(u"Name").toString(), u"n" + std::u16string(1, u'0' + i));
        EXPECT_THROW(calc.call(u"Nope"), AutomationError);
        LateBound copy = calc;
        EXPECT_EQ(copy.call(u"add", {i, 2}).toInt(), i + 2);
        for (const std::u16string& name : lookups(calc)) {
            asked.push_back(name);
        }
    }
    // An unknown name is asked again (it is not remembered), a new spelling once.
    EXPECT_EQ(asked,
              (std::vector<std::u16string>{u"Add", u"Name", u"Nope", u"add", u"Nope", u"Nope"}));
    LateBound plain = makeCalc();
    EXPECT_EQ(plain.call(u"Add", {1, 1}).toInt(), 2);
    EXPECT_EQ(static_cast<Calc*>(static_cast<ICalc*>(plain.object()))->m_lookupNames,
              std::vector<std::u16string>{u"Add"});
}

// Every length the client terminates on its stack and past it, each name passed whole.
TEST(Dispatch, LateBoundPassesEachNameWhole) {
    LateBound calc = makeCalc();
    Calc& object = *static_cast<Calc*>(static_cast<ICalc*>(calc.object()));
    std::u16string alphabet;
    for (int i = 0; i < 80; ++i) {
        alphabet += static_cast<char16_t>(u'A' + i % 26 + (i / 26) * 0x100);
    }
    std::vector<std::u16string> asked;
    for (std::size_t n = 1; n <= alphabet.size(); ++n) {
        asked.push_back(alphabet.substr(0, n));
        EXPECT_THROW(calc.idOf(asked.back()), AutomationError);
    }
    EXPECT_EQ(object.m_lookupNames, asked);
}

TEST(Dispatch, LateBoundPassesNamedArgumentsResolvedInOneLookup) {
    LateBound calc = makeCalc();
    Calc& object = *static_cast<Calc*>(static_cast<ICalc*>(calc.object()));
    EXPECT_EQ(calc.call(u"Label", {1.5}, {{u"SUFFIX", u"?"}}).toString(), u"1.5:90?");
    EXPECT_EQ(object.m_lookupSizes, std::vector<UINT>{2});
    // Named in any order, none positional; a value of another type is coerced.
    EXPECT_EQ(calc.call(u"label", {}, {{u"suffix", u"#"}, {u"x", Variant(u"2")}}).toString(),
              u"2.0:90#");
    EXPECT_EQ(calc.call(u"Label", {3.0}, {{u"Suffix", u"*"}, {u"digits", 7}}).toString(),
              u"3.0:7*");
    const std::vector<UINT> afterThree = object.m_lookupSizes;
    EXPECT_EQ(afterThree, (std::vector<UINT>{2, 3, 3}));
    // Names already resolved are not looked up again.
    EXPECT_EQ(calc.call(u"Label", {1.5}, {{u"SUFFIX", u"!"}}).toString(), u"1.5:90!");
    EXPECT_EQ(object.m_lookupSizes, afterThree);

    // An optional variant left out arrives as the missing marker.
    EXPECT_EQ(calc.call(u"Kind").toString(), u"missing");
    EXPECT_EQ(calc.call(u"Kind", {}, {{u"value", 5}}).toString(), u"vt 3");

    const auto codeOf = [&](auto&& call) {
        try {
            call();
        } catch (const AutomationError& e) {
            return std::pair(e.code(), e.description());
        }
        return std::pair(S_OK, std::u16string());
    };
    EXPECT_EQ(codeOf([&] {
                  calc.call(u"Label", {1.0}, {{u"Prefix", u"x"}});
              }),
              std::pair(DISP_E_UNKNOWNNAME, std::u16string(u"Unknown argument Prefix of Label")));
    EXPECT_EQ(codeOf([&] { calc.call(u"Nope", {}, {{u"X", 1}}); }).first, DISP_E_UNKNOWNNAME);
    // A named argument that repeats a positional one.
    EXPECT_EQ(codeOf([&] {
                  calc.call(u"Label", {1.0}, {{u"X", 2.0}});
              }).first,
              DISP_E_PARAMNOTFOUND);
}

TEST(Dispatch, RefusesBadCalls) {
    LateBound calc = makeCalc();
    IDispatch* d = calc.object();
    struct Case {
        const char* what;
        DISPID id;
        WORD flags;
        std::vector<Variant> reversed;
        std::vector<DISPID> named;
        HRESULT expected;
        UINT argError;
    };
    const Case cases[] = {
        {"too many", 1, DISPATCH_METHOD, {1, 2, 3}, {}, DISP_E_BADPARAMCOUNT, 0},
        {"too few", 1, DISPATCH_METHOD, {1}, {}, DISP_E_BADPARAMCOUNT, 0},
        {"not a number", 1, DISPATCH_METHOD, {Variant(u"x"), 1}, {}, DISP_E_TYPEMISMATCH, 0},
        {"first argument", 1, DISPATCH_METHOD, {1, Variant(u"x")}, {}, DISP_E_TYPEMISMATCH, 1},
        {"out of range", 3, DISPATCH_METHOD, {300, 1.0}, {}, DISP_E_OVERFLOW, 0},
        {"required missing",
         1,
         DISPATCH_METHOD,
         {1, Variant::missing()},
         {},
         DISP_E_PARAMNOTOPTIONAL,
         1},
        // Every argument given, so the missing marker is the one thing refused.
        {"required variant missing",
         7,
         DISPATCH_METHOD,
         {Variant::missing()},
         {},
         DISP_E_PARAMNOTOPTIONAL,
         0},
        {"no such member", 99, DISPATCH_METHOD, {}, {}, DISP_E_MEMBERNOTFOUND, 0},
        {"read-only as put",
         1,
         DISPATCH_PROPERTYPUT,
         {1},
         {DISPID_PROPERTYPUT},
         DISP_E_MEMBERNOTFOUND,
         0},
        {"put without value",
         2,
         DISPATCH_PROPERTYPUT,
         {Variant(u"a")},
         {},
         DISP_E_PARAMNOTOPTIONAL,
         99},
        {"unknown named", 3, DISPATCH_METHOD, {1, 2.0}, {7}, DISP_E_PARAMNOTFOUND, 0},
    };
    for (const Case& c : cases) {
        UINT argError = 99;
        EXPECT_EQ(invokeRaw(d, c.id, c.flags, c.reversed, c.named, &argError), c.expected)
            << c.what;
        if (c.expected == DISP_E_TYPEMISMATCH || c.expected == DISP_E_PARAMNOTOPTIONAL) {
            EXPECT_EQ(argError, c.argError) << c.what;
        }
    }
}

TEST(Dispatch, TurnsAFailingMemberIntoAnExceptionWithTheErrorInformation) {
    LateBound calc = makeCalc();
    EXCEPINFO info{};
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    ASSERT_EQ(
        calc.object()->Invoke(4, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, &info, nullptr),
        DISP_E_EXCEPTION);
    EXPECT_EQ(info.scode, E_UNEXPECTED);
    EXPECT_EQ(bstrView(info.bstrSource), u"Calc.Object");
    EXPECT_EQ(bstrView(info.bstrDescription), u"it broke");
    EXPECT_EQ(bstrView(info.bstrHelpFile), u"calc.hlp");
    EXPECT_EQ(info.dwHelpContext, 7u);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrHelpFile);

    try {
        calc.call(u"Fail");
        FAIL() << "no exception";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.code(), E_UNEXPECTED);
        EXPECT_EQ(e.description(), u"it broke");
    }
}

TEST(Dispatch, ServesTypeInformationFromTheTable) {
    LateBound calc = makeCalc();
    EXPECT_TRUE(bindingsMatch(calcType, calcBindings));
    constexpr MemberBinding wrong[] = {bind<&ICalc::Add>(1, MemberKind::Method)};
    EXPECT_FALSE(bindingsMatch(calcType, wrong));

    ITypeInfo* info = nullptr;
    ASSERT_EQ(calc.object()->GetTypeInfo(0, 0, &info), S_OK);
    Bstr name, doc;
    EXPECT_EQ(info->GetDocumentation(DISPID_UNKNOWN, name.out(), doc.out()), S_OK);
    EXPECT_EQ(name.view(), u"ICalc");
    EXPECT_EQ(doc.view(), u"Calculator");
    EXPECT_EQ(info->GetDocumentation(2, name.out(), doc.out()), S_OK);
    EXPECT_EQ(doc.view(), u"Name of the thing");
    const TypeData* data = nullptr;
    EXPECT_EQ(info->GetTypeData(&data), S_OK);
    EXPECT_EQ(data->members[3].params[2].defaultText, u"!");
    EXPECT_EQ(Calc::counter.objectCount(), 2); // the object and its type information
    info->Release();
    EXPECT_EQ(Calc::counter.objectCount(), 1);
    EXPECT_EQ(calc.object()->GetTypeInfo(1, 0, &info), DISP_E_BADINDEX);
}

TEST(Dispatch, AnswersOnlyOnTheCreatingThread) {
    LateBound calc = makeCalc();
    HRESULT fromOther = S_OK;
    std::thread other([&] { fromOther = invokeRaw(calc.object(), 1, DISPATCH_METHOD, {1, 2}); });
    other.join();
    EXPECT_EQ(fromOther, RPC_E_WRONG_THREAD);
    EXPECT_EQ(invokeRaw(calc.object(), 1, DISPATCH_METHOD, {1, 2}), S_OK);
}

TEST(ConnectionPoint, TakesOneSinkAndPassesCancelBack) {
    LateBound calc = makeCalc();
    int calls = 0;
    EventSink* sink = EventSink::create(IID_ICalcEvents, [&](DISPID id, DISPPARAMS& p) {
        ++calls;
        EXPECT_EQ(id, 1);
        EXPECT_EQ(p.cArgs, 2u);
        EXPECT_EQ(p.rgvarg[1].lVal, 5);
        *p.rgvarg[0].pboolVal = VARIANT_TRUE;
        return S_OK;
    });
    {
        Connection connection = calc.connect(IID_ICalcEvents, sink);
        EXPECT_THROW(calc.connect(IID_ICalcEvents, sink), AutomationError);
        try {
            calc.connect(IID_ICalcEvents, sink);
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.code(), CONNECT_E_ADVISELIMIT);
        }
        calc.call(u"Notify", {5});
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(static_cast<Calc*>(static_cast<ICalc*>(calc.object()))->m_cancelled);

        IConnectionPointContainer* container = nullptr;
        calc.object()->QueryInterface(IID_IConnectionPointContainer,
                                      reinterpret_cast<void**>(&container));
        IConnectionPoint* point = nullptr;
        ASSERT_EQ(container->FindConnectionPoint(IID_ICalcEvents, &point), S_OK);
        EXPECT_EQ(point->Unadvise(connection.cookie() + 1), CONNECT_E_NOCONNECTION);
        IEnumConnections* list = nullptr;
        ASSERT_EQ(point->EnumConnections(&list), S_OK);
        CONNECTDATA item{};
        ULONG fetched = 0;
        EXPECT_EQ(list->Next(1, &item, &fetched), S_OK);
        EXPECT_EQ(item.dwCookie, connection.cookie());
        item.pUnk->Release();
        EXPECT_EQ(list->Next(1, &item, &fetched), S_FALSE);
        list->Release();
        point->Release();
        container->Release();
    }
    calc.call(u"Notify", {5});
    EXPECT_EQ(calls, 1);
    // The sink that could not connect is refused with its own code.
    EventSink* stranger = EventSink::create(IID_ICalc, [](DISPID, DISPPARAMS&) { return S_OK; });
    try {
        calc.connect(IID_ICalcEvents, stranger);
        FAIL() << "connected a sink without the event interface";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.code(), CONNECT_E_CANNOTCONNECT);
    }
    stranger->Release();
    sink->Release();
}

} // namespace
} // namespace qof::automation
