// The open-file dialog's request as the caller describes it: flags and the filter text.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace qof::app {

// Dialog flags, as callers pass them in ExtraFlags and get them back.
enum OpenDialogFlag : std::int32_t {
    OfnReadOnly = 0x1,
    OfnHideReadOnly = 0x4,
    OfnEnableHook = 0x20,
    OfnEnableTemplate = 0x40,
    OfnAllowMultiSelect = 0x200,
    OfnFileMustExist = 0x1000,
    OfnLongNames = 0x200000,
};

// The filter as the dialog reads it: every "|" and ":" becomes a NUL, and two NULs end it.
QString BuildFilter(const QString& filter);

struct FilterPair {
    QString description;
    QString pattern; // patterns separated by ";"
};
// The description and pattern pairs of a built filter.
std::vector<FilterPair> FilterPairs(const QString& builtFilter);

// The flags the Boolean options and ExtraFlags make (the hook and template bits are dropped).
std::int32_t OpenDialogFlags(bool fileMustExist, bool multiSelect, bool readOnly, bool hideReadOnly,
                             bool longNames, std::int32_t extraFlags);

} // namespace qof::app
