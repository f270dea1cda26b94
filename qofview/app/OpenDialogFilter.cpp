#include "qofview/app/OpenDialogFilter.h"

#include <QStringList>

namespace qof::app {
namespace {

constexpr QChar kNul = QChar(u'\0');

} // namespace

QString BuildFilter(const QString& filter) {
    QString built = filter;
    for (QChar& c : built) {
        if (c == QLatin1Char('|') || c == QLatin1Char(':')) {
            c = kNul;
        }
    }
    built += kNul;
    built += kNul;
    return built;
}

std::vector<FilterPair> FilterPairs(const QString& builtFilter) {
    const qsizetype end = builtFilter.indexOf(QString(2, kNul));
    const QStringList parts =
        (end < 0 ? builtFilter : builtFilter.left(end)).split(kNul, Qt::KeepEmptyParts);
    std::vector<FilterPair> pairs;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        pairs.push_back({parts[i], parts[i + 1]});
    }
    return pairs;
}

std::int32_t OpenDialogFlags(bool fileMustExist, bool multiSelect, bool readOnly, bool hideReadOnly,
                             bool longNames, std::int32_t extraFlags) {
    std::int32_t flags = 0;
    flags |= fileMustExist ? OfnFileMustExist : 0;
    flags |= multiSelect ? OfnAllowMultiSelect : 0;
    flags |= readOnly ? OfnReadOnly : 0;
    flags |= hideReadOnly ? OfnHideReadOnly : 0;
    flags |= longNames ? OfnLongNames : 0;
    return flags | (extraFlags & ~(OfnEnableHook | OfnEnableTemplate));
}

} // namespace qof::app
