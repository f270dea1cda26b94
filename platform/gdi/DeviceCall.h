// One call made on a device context or a drawing surface, as a recording device context keeps
// it: the member's name, its numeric arguments in order and its text argument, if any.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace qof::gdi {

struct DeviceCall {
    std::string name;
    std::vector<double> args;
    std::u16string text;
    bool operator==(const DeviceCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DeviceCall& call);

} // namespace qof::gdi
