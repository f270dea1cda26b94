// The engine's rule for texts longer than their field, on the fonts installed (a GUI
// application makes them available): what a report file keeps of a text fits the box from the
// field's corner to the label's edges, and is the longest start that does.
#include "engine/report/FieldText.h"

#include "engine/report/tests/ReportFixture.h"
#include "platform/gdi/GuiRuntime.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <gtest/gtest.h>

namespace qof::report::testing {
namespace {

// Width in twips of one line in the font a text record of `font` is drawn in.
double widthOf(const FieldFont& font, const std::u16string& line) {
    QFont qfont(QString::fromStdString(font.name));
    qfont.setPixelSize(20 * static_cast<int>(font.size + 0.5));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    return QFontMetricsF(qfont).horizontalAdvance(QString::fromStdU16String(line));
}

double lineHeight(const FieldFont& font) {
    QFont qfont(QString::fromStdString(font.name));
    qfont.setPixelSize(20 * static_cast<int>(font.size + 0.5));
    return QFontMetricsF(qfont).height();
}

class FieldTextTest : public ReportTest {
protected:
    static void SetUpTestSuite() { gdi::ensureGuiApplication(); }
};

TEST_F(FieldTextTest, LongTextsKeepTheLongestStartThatFits) {
    const FieldFont times{"Times New Roman", 11.25, false, true};
    const FieldFont arial{"Arial", 12, true, false};
    struct Case {
        FieldFont font;
        std::u16string text;
        double width;
    };
    const Case cases[] = {
        {times, u"Santa Terezinha do Progresso", 2400},
        {arial, u"Presidente Castello Branco", 1500},
        {arial, std::u16string(1'000'000, u'M'), 3000},          // costs no more than a line
        {times, u"Cafe\u0301 com leite e mais cafe\u0301", 900}, // é as e and an accent
        {arial, u"W", 10},                                       // nothing fits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromStdU16String(c.text.substr(0, 40)).toStdString());
        const std::u16string kept = FieldTextFitter().fit(c.font, c.text, c.width, 1000);
        ASSERT_LT(kept.size(), c.text.size());
        EXPECT_EQ(c.text.compare(0, kept.size(), kept), 0) << "a start of the text";
        EXPECT_LE(widthOf(c.font, kept), c.width);
        EXPECT_TRUE(kept.empty() || kept.back() != u' ') << "no trailing blank";
        EXPECT_NE(c.text[kept.size()], u'\u0301') << "an accent kept with its letter";
        // One more character (with its accent) would not fit.
        std::size_t next = kept.size();
        while (next < c.text.size() && c.text[next] == u' ') {
            ++next;
        }
        std::size_t end = next + 1;
        while (end < c.text.size() && c.text[end] == u'\u0301') {
            ++end;
        }
        EXPECT_GT(widthOf(c.font, c.text.substr(0, end)), c.width);
    }
}

TEST_F(FieldTextTest, LinesAreKeptWhileTheyFitOneUnderTheOther) {
    const FieldFont arial{"Arial", 10, false, false};
    const double line = lineHeight(arial);
    struct Case {
        std::u16string text;
        double height;
        std::u16string kept;
    };
    const Case cases[] = {
        {u"Um\r\nDois\nTres\rQuatro", 2.5 * line, u"Um\r\nDois"},
        {u"Um\r\nDois\nTres\rQuatro", 10 * line, u"Um\r\nDois\r\nTres\r\nQuatro"},
        {u"Um\tDois", line, u"Um Dois"}, // a tab is a blank
        {u"Um\r\n\r\n", 5 * line, u"Um"},
        {u"Um", 0.9 * line, u""}, // not even one line fits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FieldTextFitter().fit(arial, c.text, 5000, c.height), c.kept)
            << QString::fromStdU16String(c.text).toStdString();
    }
}

TEST_F(FieldTextTest, ARunWritesWhatFitsTheLabelAndLeavesOutAFieldBelowIt) {
    openRows(1);
    // A 50 × 20 mm label (2835 × 1134 twips); Nome from 2000 twips: 835 twips of room.
    ReportField& nome = setLabel(50, 20, 2000, 50);
    nome.setFont({"Arial", 12, false, false});
    ReportField& low = section.addField();
    low.setCampo("FaixaCEP");
    low.setTop(1000); // 134 twips above the label's bottom: no line of 8 points fits
    const std::string longo = "Um nome longo demais para a etiqueta inteira";
    events.onFormula = [&](const std::string& campo, database::Value& value) {
        if (campo == "Nome") {
            value = database::Value(longo);
        }
    };
    report.setImprimirSemVisualizar(true);
    report.Executar();

    ASSERT_EQ(output.calls.size(), 1u);
    const auto& texts = output.calls[0].report.texts;
    ASSERT_EQ(texts.size(), 1u) << "the field below the label's room writes nothing";
    EXPECT_EQ(texts[0].width, 835);
    EXPECT_FALSE(texts[0].text.empty());
    EXPECT_LT(texts[0].text.size(), longo.size());
    EXPECT_EQ(longo.compare(0, texts[0].text.size(), texts[0].text), 0);
    EXPECT_LE(widthOf(nome.font(), QString::fromStdString(texts[0].text).toStdU16String()), 835);
}

} // namespace
} // namespace qof::report::testing
