#include "qofview/reportfile/ReportHeader.h"

#include "platform/text/NumberText.h"
#include "reportformat/FieldBytes.h"

namespace qof::reportfile {

ReportHeader ReportHeader::parse(const unsigned char* at) {
    namespace f = reportformat::header;
    using namespace reportformat;
    ReportHeader h;
    h.Tag = readBytes(at, f::Tag);
    h.Version = readBytes(at, f::Version);
    h.MarginLeft = readDouble(at, f::MarginLeft);
    h.MarginTop = readDouble(at, f::MarginTop);
    h.MarginRight = readDouble(at, f::MarginRight);
    h.MarginBottom = readDouble(at, f::MarginBottom);
    h.StartPage = readLong(at, f::StartPage);
    h.EndPage = readLong(at, f::EndPage);
    h.PaperSize = readLong(at, f::PaperSize);
    h.DeviceNamePos = readLong(at, f::DeviceNamePos);
    h.DeviceNameLen = readLong(at, f::DeviceNameLen);
    h.NameTablePos = readLong(at, f::NameTablePos);
    h.NameTableLen = readLong(at, f::NameTableLen);
    h.PageIndexPos = readLong(at, f::PageIndexPos);
    h.UnicodeText = readInteger(at, f::UnicodeText);
    h.FullPaper = readFlag(at, f::FullPaper);
    h.PaperWidth = readDouble(at, f::PaperWidth);
    h.PaperHeight = readDouble(at, f::PaperHeight);
    h.UserPaper = readFlag(at, f::UserPaper);
    h.Orientation = readLong(at, f::Orientation);
    h.FirstRecordPos = readLong(at, f::FirstRecordPos);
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
