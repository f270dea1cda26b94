#include "engine/reportwriter/ReportFileWriter.h"

#include "platform/files/ReplaceFile.h"
#include "platform/text/Windows1252.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace qof::engine {

namespace {

constexpr std::int32_t kHeaderSize = 104;

std::size_t bodySize(const PageItem& item) {
    struct Sizes {
        std::size_t operator()(const TextRecordSpec&) const { return 1 + 67; }
        std::size_t operator()(const ImageRecordSpec&) const { return 1 + 32; }
        std::size_t operator()(const LineRecordSpec&) const { return 1 + 30; }
        std::size_t operator()(const ShapeRecordSpec&) const { return 1 + 36; }
        std::size_t operator()(const StrayBytes& stray) const { return stray.bytes.size(); }
    };
    return std::visit(Sizes{}, item);
}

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

private:
    void little(std::uint64_t value, int count) {
        for (int i = 0; i < count; ++i) {
            m_out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    }
    std::string& m_out;
};

std::int32_t position(std::size_t offset) {
    return static_cast<std::int32_t>(offset + 1);
}

} // namespace

struct ReportFileWriter::Layout {
    std::int32_t deviceNamePos = 0, nameTablePos = 0, pageIndexPos = 0;
    std::vector<std::vector<std::int32_t>> itemPos; // kind byte of every item, by page
    std::vector<std::vector<std::int32_t>> dataPos; // text or picture bytes of every item
    std::vector<std::int32_t> pageStart;            // first item or the blank of an empty page
    std::int32_t fileLength = 0;
};

void ReportFileWriter::setFonts(const std::vector<std::string>& utf8Names) {
    nameTable.clear();
    for (const auto& name : utf8Names) {
        nameTable += text::utf8ToWindows1252(name) + ";";
    }
}

PageSpec& ReportFileWriter::addPage() {
    return pages.emplace_back();
}

std::string ReportFileWriter::encodedText(const TextRecordSpec& text) const {
    return header.unicodeText != 0 ? text::encodeUtf16Le(text.text)
                                   : text::encodeWindows1252(text.text);
}

ReportFileWriter::Layout ReportFileWriter::layout() const {
    Layout at;
    std::size_t offset = kHeaderSize;
    at.deviceNamePos = position(offset);
    offset += deviceName.size();
    at.nameTablePos = position(offset);
    offset += nameTable.size();
    at.pageIndexPos = position(offset);
    offset += 4 * (pageIndexOverride.empty() ? pages.size() : pageIndexOverride.size());

    for (const auto& page : pages) {
        auto& data = at.dataPos.emplace_back();
        for (const auto& item : page.items) {
            data.push_back(position(offset));
            if (const auto* text = std::get_if<TextRecordSpec>(&item)) {
                offset += encodedText(*text).size();
            } else if (const auto* image = std::get_if<ImageRecordSpec>(&item)) {
                offset += image->data.size();
            }
        }
    }
    for (const auto& page : pages) {
        at.pageStart.push_back(position(offset));
        auto& items = at.itemPos.emplace_back();
        for (const auto& item : page.items) {
            items.push_back(position(offset));
            offset += bodySize(item);
        }
        if (page.items.empty()) {
            offset += 1;
        }
    }
    at.fileLength = static_cast<std::int32_t>(offset);
    return at;
}

std::int32_t ReportFileWriter::itemPosition(std::size_t page, std::size_t item) const {
    const Layout at = layout();
    return pages.at(page).items.empty() && item == 0 ? at.pageStart.at(page)
                                                     : at.itemPos.at(page).at(item);
}

std::string ReportFileWriter::bytes() const {
    const Layout at = layout();
    std::string out;
    out.reserve(static_cast<std::size_t>(at.fileLength));
    Bytes put(out);

    const auto pageCount = static_cast<std::int32_t>(pages.size());
    put.fixed(header.tag, 3);
    put.fixed(header.version, 3);
    put.real(header.marginLeft);
    put.real(header.marginTop);
    put.real(header.marginRight);
    put.real(header.marginBottom);
    put.int32(header.startPage);
    // Computed only without an end page, and without passing 2^31 - 1 on the way.
    put.int32(header.endPage ? *header.endPage : header.startPage + (pageCount - 1));
    put.int32(header.paperSize);
    put.int32(header.deviceNamePos.value_or(at.deviceNamePos));
    put.int32(header.deviceNameLen.value_or(static_cast<std::int32_t>(deviceName.size())));
    put.int32(header.nameTablePos.value_or(at.nameTablePos));
    put.int32(header.nameTableLen.value_or(static_cast<std::int32_t>(nameTable.size())));
    put.int32(header.pageIndexPos.value_or(at.pageIndexPos));
    put.int32(0);
    put.int16(header.unicodeText);
    put.int16(header.fullPaper);
    put.real(header.paperWidth);
    put.real(header.paperHeight);
    put.int16(header.userPaper);
    put.int32(header.orientation);
    put.int32(header.firstRecordPos.value_or(pages.empty() ? 0 : at.pageStart.front()));

    put.raw(deviceName);
    put.raw(nameTable);
    if (pageIndexOverride.empty()) {
        for (const auto start : at.pageStart) {
            put.int32(start);
        }
    } else {
        for (const auto entry : pageIndexOverride) {
            put.int32(entry);
        }
    }
    for (const auto& page : pages) {
        for (const auto& item : page.items) {
            if (const auto* text = std::get_if<TextRecordSpec>(&item)) {
                put.raw(encodedText(*text));
            } else if (const auto* image = std::get_if<ImageRecordSpec>(&item)) {
                put.raw(image->data);
            }
        }
    }

    for (std::size_t p = 0; p < pages.size(); ++p) {
        const auto& items = pages[p].items;
        if (items.empty()) {
            put.byte(' ');
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::int32_t following = i + 1 < items.size()   ? at.itemPos[p][i + 1]
                                           : p + 1 < pages.size() ? at.pageStart[p + 1]
                                                                  : at.fileLength + 1;
            const std::int32_t data = at.dataPos[p][i];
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
                        put.int32(record.textLength.value_or(
                            static_cast<std::int32_t>(encodedText(record).size())));
                        put.int32(record.textPos.value_or(data));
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
                        put.int32(record.dataLength.value_or(
                            static_cast<std::int32_t>(record.data.size())));
                        put.int32(record.dataPos.value_or(data));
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
                        put.int32(record.next.value_or(following));
                        put.int16(record.visible);
                    } else {
                        put.raw(record.bytes);
                    }
                },
                items[i]);
        }
    }
    return out;
}

void ReportFileWriter::save(const std::string& path) const {
    saveBytes(path, bytes());
}

void ReportFileWriter::saveBytes(const std::string& path, const std::string& bytes) {
    std::string error;
    if (!files::replaceFile(path, bytes, &error)) {
        throw std::runtime_error(error);
    }
}

} // namespace qof::engine
