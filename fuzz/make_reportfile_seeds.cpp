// Writes small report files for the fuzz_reportfile corpus: make_reportfile_seeds FOLDER
#include "engine/reportwriter/ReportFileWriter.h"

#include <iostream>

using namespace qof::engine;

namespace {

ReportFileWriter everyKind(const char* version, std::int16_t unicode) {
    ReportFileWriter report;
    report.header.version = version;
    report.header.unicodeText = unicode;
    report.deviceName = "Seed";
    report.setFonts({"Arial", "Courier New"});
    TextRecordSpec text;
    text.text = u"Olá\r\nmundo";
    text.borderSides = 15;
    text.borderWidth = 2;
    text.backColor = 0xC0C0FF;
    ImageRecordSpec image;
    image.data = "GIF89a\x01\x00\x01\x00\x00\x00\x00;";
    report.addPage().items = {text, image, LineRecordSpec{}, ShapeRecordSpec{}};
    report.addPage();
    report.addPage().items = {StrayBytes{" t"}, LineRecordSpec{}};
    return report;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_reportfile_seeds FOLDER\n";
        return 1;
    }
    const std::string folder = argv[1];
    everyKind("002", 0).save(folder + "/every-kind.qof");
    everyKind("  1", 0).save(folder + "/version-1.qof");
    everyKind("2  ", 1).save(folder + "/unicode.qof");

    ReportFileWriter cycle = everyKind("002", 0);
    std::get<LineRecordSpec>(cycle.pages[0].items[2]).next = cycle.itemPosition(0, 0);
    cycle.save(folder + "/cycle.qof");

    const std::string bytes = everyKind("002", 0).bytes();
    ReportFileWriter::saveBytes(folder + "/truncated.qof", bytes.substr(0, bytes.size() - 20));
    return 0;
}
