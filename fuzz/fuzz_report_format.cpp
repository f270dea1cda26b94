// Field formats on values: the first byte picks the value's type (null, integer, double, text),
// the rest up to the first line feed is the value, what follows the format. A format without 0
// or # leaves a text as it is.
#include "engine/report/ValueFormat.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = input.find('\n');
    const std::string valueText(input.substr(0, split));
    const std::string_view formato =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    qof::database::Value value;
    switch (data[0] % 4) {
    case 1:
        value = qof::database::Value(
            static_cast<std::int64_t>(std::strtoll(valueText.c_str(), nullptr, 10)));
        break;
    case 2:
        value = qof::database::Value(std::strtod(valueText.c_str(), nullptr));
        break;
    case 3:
        value = qof::database::Value(valueText);
        break;
    default:
        break;
    }
    const std::string out = qof::report::formatValue(value, formato);
    if (value.isNull() && !out.empty()) {
        std::abort();
    }
    if (data[0] % 4 == 3 && formato.find_first_of("0#<>") == std::string_view::npos &&
        out != valueText) {
        std::abort();
    }
    return 0;
}
