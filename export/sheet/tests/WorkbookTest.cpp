// The workbook calls of TQorvExcel: the application started or handed in, worksheets added and
// named, saving with and without grid lines, closing, and host failures ending up in Error.
#include "export/sheet/HostCalls.h"
#include "export/sheet/TQorvExcel.h"
#include "export/sheet/tests/RecordingHostFixture.h"

#include <gmock/gmock.h>

namespace qof::sheet {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;

class Workbook : public RecordingHostTest {
protected:
    void SetUp() override {
        RecordingHostTest::SetUp();
        m_writer.AddBox(0, 0, 10, 10);
    }
    // The lines from the first one that starts with `first`, `count` of them.
    Lines span(const std::string& first, std::size_t count) {
        const Lines all = log();
        auto it = std::find_if(all.begin(), all.end(),
                               [&](const std::string& l) { return l.rfind(first, 0) == 0; });
        const std::size_t left = static_cast<std::size_t>(all.end() - it);
        return Lines(it, it + static_cast<std::ptrdiff_t>(std::min(count, left)));
    }
    Lines named(const std::string& part) {
        Lines out;
        for (const std::string& l : effects()) {
            if (l.find(part) != std::string::npos) {
                out.push_back(l);
            }
        }
        return out;
    }

    TQorvExcel m_writer;
};

TEST_F(Workbook, SheetNamesAreTheFirst24CharactersAndThePageNumber) {
    struct Case {
        std::string name;
        std::int32_t page;
        std::string expected;
    };
    const Case cases[] = {
        {"Vendas", 1, "Vendas 1"},
        {"", 7, " 7"},
        {"abcdefghijklmnopqrstuvwxyz0", 3, "abcdefghijklmnopqrstuvwx 3"},
        {"Pre\u00e7os", -2, "Pre\u00e7os -2"},
        // 24 characters, not bytes; a character beyond the plane is one.
        {"\u6771\u4eac\U0001F600\u0141\u00f3d\u017a abcdefghijklmnopqrstu", 5,
         "\u6771\u4eac\U0001F600\u0141\u00f3d\u017a abcdefghijklmnop 5"},
    };
    for (const Case& c : cases) {
        resetLog();
        TQorvExcel writer;
        ASSERT_TRUE(writer.InsertSheet(c.name, "", c.page)) << writer.Error;
        EXPECT_THAT(named(".Name ="), ElementsAre("put Sheet1.Name = BSTR \"" + c.expected + '"'));
    }
}

TEST_F(Workbook, TwoPagesGiveTwoSheetsOfOneWorkbookInOrder) {
    ASSERT_TRUE(m_writer.InsertSheet("A", "", 1));
    ASSERT_TRUE(m_writer.InsertSheet("B", "", 2));
    // The second page: the first workbook, its last sheet, a new sheet after it.
    EXPECT_THAT(span("get App1.Workbooks(I4 1)", 9),
                ElementsAre("get App1.Workbooks(I4 1)", "get Book1.WorkSheets",
                            "get Book1.WorkSheets.Count", "get Book1.WorkSheets",
                            "get Book1.WorkSheets(I4 1)",
                            "call Book1.WorkSheets.Add(After:=DISPATCH Sheet1)",
                            "put Sheet2.Name = BSTR \"B 2\"", "get Sheet2.Columns(I4 1)",
                            "put Sheet2.Columns(I4 1).ColumnWidth = R8 0.8333333333333334"));
    EXPECT_THAT(named("Workbooks.Add"), ::testing::SizeIs(1));
}

TEST_F(Workbook, OptionsSetThePageSetupOfTheNewSheet) {
    ASSERT_TRUE(m_writer.InsertSheet("A", "fitpage paper=9 orientation=2 margins=36,0,18.5,72", 1))
        << m_writer.Error;
    EXPECT_THAT(named("PageSetup."), ElementsAre("put Sheet1.PageSetup.PaperSize = I4 9",
                                                 "put Sheet1.PageSetup.Orientation = I4 2",
                                                 "put Sheet1.PageSetup.LeftMargin = R8 36",
                                                 "put Sheet1.PageSetup.TopMargin = R8 0",
                                                 "put Sheet1.PageSetup.RightMargin = R8 18.5",
                                                 "put Sheet1.PageSetup.BottomMargin = R8 72",
                                                 "put Sheet1.PageSetup.Zoom = BOOL 0",
                                                 "put Sheet1.PageSetup.FitToPagesWide = I4 1",
                                                 "put Sheet1.PageSetup.FitToPagesTall = I4 1"));
    // Without page options the page setup is not touched.
    resetLog();
    ASSERT_TRUE(m_writer.InsertSheet("B", "nogrid", 2));
    EXPECT_THAT(named("PageSetup"), IsEmpty());

    // A malformed option is refused before the application is asked anything.
    resetLog();
    TQorvExcel writer;
    EXPECT_FALSE(writer.InsertSheet("C", "fitpage margins=1,2", 1));
    EXPECT_EQ(writer.Error, "The sheet option \"margins=1,2\" is refused: paper and orientation "
                            "take a whole number, margins four numbers in points separated by "
                            "commas");
    EXPECT_THAT(log(), IsEmpty());
    EXPECT_TRUE(writer.isAppEmpty());
}

TEST_F(Workbook, SavingHidesGridLinesOnlyForLowerCaseNogridAndAlwaysCloses) {
    struct Case {
        std::string options;
        bool hidesGrid;
    };
    const Case cases[] = {{"", false},
                          {"nogrid", true},
                          {"NOGRID", false},
                          {"landscape;nogrid=1", true},
                          {"noGrid", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        TQorvExcel writer;
        ASSERT_TRUE(writer.InsertSheet("P", "", 1));
        resetLog();
        const std::string file = (m_dir / "out.xlsx").string();
        EXPECT_TRUE(writer.SaveToFile(file, c.options));
        Lines expected = {"call Book1.SaveAs(BSTR \"" + file + "\")",
                          "put App1.Interactive = BOOL -1", "call App1.Quit"};
        if (c.hidesGrid) {
            expected.insert(expected.begin(), "put App1.ActiveWindow.DisplayGridlines = BOOL 0");
        }
        EXPECT_EQ(effects(), expected);
        EXPECT_TRUE(writer.isAppEmpty());
        EXPECT_EQ(hostObjects(), 0);
    }
}

TEST_F(Workbook, SaveToFileWithoutAnApplicationChangesNothing) {
    m_writer.Error = "earlier";
    EXPECT_FALSE(m_writer.SaveToFile((m_dir / "out.xlsx").string(), "nogrid"));
    EXPECT_EQ(m_writer.Error, "earlier");
    EXPECT_THAT(log(), IsEmpty());
}

TEST_F(Workbook, AClientsApplicationIsUsedAndClosedAndTheNextPageStartsANewOne) {
    LateBound own = LateBound::create(u"Excel.Application");
    m_writer.App = Variant(own.object());
    ASSERT_TRUE(m_writer.InsertSheet("P", "", 1));
    // Not started, so not hidden either.
    EXPECT_EQ(effects().front(), "call App1.Workbooks.Add(I4 -4167)");
    ASSERT_TRUE(m_writer.SaveToFile((m_dir / "a.xlsx").string(), ""));
    EXPECT_THAT(named("App1."),
                ::testing::IsSupersetOf({"put App1.Interactive = BOOL -1", "call App1.Quit"}));
    EXPECT_TRUE(m_writer.isAppEmpty());

    resetLog();
    ASSERT_TRUE(m_writer.InsertSheet("P", "", 2));
    const Lines after = effects();
    ASSERT_GE(after.size(), 5u);
    EXPECT_THAT(Lines(after.begin(), after.begin() + 5),
                ElementsAre("put App1.Visible = BOOL 0", "put App1.DisplayAlerts = BOOL 0",
                            "put App1.Interactive = BOOL 0", "call App1.Workbooks.Add(I4 -4167)",
                            "put Sheet1.Name = BSTR \"P 2\""));
    EXPECT_THAT(named(".Width"), IsEmpty()); // calibrated once per writer
    // The writer released the client's application; only the client's reference is left.
    own = LateBound();
    m_writer.App = Variant();
    EXPECT_EQ(hostObjects(), 0);
}

TEST_F(Workbook, HostFailuresBecomeErrorAndAFalseResult) {
    struct Case {
        const char* refused;
        bool insertFails; // else SaveToFile fails
        std::string error;
    };
    const Case cases[] = {
        {"Visible", true, "The spreadsheet application object is empty"},
        {"Name", true, "Name refused"},
        {"Value", true, "Value refused"},
        {"SaveAs", false, "SaveAs refused"},
        {"DisplayGridlines", false, "DisplayGridlines refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        resetLog();
        refuse(c.refused, (std::string(c.refused) + " refused").c_str());
        TQorvExcel writer;
        writer.SetFont(writer.AddBox(0, 0, 10, 10), "Arial", 10, "", 0, 0, false, 0);
        writer.Boxes.back()->setText("x");
        const bool inserted = writer.InsertSheet("P", "", 1);
        EXPECT_EQ(inserted, !c.insertFails);
        if (c.insertFails) {
            EXPECT_EQ(writer.Error, c.error);
        } else {
            EXPECT_FALSE(writer.SaveToFile((m_dir / "out.xlsx").string(), "nogrid"));
            EXPECT_EQ(writer.Error, c.error);
            // Closed all the same.
            EXPECT_EQ(effects().back(), "call App1.Quit");
            EXPECT_TRUE(writer.isAppEmpty());
        }
    }
    // A failed Visible drops the new application at once.
    EXPECT_EQ(hostObjects(), 0);
}

// A refusal while closing, after a save that went well: the closing goes on, App is let go and
// Error tells of the refusal; the save's result stands.
TEST_F(Workbook, AFailureWhileClosingStillClosesAndEmptiesApp) {
    for (const char* refused : {"Interactive", "Quit"}) {
        SCOPED_TRACE(refused);
        resetLog();
        TQorvExcel writer;
        ASSERT_TRUE(writer.InsertSheet("P", "", 1));
        resetLog();
        refuse(refused, (std::string(refused) + " refused").c_str());
        const std::string file = (m_dir / "out.xlsx").string();
        EXPECT_TRUE(writer.SaveToFile(file, ""));
        EXPECT_EQ(effects(), (Lines{"call Book1.SaveAs(BSTR \"" + file + "\")",
                                    "put App1.Interactive = BOOL -1", "call App1.Quit"}));
        EXPECT_EQ(writer.Error, std::string(refused) + " refused");
        EXPECT_TRUE(writer.isAppEmpty());
    }
    EXPECT_EQ(hostObjects(), 0);
}

TEST_F(Workbook, ACreationFailureAndANonObjectApplicationLeaveTheirMessage) {
    unregisterHost();
    EXPECT_FALSE(m_writer.InsertSheet("P", "", 1));
    EXPECT_EQ(m_writer.Error, "0x800401F3: Invalid class string");

    // A null value is not empty: no application is started for it, and calls on it fail.
    ASSERT_EQ(function<automation::HRESULT()>("DllRegisterServer")(), automation::S_OK);
    m_writer.App.vt = automation::VT_NULL;
    EXPECT_FALSE(m_writer.InsertSheet("P", "", 1));
    EXPECT_EQ(m_writer.Error, "The spreadsheet application value is not an automation object");
    EXPECT_THAT(log(), IsEmpty());
    // A successful page clears Error.
    m_writer.App = Variant(static_cast<automation::IDispatch*>(nullptr));
    EXPECT_TRUE(m_writer.InsertSheet("P", "", 1));
    EXPECT_EQ(m_writer.Error, "");
}

} // namespace
} // namespace qof::sheet
