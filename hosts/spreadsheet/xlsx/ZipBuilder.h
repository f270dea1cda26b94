// A zip archive built in memory: entries in the order added, deflated at level 1 (files about a
// tenth larger than at the default level 6, written twice as fast), each with the same fixed
// time stamp so that equal contents give equal bytes. An entry is deflated as its bytes come,
// so a large part is never held whole: only the archive is.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qof::compression {
class RawDeflate;
}

namespace qof::sheethost {

class ZipBuilder {
public:
    ZipBuilder();
    ~ZipBuilder();
    ZipBuilder(const ZipBuilder&) = delete;
    ZipBuilder& operator=(const ZipBuilder&) = delete;

    // An entry whose bytes are all at hand. Names are ASCII.
    void add(std::string_view name, std::string_view contents);

    // Starts an entry whose bytes come in pieces (write), ended by the next add, begin or
    // finish.
    void begin(std::string_view name);
    void write(std::string_view bytes);

    // The archive's bytes; the builder is done afterwards.
    std::string finish();

private:
    void end();
    // Deflates `bytes` onto the archive; `finish` ends the entry's stream.
    void deflate(std::string_view bytes, bool finish);

    struct Entry;
    std::string m_archive;
    std::string m_directory; // the central directory's records, in entry order
    std::uint64_t m_entries = 0;
    std::unique_ptr<compression::RawDeflate> m_deflater;
    std::unique_ptr<Entry> m_open;
};

} // namespace qof::sheethost
