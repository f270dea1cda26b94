// The viewer's print path on the queues of a private CUPS scheduler: the setup dialog lists
// them, a job reaches the capture queue as one job with the report's pages, copies and name,
// and a cancelled job leaves neither output nor job. No job file outlives its job.
#include "testsupport/NumberedReport.h"
#include "platform/printing/CupsCapabilities.h"
#include "platform/printing/CupsPrinters.h"
#include "testsupport/PdfPages.h"
#include "testsupport/PrivateCupsd.h"
#include "testsupport/RunProgram.h"
#include "testsupport/WidgetApplication.h"
#include "qofview/app/TextTable.h"
#include "qofview/app/frm_Visualizar.h"
#include "qofview/printing/ViewerPrinting.h"
#include "qofview/printing/frm_Configurar.h"
#include "qofview/printing/frm_Impressao.h"

#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace qof::viewerprinting {
namespace {

namespace fs = std::filesystem;
using qof::testsupport::cupsdFolder;
using qof::testsupport::lpstat;
using qof::testsupport::shell;
using qof::testsupport::waitForIdleQueues;

std::size_t filesIn(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ViewerPrintingCupsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qof::testsupport::ensureWidgetApplication(); }

    void SetUp() override {
        if (cupsdFolder().empty()) {
            GTEST_SKIP() << "no private CUPS scheduler";
        }
        folder = fs::temp_directory_path() / ("qof-viewer-jobs-" + std::to_string(getpid()));
        fs::create_directories(folder / "jobs");
        setenv("TMPDIR", (folder / "jobs").c_str(), 1);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(folder.string()));
        printers = std::make_unique<qof::printing::CupsPrinters>();
        viewer = std::make_unique<app::frm_Visualizar>(*printers, app::LinguaIngles);
        printing = std::make_unique<ViewerPrinting>(*viewer, *printers, spooler);
        viewer->show();
    }

    void TearDown() override {
        printing.reset();
        viewer.reset();
        printers.reset();
        unsetenv("TMPDIR");
        if (!folder.empty()) {
            fs::remove_all(folder);
        }
    }

    // Opens a report of `pages` pages made for the Capture queue.
    void openReport(const std::string& name, int pages) {
        const QString path = QString::fromStdString((folder / name).string());
        qof::engine::writeNumberedReport(path.toStdString(), pages, "Capture");
        viewer->IniciarArquivo(path);
        ASSERT_TRUE(viewer->reportOpen());
        ASSERT_EQ(viewer->printState().PrintDevice, "Capture");
    }

    fs::path folder;
    qof::printing::CupsCapabilities spooler;
    std::unique_ptr<qof::printing::CupsPrinters> printers;
    std::unique_ptr<app::frm_Visualizar> viewer;
    std::unique_ptr<ViewerPrinting> printing;
};

TEST_F(ViewerPrintingCupsTest, SetupDialogListsTheQueues) {
    openReport("Lista.qof", 1);
    QStringList queues;
    QTimer::singleShot(0, [&] {
        frm_Configurar* dialog = printing->setupDialog();
        for (int i = 0; i < dialog->cmb_Printers->count(); ++i) {
            queues << dialog->cmb_Printers->itemText(i);
        }
        dialog->cmd_Ok->click();
    });
    viewer->cmd_PropImp->click();
    EXPECT_EQ(queues, (QStringList{"Capture", "Laser", "PDF"}));
    EXPECT_EQ(viewer->printState().PrintDevice, "Capture");
    EXPECT_FALSE(viewer->printState().PrinterChanged);
}

TEST_F(ViewerPrintingCupsTest, ThreePagesInTwoCopiesReachTheSpoolerAsOneJob) {
    const std::string name = "Vendas do primeiro trimestre de dois mil e vinte e seis.qof";
    openReport(name, 3);
    viewer->printState().PrintCopies = 2;
    viewer->cmd_Imprimir->click();
    ASSERT_EQ(printing->lastRun(), FimImpressao::Enviada);
    EXPECT_EQ(viewer->printState().PrintCopies, 1) << "the queue makes the copies";
    EXPECT_EQ(filesIn(folder / "jobs"), 0u) << "the job's file outlived it";
    ASSERT_TRUE(waitForIdleQueues());

    const int id = printers->printer().lastJobId();
    ASSERT_GT(id, 0);
    const fs::path capture = cupsdFolder() / "capture";
    const std::string meta = readFile(capture / ("job-" + std::to_string(id) + ".meta"));
    EXPECT_NE(meta.find("title=" + name.substr(0, 40) + "\n"), std::string::npos) << meta;
    EXPECT_NE(meta.find("copies=2"), std::string::npos) << meta;
    EXPECT_NE(meta.find("media=iso_a4_210x297mm"), std::string::npos) << meta;
    const fs::path data = capture / ("job-" + std::to_string(id) + ".data");
    EXPECT_EQ(testsupport::pdfPages(data).count, 3);
}

TEST_F(ViewerPrintingCupsTest, CancelledJobLeavesNoOutputAndNoJob) {
    openReport("Cancelado.qof", 5);
    const std::string jobsBefore = lpstat("-W all -o");
    const std::size_t capturedBefore = filesIn(cupsdFolder() / "capture");
    QTimer::singleShot(0, [&] { printing->progressWindow()->cmd_Cancela->click(); });
    viewer->cmd_Imprimir->click();
    ASSERT_EQ(printing->lastRun(), FimImpressao::Descartada);
    EXPECT_EQ(filesIn(folder / "jobs"), 0u);
    ASSERT_TRUE(waitForIdleQueues());
    EXPECT_EQ(lpstat("-W all -o"), jobsBefore);
    EXPECT_EQ(filesIn(cupsdFolder() / "capture"), capturedBefore);
    EXPECT_FALSE(viewer->printState().Imprimindo);
}

} // namespace
// `qof print` on a hung print service (the scheduler stopped) says so in one line within
// seconds, instead of waiting minutes and then finding no printer.
TEST_F(ViewerPrintingCupsTest, QofPrintSaysThatASilentPrintServiceDoesNotAnswer) {
    const std::string report = (folder / "Parado.qof").string();
    qof::engine::writeNumberedReport(report, 1, "Capture");
    const fs::path runtime = folder / "runtime";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    qof::testsupport::ProgramOptions options;
    options.environment = {"XDG_RUNTIME_DIR=" + runtime.string()};
    qof::testsupport::ProgramResult result;
    {
        qof::testsupport::FrozenScheduler frozen;
        ASSERT_TRUE(frozen.frozen());
        result = qof::testsupport::runProgram({QOF_PROGRAM, "print", report}, options);
    }
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "qof: print: the print service does not answer\n");
    EXPECT_EQ(result.out, "");
}

} // namespace qof::viewerprinting
