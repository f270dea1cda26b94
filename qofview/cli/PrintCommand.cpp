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

#include <charconv>
#include <optional>

namespace qof::cli {
namespace {

struct PrintOptions {
    std::string file;
    std::optional<std::string> printer;
    std::int16_t copies = 1;
    std::optional<std::string> pages;
};

std::optional<std::string> parse(const std::vector<std::string>& args, PrintOptions& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--printer" && hasValue) {
            o.printer = args[++i];
        } else if (arg == "--copies" && hasValue) {
            const std::string& text = args[++i];
            int copies = 0;
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), copies);
            if (error != std::errc() || end != text.data() + text.size() || copies < 1 ||
                copies > 32767) {
                return "print: --copies takes a number from 1 to 32767";
            }
            o.copies = static_cast<std::int16_t>(copies);
        } else if (arg == "--pages" && hasValue) {
            o.pages = args[++i];
        } else if (arg.size() > 1 && arg.front() == '-') {
            return "print: unknown option '" + arg + "'";
        } else if (o.file.empty()) {
            o.file = arg;
        } else {
            return "print: expects one report file";
        }
    }
    if (o.file.empty()) {
        return "print: expects a report file";
    }
    return std::nullopt;
}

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

int runPrint(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    PrintOptions options;
    if (const auto problem = parse(args, options)) {
        return usageError(*problem, err);
    }
    gdi::ensureGuiApplication();
    printing::CupsPrinters printers;
    if (options.printer && !findPrinter(printers, *options.printer)) {
        return failure("unknown printer '" + *options.printer + "'", err);
    }
    if (printers.count() == 0) {
        return failure("no printer is installed", err);
    }

    reportfile::qvxFile file(printers);
    std::optional<PageRange> pages;
    try {
        file.OpenFile(options.file);
        if (options.printer) {
            // The chosen printer replaces the report's, with the report's paper.
            printers.current().setTrackDefault(false);
            file.setDeviceName(*options.printer);
        }
        pages = options.pages
                    ? parsePageRange(*options.pages)
                    : std::optional<PageRange>(PageRange{file.StartPage(), file.EndPage()});
        if (!pages || pages->first < file.StartPage() || pages->last > file.EndPage()) {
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
    job.setCopies(qof::viewerprinting::CopiasDaJanela(printer, options.copies));
    job.setPrefixoProgresso(qof::app::Texto(qof::app::TxtImprimindoPagina, qof::app::LinguaIngles));
    job.mostrarProgresso = [&err](const QString& line) { err << line.toStdString() << '\n'; };
    job.cancelamentoPedido = [] { return wasInterrupted(); };

    const int jobBefore = printers.printer().lastJobId();
    const std::string documentName =
        qof::viewerprinting::NomeDocumento(QString::fromStdString(options.file)).toStdString();
    qof::viewerprinting::FimImpressao end;
    {
        InterruptFlag flag;
        end = job.Imprimir(printer, documentName);
    }
    switch (end) {
    case qof::viewerprinting::FimImpressao::Descartada:
        err << "qof: print: cancelled; nothing was printed\n";
        return kExitInterrupted;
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
