#include "engine/reportwriter/ReportFileStream.h"

#include "engine/reportwriter/ReportEncoding.h"
#include "platform/files/ReplaceFile.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <stdexcept>
#include <unistd.h>

namespace qof::engine {
namespace {

// A read-write file without a name in $TMPDIR (else /tmp): gone with the process, whatever ends
// it. Where the file system has no such files, a named one removed at once.
std::FILE* scratchFile() {
    const char* folder = std::getenv("TMPDIR");
    const std::string dir = folder != nullptr && *folder != '\0' ? folder : "/tmp";
    int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::string name = dir + "/qof-report.XXXXXX";
        fd = ::mkstemp(name.data());
        if (fd >= 0) {
            ::unlink(name.c_str());
        }
    }
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "w+b") : nullptr;
    if (file == nullptr) {
        if (fd >= 0) {
            ::close(fd);
        }
        throw std::runtime_error("cannot make a scratch file in " + dir + ": " +
                                 std::strerror(errno));
    }
    return file;
}

bool hasOverride(const PageItem& item) {
    struct Check {
        bool operator()(const TextRecordSpec& t) const {
            return t.textPos || t.textLength || t.next;
        }
        bool operator()(const ImageRecordSpec& i) const {
            return i.dataPos || i.dataLength || i.next;
        }
        bool operator()(const LineRecordSpec& l) const { return l.next.has_value(); }
        bool operator()(const ShapeRecordSpec& s) const { return s.next.has_value(); }
        bool operator()(const StrayBytes&) const { return true; }
    };
    return std::visit(Check{}, item);
}

void writeOrThrow(std::FILE* file, const std::string& bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        throw std::runtime_error(std::string("cannot write a scratch file: ") +
                                 std::strerror(errno));
    }
}

std::int32_t readInt32(const char* at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(at[i]);
    }
    return static_cast<std::int32_t>(value);
}

void moveInt32(char* at, std::int32_t by) {
    const auto moved = static_cast<std::uint32_t>(readInt32(at)) + static_cast<std::uint32_t>(by);
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<char>((moved >> (8 * i)) & 0xFF);
    }
}

// Size and position fields of each record kind, from the encoder itself.
struct KindLayout {
    std::size_t size = 0;
    encoding::PositionFields fields;
};

const KindLayout* layoutOf(char kind) {
    static const std::array<KindLayout, 4> layouts = [] {
        std::array<KindLayout, 4> list;
        const PageItem samples[] = {TextRecordSpec{}, ImageRecordSpec{}, LineRecordSpec{},
                                    ShapeRecordSpec{}};
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string bytes;
            list[i].fields = encoding::appendRecord(bytes, samples[i], 0, 0, 0);
            list[i].size = bytes.size();
        }
        return list;
    }();
    switch (kind) {
    case 'T':
        return &layouts[0];
    case 'I':
        return &layouts[1];
    case 'L':
        return &layouts[2];
    case 'S':
        return &layouts[3];
    default:
        return nullptr; // the blank of an empty page
    }
}

// Copies `file` from its start through `write`, each record's positions moved by `dataBy` and
// `nextBy` when `records`.
bool copyFile(std::FILE* file, bool records, std::int32_t dataBy, std::int32_t nextBy,
              const files::ContentsWriter& write) {
    if (std::fflush(file) != 0 || std::fseek(file, 0, SEEK_SET) != 0) {
        return false;
    }
    std::string chunk(std::size_t{1} << 20, '\0');
    std::size_t kept = 0; // bytes of a record cut at the end of the last read
    for (;;) {
        const std::size_t got = std::fread(chunk.data() + kept, 1, chunk.size() - kept, file);
        const std::size_t filled = kept + got;
        std::size_t done = filled;
        if (records) {
            done = 0;
            while (done < filled) {
                const KindLayout* kind = layoutOf(chunk[done]);
                const std::size_t size = kind == nullptr ? 1 : kind->size;
                if (done + size > filled) {
                    break;
                }
                if (kind != nullptr) {
                    if (kind->fields.dataAt >= 0) {
                        moveInt32(chunk.data() + done + kind->fields.dataAt, dataBy);
                    }
                    moveInt32(chunk.data() + done + kind->fields.nextAt, nextBy);
                }
                done += size;
            }
        }
        if (done > 0 && !write(std::string_view(chunk.data(), done))) {
            return false;
        }
        kept = filled - done;
        std::memmove(chunk.data(), chunk.data() + done, kept);
        if (got == 0) {
            return kept == 0 && std::ferror(file) == 0;
        }
    }
}

} // namespace

ReportFileStream::ReportFileStream() : m_data(scratchFile()), m_records(scratchFile()) {}

ReportFileStream::~ReportFileStream() = default;

void ReportFileStream::addPage(const PageSpec& page) {
    constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max() / 2;
    m_pageStarts.push_back(static_cast<std::int32_t>(m_recordsSize));
    // The page's texts and pictures, then its records with positions counted from 0 in each
    // scratch file (1-based, as in the file); save() moves them to their places.
    m_buffer.clear();
    std::vector<std::int32_t> dataAt;
    std::vector<std::int32_t> dataLength;
    for (const PageItem& item : page.items) {
        if (hasOverride(item)) {
            throw std::invalid_argument("a streamed report takes records without overrides");
        }
        const std::size_t before = m_buffer.size();
        if (const auto* text = std::get_if<TextRecordSpec>(&item)) {
            m_buffer += encoding::encodedText(header, *text);
        } else if (const auto* image = std::get_if<ImageRecordSpec>(&item)) {
            m_buffer += image->data;
        }
        dataAt.push_back(static_cast<std::int32_t>(m_dataSize + before + 1));
        dataLength.push_back(static_cast<std::int32_t>(m_buffer.size() - before));
    }
    writeOrThrow(m_data.get(), m_buffer);
    m_dataSize += static_cast<std::int64_t>(m_buffer.size());

    m_buffer.clear();
    if (page.items.empty()) {
        m_buffer.push_back(' ');
    }
    std::int64_t offset = m_recordsSize;
    for (std::size_t i = 0; i < page.items.size(); ++i) {
        offset += static_cast<std::int64_t>(encoding::recordSize(page.items[i]));
        encoding::appendRecord(m_buffer, page.items[i], dataAt[i], dataLength[i],
                               static_cast<std::int32_t>(offset + 1));
    }
    writeOrThrow(m_records.get(), m_buffer);
    m_recordsSize += static_cast<std::int64_t>(m_buffer.size());
    if (m_dataSize > kLimit || m_recordsSize > kLimit) {
        throw std::runtime_error("the report passes the 2 GB a report file can address");
    }
}

bool ReportFileStream::save(const std::string& path, std::string* error) const {
    const auto pages = static_cast<std::int32_t>(m_pageStarts.size());
    const std::int32_t deviceNamePos = encoding::kHeaderSize + 1;
    const auto nameTablePos = static_cast<std::int32_t>(deviceNamePos + deviceName.size());
    const auto pageIndexPos = static_cast<std::int32_t>(nameTablePos + nameTable.size());
    const std::int32_t dataBy = pageIndexPos - 1 + 4 * pages;
    const auto nextBy = static_cast<std::int32_t>(dataBy + m_dataSize);
    std::string head;
    encoding::appendHeader(head, header,
                           {deviceNamePos, static_cast<std::int32_t>(deviceName.size()),
                            nameTablePos, static_cast<std::int32_t>(nameTable.size()), pageIndexPos,
                            pages == 0 ? 0 : m_pageStarts.front() + nextBy + 1, pages});
    head += deviceName;
    head += nameTable;
    for (const std::int32_t start : m_pageStarts) {
        encoding::appendInt32(head, start + nextBy + 1);
    }
    return files::replaceFileWith(
        path,
        [&](const files::ContentsWriter& write) {
            return write(head) && copyFile(m_data.get(), false, 0, 0, write) &&
                   copyFile(m_records.get(), true, dataBy, nextBy, write);
        },
        error);
}

} // namespace qof::engine
