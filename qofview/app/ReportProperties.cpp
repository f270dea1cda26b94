#include "qofview/app/ReportProperties.h"

#include "qofview/app/TextTable.h"
#include "qofview/reportfile/qvxFile.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace qof::app {
namespace {

constexpr int kLandscape = 2;

// Twips as millimetres with one decimal, in the interface locale.
QString millimetres(double twips) {
    return QLocale().toString(twips / 1440.0 * 25.4, 'f', 1) + QStringLiteral(" mm");
}

} // namespace

std::vector<std::pair<QString, QString>>
reportProperties(const reportfile::qvxFile& file, std::int64_t fileBytes, std::int16_t lingua) {
    const QLocale locale;
    std::vector<std::pair<QString, QString>> rows;
    const auto caption = [lingua](TextoBase base) {
        return Texto(TxtRotulo, lingua).arg(Texto(base, lingua));
    };
    rows.emplace_back(caption(TxtPropPapel),
                      millimetres(file.PaperWidth()) + QStringLiteral(" × ") +
                          millimetres(file.PaperHeight()) + QStringLiteral(" (") +
                          locale.toString(file.PaperSize()) + QLatin1Char(')'));
    rows.emplace_back(caption(TxtOrientacao),
                      Texto(file.Orientation() == kLandscape ? TxtPaisagem : TxtRetrato, lingua));
    rows.emplace_back(caption(TxtPropMargens),
                      Texto(TxtPropMargensLados, lingua)
                          .arg(millimetres(file.MarginLeft()), millimetres(file.MarginTop()),
                               millimetres(file.MarginRight()), millimetres(file.MarginBottom())));
    const std::int64_t count = std::int64_t{file.EndPage()} - file.StartPage() + 1;
    rows.emplace_back(caption(TxtPropPaginas),
                      locale.toString(file.StartPage()) + QLatin1Char(' ') + Texto(TxtAte, lingua) +
                          QLatin1Char(' ') + locale.toString(file.EndPage()) +
                          QStringLiteral(" (") + locale.toString(count) + QLatin1Char(')'));
    rows.emplace_back(caption(TxtPropImpressora), QString::fromStdString(file.DeviceName()));
    rows.emplace_back(caption(TxtPropTamanho),
                      Texto(TxtPropBytes, lingua).arg(locale.toString(fileBytes)));
    return rows;
}

void showReportProperties(QWidget* owner, const QString& fileName,
                          const std::vector<std::pair<QString, QString>>& rows,
                          std::int16_t lingua) {
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("reportProperties"));
    dialog.setWindowTitle(Texto(TxtMenuPropriedades, lingua) + QStringLiteral(" - ") +
                          QFileInfo(fileName).fileName());
    auto* layout = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    for (const auto& [caption, value] : rows) {
        auto* label = new QLabel(value, &dialog);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(caption, label);
    }
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.exec();
}

} // namespace qof::app
