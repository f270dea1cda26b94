#include "qofview/printing/ImpressaoRelatorio.h"

#include <exception>

namespace qof::viewerprinting {

using qof::printing::bestEffort;

void ImpressaoRelatorio::setPageIni(std::int32_t page) {
    if (arquivo_ != nullptr && page < arquivo_->StartPage()) {
        page = arquivo_->StartPage();
    }
    pageIni_ = page;
    pageFirst_ = page;
}

void ImpressaoRelatorio::setPageFin(std::int32_t page) {
    if (arquivo_ != nullptr && page > arquivo_->EndPage()) {
        page = arquivo_->EndPage();
    }
    pageFin_ = page;
}

FimImpressao ImpressaoRelatorio::Imprimir(qof::printing::PrinterDevice& printer,
                                          const std::string& documentName) {
    printer_ = &printer;
    copyCount_ = 0;
    emAndamento_ = true;
    cancelar_ = false;
    erro_.clear();
    FimImpressao fim = FimImpressao::Enviada;
    bestEffort([&] { printer_->startPage(documentName); });
    try {
        arquivo_->StartDoc(true);
        inicioCopia_ = pageFirst_ != 0 ? pageFirst_ : 1;
        pageIni_ = inicioCopia_;
        for (;;) {
            const bool printed = ImprimirPagina();
            if (cancelamentoPedido && cancelamentoPedido()) {
                cancelar_ = true;
            }
            if (printed && !cancelar_) {
                if (ceder) {
                    ceder();
                }
                continue;
            }
            ++copyCount_;
            if (copyCount_ >= copies_ || cancelar_) {
                break;
            }
            pageIni_ = inicioCopia_;
            bestEffort([&] { printer_->newPage(); });
        }
        if (cancelar_) {
            fim = FimImpressao::Descartada;
        }
    } catch (const std::exception& error) {
        // The report file raised an error while drawing: nothing of the job may reach the
        // printer, and the viewer must stay usable.
        erro_ = error.what();
        fim = FimImpressao::Falhou;
    }
    if (fim == FimImpressao::Enviada) {
        bestEffort([&] { printer_->endDoc(); });
    } else {
        bestEffort([&] { printer_->killDoc(); });
    }
    try {
        arquivo_->StartDoc(false);
    } catch (const std::exception&) {
        // The screen measures come back with the next StartDoc; nothing to show here.
    }
    emAndamento_ = false;
    printer_ = nullptr;
    return fim;
}

bool ImpressaoRelatorio::ImprimirPagina() {
    const std::int32_t endPage = arquivo_->EndPage();
    if ((pageFin_ != 0 && pageFin_ < pageIni_) || endPage < pageIni_) {
        return false;
    }
    if (mostrarProgresso) {
        QString linha = prefixo_ + QStringLiteral(": ") + QString::number(pageIni_) +
                        QStringLiteral(" / ") + QString::number(endPage);
        if (copyCount_ > 0) {
            linha += QStringLiteral(" (") + QString::number(copyCount_ + 1) + QStringLiteral(")");
        }
        mostrarProgresso(linha);
    }
    if (pageIni_ != inicioCopia_) {
        bestEffort([&] { printer_->newPage(); });
    }
    // Without an open job there is no surface: that statement is skipped like any other failing
    // printer call. An error of the report file goes up to Imprimir.
    bestEffort([&] { arquivo_->PrintPage(printer_->surface(), pageIni_); });
    ++pageIni_;
    return true;
}

} // namespace qof::viewerprinting
