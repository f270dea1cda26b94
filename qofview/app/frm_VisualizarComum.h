// Helpers that the viewer window's source files share; not part of its interface.
#pragma once

#include "platform/text/NumberText.h"

namespace qof::app::visualizar {

// A length in pixels, rounded half to even.
inline int rounded(double value) {
    return static_cast<int>(qof::text::roundHalfEven(value));
}

} // namespace qof::app::visualizar
