// The page walk of qvxFile: SeekPage, PageEnded, dispatch by kind byte, and the reads of the
// texts and pictures that records point to.
#include "platform/text/Windows1252.h"
#include "qofview/reportfile/qvxFile.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace qof::reportfile {

namespace {

constexpr std::string_view kRecordKinds = "TILS"; // exact, upper case

} // namespace

std::int64_t qvxFile::SeekPage(std::size_t k) {
    const std::int64_t start = m_pageIndex[k - 1];
    if (!m_file.read(start, &m_kind, 1)) {
        m_kind = ' ';
    }
    return start + 1;
}

bool qvxFile::PageEnded(std::size_t k, std::int32_t PageNumber) const {
    if (PageNumber >= m_header.EndPage) {
        return m_fileLength < m_readPos;
    }
    return m_readPos >= m_pageIndex[k];
}

// Reads the body of the record whose kind byte was read last and reports it; ReadPos moves to
// its Next. False, with nothing reported, when the body runs past the end of the file.
bool qvxFile::dispatchRecord(PageRecordVisitor& Device) {
    unsigned char body[TextRecord::kBodySize];
    const std::int64_t position = m_readPos - 1;
    const auto bodyRead = [&](std::size_t size) { return m_file.read(m_readPos, body, size); };
    const auto report = [&](auto record, auto member) {
        record.Position = position;
        (Device.*member)(record);
        m_readPos = record.Next;
        return true;
    };
    switch (m_kind) {
    case reportformat::text::kKind: {
        if (!bodyRead(TextRecord::kBodySize)) {
            return false;
        }
        TextRecord record = parseTextRecord(body, m_version);
        const std::string bytes = m_file.readClamped(record.TextPos, record.TextLength);
        record.Text =
            m_header.UnicodeText != 0 ? text::decodeUtf16Le(bytes) : text::decodeWindows1252(bytes);
        return report(std::move(record), &PageRecordVisitor::textRecord);
    }
    case reportformat::image::kKind:
        return bodyRead(ImageRecord::kBodySize) &&
               report(parseImageRecord(body, m_version), &PageRecordVisitor::imageRecord);
    case reportformat::line::kKind:
        return bodyRead(LineRecord::kBodySize) &&
               report(parseLineRecord(body, m_version), &PageRecordVisitor::lineRecord);
    case reportformat::shape::kKind:
        return bodyRead(ShapeRecord::kBodySize) &&
               report(parseShapeRecord(body, m_version), &PageRecordVisitor::shapeRecord);
    default:
        return true;
    }
}

void qvxFile::PrintPage(PageRecordVisitor& Device, std::int32_t PageNumber) {
    if (!Ready()) {
        return;
    }
    if (PageNumber < m_header.StartPage || PageNumber > m_header.EndPage) {
        RaiseError(qvxErrorCode::PageNotFound);
    }
    const auto k = static_cast<std::size_t>(std::int64_t{PageNumber} - m_header.StartPage + 1);
    m_readPos = SeekPage(k);
    // Kind bytes of the records reported so far: the walk's state is its position alone, so
    // coming back to one means the chain is a cycle.
    std::unordered_set<std::int64_t> visited;
    while (!PageEnded(k, PageNumber)) {
        const bool record = kRecordKinds.find(m_kind) != std::string_view::npos;
        if (record && (!visited.insert(m_readPos - 1).second || !dispatchRecord(Device))) {
            break;
        }
        // A Next before the first byte leads out of the file as surely as one past its end.
        if (m_readPos >= m_fileLength || m_readPos < 1) {
            break;
        }
        // Bytes that are no kind letter are stepped over up to the next record or the end of
        // the page; a letter just before the next page's first record already ends the page.
        const std::int64_t last =
            PageNumber >= m_header.EndPage
                ? m_fileLength - 1
                : std::min(m_fileLength - 1, m_pageIndex[k] - std::int64_t{2});
        const std::int64_t next = m_file.findAnyOf(m_readPos, last, kRecordKinds);
        if (next == 0 || !m_file.read(next, &m_kind, 1)) {
            break;
        }
        m_readPos = next + 1;
    }
}

std::optional<std::string> qvxFile::ReadPicture(const ImageRecord& record) {
    const std::int64_t length = record.DataLength;
    if (!Ready() || length < 0 || record.DataPos < 1 ||
        record.DataPos - 1 + length > m_fileLength) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (length > 0 && !m_file.read(record.DataPos, bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace qof::reportfile
