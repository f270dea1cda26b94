#include "qofview/printing/ComandoImprimir.h"

namespace qof::viewerprinting {

namespace {
constexpr qsizetype kNomeDocumento = 40; // characters of the document name the spooler shows
} // namespace

bool DefinirCopias(qof::printing::PrinterDevice& printer, std::int16_t copies) {
    return qof::printing::bestEffort([&] { printer.setCopies(copies); });
}

std::int16_t CopiasDaJanela(qof::printing::PrinterDevice& printer, std::int16_t copies) {
    return DefinirCopias(printer, copies) ? std::int16_t{1} : copies;
}

QString ExtrairNomeArquivo(const QString& path, bool semExtensao) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        return path;
    }
    QString name = path.mid(slash + 1);
    if (semExtensao) {
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        if (dot >= 0) {
            name.truncate(dot);
        }
    }
    return name;
}

QString NomeDocumento(const QString& path) {
    return ExtrairNomeArquivo(path, false).left(kNomeDocumento);
}

} // namespace qof::viewerprinting
