// The text of a page in reading order, and finding words in it blind to case and accents.
#include "qofview/reportfile/TextSearch.h"

#include "platform/printing/MemoryPrinters.h"
#include "qofview/reportfile/PageText.h"
#include "qofview/reportfile/qvxFile.h"
#include "qofview/reportfile/tests/ReportFixture.h"

#include <gtest/gtest.h>

namespace qof::reportfile {
namespace {

using namespace engine;

class TextSearch : public ::testing::Test {
protected:
    test::TempFolder folder;
    printing::MemoryPrinters printers;
    qvxFile file{printers};

    void open(const ReportFileWriter& report) {
        ASSERT_TRUE(file.OpenFile(folder.write("text.qof", report.bytes())));
    }
};

TEST_F(TextSearch, PageTextIsInReadingOrderWithoutHiddenOrEmptyRecords) {
    ReportFileWriter report;
    report.setFonts({"Arial"});
    PageSpec& page = report.addPage();
    // Chain order differs from reading order: a footer first, then a row right to left.
    page.items.emplace_back(textAt(100, 9000, u"Rodapé"));
    page.items.emplace_back(textAt(5000, 1000, u"Total"));
    page.items.emplace_back(textAt(100, 1000, u"Vendas"));
    TextRecordSpec hidden = textAt(100, 500, u"oculto");
    hidden.visible = kFalse;
    page.items.emplace_back(hidden);
    page.items.emplace_back(textAt(100, 400, u""));
    page.items.emplace_back(textAt(100, 1000, u"Linha 1\r\nLinha 2"));
    open(report);

    const std::vector<TextPiece> pieces = pageText(file, 1);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].Text, u"Vendas");
    EXPECT_EQ(pieces[1].Text, u"Linha 1\r\nLinha 2"); // same place: chain order
    EXPECT_EQ(pieces[2].Text, u"Total");
    EXPECT_EQ(pieces[3].Left, 100);
    EXPECT_EQ(pieces[3].Top, 9000);
    EXPECT_EQ(plainText(pieces), "Vendas\nLinha 1\nLinha 2\nTotal\nRodapé\n");
    EXPECT_THROW(pageText(file, 2), qvxError);
}

TEST_F(TextSearch, MatchingIgnoresCaseAccentsAndKindsOfBlank) {
    struct Case {
        std::u16string words, text;
        bool found;
    } cases[] = {
        {u"agua", u"Água Mornas", true},
        {u"ÁGUA", u"aguas", true},
        {u"icara", u"Içara", true},
        {u"coracao", u"CORAÇÃO", true},
        {u"strasse", u"Straße", true},
        {u"total geral", u"Total\r\n  Geral", true},
        {u"  total  ", u"Subtotal", true},
        {u"totais", u"Total", false},
        {u"ção", u"cao", true},
        {u"a b", u"ab", false},
        // Letters beyond the Latin ones: case and accents folded as well.
        {u"ελλαδα", u"Łódź 東京 Ελλάδα", true},
        {u"ΕΛΛΑΔΑ", u"Ελλάδα", true},
        {u"москва", u"МОСКВА", true},
        {u"lodz 東京", u"ŁÓDŹ 東京", true},
        {u"ελλας", u"Ελλάδα", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextMatcher(c.words).matches(c.text), c.found)
            << std::string(c.words.begin(), c.words.end());
    }
    EXPECT_TRUE(TextMatcher(u" \t").empty());
    EXPECT_FALSE(TextMatcher(u" \t").matches(u"anything"));
}

TEST_F(TextSearch, FindsMatchesAcrossPagesInOrderWithinTheRange) {
    ReportFileWriter report;
    report.setFonts({"Arial"});
    for (int i = 1; i <= 4; ++i) {
        PageSpec& page = report.addPage();
        page.items.emplace_back(textAt(100, 2000, u"Saldo da página"));
        if (i % 2 == 0) {
            page.items.emplace_back(textAt(100, 1000, u"Situação: EM ABERTO"));
        }
    }
    open(report);

    const TextMatcher matcher(u"situacao");
    std::vector<TextMatch> all = findMatches(file, matcher, -5, 100);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].page, 2);
    EXPECT_EQ(all[0].piece, 0u);
    EXPECT_EQ(all[0].text.Top, 1000);
    EXPECT_EQ(all[1].page, 4);
    EXPECT_EQ(findMatches(file, matcher, 3, 3).size(), 0u);
    EXPECT_EQ(findMatches(file, TextMatcher(u"pagina"), 2, 3).size(), 2u);

    int asked = 0;
    const auto stopAfterTwo = [&asked] { return ++asked <= 2; };
    EXPECT_EQ(findMatches(file, matcher, 1, 4, stopAfterTwo).size(), 1u);
    EXPECT_EQ(asked, 3);
}

} // namespace
} // namespace qof::reportfile
