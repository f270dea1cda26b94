#include "qofview/printing/ViewerPrinting.h"

#include "platform/printing/Printers.h"
#include "qofview/app/ApplicationTitle.h"
#include "qofview/app/PagePicture.h"
#include "qofview/app/ScrollingArea.h"
#include "qofview/app/TextTable.h"
#include "qofview/app/frm_Visualizar.h"
#include "qofview/printing/ComandoImprimir.h"
#include "qofview/printing/PrintableQvxFile.h"
#include "qofview/printing/frm_Configurar.h"
#include "qofview/printing/frm_Impressao.h"

#include <QEvent>
#include <memory>

namespace qof::viewerprinting {
namespace {

using qof::printing::bestEffort;

// The viewer repaints its page during the print loop's yields with the screen's measures, so
// each printed page takes the printer's measures again before it is drawn.
class RelatorioDoVisualizador : public PrintableQvxFile {
public:
    using PrintableQvxFile::PrintableQvxFile;
    void PrintPage(qof::gdi::DrawingSurface& device, std::int32_t page) override {
        StartDoc(true);
        PrintableQvxFile::PrintPage(device, page);
    }
};

qof::reportfile::qvxFile* readyReport(const app::frm_Visualizar& viewer) {
    qof::reportfile::qvxFile* file = viewer.reportFile();
    return file != nullptr && file->Ready() ? file : nullptr;
}

} // namespace

ViewerPrinting::ViewerPrinting(app::frm_Visualizar& viewer, qof::printing::Printers& printers,
                               const qof::printing::PrinterCapabilities& spooler)
    : m_viewer(viewer), m_printers(printers), m_spooler(spooler) {
    m_viewer.DialogoImpressora = [this] { return DialogoImpressora(); };
    m_viewer.ImprimirRelatorio = [this] { ImprimirRelatorio(); };
    m_viewer.installEventFilter(this);
}

ViewerPrinting::~ViewerPrinting() {
    m_viewer.DialogoImpressora = nullptr;
    m_viewer.ImprimirRelatorio = nullptr;
}

bool ViewerPrinting::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_viewer && event->type() == QEvent::Close && m_setup) {
        m_setup->reject();
    }
    return QObject::eventFilter(watched, event);
}

frm_Configurar* ViewerPrinting::setupDialog() const {
    return m_setup;
}

frm_Impressao* ViewerPrinting::progressWindow() const {
    return m_progress;
}

bool ViewerPrinting::DialogoImpressora() {
    qof::reportfile::qvxFile* file = readyReport(m_viewer);
    if (file == nullptr) {
        return false;
    }
    app::PrintState& state = m_viewer.printState();
    // Owned by the viewer so that the viewer hands it the focus back while it is open.
    const auto dialog = std::make_unique<frm_Configurar>(m_printers, m_spooler, &m_viewer);
    m_setup = dialog.get();
    ConfiguracaoImpressao& d = dialog->Dados();
    d.PageFrom = state.PrintFrom;
    d.PageTo = state.PrintTo;
    d.Copies = state.PrintCopies;
    d.MaxCopies = 0;
    d.DeviceName = state.PrintDevice;
    d.Orientation = file->Orientation();
    d.ColorMode = 0;
    d.PaperBin = 7;
    d.PaperSize = file->PaperSize();
    d.PrintQuality = 0;
    d.LinguaInterface = m_viewer.LinguaInterface();
    dialog->Carregar();
    dialog->show();
    dialog->LoopEspera();

    if (!d.ResultOk) {
        return false;
    }
    // Orientation and paper always come from the report, so they are not read back.
    state.PrinterChanged = d.DeviceName != state.PrintDevice;
    state.PrintDevice = d.DeviceName;
    state.PrintFrom = d.PageFrom;
    state.PrintTo = d.PageTo;
    state.PrintCopies = d.Copies;
    state.PrintColorMode = d.ColorMode;
    state.PrintPaperBin = d.PaperBin;
    state.PrintQualityValue = d.PrintQuality;
    m_viewer.AplicarImpressora();
    m_viewer.AplicarPapel();
    if (state.PrinterChanged) {
        // The report measured the unprintable offsets of the printer it was opened on; the
        // page must be placed by those of the new one, on the screen and on paper.
        file->setDeviceName(state.PrintDevice);
    }
    return true;
}

void ViewerPrinting::ImprimirRelatorio() {
    // A report rewritten since it was opened is printed as it is now.
    m_viewer.RecarregarSeAlterado();
    qof::printing::PrinterDevice* printer = nullptr;
    if (readyReport(m_viewer) == nullptr || !bestEffort([&] { printer = &m_printers.current(); })) {
        return;
    }
    if (m_noPrinterInstalled) {
        m_viewer.showError(app::Texto(app::TxtNenhumaImpressora, m_viewer.LinguaInterface()));
        return;
    }
    app::PrintState& state = m_viewer.printState();
    state.Imprimindo = true;
    m_viewer.pic_Fundo->setEnabled(false);
    m_viewer.pnl_Barra->setEnabled(false);
    // No window command acts during the job: the size is held where it is.
    const QSize minimum = m_viewer.minimumSize();
    const QSize maximum = m_viewer.maximumSize();
    m_viewer.setFixedSize(m_viewer.size());

    // The title names the job for the spooler, and keeps that name after the run.
    app::DefinirTituloAplicacao(NomeDocumento(m_viewer.FilePath()));
    m_lastRun = runJob(*printer);

    m_viewer.setMinimumSize(minimum);
    m_viewer.setMaximumSize(maximum);
    m_viewer.pnl_Barra->setEnabled(true);
    m_viewer.pic_Fundo->setEnabled(true);
    state.Imprimindo = false;
    m_viewer.pic_Visualizar->update();

    if (m_lastRun == FimImpressao::Falhou) {
        m_viewer.showError(QString::fromStdString(m_progress->erro()));
    }
}

FimImpressao ViewerPrinting::runJob(qof::printing::PrinterDevice& printer) {
    app::PrintState& state = m_viewer.printState();
    if (DefinirCopias(printer, state.PrintCopies)) {
        // The printer makes the copies; the next setup dialog shows one.
        state.PrintCopies = 1;
    }
    if (!m_progress) {
        m_progress = new frm_Impressao(&m_viewer);
    }
    RelatorioDoVisualizador report(*m_viewer.reportFile());
    m_progress->setArquivo(&report);
    m_progress->setPageIni(state.PrintFrom);
    m_progress->setPageFin(state.PrintTo);
    QString printerName;
    bestEffort([&] { printerName = QString::fromStdString(printer.deviceName()); });
    m_progress->setWindowTitle(printerName);
    m_progress->setTitulo(ExtrairNomeArquivo(m_viewer.FilePath(), false));
    m_progress->setCopies(state.PrintCopies);
    m_progress->setLinguaInterface(m_viewer.LinguaInterface());
    m_progress->show();
    const FimImpressao end = m_progress->Imprimir(printer, app::TituloAplicacao().toStdString());
    m_progress->hide();
    m_progress->setArquivo(nullptr);
    return end;
}

} // namespace qof::viewerprinting
