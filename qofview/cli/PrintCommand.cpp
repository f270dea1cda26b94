#include "qofview/cli/PrintCommand.h"

#include "platform/gdi/GuiRuntime.h"
#include "platform/printing/CupsPrinters.h"
#include "qofview/app/TextTable.h"
#include "qofview/cli/Command.h"
#include "qofview/cli/InterruptFlag.h"
#include "qofview/cli/PageRange.h"
#include "qofview/printing/ComandoImprimir.h"
#include "qofview/printing/PrintRun.h"
#include "qofview/printing/PrintableQvxFile.h"
#include "qofview/reportfile/qvxFile.h"

#include <optional>

namespace qof::cli {
namespace {

int failure(const std::string& message, std::ostream& err) {
    err << "qof: print: " << message << '\n';
    return kExitReportError;
}

std::optional<int> findPrinter(printing::Printers& printers, const std::string& name) {
    for (int i = 0; i < printers.count(); ++i) {
        if (printers.entry(i).deviceName == name) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace

int runPrint(const Arguments& args, std::ostream& out, std::ostream& err) {
    const std::optional<std::string> printerName = args.text("printer");
    const auto copies = static_cast<std::int16_t>(args.number("copies").value_or(1));
    gdi::ensureGuiApplication();
    printing::CupsPrinters printers;
    if (!printers.serviceAnswers()) {
        return failure("the print service does not answer", err);
    }
    if (printerName && !findPrinter(printers, *printerName)) {
        return failure("unknown printer '" + *printerName + "'", err);
    }
    if (printers.count() == 0) {
        return failure("no printer is installed", err);
    }

    reportfile::qvxFile file(printers);
    std::optional<PageRange> pages;
    try {
        file.OpenFile(args.file());
        if (printerName) {
            // The chosen printer replaces the report's, with the report's paper.
            printers.current().setTrackDefault(false);
            file.setDeviceName(*printerName);
        }
        pages = args.pageRange("pages").value_or(PageRange{file.StartPage(), file.EndPage()});
        if (pages->first < file.StartPage() || pages->last > file.EndPage()) {
            return failure("pages must be A-B with " + std::to_string(file.StartPage()) +
                               " <= A <= B <= " + std::to_string(file.EndPage()),
                           err);
        }
    } catch (const reportfile::qvxError& error) {
        return reportError(error, err);
    }

    printing::PrinterDevice& printer = printers.current();
    qof::viewerprinting::PrintableQvxFile report(file);
    qof::viewerprinting::PrintRun job;
    job.setArquivo(&report);
    job.setPageIni(pages->first);
    job.setPageFin(pages->last);
    job.setCopies(qof::viewerprinting::CopiasDaJanela(printer, copies));
    job.setPrefixoProgresso(qof::app::Texto(qof::app::TxtImprimindoPagina, qof::app::LinguaIngles));
    job.mostrarProgresso = [&err](const QString& line) { err << line.toStdString() << '\n'; };
    job.cancelamentoPedido = [] { return wasInterrupted(); };

    const int jobBefore = printers.printer().lastJobId();
    const std::string documentName =
        qof::viewerprinting::NomeDocumento(QString::fromStdString(args.file())).toStdString();
    qof::viewerprinting::FimImpressao end;
    {
        InterruptFlag flag;
        end = job.Imprimir(printer, documentName);
    }
    switch (end) {
    case qof::viewerprinting::FimImpressao::Descartada:
        err << "qof: print: cancelled; nothing was printed\n";
        return interruptedStatus();
    case qof::viewerprinting::FimImpressao::Falhou:
        return failure("a page failed (" + job.erro() + "); nothing was printed", err);
    case qof::viewerprinting::FimImpressao::Enviada:
        break;
    }
    if (printers.printer().lastJobId() == jobBefore) {
        return failure("the spooler did not take the job", err);
    }
    out << "request id is " << printer.deviceName() << '-' << printers.printer().lastJobId()
        << '\n';
    return kExitOk;
}

} // namespace qof::cli
