#include "qofview/app/OpenDialog.h"

#include "qofview/app/TextTable.h"
#include "qofview/app/frm_Visualizar.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>

namespace qof::app {
namespace {

QStringList nameFilters(const std::vector<FilterPair>& pairs) {
    QStringList filters;
    for (const FilterPair& pair : pairs) {
        QString patterns = pair.pattern;
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << pair.description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}

// The dialog's read-only box: Qt's own dialog has a grid layout to which it is added; the
// desktop's dialog has no layout here and shows no box. Its caption is in the language of the
// viewer window that owns the dialog, English for any other owner.
QCheckBox* addReadOnlyBox(QFileDialog& dialog, bool ticked, const QWidget* owner) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (grid == nullptr) {
        return nullptr;
    }
    const auto* viewer = qobject_cast<const frm_Visualizar*>(owner);
    const std::int16_t lingua =
        viewer != nullptr ? viewer->LinguaInterface() : static_cast<std::int16_t>(LinguaIngles);
    auto* box = new QCheckBox(Texto(TxtSomenteLeitura, lingua), &dialog);
    box->setChecked(ticked);
    grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

// Qt's own dialog lists files with sizes, types and dates in the application's locale, which
// may be wider than the columns' English widths: the columns take the width of their contents.
void fitDetailColumns(QFileDialog& dialog) {
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (list == nullptr) {
        return;
    }
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column) {
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    dialog.resize(std::max(dialog.width(), 760), std::max(dialog.height(), 440));
}

} // namespace

bool ShowOpenDialog(QString& FileName, QString& FileTitle, bool FileMustExist, bool MultiSelect,
                    bool& ReadOnly, bool HideReadOnly, const QString& Filter,
                    std::int32_t& FilterIndex, const QString& InitialDir,
                    const QString& DialogTitle, const QString& DefaultExt, QWidget* Owner,
                    bool LongNames, std::int32_t& ExtraFlags) {
    const std::int32_t flags =
        OpenDialogFlags(FileMustExist, MultiSelect, ReadOnly, HideReadOnly, LongNames, ExtraFlags);

    // The desktop's own dialog where the platform has one, Qt's otherwise.
    QFileDialog dialog(Owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (flags & OfnAllowMultiSelect) {
        dialog.setFileMode(QFileDialog::ExistingFiles);
    } else {
        dialog.setFileMode((flags & OfnFileMustExist) ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
    }
    if (!DialogTitle.isEmpty()) {
        dialog.setWindowTitle(DialogTitle);
    }
    const QStringList filters = nameFilters(FilterPairs(BuildFilter(Filter)));
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        if (FilterIndex >= 1 && FilterIndex <= filters.size()) {
            dialog.selectNameFilter(filters[FilterIndex - 1]);
        }
    }
    dialog.setDefaultSuffix(DefaultExt);
    if (!InitialDir.isEmpty()) {
        dialog.setDirectory(InitialDir);
    }
    if (!FileName.isEmpty()) {
        const QFileInfo preset(FileName);
        if (FileName.contains(QLatin1Char('/'))) {
            dialog.setDirectory(preset.absolutePath());
        }
        dialog.selectFile(preset.fileName());
    }
    fitDetailColumns(dialog);
    QCheckBox* readOnlyBox =
        (flags & OfnHideReadOnly) ? nullptr : addReadOnlyBox(dialog, flags & OfnReadOnly, Owner);

    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (!chosen) {
        FileName.clear();
        FileTitle.clear();
        ExtraFlags = 0;
        FilterIndex = -1;
        return false;
    }
    FileName = dialog.selectedFiles().first();
    FileTitle = QFileInfo(FileName).fileName();
    ExtraFlags = flags;
    if (readOnlyBox != nullptr) {
        ExtraFlags = readOnlyBox->isChecked() ? (flags | OfnReadOnly) : (flags & ~OfnReadOnly);
    }
    if (ExtraFlags & OfnReadOnly) {
        ReadOnly = true;
    }
    FilterIndex = static_cast<std::int32_t>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

} // namespace qof::app
