// What printing needs of the open report file: its page range, the switch between screen and
// printer measures, and the drawing of one page. The viewer adapts its qvxFile to this; tests
// give a scripted report.
#pragma once

#include <cstdint>

namespace qof::gdi {
class DrawingSurface;
} // namespace qof::gdi

namespace qof::viewerprinting {

class PrintableReport {
public:
    virtual ~PrintableReport() = default;

    virtual std::int32_t StartPage() const = 0;
    virtual std::int32_t EndPage() const = 0;
    virtual void StartDoc(bool isPrinter) = 0;
    // Draws report page `page` onto `device`; throws when the report file raises an error.
    virtual void PrintPage(qof::gdi::DrawingSurface& device, std::int32_t page) = 0;
};

} // namespace qof::viewerprinting
