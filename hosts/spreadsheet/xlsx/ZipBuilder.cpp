#include "hosts/spreadsheet/xlsx/ZipBuilder.h"

#include "hosts/spreadsheet/model/SheetError.h"
#include "platform/compression/RawDeflate.h"

#include <algorithm>
#include <limits>
#include <zlib.h>

namespace qof::sheethost {
namespace {

// 1980-01-01 00:00:00, the earliest time a zip entry can hold.
constexpr std::uint16_t kDosTime = 0;
constexpr std::uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;
constexpr std::uint16_t kNeededVersion = 20;   // deflate
constexpr std::uint16_t kMadeBy = 0x0300 | 63; // Unix, zip 6.3
constexpr std::uint16_t kFastDeflate = 0x0004; // general purpose flags of level 1
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint32_t kUnixFile = 0100666u << 16; // -rw-rw-rw-, a regular file
constexpr std::uint16_t kLocalHeaderSize = 30;

void put16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

void put64(std::string& out, std::uint64_t value) {
    put32(out, static_cast<std::uint32_t>(value & 0xFFFFFFFF));
    put32(out, static_cast<std::uint32_t>(value >> 32));
}

void patch32(std::string& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();

[[noreturn]] void tooLarge() {
    throw SheetError("the workbook package could not be built (it would be larger than 4 GiB)");
}

} // namespace

struct ZipBuilder::Entry {
    std::string name;
    std::size_t headerOffset = 0;
    uLong crc = crc32(0, nullptr, 0);
    std::uint64_t size = 0;
};

// Level 1 with the largest memory, reset for every entry.
ZipBuilder::ZipBuilder() : m_deflater(std::make_unique<compression::RawDeflate>(1, MAX_MEM_LEVEL)) {
    if (!m_deflater->isReady()) {
        throw SheetError("the workbook package could not be built (no memory to compress)");
    }
}

ZipBuilder::~ZipBuilder() = default;

void ZipBuilder::add(std::string_view name, std::string_view contents) {
    begin(name);
    write(contents);
    end();
}

void ZipBuilder::begin(std::string_view name) {
    end();
    if (m_archive.size() > kMax32) {
        tooLarge();
    }
    m_open = std::make_unique<Entry>();
    m_open->name = name;
    m_open->headerOffset = m_archive.size();
    // The local header; its CRC and sizes are filled in when the entry ends.
    put32(m_archive, 0x04034b50);
    put16(m_archive, kNeededVersion);
    put16(m_archive, kFastDeflate);
    put16(m_archive, kDeflated);
    put16(m_archive, kDosTime);
    put16(m_archive, kDosDate);
    put32(m_archive, 0); // CRC
    put32(m_archive, 0); // compressed size
    put32(m_archive, 0); // size
    put16(m_archive, static_cast<std::uint16_t>(name.size()));
    put16(m_archive, 0); // no extra field
    m_archive += name;
    m_deflater->reset();
}

void ZipBuilder::deflate(std::string_view bytes, bool finish) {
    if (!m_deflater->append(m_archive, bytes, finish)) {
        throw SheetError("the workbook package could not be built (compression failed)");
    }
}

void ZipBuilder::write(std::string_view bytes) {
    m_open->size += bytes.size();
    // crc32 takes at most 4 GiB per call.
    for (std::string_view rest = bytes; !rest.empty();) {
        const std::size_t piece = std::min<std::size_t>(rest.size(), 1u << 30);
        m_open->crc = crc32(m_open->crc, reinterpret_cast<const Bytef*>(rest.data()),
                            static_cast<uInt>(piece));
        rest.remove_prefix(piece);
    }
    deflate(bytes, false);
}

void ZipBuilder::end() {
    if (!m_open) {
        return;
    }
    deflate({}, true);
    const Entry& e = *m_open;
    const std::size_t dataStart = e.headerOffset + kLocalHeaderSize + e.name.size();
    const std::uint64_t compressed = m_archive.size() - dataStart;
    if (e.size > kMax32 || compressed > kMax32) {
        tooLarge();
    }
    const auto crc = static_cast<std::uint32_t>(e.crc);
    patch32(m_archive, e.headerOffset + 14, crc);
    patch32(m_archive, e.headerOffset + 18, static_cast<std::uint32_t>(compressed));
    patch32(m_archive, e.headerOffset + 22, static_cast<std::uint32_t>(e.size));

    put32(m_directory, 0x02014b50);
    put16(m_directory, kMadeBy);
    put16(m_directory, kNeededVersion);
    put16(m_directory, kFastDeflate);
    put16(m_directory, kDeflated);
    put16(m_directory, kDosTime);
    put16(m_directory, kDosDate);
    put32(m_directory, crc);
    put32(m_directory, static_cast<std::uint32_t>(compressed));
    put32(m_directory, static_cast<std::uint32_t>(e.size));
    put16(m_directory, static_cast<std::uint16_t>(e.name.size()));
    put16(m_directory, 0); // extra field
    put16(m_directory, 0); // comment
    put16(m_directory, 0); // disk
    put16(m_directory, 0); // internal attributes: binary
    put32(m_directory, kUnixFile);
    put32(m_directory, static_cast<std::uint32_t>(e.headerOffset));
    m_directory += e.name;
    ++m_entries;
    m_open.reset();
}

std::string ZipBuilder::finish() {
    end();
    const std::uint64_t offset = m_archive.size();
    const std::uint64_t size = m_directory.size();
    if (offset > kMax32 || size > kMax32) {
        tooLarge();
    }
    m_archive += m_directory;
    m_directory = std::string();
    // More entries than the end record counts: their number is in a zip64 end record, found
    // through its locator, and the end record says 0xFFFF.
    if (m_entries > 0xFFFF) {
        const std::uint64_t zip64End = m_archive.size();
        put32(m_archive, 0x06064b50);
        put64(m_archive, 44); // the record's size after this field
        put16(m_archive, 45); // made by zip 4.5
        put16(m_archive, 45); // needs zip 4.5
        put32(m_archive, 0);  // this disk
        put32(m_archive, 0);  // the directory's disk
        put64(m_archive, m_entries);
        put64(m_archive, m_entries);
        put64(m_archive, size);
        put64(m_archive, offset);
        put32(m_archive, 0x07064b50);
        put32(m_archive, 0); // the zip64 end record's disk
        put64(m_archive, zip64End);
        put32(m_archive, 1); // disks
    }
    const auto counted = static_cast<std::uint16_t>(std::min<std::uint64_t>(m_entries, 0xFFFF));
    put32(m_archive, 0x06054b50);
    put16(m_archive, 0); // this disk
    put16(m_archive, 0); // the directory's disk
    put16(m_archive, counted);
    put16(m_archive, counted);
    put32(m_archive, static_cast<std::uint32_t>(size));
    put32(m_archive, static_cast<std::uint32_t>(offset));
    put16(m_archive, 0); // comment
    return std::move(m_archive);
}

} // namespace qof::sheethost
