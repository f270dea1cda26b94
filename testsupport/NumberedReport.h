// A report of `pages` A4 pages, each with "Página N" one inch from the top left, made for printer
// `deviceName`: the fixture of the viewer's window and printing tests.
#pragma once

#include "engine/reportwriter/ReportFileWriter.h"

#include <string>

namespace qof::engine {

inline void writeNumberedReport(const std::string& path, int pages,
                                const std::string& deviceName = std::string()) {
    ReportFileWriter writer;
    writer.deviceName = deviceName;
    writer.setFonts({"Arial"});
    for (int i = 1; i <= pages; ++i) {
        TextRecordSpec text;
        text.left = 1440;
        text.top = 1440;
        text.width = 4000;
        for (const char c : std::to_string(i)) {
            text.text += static_cast<char16_t>(c);
        }
        text.text = u"Página " + text.text;
        writer.addPage().items.emplace_back(text);
    }
    writer.save(path);
}

} // namespace qof::engine
