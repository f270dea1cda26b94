#include "engine/reportwriter/ReportEncoding.h"

#include "platform/text/Windows1252.h"

#include <algorithm>
#include <bit>

namespace qof::engine::encoding {
namespace {

// Little-endian packed fields appended to a byte string.
class Bytes {
public:
    explicit Bytes(std::string& out) : m_out(out) {}
    void byte(std::uint8_t value) { m_out.push_back(static_cast<char>(value)); }
    void int16(std::int16_t value) { little(static_cast<std::uint16_t>(value), 2); }
    void int32(std::int32_t value) { little(static_cast<std::uint32_t>(value), 4); }
    void real(double value) { little(std::bit_cast<std::uint64_t>(value), 8); }
    void raw(const std::string& bytes) { m_out += bytes; }
    void fixed(const std::string& bytes, std::size_t size) {
        m_out += bytes.substr(0, size);
        m_out.append(size - std::min(size, bytes.size()), ' ');
    }
    // Where the next field goes, from `start`.
    int offsetFrom(std::size_t start) const { return static_cast<int>(m_out.size() - start); }

private:
    void little(std::uint64_t value, int count) {
        for (int i = 0; i < count; ++i) {
            m_out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    }
    std::string& m_out;
};

} // namespace

void appendInt32(std::string& out, std::int32_t value) {
    Bytes(out).int32(value);
}

std::string nameTableOf(const std::vector<std::string>& utf8Names) {
    std::string table;
    for (const auto& name : utf8Names) {
        table += text::utf8ToWindows1252(name) + ";";
    }
    return table;
}

void appendHeader(std::string& out, const ReportHeader& header, const HeaderPlaces& at) {
    Bytes put(out);
    put.fixed(header.tag, 3);
    put.fixed(header.version, 3);
    put.real(header.marginLeft);
    put.real(header.marginTop);
    put.real(header.marginRight);
    put.real(header.marginBottom);
    put.int32(header.startPage);
    // Computed only without an end page, and without passing 2^31 - 1 on the way.
    put.int32(header.endPage ? *header.endPage : header.startPage + (at.pageCount - 1));
    put.int32(header.paperSize);
    put.int32(header.deviceNamePos.value_or(at.deviceNamePos));
    put.int32(header.deviceNameLen.value_or(at.deviceNameLen));
    put.int32(header.nameTablePos.value_or(at.nameTablePos));
    put.int32(header.nameTableLen.value_or(at.nameTableLen));
    put.int32(header.pageIndexPos.value_or(at.pageIndexPos));
    put.int32(0);
    put.int16(header.unicodeText);
    put.int16(header.fullPaper);
    put.real(header.paperWidth);
    put.real(header.paperHeight);
    put.int16(header.userPaper);
    put.int32(header.orientation);
    put.int32(header.firstRecordPos.value_or(at.firstRecordPos));
}

std::string encodedText(const ReportHeader& header, const TextRecordSpec& text) {
    return header.unicodeText != 0 ? text::encodeUtf16Le(text.text)
                                   : text::encodeWindows1252(text.text);
}

std::size_t recordSize(const PageItem& item) {
    struct Sizes {
        std::size_t operator()(const TextRecordSpec&) const { return 1 + 67; }
        std::size_t operator()(const ImageRecordSpec&) const { return 1 + 32; }
        std::size_t operator()(const LineRecordSpec&) const { return 1 + 30; }
        std::size_t operator()(const ShapeRecordSpec&) const { return 1 + 36; }
        std::size_t operator()(const StrayBytes& stray) const { return stray.bytes.size(); }
    };
    return std::visit(Sizes{}, item);
}

PositionFields appendRecord(std::string& out, const PageItem& item, std::int32_t data,
                            std::int32_t dataLength, std::int32_t following) {
    Bytes put(out);
    const std::size_t start = out.size();
    PositionFields fields;
    std::visit(
        [&](const auto& record) {
            using Kind = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<Kind, TextRecordSpec>) {
                put.byte('T');
                put.int32(record.left);
                put.int32(record.top);
                put.int32(record.width);
                put.int32(record.height);
                put.int32(record.foreColor);
                put.int16(record.fontIndex);
                put.int16(record.fontSize);
                put.int16(record.bold);
                put.int16(record.italic);
                put.int16(record.strikethrough);
                put.int16(record.underline);
                put.byte(record.alignment);
                put.int16(record.wordWrap);
                put.int16(record.autoSize);
                put.int32(record.textLength.value_or(dataLength));
                fields.dataAt = put.offsetFrom(start);
                put.int32(record.textPos.value_or(data));
                fields.nextAt = put.offsetFrom(start);
                put.int32(record.next.value_or(following));
                put.int16(record.borderSides);
                put.int16(record.borderWidth);
                put.byte(record.borderStyle);
                put.int32(record.borderColor);
                put.int32(record.backColor);
                put.int16(record.angle);
                put.byte(record.vAlign);
                put.int16(record.visible);
            } else if constexpr (std::is_same_v<Kind, ImageRecordSpec>) {
                put.byte('I');
                put.int32(record.left);
                put.int32(record.top);
                put.int32(record.width);
                put.int32(record.height);
                put.int16(0);
                put.int32(record.dataLength.value_or(dataLength));
                fields.dataAt = put.offsetFrom(start);
                put.int32(record.dataPos.value_or(data));
                fields.nextAt = put.offsetFrom(start);
                put.int32(record.next.value_or(following));
                put.int16(record.visible);
            } else if constexpr (std::is_same_v<Kind, LineRecordSpec>) {
                put.byte('L');
                put.int32(record.x1);
                put.int32(record.y1);
                put.int32(record.x2);
                put.int32(record.y2);
                put.byte(record.drawStyle);
                put.int16(record.drawWidth);
                put.byte(record.drawMode);
                put.int32(record.foreColor);
                fields.nextAt = put.offsetFrom(start);
                put.int32(record.next.value_or(following));
                put.int16(record.visible);
            } else if constexpr (std::is_same_v<Kind, ShapeRecordSpec>) {
                put.byte('S');
                put.int32(record.left);
                put.int32(record.top);
                put.int32(record.width);
                put.int32(record.height);
                put.byte(record.drawStyle);
                put.int16(record.drawWidth);
                put.byte(record.drawMode);
                put.int32(record.foreColor);
                put.byte(record.shape);
                put.int32(record.fillColor);
                put.byte(record.fillStyle);
                fields.nextAt = put.offsetFrom(start);
                put.int32(record.next.value_or(following));
                put.int16(record.visible);
            } else {
                put.raw(record.bytes);
            }
        },
        item);
    return fields;
}

} // namespace qof::engine::encoding
