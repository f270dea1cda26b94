#include "qofview/printing/PrintRun.h"

#include <exception>

namespace qof::viewerprinting {

using qof::printing::bestEffort;

void PrintRun::setPageIni(std::int32_t page) {
    if (m_arquivo != nullptr && page < m_arquivo->StartPage()) {
        page = m_arquivo->StartPage();
    }
    m_pageIni = page;
    m_pageFirst = page;
}

void PrintRun::setPageFin(std::int32_t page) {
    if (m_arquivo != nullptr && page > m_arquivo->EndPage()) {
        page = m_arquivo->EndPage();
    }
    m_pageFin = page;
}

FimImpressao PrintRun::Imprimir(qof::printing::PrinterDevice& printer,
                                const std::string& documentName) {
    m_printer = &printer;
    m_copyCount = 0;
    m_emAndamento = true;
    m_cancelar = false;
    m_erro.clear();
    FimImpressao fim = FimImpressao::Enviada;
    bestEffort([&] { m_printer->startPage(documentName); });
    try {
        m_arquivo->StartDoc(true);
        m_inicioCopia = m_pageFirst != 0 ? m_pageFirst : 1;
        m_pageIni = m_inicioCopia;
        for (;;) {
            const bool printed = ImprimirPagina();
            if (cancelamentoPedido && cancelamentoPedido()) {
                m_cancelar = true;
            }
            if (printed && !m_cancelar) {
                if (ceder) {
                    ceder();
                }
                continue;
            }
            ++m_copyCount;
            if (m_copyCount >= m_copies || m_cancelar) {
                break;
            }
            m_pageIni = m_inicioCopia;
            bestEffort([&] { m_printer->newPage(); });
        }
        if (m_cancelar) {
            fim = FimImpressao::Descartada;
        }
    } catch (const std::exception& error) {
        // The report file raised an error while drawing: nothing of the job may reach the
        // printer, and the viewer must stay usable.
        m_erro = error.what();
        fim = FimImpressao::Falhou;
    }
    if (fim == FimImpressao::Enviada) {
        bestEffort([&] { m_printer->endDoc(); });
    } else {
        bestEffort([&] { m_printer->killDoc(); });
    }
    try {
        m_arquivo->StartDoc(false);
    } catch (const std::exception&) {
        // The screen measures come back with the next StartDoc; nothing to show here.
    }
    m_emAndamento = false;
    m_printer = nullptr;
    return fim;
}

bool PrintRun::ImprimirPagina() {
    const std::int32_t endPage = m_arquivo->EndPage();
    if ((m_pageFin != 0 && m_pageFin < m_pageIni) || endPage < m_pageIni) {
        return false;
    }
    if (mostrarProgresso) {
        QString linha = m_prefixo + QStringLiteral(": ") + QString::number(m_pageIni) +
                        QStringLiteral(" / ") + QString::number(endPage);
        if (m_copyCount > 0) {
            linha += QStringLiteral(" (") + QString::number(m_copyCount + 1) + QStringLiteral(")");
        }
        mostrarProgresso(linha);
    }
    if (m_pageIni != m_inicioCopia) {
        bestEffort([&] { m_printer->newPage(); });
    }
    // Without an open job there is no surface: that statement is skipped like any other failing
    // printer call. An error of the report file goes up to Imprimir.
    bestEffort(
        [&] { m_arquivo->PrintPage(m_printer->surface(), static_cast<std::int32_t>(m_pageIni)); });
    ++m_pageIni;
    return true;
}

} // namespace qof::viewerprinting
