// A zip archive built in memory with libzip: entries in the order added, deflated at level 1
// (files about a tenth larger than at the default level 6, written twice as fast), each with
// the same fixed time stamp so that equal contents give equal bytes.
#pragma once

#include <deque>
#include <memory>
#include <string>

namespace qof::sheethost {

class ZipBuilder {
public:
    ZipBuilder();
    ~ZipBuilder();
    ZipBuilder(const ZipBuilder&) = delete;
    ZipBuilder& operator=(const ZipBuilder&) = delete;

    // Throws SheetError when libzip refuses the entry.
    void add(const std::string& name, std::string contents);
    // The archive's bytes; the builder is done afterwards.
    std::string finish();

private:
    struct Archive;
    std::unique_ptr<Archive> m_archive;
    std::deque<std::string> m_contents; // libzip reads them when the archive is closed
};

} // namespace qof::sheethost
