// The qofview program. It prints on the CUPS queues when the scheduler answers with at least
// one. Otherwise the current printer is an in-memory device "Nenhuma impressora" with A4 paper
// and no unprintable margins, so that reports can still be viewed on a machine without
// printers; a job printed there goes nowhere.
#include "platform/gdi/GuiRuntime.h"
#include "platform/printing/CupsCapabilities.h"
#include "platform/printing/CupsPrinters.h"
#include "platform/printing/MemoryCapabilities.h"
#include "platform/printing/MemoryPrinters.h"
#include "qofview/app/Main.h"
#include "qofview/app/frm_Visualizar.h"
#include "qofview/printing/ViewerPrinting.h"

#include <QApplication>

namespace {

constexpr std::int16_t kA4 = 9;
constexpr std::int16_t kAutomaticSource = 7;

struct SystemPrinters {
    std::unique_ptr<qof::printing::Printers> printers;
    std::unique_ptr<qof::printing::PrinterCapabilities> spooler;
};

SystemPrinters systemPrinters() {
    auto cups = std::make_unique<qof::printing::CupsPrinters>();
    if (cups->count() > 0) {
        return {std::move(cups), std::make_unique<qof::printing::CupsCapabilities>()};
    }
    const std::string name = "Nenhuma impressora";
    auto memory = std::make_unique<qof::printing::MemoryPrinters>();
    memory->add(name);
    qof::printing::MemoryDriver driver;
    driver.paperCodes = {kA4};
    driver.paperNames = {"A4"};
    driver.settings = qof::printing::DeviceSettings{2, kAutomaticSource, 600, kA4};
    auto spooler = std::make_unique<qof::printing::MemoryCapabilities>();
    spooler->setDriver(name, driver);
    return {std::move(memory), std::move(spooler)};
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    qof::gdi::installFontSubstitutions();

    const SystemPrinters system = systemPrinters();
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const auto window = qof::app::Main(arguments, *system.printers);
    const qof::viewerprinting::ViewerPrinting printing(*window, *system.printers, *system.spooler);
    return QApplication::exec();
}
