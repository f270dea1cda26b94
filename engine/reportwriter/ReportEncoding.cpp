#include "engine/reportwriter/ReportEncoding.h"

#include "platform/text/Windows1252.h"
#include "reportformat/FieldBytes.h"

namespace qof::engine::encoding {
namespace {

namespace rf = reportformat;

// A structure's bytes, filled field by field, then appended.
std::string structure(std::size_t size) {
    return std::string(size, '\0');
}

} // namespace

void appendInt32(std::string& out, std::int32_t value) {
    std::string entry = structure(4);
    rf::writeLong(entry, rf::pageindex::Entry, value);
    out += entry;
}

std::string nameTableOf(const std::vector<std::string>& utf8Names) {
    std::string table;
    for (const auto& name : utf8Names) {
        table += text::utf8ToWindows1252(name) + ";";
    }
    return table;
}

void appendHeader(std::string& out, const ReportHeader& header, const HeaderPlaces& at) {
    namespace f = rf::header;
    std::string h = structure(f::kSize);
    rf::writeBytes(h, f::Tag, header.tag);
    rf::writeBytes(h, f::Version, header.version);
    rf::writeDouble(h, f::MarginLeft, header.marginLeft);
    rf::writeDouble(h, f::MarginTop, header.marginTop);
    rf::writeDouble(h, f::MarginRight, header.marginRight);
    rf::writeDouble(h, f::MarginBottom, header.marginBottom);
    rf::writeLong(h, f::StartPage, header.startPage);
    // Computed only without an end page, and without passing 2^31 - 1 on the way.
    rf::writeLong(h, f::EndPage,
                  header.endPage ? *header.endPage : header.startPage + (at.pageCount - 1));
    rf::writeLong(h, f::PaperSize, header.paperSize);
    rf::writeLong(h, f::DeviceNamePos, header.deviceNamePos.value_or(at.deviceNamePos));
    rf::writeLong(h, f::DeviceNameLen, header.deviceNameLen.value_or(at.deviceNameLen));
    rf::writeLong(h, f::NameTablePos, header.nameTablePos.value_or(at.nameTablePos));
    rf::writeLong(h, f::NameTableLen, header.nameTableLen.value_or(at.nameTableLen));
    rf::writeLong(h, f::PageIndexPos, header.pageIndexPos.value_or(at.pageIndexPos));
    rf::writeLong(h, f::Unused, 0);
    rf::writeInteger(h, f::UnicodeText, header.unicodeText);
    rf::writeInteger(h, f::FullPaper, header.fullPaper);
    rf::writeDouble(h, f::PaperWidth, header.paperWidth);
    rf::writeDouble(h, f::PaperHeight, header.paperHeight);
    rf::writeInteger(h, f::UserPaper, header.userPaper);
    rf::writeLong(h, f::Orientation, header.orientation);
    rf::writeLong(h, f::FirstRecordPos, header.firstRecordPos.value_or(at.firstRecordPos));
    out += h;
}

std::string encodedText(const ReportHeader& header, const TextRecordSpec& text) {
    return header.unicodeText != 0 ? text::encodeUtf16Le(text.text)
                                   : text::encodeWindows1252(text.text);
}

std::size_t recordSize(const PageItem& item) {
    struct Sizes {
        std::size_t operator()(const TextRecordSpec&) const { return 1 + rf::text::kBodySize; }
        std::size_t operator()(const ImageRecordSpec&) const { return 1 + rf::image::kBodySize; }
        std::size_t operator()(const LineRecordSpec&) const { return 1 + rf::line::kBodySize; }
        std::size_t operator()(const ShapeRecordSpec&) const { return 1 + rf::shape::kBodySize; }
        std::size_t operator()(const StrayBytes& stray) const { return stray.bytes.size(); }
    };
    return std::visit(Sizes{}, item);
}

PositionFields appendRecord(std::string& out, const PageItem& item, std::int32_t data,
                            std::int32_t dataLength, std::int32_t following) {
    PositionFields fields;
    // Offsets from the record's kind byte.
    const auto at = [](const rf::Field& field) { return static_cast<int>(1 + field.offset); };
    std::visit(
        [&](const auto& record) {
            using Kind = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<Kind, TextRecordSpec>) {
                namespace f = rf::text;
                std::string body = structure(f::kBodySize);
                rf::writeLong(body, f::Left, record.left);
                rf::writeLong(body, f::Top, record.top);
                rf::writeLong(body, f::Width, record.width);
                rf::writeLong(body, f::Height, record.height);
                rf::writeLong(body, f::ForeColor, record.foreColor);
                rf::writeInteger(body, f::FontIndex, record.fontIndex);
                rf::writeInteger(body, f::FontSize, record.fontSize);
                rf::writeInteger(body, f::Bold, record.bold);
                rf::writeInteger(body, f::Italic, record.italic);
                rf::writeInteger(body, f::Strikethrough, record.strikethrough);
                rf::writeInteger(body, f::Underline, record.underline);
                rf::writeByte(body, f::Alignment, record.alignment);
                rf::writeInteger(body, f::WordWrap, record.wordWrap);
                rf::writeInteger(body, f::AutoSize, record.autoSize);
                rf::writeLong(body, f::TextLength, record.textLength.value_or(dataLength));
                rf::writeLong(body, f::TextPos, record.textPos.value_or(data));
                rf::writeLong(body, f::Next, record.next.value_or(following));
                rf::writeInteger(body, f::BorderSides, record.borderSides);
                rf::writeInteger(body, f::BorderWidth, record.borderWidth);
                rf::writeByte(body, f::BorderStyle, record.borderStyle);
                rf::writeLong(body, f::BorderColor, record.borderColor);
                rf::writeLong(body, f::BackColor, record.backColor);
                rf::writeInteger(body, f::Angle, record.angle);
                rf::writeByte(body, f::VAlign, record.vAlign);
                rf::writeInteger(body, f::Visible, record.visible);
                fields = {at(f::TextPos), at(f::Next)};
                out += f::kKind;
                out += body;
            } else if constexpr (std::is_same_v<Kind, ImageRecordSpec>) {
                namespace f = rf::image;
                std::string body = structure(f::kBodySize);
                rf::writeLong(body, f::Left, record.left);
                rf::writeLong(body, f::Top, record.top);
                rf::writeLong(body, f::Width, record.width);
                rf::writeLong(body, f::Height, record.height);
                rf::writeInteger(body, f::Unused, 0);
                rf::writeLong(body, f::DataLength, record.dataLength.value_or(dataLength));
                rf::writeLong(body, f::DataPos, record.dataPos.value_or(data));
                rf::writeLong(body, f::Next, record.next.value_or(following));
                rf::writeInteger(body, f::Visible, record.visible);
                fields = {at(f::DataPos), at(f::Next)};
                out += f::kKind;
                out += body;
            } else if constexpr (std::is_same_v<Kind, LineRecordSpec>) {
                namespace f = rf::line;
                std::string body = structure(f::kBodySize);
                rf::writeLong(body, f::X1, record.x1);
                rf::writeLong(body, f::Y1, record.y1);
                rf::writeLong(body, f::X2, record.x2);
                rf::writeLong(body, f::Y2, record.y2);
                rf::writeByte(body, f::DrawStyle, record.drawStyle);
                rf::writeInteger(body, f::DrawWidth, record.drawWidth);
                rf::writeByte(body, f::DrawMode, record.drawMode);
                rf::writeLong(body, f::ForeColor, record.foreColor);
                rf::writeLong(body, f::Next, record.next.value_or(following));
                rf::writeInteger(body, f::Visible, record.visible);
                fields.nextAt = at(f::Next);
                out += f::kKind;
                out += body;
            } else if constexpr (std::is_same_v<Kind, ShapeRecordSpec>) {
                namespace f = rf::shape;
                std::string body = structure(f::kBodySize);
                rf::writeLong(body, f::Left, record.left);
                rf::writeLong(body, f::Top, record.top);
                rf::writeLong(body, f::Width, record.width);
                rf::writeLong(body, f::Height, record.height);
                rf::writeByte(body, f::DrawStyle, record.drawStyle);
                rf::writeInteger(body, f::DrawWidth, record.drawWidth);
                rf::writeByte(body, f::DrawMode, record.drawMode);
                rf::writeLong(body, f::ForeColor, record.foreColor);
                rf::writeByte(body, f::Shape, record.shape);
                rf::writeLong(body, f::FillColor, record.fillColor);
                rf::writeByte(body, f::FillStyle, record.fillStyle);
                rf::writeLong(body, f::Next, record.next.value_or(following));
                rf::writeInteger(body, f::Visible, record.visible);
                fields.nextAt = at(f::Next);
                out += f::kKind;
                out += body;
            } else {
                out += record.bytes;
            }
        },
        item);
    return fields;
}

} // namespace qof::engine::encoding
