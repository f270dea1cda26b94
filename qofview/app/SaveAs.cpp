#include "qofview/app/SaveAs.h"

#include "platform/printing/EmptyPrinterList.h"
#include "qofview/app/TextTable.h"
#include "qofview/app/frm_Visualizar.h"
#include "qofview/reportexport/ReportExport.h"
#include "qofview/reportexport/ReportPdf.h"
#include "qofview/reportfile/qvxFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QRegularExpression>

namespace qof::app {
namespace {

QString askForOutput(QWidget* owner, const QStringList& filters, const QString& reportPath,
                     QString& chosenFilter) {
    const QFileInfo report(reportPath);
    const QString start = report.absolutePath() + QLatin1Char('/') + report.completeBaseName();
    return QFileDialog::getSaveFileName(owner, QString(), start, filters.join(QStringLiteral(";;")),
                                        &chosenFilter);
}

QString installedServerFolder() {
    const QString own = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(own + QStringLiteral("/QorvHTM.so"))) {
        return own;
    }
    return QDir::cleanPath(own + QStringLiteral("/" QOF_BIN_TO_PKGLIBDIR));
}

} // namespace

QStringList saveFilters(std::int16_t lingua) {
    return {Texto(TxtFiltroPdf, lingua), Texto(TxtFiltroHtml, lingua),
            Texto(TxtFiltroPasta, lingua)};
}

QStringList filterExtensions(const QString& filter) {
    static const QRegularExpression patterns(QStringLiteral("\\*(\\.[A-Za-z0-9]+)"));
    QStringList extensions;
    for (auto it = patterns.globalMatch(filter); it.hasNext();) {
        extensions << it.next().captured(1);
    }
    return extensions;
}

QString withFilterExtension(const QString& path, const QString& filter,
                            const QStringList& filters) {
    // A name typed with the extension of any kind offered keeps it: "a.xlsx" is a workbook
    // whatever filter is shown.
    for (const QString& offered : filters) {
        for (const QString& extension : filterExtensions(offered)) {
            if (path.endsWith(extension, Qt::CaseInsensitive)) {
                return path;
            }
        }
    }
    const QStringList extensions = filterExtensions(filter);
    return extensions.isEmpty() ? path : path + extensions.first();
}

SaveAs::SaveAs(frm_Visualizar& window)
    : m_window(window), m_dialog(askForOutput), m_serverFolder(installedServerFolder()) {}

void SaveAs::run() {
    if (!m_window.reportOpen()) {
        return;
    }
    const QStringList filters = saveFilters(m_window.LinguaInterface());
    QString filter = filters.first();
    const QString chosen = m_dialog(&m_window, filters, m_window.FilePath(), filter);
    if (!chosen.isEmpty()) {
        save(withFilterExtension(chosen, filter, filters));
    }
}

bool SaveAs::save(const QString& output) {
    if (!m_window.reportOpen()) {
        return false;
    }
    const std::int16_t lingua = m_window.LinguaInterface();
    qof::reportfile::qvxFile& shown = *m_window.reportFile();
    const std::int32_t first = shown.StartPage();
    const std::int32_t last = shown.EndPage();

    // The progress window of printing, with the save's texts.
    QProgressDialog progress(&m_window);
    progress.setWindowTitle(QFileInfo(output).fileName());
    progress.setLabelText(Texto(TxtSalvandoPagina, lingua) + QStringLiteral(": 1 / ") +
                          QString::number(last));
    progress.setCancelButtonText(Texto(TxtCancelar, lingua));
    progress.setRange(
        0, static_cast<int>(std::min<std::int64_t>(std::int64_t{last} - first + 1, INT32_MAX)));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    const auto onPage = [&](std::int32_t done, std::int32_t total) {
        progress.setValue(done);
        progress.setLabelText(
            Texto(TxtSalvandoPagina, lingua) + QStringLiteral(": ") +
            QString::number(std::min<std::int64_t>(std::int64_t{first} + done, last)) +
            QStringLiteral(" / ") + QString::number(last));
        if (onProgress) {
            onProgress(done, total);
        }
    };
    const auto cancelled = [&] {
        QCoreApplication::processEvents();
        return progress.wasCanceled();
    };

    const std::string path = m_window.FilePath().toStdString();
    const std::string target = output.toStdString();
    try {
        if (output.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
            reportexport::PdfRequest request;
            request.reportFile = path;
            request.output = target;
            request.progress = onPage;
            request.cancelled = cancelled;
            return reportexport::writeReportPdf(request);
        }
        printing::EmptyPrinterList noPrinters;
        qof::reportfile::qvxFile file(noPrinters);
        file.OpenFile(path);
        reportexport::ExportRequest request;
        request.reportFile = path;
        request.output = target;
        request.firstPage = file.StartPage();
        request.lastPage = file.EndPage();
        request.serverDir = m_serverFolder.toStdString();
        request.progress = onPage;
        request.cancelled = cancelled;
        reportexport::exportReport(file, request);
        return true;
    } catch (const reportexport::ExportError& error) {
        if (error.reason() == reportexport::ExportError::Reason::Cancelled) {
            return false;
        }
        progress.reset();
        m_window.showError(Texto(TxtFalhaSalvar, lingua).arg(QString::fromUtf8(error.what())));
    } catch (const qof::reportfile::qvxError& error) {
        progress.reset();
        m_window.showError(
            Texto(TxtFalhaSalvar, lingua).arg(QString::fromStdString(error.description())));
    } catch (const std::exception& error) {
        progress.reset();
        m_window.showError(Texto(TxtFalhaSalvar, lingua).arg(QString::fromUtf8(error.what())));
    }
    return false;
}

} // namespace qof::app
