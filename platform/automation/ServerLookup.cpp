#include "platform/automation/ServerLookup.h"

#include "platform/text/Windows1252.h"

#include <filesystem>
#include <optional>

namespace qof::automation {

bool isRegistered(std::u16string_view progId) {
    const std::u16string name(progId);
    CLSID clsid;
    return succeeded(CLSIDFromProgID(name.c_str(), &clsid));
}

LateBound createRegisteredOrFromLibrary(std::u16string_view progId, REFCLSID clsid,
                                        const std::string& fallbackLibrary) {
    std::optional<AutomationError> registryFailure;
    try {
        return LateBound::create(progId);
    } catch (const AutomationError& e) {
        // An unreadable registry names no class either: the library beside the program needs
        // none.
        if (e.code() != CO_E_CLASSSTRING && e.code() != REGDB_E_CLASSNOTREG &&
            e.code() != REGDB_E_READREGDB) {
            throw;
        }
        if (e.code() == REGDB_E_READREGDB) {
            registryFailure = e;
        }
    }
    std::error_code ignored;
    if (!std::filesystem::exists(fallbackLibrary, ignored)) {
        if (registryFailure) {
            throw *registryFailure;
        }
        throw AutomationError(REGDB_E_CLASSNOTREG, std::u16string(progId),
                              std::u16string(progId) + u" is not registered and " +
                                  text::utf8ToUtf16(fallbackLibrary) + u" does not exist");
    }
    return LateBound::createFromLibrary(fallbackLibrary, clsid);
}

} // namespace qof::automation
