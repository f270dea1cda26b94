#include "engine/report/LabelLayout.h"

#include "platform/printing/PaperCodes.h"

#include <algorithm>
#include <cmath>

namespace qof::report {
namespace {

// Lengths computed from millimetres land a fraction of a twip off whole numbers.
constexpr double kAllowance = 0.5;

} // namespace

std::optional<PaperSize> paperForCode(std::int32_t code) {
    if (code <= 0 || code > INT16_MAX) {
        return std::nullopt;
    }
    const auto media = printing::mediaForPaperCode(static_cast<std::int16_t>(code));
    if (!media) {
        return std::nullopt;
    }
    const auto size = printing::mediaSize(*media);
    if (!size) {
        return std::nullopt;
    }
    return PaperSize{std::min(size->widthTwips, size->heightTwips),
                     std::max(size->widthTwips, size->heightTwips)};
}

LabelLayout::LabelLayout(const Settings& settings) : m_settings(settings) {
    m_settings.columns = std::max(1, m_settings.columns);
    const double room =
        m_settings.paper.height - m_settings.marginTop - m_settings.marginBottom + kAllowance;
    // n rows take n heights and n - 1 gaps: (room + gap) / pitch of them fit.
    const double pitch = m_settings.labelHeight + m_settings.rowGap;
    if (m_settings.labelHeight > 0 && pitch > 0 && room > 0) {
        m_rows = static_cast<int>(
            std::clamp(std::floor((room + m_settings.rowGap) / pitch), 0.0, double{INT32_MAX}));
    }
}

bool LabelLayout::fits() const {
    const auto& s = m_settings;
    if (m_rows < 1 || s.labelWidth <= 0) {
        return false;
    }
    const double rowWidth = s.columns * s.labelWidth + (s.columns - 1) * s.columnGap;
    return s.marginLeft + rowWidth <= s.paper.width + kAllowance;
}

LabelPlace LabelLayout::place(std::int64_t k) const {
    const std::int64_t perSheet = std::int64_t{m_rows} * m_settings.columns;
    const std::int64_t j = k % perSheet;
    LabelPlace at;
    at.sheet = static_cast<std::int32_t>(k / perSheet);
    if (m_settings.labelMode) {
        at.column = static_cast<int>(j % m_settings.columns);
        at.row = static_cast<int>(j / m_settings.columns);
    } else {
        at.column = static_cast<int>(j / m_rows);
        at.row = static_cast<int>(j % m_rows);
    }
    at.x = at.column * (m_settings.labelWidth + m_settings.columnGap);
    at.y = at.row * (m_settings.labelHeight + m_settings.rowGap);
    return at;
}

} // namespace qof::report
