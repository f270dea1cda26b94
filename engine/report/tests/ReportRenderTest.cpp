// What a cut field looks like: a page of a run drawn by this build's `qof render`. A text wider
// than its field shows up to the label's right edge and not beyond it.
#include "engine/report/ToolLocator.h"
#include "engine/report/tests/ReportFixture.h"
#include "testsupport/RunProgram.h"

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

namespace qof::report::testing {
namespace {

// Dark pixels in columns [x0, x1) and rows [y0, y1).
int darkPixels(const QImage& image, int x0, int x1, int y0, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return count;
}

TEST_F(ReportTest, TextWiderThanItsFieldStopsAtTheLabelsEdge) {
    const auto qof = findTool(Tool::Cli);
    ASSERT_TRUE(qof) << "qof is built with the tests";
    openRows(2);
    // Two 50 × 20 mm labels side by side at the paper's corner: the first ends at 2834.6 twips,
    // 189 pixels at 15 twips a pixel. Its field is 2000 twips wide, its text far wider; the
    // second label is blank.
    ReportField& nome = setLabel(50, 20, 100, 50);
    nome.setFont({"Arial", 12, true, false});
    report.setColunas(2);
    events.onFormula = [](const std::string&, database::Value& value) {
        static int calls = 0;
        value = calls++ == 0 ? database::Value(std::string(60, 'M')) : database::Value();
    };
    // In the sanitizer build qof lacks the test programs' suppressions, and the caches system
    // libraries keep for the process's life would count as leaks; its leaks are not this test's.
    const char* asan = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(asan != nullptr ? asan : "") + ":detect_leaks=0").c_str(),
           1);
    const std::string png = (m_dir / "page.png").string();
    testsupport::ProgramResult rendered;
    output.whileOpen = [&] {
        rendered = testsupport::runProgram(
            {qof->string(), "render", output.calls.back().path, "-o", png, "--page", "1"});
    };
    report.setVisualizar(true);
    report.Executar();

    ASSERT_EQ(rendered.status, 0) << rendered.err;
    const QImage page(QString::fromStdString(png));
    ASSERT_FALSE(page.isNull());
    // Rows of the text: from 50 twips (3 px) down for about a line of 12 pt.
    const int top = 3, bottom = 25;
    EXPECT_GT(darkPixels(page, 150, 188, top, bottom), 0) << "text beyond the field's width";
    EXPECT_EQ(darkPixels(page, 190, 378, 0, 76), 0) << "text past the label's edge";
}

} // namespace
} // namespace qof::report::testing
