// QorvHTM.qvxXLS as a client drives it, without any spreadsheet application: registration,
// the interface's members and help strings, the box members, SetShape, TableInfo, App, and the
// failures and cancels of InsertSheet that need no host.
#include "export/server/IqvxXLS.h"
#include "export/server/QorvHTMTypeLib.h"
#include "export/server/tests/ServerFixture.h"
#include "platform/automation/EventSink.h"
#include "platform/automation/Registry.h"
#include "testsupport/RunProgram.h"

#include <vector>

namespace qof::server {
namespace {

using namespace automation;

using QvxXLS = ServerFixture;

TEST_F(QvxXLS, RegistrationCoversTheClassAndUnregistrationRemovesIt) {
    const auto tree = Registry::read();
    ASSERT_TRUE(tree);
    const std::string clsid = "CLSID\\{5144DEF7-7D31-4EAC-88DF-45A8F3064AFD}";
    EXPECT_EQ(tree->value(clsid), "qvxXLS Object");
    EXPECT_EQ(tree->value(clsid + "\\InprocServer32"),
              std::filesystem::canonical(QORVHTM_PATH).string());
    EXPECT_EQ(tree->value(clsid + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(tree->value("QorvHTM.qvxXLS"), "qvxXLS Object");
    EXPECT_EQ(tree->value("QorvHTM.qvxXLS\\Clsid"), "{5144DEF7-7D31-4EAC-88DF-45A8F3064AFD}");
    EXPECT_EQ(tree->value(clsid + "\\ProgID"), "QorvHTM.qvxXLS");
    EXPECT_EQ(tree->value(clsid + "\\Version"), "1.0");
    EXPECT_EQ(tree->value(clsid + "\\TypeLib"), "{BFC1DCE0-3DB0-11D6-A335-00C0DF0B4DC6}");

    ASSERT_EQ(entry("DllUnregisterServer")(), S_OK);
    EXPECT_THROW(LateBound::create(u"QorvHTM.qvxXLS"), AutomationError);
    EXPECT_EQ(testsupport::runProgram({QCOMREG_PATH, QORVHTM_PATH}).status, 0);
    EXPECT_EQ(LateBound::create(u"QorvHTM.qvxXLS").get(u"Version").toString(), u"1.0");
    EXPECT_EQ(LateBound::create(u"QorvHTM.qvxHTML").get(u"Version").toString(), u"1.1");
}

TEST_F(QvxXLS, MembersAndHelpStringsInDispatchOrder) {
    LateBound xls = LateBound::create(u"QorvHTM.qvxXLS");
    ITypeInfo* info = nullptr;
    ASSERT_EQ(xls.object()->GetTypeInfo(0, 0, &info), S_OK);
    Bstr name, doc;
    info->GetDocumentation(DISPID_UNKNOWN, name.out(), doc.out());
    EXPECT_EQ(name.view(), u"IqvxXLS");
    EXPECT_EQ(doc.view(), u"Dispatch interface for qvxXLS Object");
    const std::pair<std::u16string_view, std::u16string_view> members[] = {
        {u"AddBox", u"Add Box to Table Generator Routine"},
        {u"Clear", u"Clear Boxes"},
        {u"SetFont", u"Set Font Properties to Text Element"},
        {u"Image", u"Get Image File Name from Box"},
        {u"Text", u"Get Text from Box"},
        {u"InsertSheet", u"Insert New Sheet in Workbook from Boxes"},
        {u"SaveToFile", u"Save Workbook to File"},
        {u"TableInfo", u"Get Table Configuration from Boxes"},
        {u"Version", u"Get Version of Object"},
        {u"App", u"Get Excel Application Object"},
        {u"SetShape", u"Set Shape Properties in a Box"},
        {u"BoxProperties", u"Get Box Properties String"},
        {u"Error", u""},
        {u"SetBox", u"Set Box Properties to Text Element"},
    };
    DISPID id = 0;
    for (const auto& [member, help] : members) {
        ++id;
        EXPECT_EQ(xls.idOf(member), id);
        info->GetDocumentation(id, name.out(), doc.out());
        EXPECT_EQ(name.view(), member);
        EXPECT_EQ(doc.view(), help);
    }
    info->Release();
    EXPECT_THROW(xls.idOf(u"Html"), AutomationError);
    EXPECT_THROW(xls.idOf(u"Tag"), AutomationError);
}

TEST_F(QvxXLS, BoxMembersSetShapeAndTableInfoWorkWithoutAnApplication) {
    LateBound xls = LateBound::create(u"QorvHTM.qvxXLS");
    EXPECT_EQ(xls.call(u"AddBox", {0, 0, 100, 50}).toInt(), 0);
    EXPECT_EQ(xls.call(u"AddBox", {100, 0, 50, 50}).toInt(), 1);
    EXPECT_EQ(xls.call(u"AddBox", {0, 50, 150, 20}).toInt(), 2);
    xls.call(u"SetFont", {1, u"", 10, u"B", 0, 5, true, 90});
    xls.put(u"Text", {1}, u"Pre\u00e7o \u03a9");
    xls.put(u"Image", {2}, u"logo.png");
    xls.put(u"BoxProperties", {0}, u"color: red");
    xls.call(u"SetBox", {0, 15, 0, 0, 1, 255});
    const std::u16string info = xls.get(u"TableInfo", {u""}).toString();
    EXPECT_EQ(info, u"table: 2 3 150\r\ncols: 100 50 0\r\nrows: 50 20\r\nboxes: 3\r\n"
                    u"box 1: 0 0 1 1 100 50\r\nbox 2: 0 1 1 1 50 50\r\nbox 3: 1 0 1 2 150 20\r\n");
    xls.call(u"SetShape", {1, 3, 255, 2, 13, 1, 0, 65280});
    EXPECT_EQ(xls.get(u"TableInfo", {u"x"}).toString(), info);
    EXPECT_EQ(xls.get(u"Text", {1}).toString(), u"Pre\u00e7o \u03a9");
    EXPECT_EQ(xls.get(u"Image", {2}).toString(), u"logo.png");
    EXPECT_EQ(xls.get(u"BoxProperties", {0}).toString(), u"color: red");
    EXPECT_EQ(xls.get(u"Text", {0}).toString(), u"");
    try {
        xls.get(u"Text", {5});
        FAIL() << "Text(5) succeeded";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.code(), E_UNEXPECTED);
        EXPECT_EQ(e.source(), u"QorvHTM.qvxXLS");
        EXPECT_EQ(e.description(), u"Box 5 not found");
    }
    xls.call(u"Clear");
    EXPECT_EQ(xls.call(u"AddBox", {0, 0, 1, 1}).toInt(), 0);
}

TEST_F(QvxXLS, InsertSheetWithoutTheHostFailsInErrorAndCancelsQuietly) {
    LateBound xls = LateBound::create(u"QorvHTM.qvxXLS");
    xls.call(u"AddBox", {0, 0, 10, 10});
    xls.call(u"AddBox", {10, 0, 10, 10});
    std::vector<std::pair<int, int>> seen;
    bool cancel = false;
    EventSink* sink = EventSink::create(IID_IqvxXLSEvents, [&](DISPID id, DISPPARAMS& p) {
        EXPECT_EQ(id, DISPID_OnProgress);
        seen.emplace_back(p.rgvarg[2].lVal, p.rgvarg[1].lVal);
        *p.rgvarg[0].pboolVal = cancel ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    });
    Connection connection = xls.connect(IID_IqvxXLSEvents, sink);
    sink->Release();

    EXPECT_FALSE(xls.call(u"SaveToFile", {u"/tmp/never.xlsx", u""}).toBool());
    EXPECT_EQ(xls.get(u"Error").toString(), u"");
    EXPECT_FALSE(xls.call(u"InsertSheet", {u"P", 1, u""}).toBool());
    EXPECT_EQ(xls.get(u"Error").toString(), u"0x800401F3: Invalid class string");
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_EQ(xls.get(u"App").vt, VT_EMPTY);

    cancel = true;
    EXPECT_FALSE(xls.call(u"InsertSheet", {u"P", 1, u""}).toBool());
    EXPECT_EQ(xls.get(u"Error").toString(), u""); // a cancel is no failure
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(QvxXLS, AppIsTheClientsUntilSaveToFileClosesIt) {
    LateBound xls = LateBound::create(u"QorvHTM.qvxXLS");
    // Any automation object will do as an application; this one knows no member at all.
    EventSink* own = EventSink::create(IID_IDispatch, [](DISPID, DISPPARAMS&) { return S_OK; });
    xls.put(u"App", Variant(static_cast<IDispatch*>(own)));
    const Variant app = xls.get(u"App");
    ASSERT_EQ(app.vt, VT_DISPATCH);
    EXPECT_EQ(app.pdispVal, static_cast<IDispatch*>(own));
    // Saving fails on it and goes to Error; closing it fails too, and the member lets it go,
    // with the save's failure as the reason.
    EXPECT_FALSE(xls.call(u"SaveToFile", {u"/tmp/never.xlsx", u""}).toBool());
    EXPECT_EQ(xls.get(u"Error").toString(), u"Unknown member Workbooks");
    EXPECT_EQ(xls.get(u"App").vt, VT_EMPTY);
    xls.put(u"App", Variant(static_cast<IDispatch*>(own)));
    EXPECT_EQ(xls.get(u"App").pdispVal, static_cast<IDispatch*>(own));
    xls.put(u"App", Variant());
    EXPECT_EQ(xls.get(u"App").vt, VT_EMPTY);
    own->Release();
}

} // namespace
} // namespace qof::server
