// The paper sides that pages are drawn on (PNG, PDF), in twips: finite and at most 1e7 (about 7 m),
// so that every pixel size made from them fits an int.
#pragma once

#include <cmath>

namespace qof::reportfile {

inline bool isSheetSize(double twips) {
    return std::isfinite(twips) && twips >= 1 && twips <= 1e7;
}

} // namespace qof::reportfile
