// The qofview program. It prints on the CUPS queues when the scheduler answers with at least
// one. Otherwise the current printer is "Nenhuma impressora" (NoPrinter) with A4 paper and no
// unprintable margins, so that reports can still be viewed on a machine without printers; the
// print button then says that no printer is installed.
#include "platform/gdi/GuiRuntime.h"
#include "platform/printing/CupsCapabilities.h"
#include "platform/printing/CupsPrinters.h"
#include "platform/printing/MemoryCapabilities.h"
#include "platform/printing/NoPrinter.h"
#include "platform/printing/SinglePrinterList.h"
#include "qofview/app/CommandLine.h"
#include "qofview/app/Main.h"
#include "qofview/app/QtTranslations.h"
#include "qofview/app/frm_Visualizar.h"
#include "qofview/printing/ViewerPrinting.h"

#include <QApplication>
#include <cstdio>

namespace {

constexpr std::int16_t kA4 = 9;
constexpr std::int16_t kAutomaticSource = 7;

struct SystemPrinters {
    std::unique_ptr<qof::printing::PrinterDevice> noPrinter; // behind `printers` when no queue
    std::unique_ptr<qof::printing::Printers> printers;
    std::unique_ptr<qof::printing::PrinterCapabilities> spooler;
};

SystemPrinters systemPrinters() {
    auto cups = std::make_unique<qof::printing::CupsPrinters>();
    if (cups->count() > 0) {
        return {nullptr, std::move(cups), std::make_unique<qof::printing::CupsCapabilities>()};
    }
    const std::string name = "Nenhuma impressora";
    auto none = std::make_unique<qof::printing::NoPrinter>(name);
    auto list = std::make_unique<qof::printing::SinglePrinterList>(*none, "nowhere:");
    qof::printing::MemoryDriver driver;
    driver.paperCodes = {kA4};
    driver.paperNames = {"A4"};
    driver.settings = qof::printing::DeviceSettings{2, kAutomaticSource, 600, kA4};
    auto spooler = std::make_unique<qof::printing::MemoryCapabilities>();
    spooler->setDriver(name, driver);
    return {std::move(none), std::move(list), std::move(spooler)};
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList options;
    for (int i = 1; i < argc; ++i) {
        options << QString::fromLocal8Bit(argv[i]);
    }
    // Before any window: --help needs no display.
    if (qof::app::asksForHelp(options)) {
        std::fputs(qof::app::usageText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    // Qt's file dialog writes dates in the system locale's time format, read from the
    // environment when the application starts: LC_TIME follows the interface language (unless
    // LC_ALL fixes every category).
    // QLocale::system() is not asked here: it would read the environment before the change.
    if (qEnvironmentVariableIsEmpty("LC_ALL")) {
        const QString messages = qEnvironmentVariable("LC_MESSAGES");
        const QLocale system(messages.isEmpty() ? qEnvironmentVariable("LANG") : messages);
        const std::int16_t lingua =
            qof::app::ParseCommandLine(options, qof::app::IdiomaPortugues(system)).lingua;
        const QString name = qof::app::interfaceLocale(lingua, system).name();
        qputenv("LC_TIME", (name + QStringLiteral(".UTF-8")).toLatin1());
    }
    QApplication application(argc, argv);
    qof::gdi::installFontSubstitutions();

    const SystemPrinters system = systemPrinters();
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const auto window = qof::app::Main(arguments, *system.printers);
    qof::viewerprinting::ViewerPrinting printing(*window, *system.printers, *system.spooler);
    printing.setNoPrinterInstalled(system.noPrinter != nullptr);
    return QApplication::exec();
}
