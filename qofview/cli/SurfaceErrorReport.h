// The error line of a value the drawing surface refused while a page was drawn.
#pragma once

#include <ostream>

namespace qof::gdi {
class SurfaceError;
} // namespace qof::gdi

namespace qof::cli {

// Writes "qof: error NUMBER: DESCRIPTION" and returns kExitReportError.
int reportSurfaceError(const gdi::SurfaceError& error, std::ostream& err);

} // namespace qof::cli
