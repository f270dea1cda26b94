// Creating an automation object the way a program that ships its own servers does: through the
// component registry, and, when the registry has no such class, from the server library
// installed beside the program.
#pragma once

#include "platform/automation/LateBound.h"

#include <string>
#include <string_view>

namespace qof::automation {

// True when the registry names a class for `progId`.
bool isRegistered(std::u16string_view progId);

// `progId` through the registry; when it is not registered (or its class has no server entry,
// or the registry cannot be read), the class `clsid` of the library at `fallbackLibrary`; the
// registry's failure when that library does not exist either. Throws AutomationError: a creation
// failure of a registered class as it came, REGDB_E_CLASSNOTREG when neither the registry nor
// an existing fallback library has the class, and the library's own failure otherwise.
LateBound createRegisteredOrFromLibrary(std::u16string_view progId, REFCLSID clsid,
                                        const std::string& fallbackLibrary);

} // namespace qof::automation
