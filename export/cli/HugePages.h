// Large buffers that are filled once from start to end (the page description's text read from a
// pipe): asking for huge pages saves a page fault for every 4 KiB, which costs more than
// the parsing itself on the largest descriptions.
#pragma once

#include <cstddef>

namespace qof::exportcli {

// Advises the kernel to back the whole 2 MiB pages inside [data, data + size) with huge pages
// once they are touched. Only a hint: where the system has no transparent huge pages, or the
// buffer holds no whole huge page, nothing changes.
void adviseHugePages(void* data, std::size_t size);

} // namespace qof::exportcli
