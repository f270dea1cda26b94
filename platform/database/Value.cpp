#include "platform/database/Value.h"

#include "platform/text/NumberText.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace qof::database {

namespace {

std::int64_t toInt64HalfEven(double value) {
    const double rounded = text::roundHalfEven(value);
    if (std::isnan(rounded)) {
        return 0;
    }
    // 2^63 is exact as a double; anything at or beyond it is out of range.
    constexpr double limit = 9223372036854775808.0;
    if (rounded >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (rounded < -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(rounded);
}

} // namespace

std::int64_t Value::toInt() const {
    switch (type()) {
    case Type::Null:
        return 0;
    case Type::Integer:
        return std::get<std::int64_t>(m_data);
    case Type::Double:
        return toInt64HalfEven(std::get<double>(m_data));
    case Type::Text:
        return toInt64HalfEven(text::leadingNumber(std::get<std::string>(m_data)));
    }
    return 0;
}

double Value::toDouble() const {
    switch (type()) {
    case Type::Null:
        return 0.0;
    case Type::Integer:
        return static_cast<double>(std::get<std::int64_t>(m_data));
    case Type::Double:
        return std::get<double>(m_data);
    case Type::Text:
        return text::leadingNumber(std::get<std::string>(m_data));
    }
    return 0.0;
}

std::string Value::toString() const {
    switch (type()) {
    case Type::Null:
        return {};
    case Type::Integer:
        return std::to_string(std::get<std::int64_t>(m_data));
    case Type::Double: {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.15g", std::get<double>(m_data));
        return buffer;
    }
    case Type::Text:
        return std::get<std::string>(m_data);
    }
    return {};
}

} // namespace qof::database
