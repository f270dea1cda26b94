// Test fixture: a report of `pages` A4 pages, each with "Página N" one inch from the top left,
// made for printer `deviceName`.
#pragma once

#include "engine/reportwriter/ReportFileWriter.h"

#include <QString>
#include <string>

namespace qofview::app::testing {

inline void writeNumberedReport(const QString& path, int pages,
                                const std::string& deviceName = std::string()) {
    qof::engine::ReportFileWriter writer;
    writer.deviceName = deviceName;
    writer.setFonts({"Arial"});
    for (int i = 1; i <= pages; ++i) {
        qof::engine::TextRecordSpec text;
        text.left = 1440;
        text.top = 1440;
        text.width = 4000;
        text.text = u"Página " + QString::number(i).toStdU16String();
        writer.addPage().items.emplace_back(text);
    }
    writer.save(path.toStdString());
}

} // namespace qofview::app::testing
