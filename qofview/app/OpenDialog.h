// The open-file dialog in one call: options in, the chosen file out through in-out arguments.
#pragma once

#include "qofview/app/OpenDialogFilter.h"

#include <QString>
#include <cstdint>

class QWidget;

namespace qof::app {

// Shows the dialog modally. True when a file was chosen: FileName gets its full path, FileTitle
// its name, FilterIndex the filter pair in use (from 1), ExtraFlags the flags, and ReadOnly
// becomes true when the read-only box was ticked. Cancelled or failed: FileName and FileTitle
// empty, FilterIndex -1, ExtraFlags 0. Owner nullptr means no owner window.
bool ShowOpenDialog(QString& FileName, QString& FileTitle, bool FileMustExist, bool MultiSelect,
                    bool& ReadOnly, bool HideReadOnly, const QString& Filter,
                    std::int32_t& FilterIndex, const QString& InitialDir,
                    const QString& DialogTitle, const QString& DefaultExt, QWidget* Owner,
                    bool LongNames, std::int32_t& ExtraFlags);

} // namespace qof::app
