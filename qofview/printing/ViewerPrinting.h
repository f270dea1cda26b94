// The viewer's print commands, installed on a frm_Visualizar: the print setup flow behind
// cmd_PropImp (DialogoImpressora) and the print command behind cmd_Imprimir (ImprimirRelatorio).
// The setup dialog lives for one use; the progress window is loaded at the first print run,
// owned by the viewer and kept until the viewer closes. Must not outlive the viewer.
// User-interface thread only.
#pragma once

#include "qofview/printing/PrintRun.h"

#include <QObject>
#include <QPointer>
#include <optional>

namespace qof::printing {
class PrinterCapabilities;
class Printers;
} // namespace qof::printing

namespace qof::app {
class frm_Visualizar;
} // namespace qof::app

namespace qof::viewerprinting {

class frm_Configurar;
class frm_Impressao;

class ViewerPrinting : public QObject {
public:
    // `printers` is the viewer's printers list; `spooler` answers the setup dialog's questions
    // about the printers in it.
    ViewerPrinting(app::frm_Visualizar& viewer, qof::printing::Printers& printers,
                   const qof::printing::PrinterCapabilities& spooler);
    ~ViewerPrinting(); // takes the commands off the viewer
    ViewerPrinting(const ViewerPrinting&) = delete;
    ViewerPrinting& operator=(const ViewerPrinting&) = delete;

    // Runs the setup dialog from the print state; after Ok writes the result back and applies
    // it to the printer. True when accepted; false without a ready report or after Cancelar.
    bool DialogoImpressora();
    // Prints the pages and copies of the print state with the progress window. On a machine
    // without printers it only tells the user so.
    void ImprimirRelatorio();
    // Set when the printers list holds only the stand-in of a machine without print queues:
    // the page view works on its paper, but nothing is printed.
    void setNoPrinterInstalled(bool none) { m_noPrinterInstalled = none; }

    // The setup dialog while DialogoImpressora waits for it, else null.
    frm_Configurar* setupDialog() const;
    // The progress window; null before the first run.
    frm_Impressao* progressWindow() const;
    // How the last print run ended; none before the first.
    std::optional<FimImpressao> lastRun() const { return m_lastRun; }

protected:
    // Closing the viewer cancels an open setup dialog, so that its wait ends with the viewer.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FimImpressao runJob(qof::printing::PrinterDevice& printer);

    app::frm_Visualizar& m_viewer;
    qof::printing::Printers& m_printers;
    const qof::printing::PrinterCapabilities& m_spooler;
    QPointer<frm_Configurar> m_setup;
    QPointer<frm_Impressao> m_progress; // child of the viewer
    std::optional<FimImpressao> m_lastRun;
    bool m_noPrinterInstalled = false;
};

} // namespace qof::viewerprinting
