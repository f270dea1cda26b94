// Properties of the open report (Alt+Enter, the page's context menu): what `qof info` prints of
// it for a reader, paper, orientation, margins, pages, printer name and file size, in the
// interface language with the numbers of its locale.
#pragma once

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class QWidget;

namespace qof::reportfile {
class qvxFile;
} // namespace qof::reportfile

namespace qof::app {

// Caption (with its colon, spaced in French) and value of each row, in order. `fileBytes` is the
// report file's size.
std::vector<std::pair<QString, QString>>
reportProperties(const reportfile::qvxFile& file, std::int64_t fileBytes, std::int16_t lingua);

// Shows the rows in a small modal dialog owned by `owner`, titled with the report's file name.
void showReportProperties(QWidget* owner, const QString& fileName,
                          const std::vector<std::pair<QString, QString>>& rows,
                          std::int16_t lingua);

} // namespace qof::app
