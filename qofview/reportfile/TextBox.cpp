#include "qofview/reportfile/TextBox.h"

#include <cmath>
#include <limits>

namespace qof::reportfile {

void DefinirRetangulo(gdi::Rect& box, int top, int left, int height, int width) {
    box.left = left;
    box.top = top;
    box.right = left + width;
    box.bottom = top + height;
}

void MedidasRetangulo(const gdi::Rect& box, int& top, int& left, int& height, int& width) {
    top = box.top;
    left = box.left;
    height = box.bottom - box.top;
    width = box.right - box.left;
}

std::int32_t ArredondarAcima(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double up = std::ceil(value);
    if (up >= std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (up <= std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(up);
}

} // namespace qof::reportfile
