#include "platform/text/ClassicNumbers.h"

namespace qof::text {
namespace {

// Made once and kept for the process: a locale object is not cheap to build.
locale_t classicLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

} // namespace

ClassicNumbers::ClassicNumbers() {
    if (classicLocale() != locale_t{}) {
        m_previous = uselocale(classicLocale());
    }
}

ClassicNumbers::~ClassicNumbers() {
    if (m_previous != locale_t{}) {
        uselocale(m_previous);
    }
}

} // namespace qof::text
