// The paper of a printer device: its code, its size and its orientation, with the rules every
// backend applies to them. Sizes are twips; the size is kept portrait (as the paper is listed)
// and read as the sheet lies, so that landscape swaps width and height.
#pragma once

#include "platform/printing/PrinterDevice.h"

#include <cstdint>
#include <optional>

namespace qof::printing {

// A paper size in twips, portrait.
struct PaperSize {
    double width = 0;
    double height = 0;
};

class PaperState {
public:
    // A4 portrait.
    PaperState() = default;
    PaperState(std::int16_t code, PaperSize portrait) : m_code(code), m_portrait(portrait) {}

    std::int16_t code() const { return m_code; }
    Orientation orientation() const { return m_orientation; }
    bool isLandscape() const { return m_orientation == Orientation::Landscape; }
    const PaperSize& portrait() const { return m_portrait; }
    // As the sheet lies.
    double width() const { return isLandscape() ? m_portrait.height : m_portrait.width; }
    double height() const { return isLandscape() ? m_portrait.width : m_portrait.height; }

    // Paper code `code`: 256 keeps the current size as a user-defined paper; any other code
    // takes `known`, the device's portrait size of that paper. A code the device does not know
    // (no size) is refused with PrinterError and changes nothing. Writing the current code
    // again applies the device's paper again.
    void setPaperSize(std::int16_t code, std::optional<PaperSize> known);
    // Writing a side (as the sheet lies) makes the paper a user-defined one (256) of that size,
    // in whole twips. A side that is not a finite length of at least one twip is refused.
    void setWidth(double twips);
    void setHeight(double twips);
    // 1 portrait or 2 landscape; any other value is refused.
    void setOrientation(std::int16_t value);

private:
    void setSide(double& side, double twips);

    std::int16_t m_code = 9;
    PaperSize m_portrait{11906, 16838};
    Orientation m_orientation = Orientation::Portrait;
};

} // namespace qof::printing
