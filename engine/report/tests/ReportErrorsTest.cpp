// The engine's errors, each raised where it belongs and ending the run without output; a second
// Executar during a run; Cancelar; failures of the output and of handlers.
#include "engine/report/tests/ReportFixture.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace qof::report::testing {
namespace {

struct ErrorCase {
    const char* name;
    std::function<void(ReportTest&)> setUp;
    std::int32_t expected; // 0: the run succeeds
};

class RunErrors : public ReportTest, public ::testing::WithParamInterface<ErrorCase> {
public:
    // For the table's set-up functions.
    ReportMain& main() { return report; }
    ReportSection& detail() { return section; }
    CapturingOutput& out() { return output; }
    // The fixture's two rows opened again with `sql` and `cursor`.
    void reopen(const std::string& sql, database::CursorType cursor) {
        rows.Close();
        rows.Open(sql, connection, cursor);
    }
    database::Recordset& recordset() { return rows; }
};

std::vector<std::string> filesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST_P(RunErrors, RaisedBeforeAnyDetailAndTheRunEndsCleanly) {
    const ErrorCase& c = GetParam();
    // A sound run: three 60 × 30 mm labels a row on A4, two records, to the printer.
    setLabel(60, 30);
    report.setColunas(3);
    report.setMargemEsquerda(5);
    report.setImprimirSemVisualizar(true);
    openRows(2);
    c.setUp(static_cast<ReportTest&>(*this));
    report.Executar();

    EXPECT_FALSE(report.isRunning());
    if (c.expected == 0) {
        EXPECT_TRUE(events.errors.empty());
        EXPECT_EQ(output.calls.size(), 1u);
        return;
    }
    EXPECT_EQ(events.errors, std::vector<std::int32_t>{c.expected});
    EXPECT_TRUE(events.starts.empty()) << "IniciarRelatorio raised";
    EXPECT_EQ(events.details, 0);
    EXPECT_TRUE(output.calls.empty());
    EXPECT_EQ(filesIn(m_dir), std::vector<std::string>{"labels.db"});
}

RunErrors& as(ReportTest& t) {
    return static_cast<RunErrors&>(t);
}

const ErrorCase kErrorCases[] = {
    {"Sound", [](ReportTest&) {}, 0},
    {"PrinterRunWithoutPrinter", [](ReportTest& t) { as(t).out().printer = ""; },
     errors::NoPrinter},
    {"PreviewNeedsNoPrinter",
     [](ReportTest& t) {
         as(t).out().printer = "";
         as(t).main().setVisualizar(true);
     },
     0},
    {"PrinterRunWithASilentPrintService", [](ReportTest& t) { as(t).out().printer = std::nullopt; },
     errors::PrintServiceSilent},
    {"PreviewWithASilentPrintService",
     [](ReportTest& t) {
         as(t).out().printer = std::nullopt;
         as(t).main().setVisualizar(true);
     },
     0},
    {"NoRows",
     [](ReportTest& t) {
         as(t).reopen("SELECT * FROM Municipios WHERE Nome = 'X'", database::CursorType::Static);
     },
     errors::NoRecords},
    {"NoRecordset", [](ReportTest& t) { as(t).main().setRecordset(nullptr); }, errors::NoRecords},
    {"ClosedRecordset", [](ReportTest& t) { as(t).recordset().Close(); }, errors::NoRecords},
    {"NoRowsButATotal",
     [](ReportTest& t) {
         as(t).reopen("SELECT * FROM Municipios WHERE Nome = 'X'", database::CursorType::Static);
         as(t).main().setTotalRegistros(3);
     },
     0},
    {"NoDetailSection", [](ReportTest& t) { as(t).main().setDetailSection(nullptr); },
     errors::NoDetailSection},
    {"SectionWithoutHeight", [](ReportTest& t) { as(t).detail().setHeight(0); },
     errors::NoDetailSection},
    {"ForwardOnlyCursor",
     [](ReportTest& t) {
         as(t).reopen("SELECT * FROM Municipios", database::CursorType::ForwardOnly);
     },
     errors::ForwardOnlyCursor},
    {"LabelWiderThanThePage",
     [](ReportTest& t) {
         as(t).main().setColunas(1);
         as(t).detail().setWidth(206);
     },
     errors::PageTooSmall},
    {"RowOfLabelsWiderThanThePage", [](ReportTest& t) { as(t).detail().setWidth(68.5); },
     errors::PageTooSmall},
    {"RowExactlyAsWideAsThePage",
     [](ReportTest& t) {
         as(t).main().setMargemEsquerda(0);
         as(t).detail().setWidth(70);
     },
     0},
    {"LabelTallerThanTheSpaceInsideTheMargins",
     [](ReportTest& t) {
         as(t).main().setMargemSuperior(10);
         as(t).main().setMargemInferior(10);
         as(t).detail().setHeight(277.5);
     },
     errors::PageTooSmall},
    {"UnknownPaper", [](ReportTest& t) { as(t).main().setPagina(4321); }, errors::PageTooSmall},
};

INSTANTIATE_TEST_SUITE_P(Cases, RunErrors, ::testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportTest, OutputFailureIsRaisedAfterTheDetails) {
    openRows(2);
    setLabel(60, 30);
    report.setImprimirSemVisualizar(true);
    output.result = errors::PrinterFailure;
    report.Executar();
    EXPECT_EQ(events.errors, std::vector<std::int32_t>{errors::PrinterFailure});
    EXPECT_EQ(events.details, 2);
    EXPECT_EQ(output.calls.size(), 1u);
    EXPECT_FALSE(report.isRunning());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(ReportTest, SecondExecutarDuringARunIsRefusedAndTheFirstGoesOn) {
    openRows(3);
    setLabel(60, 30);
    report.setVisualizar(true);
    int calls = 0;
    events.onFormula = [&](const std::string&, database::Value&) {
        if (calls++ == 1) {
            EXPECT_TRUE(report.isRunning());
            report.Executar();
        }
    };
    // Also while the viewer is open (the caller's event loop runs then).
    output.whileOpen = [&] { report.Executar(); };
    report.Executar();

    EXPECT_EQ(events.errors,
              (std::vector<std::int32_t>{errors::ReportRunning, errors::ReportRunning}));
    ASSERT_EQ(output.calls.size(), 1u);
    EXPECT_EQ(output.calls[0].report.texts.size(), 3u);
    EXPECT_EQ(events.starts.size(), 1u);
    EXPECT_FALSE(report.isRunning());
}

TEST_F(ReportTest, ErroHandlerMayStartTheNextRun) {
    openRows(2);
    setLabel(60, 30);
    output.printer = "";
    // The run has ended when Erro arrives: a run started from it is not refused.
    struct Retry : LabelEvents {
        ReportMain* main = nullptr;
        void Erro(std::int32_t Numero) override {
            LabelEvents::Erro(Numero);
            if (Numero == errors::NoPrinter) {
                main->setVisualizar(true);
                main->Executar();
            }
        }
    } retry;
    retry.recordset = &rows;
    retry.main = &report;
    report.setEvents(&retry);
    report.Executar();

    EXPECT_EQ(retry.errors, std::vector<std::int32_t>{errors::NoPrinter});
    ASSERT_EQ(output.calls.size(), 1u);
    EXPECT_TRUE(output.calls[0].preview);
}

TEST_F(ReportTest, CancelarEndsTheRunWithoutOutput) {
    openRows(4);
    setLabel(60, 30);
    report.setImprimirSemVisualizar(true);

    events.onStart = [](std::int16_t& cancel) { cancel = 1; };
    report.Executar();
    EXPECT_EQ(events.details, 0);

    events.onStart = nullptr;
    events.onDetail = [&](std::int16_t& cancel) { cancel = events.details == 2 ? -1 : 0; };
    report.Executar();
    EXPECT_EQ(events.details, 2);

    EXPECT_TRUE(events.errors.empty());
    EXPECT_TRUE(output.calls.empty());
    EXPECT_FALSE(report.isRunning());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(ReportTest, HandlerExceptionLeavesExecutarAndTheRunEnds) {
    openRows(2);
    setLabel(60, 30);
    report.setVisualizar(true);
    events.onDetail = [](std::int16_t&) { throw std::runtime_error("handler failed"); };
    EXPECT_THROW(report.Executar(), std::runtime_error);
    EXPECT_FALSE(report.isRunning());
    EXPECT_TRUE(output.calls.empty());

    events.onDetail = nullptr;
    report.Executar();
    EXPECT_EQ(output.calls.size(), 1u);
}

} // namespace
} // namespace qof::report::testing
