// The print run of frm_Impressao apart from its window: pages from PageIni to PageFin, Copies
// times, onto the current printer, yielding between pages, ending the job or discarding it when
// cancelled. Also used by `qof print`. User-interface thread only.
// The printer's calls are best-effort: a failing one is skipped and the run goes on.
#pragma once

#include "platform/printing/PrinterDevice.h"
#include "qofview/printing/PrintableReport.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

namespace qof::viewerprinting {

enum class FimImpressao {
    Enviada,    // ended with EndDoc: the spooler has it
    Descartada, // cancelled: discarded with KillDoc
    Falhou,     // a page failed to render: discarded with KillDoc
};

class PrintRun {
public:
    // Arquivo must be set before PageIni and PageFin.
    void setArquivo(PrintableReport* arquivo) { m_arquivo = arquivo; }
    // Raised to the report's StartPage; also remembered as the first page of every copy.
    void setPageIni(std::int32_t page);
    // Lowered to the report's EndPage; 0 means no limit.
    void setPageFin(std::int32_t page);
    // Copies made here; below 1 makes one.
    void setCopies(std::int32_t copies) { m_copies = copies; }
    void setCancelar(bool cancelar) { m_cancelar = cancelar; }
    bool Cancelar() const { return m_cancelar; }
    bool EmAndamento() const { return m_emAndamento; }
    // The next page: one past the last after it, so 64 bits for a last page of 2^31 - 1.
    std::int64_t PageIni() const { return m_pageIni; }
    // The progress line's prefix (the text table's "Imprimindo... Página ").
    void setPrefixoProgresso(const QString& prefixo) { m_prefixo = prefixo; }
    // The failure that ended the last run with FimImpressao::Falhou.
    const std::string& erro() const { return m_erro; }

    // Called with each progress line, to show it at once.
    std::function<void(const QString&)> mostrarProgresso;
    // Called after each printed page: gives way to the window system (cancel, repaints).
    std::function<void()> ceder;
    // Asked after each page together with Cancelar, for requests from outside the event loop.
    std::function<bool()> cancelamentoPedido;

    // Runs the job named `documentName` on `printer`.
    FimImpressao Imprimir(qof::printing::PrinterDevice& printer, const std::string& documentName);
    // One page of the run (inside Imprimir only): false when the copy has no page left.
    bool ImprimirPagina();

private:
    qof::printing::PrinterDevice* m_printer = nullptr; // during Imprimir
    PrintableReport* m_arquivo = nullptr;
    std::int64_t m_pageIni = 0;
    std::int32_t m_pageFirst = 0;
    std::int32_t m_pageFin = 0;
    std::int32_t m_copies = 1;
    std::int32_t m_copyCount = 0;
    std::int32_t m_inicioCopia = 0;
    bool m_cancelar = false;
    bool m_emAndamento = false;
    QString m_prefixo;
    std::string m_erro;
};

} // namespace qof::viewerprinting
