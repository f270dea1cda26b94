// The heap's fresh room made present ahead of use. The export objects live in this process and
// take their memory from the same heap as it grows; each small page they touch first would cost
// a fault of its own. Between pieces of work, the free room the heap grew by is made present in
// one call instead.
#pragma once

#include <cstddef>

namespace qof::exportcli {

// How far the heap grows beyond a request when it must grow (glibc's top pad): at most this much
// is made present that the run may not use. A step of 1 MiB saves more faults than glibc's
// default of 128 KiB on both kinds of run; on an HTML run the room is used by the end, on a
// workbook's it added to the peak.
constexpr std::size_t kWorkbookHeapStep = std::size_t{128} << 10;
constexpr std::size_t kHtmlHeapStep = std::size_t{1} << 20;

// Sets the heap's growth step and notes where the heap ends; once, before the objects are made.
// Until it is called, prefaultHeap() does nothing.
void growHeapInSteps(std::size_t step);
// Makes the free room at the top of the heap present, as far as it lies above what was made
// present before. Cheap when the heap has not grown.
void prefaultHeap();

} // namespace qof::exportcli
