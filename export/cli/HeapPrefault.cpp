#include "export/cli/HeapPrefault.h"

#include <cstdint>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace qof::exportcli {
namespace {

constexpr std::uintptr_t kPage = 4096;

// The end of the heap when it was last looked at; below it, nothing more is made present.
std::uintptr_t g_present = 0;

std::uintptr_t heapEnd() {
    return reinterpret_cast<std::uintptr_t>(::sbrk(0)) & ~(kPage - 1);
}

} // namespace

void growHeapInSteps(std::size_t step) {
    mallopt(M_TOP_PAD, static_cast<int>(step));
    g_present = heapEnd();
}

void prefaultHeap() {
    const std::uintptr_t end = heapEnd();
    if (g_present == 0 || end <= g_present) {
        return;
    }
    // Only the free room at the top (which ends where the heap ends): the unused ends of blocks
    // given out, such as a vector's spare capacity, may never be touched, and making them present
    // would only add to the run's memory.
    const std::uintptr_t top = (end - mallinfo2().keepcost + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t begin = top > g_present ? top : g_present;
    if (end > begin) {
        // A failure (a kernel without MADV_POPULATE_WRITE) leaves the pages to fault one by one.
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
    }
    g_present = end;
}

} // namespace qof::exportcli
