#include "engine/reportwriter/ReportFileWriter.h"

#include "engine/reportwriter/ReportEncoding.h"
#include "platform/files/ReplaceFile.h"
#include "platform/text/Windows1252.h"

#include <stdexcept>

namespace qof::engine {

using encoding::kHeaderSize;

namespace {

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
    nameTable = encoding::nameTableOf(utf8Names);
}

PageSpec& ReportFileWriter::addPage() {
    return pages.emplace_back();
}

std::string ReportFileWriter::encodedText(const TextRecordSpec& text) const {
    return encoding::encodedText(header, text);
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
            offset += encoding::recordSize(item);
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
    const auto pageCount = static_cast<std::int32_t>(pages.size());
    encoding::appendHeader(out, header,
                           {at.deviceNamePos, static_cast<std::int32_t>(deviceName.size()),
                            at.nameTablePos, static_cast<std::int32_t>(nameTable.size()),
                            at.pageIndexPos, pages.empty() ? 0 : at.pageStart.front(), pageCount});
    out += deviceName;
    out += nameTable;
    for (const auto entry : pageIndexOverride.empty() ? at.pageStart : pageIndexOverride) {
        encoding::appendInt32(out, entry);
    }
    // Each text's bytes, kept for its record's length.
    std::vector<std::vector<std::int32_t>> dataLength;
    for (const auto& page : pages) {
        auto& lengths = dataLength.emplace_back();
        for (const auto& item : page.items) {
            std::size_t before = out.size();
            if (const auto* text = std::get_if<TextRecordSpec>(&item)) {
                out += encodedText(*text);
            } else if (const auto* image = std::get_if<ImageRecordSpec>(&item)) {
                out += image->data;
            }
            lengths.push_back(static_cast<std::int32_t>(out.size() - before));
        }
    }

    for (std::size_t p = 0; p < pages.size(); ++p) {
        const auto& items = pages[p].items;
        if (items.empty()) {
            out.push_back(' ');
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::int32_t following = i + 1 < items.size()   ? at.itemPos[p][i + 1]
                                           : p + 1 < pages.size() ? at.pageStart[p + 1]
                                                                  : at.fileLength + 1;
            encoding::appendRecord(out, items[i], at.dataPos[p][i], dataLength[p][i], following);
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
