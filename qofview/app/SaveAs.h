// Save as (Ctrl+Shift+S, the page's context menu): the open report written as a PDF file, an
// HTML document or a workbook through the code of `qof pdf` and `qof export`, with a progress
// window whose "Cancelar" stops the run and leaves nothing at the output. User-interface thread
// only; the run gives way to window events after every page, as printing does.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;
#include <cstdint>
#include <functional>

namespace qof::app {

class frm_Visualizar;

class SaveAs {
public:
    // Asks for the output: the owner, the filters, the report's path; returns the chosen path
    // (empty when cancelled) and sets the filter chosen.
    using SaveDialog = std::function<QString(QWidget* owner, const QStringList& filters,
                                             const QString& reportPath, QString& chosenFilter)>;

    explicit SaveAs(frm_Visualizar& window);

    // Asks for the output and saves the open report there.
    void run();
    // Saves the open report to `output`: PDF for ".pdf", HTML for ".html" and ".htm", else a
    // workbook in the format its extension names. True when written; false when cancelled or
    // failed (a failure is shown in a message box).
    bool save(const QString& output);

    void setSaveDialog(SaveDialog dialog) { m_dialog = std::move(dialog); }
    // Where the export server and the spreadsheet host are looked for when the registry names
    // none: the program's folder, else the folder they are installed in.
    void setServerFolder(const QString& folder) { m_serverFolder = folder; }
    // Asked after each page with the pages done; tests cancel from here.
    std::function<void(int done, int total)> onProgress;

private:
    frm_Visualizar& m_window;
    SaveDialog m_dialog;
    QString m_serverFolder;
};

// The save dialog's filters in language `lingua`: PDF, HTML, workbook.
QStringList saveFilters(std::int16_t lingua);
// `path` with the extension of `filter` ("(*.pdf)") added when it has none of the extensions
// of `filters`, the kinds offered.
QString withFilterExtension(const QString& path, const QString& filter, const QStringList& filters);

} // namespace qof::app
