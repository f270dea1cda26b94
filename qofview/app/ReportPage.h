// Drawing one page of an open report onto a drawing surface, with the measures its last
// StartDoc chose (screen or printer).
#pragma once

#include <cstdint>

namespace qof::gdi {
class DrawingSurface;
} // namespace qof::gdi

namespace qof::reportfile {
class qvxFile;
} // namespace qof::reportfile

namespace qofview::app {

// Throws what the report file raises (a page outside the report) and what the surface refuses.
void DesenharPagina(qof::reportfile::qvxFile& file, qof::gdi::DrawingSurface& surface,
                    std::int32_t page);

} // namespace qofview::app
