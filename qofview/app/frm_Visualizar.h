// The viewer window: a tool bar over a scrolling background that shows one page of the open
// report at a time on a sheet the size of the current printer's paper. It owns the report file
// object, the print state, the window hook and the background's scroll bars. User-interface
// thread only.
//
// The print commands belong to the printing module: it sets DialogoImpressora and
// ImprimirRelatorio, raises Imprimindo in printState() while a job runs, and disables pnl_Barra
// and pic_Fundo for that time.
#pragma once

#include "qofview/app/PageMarks.h"
#include "qofview/app/PageNavigation.h"
#include "qofview/app/PagePainter.h"
#include "qofview/app/PrintState.h"
#include "qofview/app/SubClass.h"
#include "qofview/app/cScrollBars.h"

#include <QDateTime>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QFileSystemWatcher;
class QTimer;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QWheelEvent;
class QPushButton;

namespace qof::printing {
class Printers;
} // namespace qof::printing

namespace qof::reportfile {
class qvxFile;
} // namespace qof::reportfile

namespace qof::app {

class PagePicture;
class SaveAs;
class ScrollingArea;
class ViewerReading;

class frm_Visualizar : public QWidget {
    Q_OBJECT
public:
    // Shows `text` in a critical message box captioned `caption`.
    using MessageDisplay = std::function<void(const QString& text, const QString& caption)>;
    // The open-file dialog, with the arguments of ShowOpenDialog.
    using OpenDialogFunction = std::function<bool(
        QString& FileName, QString& FileTitle, bool FileMustExist, bool MultiSelect, bool& ReadOnly,
        bool HideReadOnly, const QString& Filter, std::int32_t& FilterIndex,
        const QString& InitialDir, const QString& DialogTitle, const QString& DefaultExt,
        QWidget* Owner, bool LongNames, std::int32_t& ExtraFlags)>;

    // Loads the window in interface language `LinguaInterface` (fixed for its lifetime); the
    // current printer is printers.current().
    frm_Visualizar(qof::printing::Printers& printers, std::int16_t LinguaInterface);
    ~frm_Visualizar() override;

    // Opens a report and shows its first page; a report that fails to open shows its error.
    void IniciarArquivo(const QString& FileName);
    // Opens the report again when its file's size or modification time changed since it was
    // opened and the file has settled, on the page shown when the new report has it. A file
    // still being written is looked at again once it has settled; one that does not open keeps
    // the old report and says so once. True when the report was opened again.
    bool RecarregarSeAlterado();
    // The last notice shown beside the page (the reload's); empty before any.
    const QString& notice() const { return m_notice; }
    // Sizes the page to the current printer's paper and lays the page view out again.
    void ConfigurarPagina();
    void AplicarImpressora();
    void AplicarPapel();

    // Page commands; each does nothing while no report is open.
    void Primeira();
    void Anterior();
    void Proxima();
    void Ultima();
    // Shows CurrentPage and updates buttons and label; false when it was already running.
    bool AtualizarPagina();
    void IrParaPagina(std::int32_t page);
    void AlterarZoom(bool ZoomIn);
    void RolarVertical(std::int16_t value);
    void RolarHorizontal(std::int16_t value);
    // The whole page in the window, kept so as the window is resized until another zoom is
    // chosen; and the zoom list's fit to width.
    void AjustarPagina();
    void AjustarLargura();
    bool fitPage() const { return m_fitPage; }
    // The zoom the page is shown at, percent of its size at 100 %; 0 while no report is open.
    int zoomInUse() const;
    // Record twips to pixels of the page picture at the zoom in use.
    PageScale pageScale() const;
    // Find, selection and the context menu.
    ViewerReading& reading() const { return *m_reading; }
    // Save as PDF, HTML or workbook.
    SaveAs& saveAs() const { return *m_saveAs; }
    // Shows the open report's properties (Alt+Enter).
    void showProperties();

    std::int16_t LinguaInterface() const { return m_lingua; }
    const QString& FilePath() const { return m_filePath; }
    bool reportOpen() const;
    // Null until the first report is opened.
    qof::reportfile::qvxFile* reportFile() const { return m_reportFile.get(); }
    PrintState& printState() { return m_print; }
    const PageNavigation& navigation() const { return m_nav; }
    cScrollBars& scr_Move() { return m_scroll; }
    int VScrollWidth() const { return m_vScrollWidth; }

    // The print module's commands behind cmd_PropImp and cmd_Imprimir.
    std::function<bool()> DialogoImpressora;
    std::function<void()> ImprimirRelatorio;

    void setMessageDisplay(MessageDisplay display) { m_showMessage = std::move(display); }
    // Shows an error in a critical message box captioned with the application title.
    void showError(const QString& text) const;
    void setOpenDialog(OpenDialogFunction dialog) { m_openDialog = std::move(dialog); }
    // What the window manager's frame adds to the client size; by default what the window
    // system reports. X11 window managers frame a window some time after it is shown.
    using FrameMeasure = std::function<QSize()>;
    void setFrameMeasure(FrameMeasure measure) { m_frameMeasure = std::move(measure); }
    // The frame's outer geometry: what the settings store and AjustaForm restores.
    QRect outerGeometry() const;

    // The controls.
    QWidget* const pnl_Barra;
    QPushButton* const cmd_Carregar;
    QPushButton* const cmd_Primeira;
    QPushButton* const cmd_Volta;
    QLabel* const lbl_Page;
    QLineEdit* const txt_Page;
    QPushButton* const cmd_Continua;
    QPushButton* const cmd_Ultima;
    QComboBox* const cmb_Zoom;
    QPushButton* const cmd_PropImp;
    QPushButton* const cmd_Imprimir;
    QPushButton* const cmd_Cancela;
    QFrame* const lne_Barra[2];
    ScrollingArea* const pic_Fundo;
    PagePicture* const pic_Visualizar;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildToolBar();
    void loadTexts();
    void AjustaForm();
    void layoutClient();
    void setOuterGeometry(const QRect& outer);
    void placeOnceFramed();
    void fillWorkArea();
    void onWindowMessage(QObject* hWnd, QEvent* uMsg, bool& Cancel);

    bool AbrirArquivo(const QString& FileName);
    void watchReportFile();
    void onFileChanged();
    void onFileQuiet();
    void showNotice(const QString& text);
    void AbrirComDialogo();
    void AplicarZoom(std::int16_t Zoom);
    void RedesenharPagina();
    void paintPage(QPainter& painter);
    void onScrollChange(std::int32_t eBar);

    void AbrirEntradaPagina();
    void FecharEntradaPagina();
    // Escape closes what is open first: the zoom list, the page entry, the find bar; then the
    // window.
    void escapePressed();
    bool handleKey(QObject* receiver, QKeyEvent* event);
    bool handleWheel(QObject* receiver, QWheelEvent* event);
    void runKeyAction(int action);
    void ZoomEnter();
    void setZoomText(const QString& text);
    void onZoomTextEdited(const QString& text);
    void onPageMouse(QMouseEvent* event);
    void saveSettings();

    qof::printing::Printers& m_printers;
    const std::int16_t m_lingua;
    const double m_twipsPerPixelX;
    const double m_twipsPerPixelY;
    std::unique_ptr<qof::reportfile::qvxFile> m_reportFile;
    QString m_filePath;
    QString m_fileFilter;
    QString m_windowTitle;

    PageNavigation m_nav;
    PrintState m_print;
    int m_pageWidthPx = 0;
    int m_pageHeightPx = 0;
    PageSheet m_sheet; // PageWidthTw, PageHeightTw and the printer's margins
    bool m_ajustando = false;
    int m_barHeight = 0;
    // The outer geometry AjustaForm chose; applied again whenever the frame's size changes
    // until the window manager has framed the window.
    QRect m_startGeometry;
    QSize m_placedFrame; // the frame size m_startGeometry was last applied with
    bool m_framed = false;
    bool m_focusPlaced = false;
    int m_vScrollWidth = 0;
    bool m_dragging = false;
    double m_dragX = 0; // twips on the page picture
    double m_dragY = 0;
    bool m_zoomBusy = false;
    bool m_pageBusy = false;
    bool m_pageEntryOpen = false;
    bool m_zoomTextChanged = false;

    SubClass sbc_WinEvent;
    cScrollBars m_scroll;
    MessageDisplay m_showMessage;
    OpenDialogFunction m_openDialog;
    FrameMeasure m_frameMeasure;

    QFileSystemWatcher* m_watcher = nullptr; // created with the first open report
    QTimer* m_quietTimer = nullptr;
    qint64 m_fileSize = 0; // of the open report's file when it was opened
    QDateTime m_fileTime;
    qint64 m_seenSize = -1; // of the file when a change was last noticed
    QDateTime m_seenTime;
    qint64 m_failedSize = -1; // of a rewritten file that did not open, said once
    QDateTime m_failedTime;
    bool m_reloading = false;
    QString m_notice;

    ViewerReading* m_reading = nullptr; // a child of the window
    std::unique_ptr<SaveAs> m_saveAs;
    bool m_fitPage = false;
};

} // namespace qof::app
