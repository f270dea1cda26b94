#include "qofview/app/NumberEntry.h"

#include "platform/text/NumberText.h"

#include <limits>

namespace qof::app {
namespace {

template <typename Int> Int leadingInteger(const QString& text) {
    const double rounded =
        qof::text::roundHalfEven(qof::text::leadingNumber(text.toStdU16String()));
    if (!(rounded >= std::numeric_limits<Int>::min() &&
          rounded <= std::numeric_limits<Int>::max())) {
        return 0;
    }
    return static_cast<Int>(rounded);
}

} // namespace

std::int16_t leadingInt16(const QString& text) {
    return leadingInteger<std::int16_t>(text);
}

std::int32_t leadingInt32(const QString& text) {
    return leadingInteger<std::int32_t>(text);
}

} // namespace qof::app
