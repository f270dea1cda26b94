// Label runs read back from the report file they write: places on the sheets for one to three
// columns, blank labels, fields cut at the label's edge, fonts and colours, and where the run
// goes.
#include "engine/report/tests/ReportFixture.h"
#include "platform/colors/SystemColors.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

namespace qof::report::testing {
namespace {

std::string cidade(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "Cidade %02d", n);
    return name;
}

// Labels of 60 × 90 mm on A4 with margins of 5 mm (left) and 10 mm (top, bottom): three rows a
// sheet. Field Nome at (100, 50) twips inside the label.
constexpr std::int32_t kColumnLeft[] = {100, 3502, 6903};
constexpr std::int32_t kRowTop[] = {50, 5152, 10255};

class LabelPositions : public ReportTest, public ::testing::WithParamInterface<int> {};

TEST_P(LabelPositions, FillRowByRowAndGoOnToTheNextSheet) {
    const int columns = GetParam();
    const int perSheet = 3 * columns;
    const int count = perSheet + 2;
    openRows(count);
    setLabel(60, 90);
    report.setMargemEsquerda(5);
    report.setMargemSuperior(10);
    report.setMargemInferior(10);
    report.setColunas(static_cast<std::uint8_t>(columns));
    report.setTotalRegistros(count);
    report.setImprimirSemVisualizar(true);
    report.Executar();

    EXPECT_TRUE(events.errors.empty());
    ASSERT_EQ(output.calls.size(), 1u);
    const ReadBack& back = output.calls[0].report;
    EXPECT_EQ(back.startPage, 1);
    EXPECT_EQ(back.endPage, 2);
    EXPECT_NEAR(back.marginLeft, 283.46, 0.01);
    EXPECT_NEAR(back.marginTop, 566.93, 0.01);
    EXPECT_NEAR(back.marginBottom, 566.93, 0.01);
    EXPECT_EQ(back.paperSize, 9);
    EXPECT_NEAR(back.paperWidth, 11906, 1);
    EXPECT_NEAR(back.paperHeight, 16838, 1);
    EXPECT_TRUE(back.fullPaper);
    EXPECT_EQ(back.deviceName, "Etiquetadora");
    ASSERT_EQ(back.texts.size(), static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        SCOPED_TRACE("label " + std::to_string(k));
        const ReadText& t = back.texts[static_cast<std::size_t>(k)];
        const int j = k % perSheet;
        EXPECT_EQ(t.text, cidade(k + 1));
        EXPECT_EQ(t.page, k / perSheet + 1);
        EXPECT_EQ(t.left, kColumnLeft[j % columns]);
        EXPECT_EQ(t.top, kRowTop[j / columns]);
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, LabelPositions, ::testing::Values(1, 2, 3));

TEST_F(ReportTest, OutOfLabelModeColumnsFillDownFirstAndTheGapSeparatesThem) {
    openRows(4);
    setLabel(60, 90);
    report.setMargemSuperior(10);
    report.setMargemInferior(10);
    report.setColumnGap(500);
    report.setColunas(2); // sets the gap back to 0
    EXPECT_EQ(report.columnGap(), 0);
    report.setColumnGap(100);
    report.setLabelMode(false);
    report.setImprimirSemVisualizar(true);
    report.Executar();

    ASSERT_EQ(output.calls.size(), 1u);
    const auto& texts = output.calls[0].report.texts;
    ASSERT_EQ(texts.size(), 4u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(texts[static_cast<std::size_t>(k)].left, kColumnLeft[0]);
        EXPECT_EQ(texts[static_cast<std::size_t>(k)].top, kRowTop[k]);
    }
    EXPECT_EQ(texts[3].left, kColumnLeft[1] + 100);
    EXPECT_EQ(texts[3].top, kRowTop[0]);
}

TEST_F(ReportTest, LabelsLeftBlankByNullComeFirstAndTheRecordsFollow) {
    // Three columns, start at row 2, column 2: four blank labels, then ten records.
    openRows(10);
    setLabel(60, 90);
    report.setMargemSuperior(10);
    report.setMargemInferior(10);
    report.setColunas(3);
    events.skip = 4;
    report.setTotalRegistros(14);
    // A Null in the middle of the records leaves that label empty too.
    events.onFormula = [](const std::string&, database::Value& value) {
        if (value == database::Value("Cidade 05")) {
            value = database::Value();
        }
    };
    report.setImprimirSemVisualizar(true);
    report.Executar();

    EXPECT_TRUE(events.errors.empty());
    ASSERT_EQ(output.calls.size(), 1u);
    const auto& texts = output.calls[0].report.texts;
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[0].text, cidade(1));
    EXPECT_EQ(texts[0].page, 1);
    EXPECT_EQ(texts[0].left, kColumnLeft[1]);
    EXPECT_EQ(texts[0].top, kRowTop[1]);
    EXPECT_EQ(texts[3].text, cidade(4));
    EXPECT_EQ(texts[3].left, kColumnLeft[1]);
    EXPECT_EQ(texts[3].top, kRowTop[2]);
    // Label 8, the sheet's last, held Cidade 05 and stayed blank; Cidade 06 starts sheet 2.
    EXPECT_EQ(texts[4].text, cidade(6));
    EXPECT_EQ(texts[4].page, 2);
    EXPECT_EQ(texts[4].left, kColumnLeft[0]);
    EXPECT_EQ(texts[4].top, kRowTop[0]);
    // Label 13, the last: second sheet, row 1, column 1.
    EXPECT_EQ(texts.back().text, cidade(10));
    EXPECT_EQ(texts.back().page, 2);
    EXPECT_EQ(texts.back().top, kRowTop[1]);
    EXPECT_EQ(events.details, 14);
}

TEST_F(ReportTest, FieldPassingTheLabelIsCutAtItsEdge) {
    openRows(2);
    // 50 × 20 mm labels: 2835 × 1134 twips (2834.65 × 1133.86).
    ReportField& nome = setLabel(50, 20, 2000, 50);
    nome.setWidth(5000);
    ReportField& outside = section.addField();
    outside.setCampo("Municipio");
    outside.setLeft(2900);
    outside.setTop(0);
    ReportField& narrow = section.addField();
    narrow.setCampo("FaixaCEP");
    narrow.setLeft(0);
    narrow.setTop(600);
    narrow.setWidth(200);
    report.setColunas(2);
    events.onFormula = [](const std::string& campo, database::Value& value) {
        if (campo == "Nome") {
            value = database::Value("Um nome longo demais para a etiqueta inteira");
        }
    };
    report.setImprimirSemVisualizar(true);
    report.Executar();

    ASSERT_EQ(output.calls.size(), 1u);
    const auto& texts = output.calls[0].report.texts;
    ASSERT_EQ(texts.size(), 4u); // Municipio lies right of the label: never written
    // The text box ends at the label's right and bottom edges. Without a GUI application the
    // text is not measured and stays whole (the reader clips it to the box); FieldTextTest
    // shows it shortened.
    EXPECT_EQ(texts[0].left, 2000);
    EXPECT_EQ(texts[0].width, 835);
    EXPECT_EQ(texts[0].height, 1134 - 50);
    EXPECT_EQ(texts[0].text, "Um nome longo demais para a etiqueta inteira");
    // A narrow field's text runs on to the label's edge as well.
    EXPECT_EQ(texts[1].text, "88001-000");
    EXPECT_EQ(texts[1].width, 2835);
    EXPECT_EQ(texts[1].height, 1134 - 600);
    // The second column's label: its edge is at 2 × 2834.65 twips.
    EXPECT_EQ(texts[2].left, 2835 + 2000);
    EXPECT_EQ(texts[2].left + texts[2].width, 5669);
}

// Letter sheets of 66.675 × 25.4 mm labels (3780 × 1440 twips) from 4.7625 mm (270 twips) and
// 12.7 mm (720 twips), 180 twips between columns and 72 between rows: 9 rows of 3.
TEST_F(ReportTest, LetterPaperAndGapsPutEachColumnAndRowAtItsPitch) {
    openRows(30);
    setLabel(66.675, 25.4, 100, 50);
    report.setPagina(1);
    report.setMargemEsquerda(4.7625);
    report.setMargemSuperior(12.7);
    report.setMargemInferior(12.7);
    report.setColunas(3);
    report.setColumnGap(180);
    report.setRowGap(72);
    report.setLabelMode(true);
    report.setTotalRegistros(30);
    report.setImprimirSemVisualizar(true);
    report.Executar();

    ASSERT_EQ(output.calls.size(), 1u);
    const ReadBack& back = output.calls[0].report;
    EXPECT_EQ(back.paperSize, 1);
    EXPECT_NEAR(back.paperWidth, 12240, 0.01);
    EXPECT_NEAR(back.paperHeight, 15840, 0.01);
    EXPECT_NEAR(back.marginLeft, 270, 0.01);
    EXPECT_NEAR(back.marginTop, 720, 0.01);
    ASSERT_EQ(back.texts.size(), 30u);
    for (int k = 0; k < 30; ++k) {
        SCOPED_TRACE("label " + std::to_string(k));
        const ReadText& t = back.texts[static_cast<std::size_t>(k)];
        const int j = k % 27;
        EXPECT_EQ(t.page, k / 27 + 1);
        EXPECT_EQ(t.left, (j % 3) * (3780 + 180) + 100);
        EXPECT_EQ(t.top, (j / 3) * (1440 + 72) + 50);
    }
    EXPECT_EQ(report.lastJob().pages, 2);
}

// The 21 labels of 63.5 × 38.1 mm (3600 × 2160 twips) of an A4 sheet, 144 twips apart.
TEST_F(ReportTest, AnOutlineSheetDrawsEveryLabelOfTheLayoutNumberedAndReadsNoData) {
    setLabel(63.5, 38.1);
    report.setMargemEsquerda(7.21);
    report.setMargemSuperior(15.15);
    report.setMargemInferior(15.15);
    report.setColunas(3);
    report.setColumnGap(144);
    report.setLabelMode(true);
    report.setImprimirSemVisualizar(true);
    report.runOutlineSheet(); // no recordset at all

    EXPECT_TRUE(events.errors.empty());
    EXPECT_TRUE(events.starts.empty());
    EXPECT_EQ(events.details, 0);
    ASSERT_EQ(output.calls.size(), 1u);
    const ReadBack& back = output.calls[0].report;
    EXPECT_EQ(back.endPage, 1);
    ASSERT_EQ(back.shapes.size(), 21u);
    ASSERT_EQ(back.texts.size(), 21u);
    for (int k = 0; k < 21; ++k) {
        SCOPED_TRACE("label " + std::to_string(k + 1));
        const ReadShape& s = back.shapes[static_cast<std::size_t>(k)];
        EXPECT_EQ(s.shape, 0);
        EXPECT_EQ(s.left, (k % 3) * (3600 + 144));
        EXPECT_EQ(s.top, (k / 3) * 2160);
        EXPECT_EQ(s.width, 3600);
        EXPECT_EQ(s.height, 2160);
        const ReadText& number = back.texts[static_cast<std::size_t>(k)];
        EXPECT_EQ(number.text, std::to_string(k + 1));
        EXPECT_GT(number.left, s.left);
        EXPECT_GT(number.top, s.top);
    }
    EXPECT_EQ(report.lastJob().pages, 1);

    // A layout that does not fit the page is refused as for labels.
    report.setColunas(4);
    report.runOutlineSheet();
    EXPECT_EQ(events.errors, (std::vector<std::int32_t>{errors::PageTooSmall}));
    EXPECT_EQ(output.calls.size(), 1u);
}

TEST_F(ReportTest, FieldsKeepTheirFontsColoursAndFormats) {
    openRows(1);
    ReportField& municipio = setLabel(70, 25, 180, 150);
    municipio.setCampo("Municipio");
    municipio.setFont({"Arial", 9.75, false, false});
    municipio.setForecolor(static_cast<std::int32_t>(0x80000012u));
    ReportField& nome = section.addField();
    nome.setCampo("Nome");
    nome.setTop(405);
    nome.setFormato(">");
    nome.setFont({"Times New Roman", 11.25, false, true});
    nome.setForecolor(0x0000FF);
    ReportField& faixa = section.addField();
    faixa.setCampo("FaixaCEP");
    faixa.setTop(660);
    faixa.setFont({"Times New Roman", 12, true, false});
    report.setVisualizar(true);
    report.Executar();

    ASSERT_EQ(output.calls.size(), 1u);
    const ReadBack& back = output.calls[0].report;
    EXPECT_EQ(back.fonts, (std::vector<std::string>{"Arial", "Times New Roman"}));
    ASSERT_EQ(back.texts.size(), 3u);
    EXPECT_EQ(back.texts[0].text, "4200001");
    EXPECT_EQ(back.texts[0].font, "Arial");
    EXPECT_EQ(back.texts[0].size, 10);
    EXPECT_EQ(back.texts[0].color, colors::systemColor(0x12));
    EXPECT_GE(back.texts[0].color, 0);
    EXPECT_EQ(back.texts[1].text, "CIDADE 01");
    EXPECT_EQ(back.texts[1].font, "Times New Roman");
    EXPECT_EQ(back.texts[1].size, 11);
    EXPECT_TRUE(back.texts[1].italic);
    EXPECT_FALSE(back.texts[1].bold);
    EXPECT_EQ(back.texts[1].color, 0x0000FF);
    EXPECT_EQ(back.texts[2].size, 12);
    EXPECT_TRUE(back.texts[2].bold);
    EXPECT_FALSE(back.texts[2].italic);
}

// Fonts shared by several fields, in no order: the name table holds each once, in the order of
// first use, and every text on every label names its own field's font.
TEST_F(ReportTest, SharedFontsAreNamedOnceInTheOrderOfFirstUse) {
    openRows(2);
    ReportField& first = setLabel(100, 200, 0, 0);
    for (int i = 0; i < 40; ++i) {
        ReportField& field = i == 0 ? first : section.addField();
        field.setCampo("Nome");
        field.setLeft((i % 4) * 1000);
        field.setTop((i / 4) * 300);
        field.setFont({"Fonte " + std::to_string(i * 7 % 13), 8, false, false});
    }
    report.setVisualizar(true);
    report.Executar();

    ASSERT_EQ(output.calls.size(), 1u);
    const ReadBack& back = output.calls[0].report;
    std::vector<std::string> expected;
    for (const int k : {0, 7, 1, 8, 2, 9, 3, 10, 4, 11, 5, 12, 6}) {
        expected.push_back("Fonte " + std::to_string(k));
    }
    EXPECT_EQ(back.fonts, expected);
    ASSERT_EQ(back.texts.size(), 80u);
    for (std::size_t t = 0; t < back.texts.size(); ++t) {
        EXPECT_EQ(back.texts[t].font, "Fonte " + std::to_string(t % 40 * 7 % 13)) << t;
        EXPECT_EQ(back.texts[t].page, t < 40 ? 1 : 2) << t;
    }
}

TEST_F(ReportTest, WithoutTotalTheRunGoesToTheEndOfTheRecordsFromTheFirst) {
    openRows(5);
    while (!rows.isEOF()) {
        rows.MoveNext(); // an earlier run left the recordset at its end
    }
    setLabel(60, 30);
    report.setImprimirSemVisualizar(true);
    report.Executar();

    ASSERT_EQ(output.calls.size(), 1u);
    const auto& texts = output.calls[0].report.texts;
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts.front().text, cidade(1));
    EXPECT_EQ(texts.back().text, cidade(5));
    EXPECT_EQ(events.details, 5);
}

TEST_F(ReportTest, PreviewAndPrinterRunsGoWhereTheSettingsSayAndLeaveNoFile) {
    openRows(3);
    setLabel(60, 30);
    report.setTitulo("Etiquetas");
    report.setCopies(2);

    report.setVisualizar(true);
    report.Executar();
    report.setVisualizar(false);
    report.setImprimirSemVisualizar(true);
    report.Executar();

    EXPECT_TRUE(events.errors.empty());
    EXPECT_EQ(events.starts, (std::vector<bool>{false, true}));
    ASSERT_EQ(output.calls.size(), 2u);
    const ReportMain::SentJob sent = report.lastJob();
    EXPECT_TRUE(output.calls[0].preview);
    EXPECT_FALSE(output.calls[1].preview);
    EXPECT_EQ(output.calls[1].printer, "Etiquetadora");
    EXPECT_EQ(output.calls[1].copies, 2);
    // The job sent: its printer and pages; a preview sends none.
    EXPECT_EQ(sent.printer, "Etiquetadora");
    EXPECT_EQ(sent.pages, 1);
    EXPECT_EQ(sent.copies, 2);
    report.setVisualizar(true);
    report.Executar();
    EXPECT_EQ(report.lastJob().pages, 0);
    EXPECT_TRUE(report.lastJob().printer.empty());
    output.result = errors::PrinterFailure;
    report.setVisualizar(false);
    report.Executar();
    EXPECT_EQ(report.lastJob().pages, 0) << "a failed job sent nothing";
    EXPECT_EQ(report.lastJob().printer, "Etiquetadora") << "the printer that failed";
    EXPECT_EQ(events.errors, (std::vector<std::int32_t>{errors::PrinterFailure}));
    output.calls.resize(2);
    for (const auto& call : output.calls) {
        EXPECT_EQ(std::filesystem::path(call.path).filename(), "Etiquetas.qof");
        EXPECT_EQ(call.report.texts.size(), 3u);
        EXPECT_FALSE(std::filesystem::exists(call.path));
    }
    // Nothing of the runs is left in the temporary folder.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir)) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(left, (std::vector<std::string>{"labels.db"}));
}

} // namespace
} // namespace qof::report::testing
