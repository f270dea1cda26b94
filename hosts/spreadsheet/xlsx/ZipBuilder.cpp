#include "hosts/spreadsheet/xlsx/ZipBuilder.h"

#include "hosts/spreadsheet/model/SheetError.h"

#include <zip.h>

namespace qof::sheethost {
namespace {

// 1980-01-01 00:00:00, the earliest time a zip entry can hold.
constexpr zip_uint16_t kDosTime = 0;
constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;

[[noreturn]] void fail(const std::string& what, zip_error_t* error) {
    const std::string reason = error ? zip_error_strerror(error) : "unknown failure";
    throw SheetError("the workbook package could not be built (" + what + ": " + reason + ")");
}

} // namespace

struct ZipBuilder::Archive {
    zip_source_t* source = nullptr;
    zip_t* zip = nullptr;
    ~Archive() {
        if (zip) {
            zip_discard(zip);
        }
        if (source) {
            zip_source_free(source);
        }
    }
};

ZipBuilder::ZipBuilder() : m_archive(std::make_unique<Archive>()) {
    zip_error_t error;
    zip_error_init(&error);
    m_archive->source = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!m_archive->source) {
        fail("memory buffer", &error);
    }
    zip_source_keep(m_archive->source); // kept past zip_close to read the result
    m_archive->zip = zip_open_from_source(m_archive->source, ZIP_TRUNCATE, &error);
    if (!m_archive->zip) {
        zip_source_free(m_archive->source); // drops the reference zip_open did not take
        fail("opening", &error);
    }
    zip_error_fini(&error);
}

ZipBuilder::~ZipBuilder() = default;

void ZipBuilder::add(const std::string& name, std::string contents) {
    const std::string& kept = m_contents.emplace_back(std::move(contents));
    zip_source_t* data = zip_source_buffer(m_archive->zip, kept.data(), kept.size(), 0);
    if (!data) {
        fail(name, zip_get_error(m_archive->zip));
    }
    const zip_int64_t index = zip_file_add(m_archive->zip, name.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(data);
        fail(name, zip_get_error(m_archive->zip));
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(m_archive->zip, entry, ZIP_CM_DEFLATE, 1) != 0 ||
        zip_file_set_dostime(m_archive->zip, entry, kDosTime, kDosDate, 0) != 0) {
        fail(name, zip_get_error(m_archive->zip));
    }
}

std::string ZipBuilder::finish() {
    if (zip_close(m_archive->zip) != 0) {
        fail("writing", zip_get_error(m_archive->zip));
    }
    m_archive->zip = nullptr;
    zip_source_t* source = m_archive->source;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0) {
        fail("reading back", zip_source_error(source));
    }
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
        fail("reading back", zip_source_error(source));
    }
    m_contents.clear();
    return bytes;
}

} // namespace qof::sheethost
