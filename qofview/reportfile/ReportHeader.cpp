#include "qofview/reportfile/ReportHeader.h"

#include "platform/text/NumberText.h"
#include "qofview/reportfile/LittleEndian.h"

namespace qof::reportfile {

ReportHeader ReportHeader::parse(const unsigned char* at) {
    ReportHeader h;
    h.Tag.assign(reinterpret_cast<const char*>(at), 3);
    h.Version.assign(reinterpret_cast<const char*>(at + 3), 3);
    h.MarginLeft = le::real(at + 6);
    h.MarginTop = le::real(at + 14);
    h.MarginRight = le::real(at + 22);
    h.MarginBottom = le::real(at + 30);
    h.StartPage = le::int32(at + 38);
    h.EndPage = le::int32(at + 42);
    h.PaperSize = le::int32(at + 46);
    h.DeviceNamePos = le::int32(at + 50);
    h.DeviceNameLen = le::int32(at + 54);
    h.NameTablePos = le::int32(at + 58);
    h.NameTableLen = le::int32(at + 62);
    h.PageIndexPos = le::int32(at + 66);
    h.UnicodeText = le::int16(at + 74);
    h.FullPaper = le::flag(at + 76);
    h.PaperWidth = le::real(at + 78);
    h.PaperHeight = le::real(at + 86);
    h.UserPaper = le::flag(at + 94);
    h.Orientation = le::int32(at + 96);
    h.FirstRecordPos = le::int32(at + 100);
    return h;
}

std::int16_t readVersion(std::string_view characters) {
    return text::toInt16HalfEven(text::leadingNumber(characters));
}

std::vector<std::string> splitNameTable(std::string_view table) {
    std::vector<std::string> names{std::string()};
    for (auto end = table.find(';'); end != std::string_view::npos; end = table.find(';')) {
        names.emplace_back(table.substr(0, end));
        table.remove_prefix(end + 1);
    }
    return names;
}

} // namespace qof::reportfile
