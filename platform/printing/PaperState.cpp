#include "platform/printing/PaperState.h"

#include "platform/printing/PaperCodes.h"

#include <cmath>
#include <string>

namespace qof::printing {
namespace {

constexpr std::int16_t kUserDefined = kPaperUser;

} // namespace

void PaperState::setPaperSize(std::int16_t code, std::optional<PaperSize> known) {
    if (code == kUserDefined) {
        m_code = code;
        return;
    }
    if (!known || !(known->width > 0 && known->height > 0)) {
        throw PrinterError("paper " + std::to_string(code) + " not supported");
    }
    m_code = code;
    m_portrait = *known;
}

void PaperState::setWidth(double twips) {
    setSide(isLandscape() ? m_portrait.height : m_portrait.width, twips);
}

void PaperState::setHeight(double twips) {
    setSide(isLandscape() ? m_portrait.width : m_portrait.height, twips);
}

void PaperState::setSide(double& side, double twips) {
    const double whole = std::round(twips);
    if (!std::isfinite(whole) || whole < 1) {
        throw PrinterError("a paper side must be a length of at least one twip");
    }
    side = whole;
    m_code = kUserDefined;
}

void PaperState::setOrientation(std::int16_t value) {
    if (value != static_cast<std::int16_t>(Orientation::Portrait) &&
        value != static_cast<std::int16_t>(Orientation::Landscape)) {
        throw PrinterError("orientation must be 1 (portrait) or 2 (landscape)");
    }
    m_orientation = static_cast<Orientation>(value);
}

} // namespace qof::printing
