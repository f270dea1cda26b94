#include "platform/printing/MemoryPrinter.h"
#include "qofview/printing/ComandoImprimir.h"
#include "qofview/printing/PrintRun.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace qof::viewerprinting {
namespace {

using qof::printing::MemoryPrinter;

// A report whose pages note themselves among the printer's calls.
class ScriptedReport : public PrintableReport {
public:
    ScriptedReport(MemoryPrinter& printer, std::int32_t start, std::int32_t end)
        : m_printer(printer), m_start(start), m_end(end) {}

    std::int32_t failingPage = 0;
    std::vector<bool> printerMeasures;

    std::int32_t StartPage() const override { return m_start; }
    std::int32_t EndPage() const override { return m_end; }
    void StartDoc(bool isPrinter) override { printerMeasures.push_back(isPrinter); }
    void PrintPage(qof::gdi::DrawingSurface&, std::int32_t page) override {
        if (page == failingPage) {
            throw std::runtime_error("Página não encontrada");
        }
        m_printer.note("page " + std::to_string(page));
    }

private:
    MemoryPrinter& m_printer;
    std::int32_t m_start;
    std::int32_t m_end;
};

struct RunFixture {
    MemoryPrinter printer{"Laser"};
    ScriptedReport report;
    PrintRun job;
    std::vector<QString> lines;

    // The printer makes one copy: more are made by the window.
    RunFixture(std::int32_t start, std::int32_t end) : report(printer, start, end) {
        printer.setCopiesRange(1, 1);
        job.setArquivo(&report);
        job.setPrefixoProgresso(QStringLiteral("Imprimindo... Página "));
        job.mostrarProgresso = [this](const QString& line) { lines.push_back(line); };
    }
    FimImpressao print(std::int32_t from, std::int32_t to, std::int32_t copies) {
        job.setPageIni(from);
        job.setPageFin(to);
        job.setCopies(copies);
        return job.Imprimir(printer, "vendas.qof");
    }
};

using Log = std::vector<std::string>;

TEST(PrintRun, PageRangeIsKeptWithinTheReport) {
    const struct {
        std::int32_t start, end, from, to;
        Log log;
    } cases[] = {
        {1,
         3,
         0,
         0,
         {"startPage(vendas.qof)", "page 1", "newPage()", "page 2", "newPage()", "page 3",
          "endDoc()"}},
        {1, 3, 2, 9, {"startPage(vendas.qof)", "page 2", "newPage()", "page 3", "endDoc()"}},
        {3, 4, 1, 0, {"startPage(vendas.qof)", "page 3", "newPage()", "page 4", "endDoc()"}},
        // From 7 to 5: nothing is drawn, yet the job is ended normally.
        {1, 9, 7, 5, {"startPage(vendas.qof)", "endDoc()"}},
    };
    for (const auto& c : cases) {
        RunFixture run(c.start, c.end);
        EXPECT_EQ(run.print(c.from, c.to, 1), FimImpressao::Enviada);
        EXPECT_EQ(run.printer.calls(), c.log) << c.from << "-" << c.to;
        EXPECT_EQ(run.report.printerMeasures, (std::vector<bool>{true, false}));
        EXPECT_FALSE(run.job.EmAndamento());
    }
}

TEST(PrintRun, TheLastPossiblePageNumberEndsTheCopy) {
    RunFixture run(2147483646, 2147483647);
    run.report.failingPage = -2147483647 - 1; // where an overflowing counter would go on
    EXPECT_EQ(run.print(0, 0, 2), FimImpressao::Enviada);
    EXPECT_EQ(run.printer.calls(),
              (Log{"startPage(vendas.qof)", "page 2147483646", "newPage()", "page 2147483647",
                   "newPage()", "page 2147483646", "newPage()", "page 2147483647", "endDoc()"}));
    EXPECT_EQ(run.job.PageIni(), 2147483648);
}

TEST(PrintRun, CopiesMadeByTheWindowRepeatTheRange) {
    RunFixture run(1, 3);
    EXPECT_EQ(run.print(1, 3, 2), FimImpressao::Enviada);
    EXPECT_EQ(run.printer.calls(), (Log{"startPage(vendas.qof)", "page 1", "newPage()", "page 2",
                                        "newPage()", "page 3", "newPage()", "page 1", "newPage()",
                                        "page 2", "newPage()", "page 3", "endDoc()"}));
    EXPECT_EQ(run.lines, (std::vector<QString>{
                             "Imprimindo... Página : 1 / 3",
                             "Imprimindo... Página : 2 / 3",
                             "Imprimindo... Página : 3 / 3",
                             "Imprimindo... Página : 1 / 3 (2)",
                             "Imprimindo... Página : 2 / 3 (2)",
                             "Imprimindo... Página : 3 / 3 (2)",
                         }));
}

TEST(PrintRun, CancelIsReadAfterThePageBeingRendered) {
    RunFixture run(1, 5);
    bool runningWhileYielding = false;
    run.job.ceder = [&] {
        runningWhileYielding = run.job.EmAndamento();
        if (run.printer.calls().back() == "page 2") {
            run.job.setCancelar(true); // the user presses "Cancelar" after page 2
        }
    };
    EXPECT_EQ(run.print(0, 0, 3), FimImpressao::Descartada);
    EXPECT_TRUE(runningWhileYielding);
    EXPECT_EQ(run.printer.calls(), (Log{"startPage(vendas.qof)", "page 1", "newPage()", "page 2",
                                        "newPage()", "page 3", "killDoc()"}));
    EXPECT_FALSE(run.job.EmAndamento());
}

TEST(PrintRun, PageThatFailsToRenderDiscardsTheJob) {
    RunFixture run(1, 5);
    run.report.failingPage = 2;
    EXPECT_EQ(run.print(0, 0, 1), FimImpressao::Falhou);
    EXPECT_EQ(run.printer.calls(),
              (Log{"startPage(vendas.qof)", "page 1", "newPage()", "killDoc()"}));
    EXPECT_EQ(run.job.erro(), "Página não encontrada");
    EXPECT_FALSE(run.job.EmAndamento());
    EXPECT_FALSE(run.printer.isJobOpen());
    EXPECT_EQ(run.report.printerMeasures, (std::vector<bool>{true, false}));
}

TEST(PrintRun, PrinterThatAcceptsTheCopiesMakesThem) {
    MemoryPrinter printer("Laser");
    printer.setCopiesRange(1, 3);
    EXPECT_EQ(CopiasDaJanela(printer, 3), 1);
    EXPECT_EQ(printer.calls(), (Log{"setCopies(3)"}));
    // A refused count: the window makes the copies itself.
    EXPECT_EQ(CopiasDaJanela(printer, 5), 5);
    EXPECT_FALSE(DefinirCopias(printer, 0));
}

TEST(PrintRun, FileNameOfAPath) {
    const struct {
        const char* path;
        bool withoutExtension;
        const char* name;
    } cases[] = {
        {"/home/ana/relatorios/vendas.qof", false, "vendas.qof"},
        {"/home/ana/relatorios/vendas.2024.qof", true, "vendas"},
        {"/home/ana/relatorio.d/vendas", true, "vendas"},
        {"vendas.qof", true, "vendas.qof"}, // no "/": unchanged
        {"/tmp/", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtrairNomeArquivo(c.path, c.withoutExtension), QString(c.name)) << c.path;
    }
    EXPECT_EQ(NomeDocumento(QString(50, 'r') + ".qof").size(), 40);
}

} // namespace
} // namespace qof::viewerprinting
