// The component registry file is read from the user's data folder: any bytes must parse to a
// registry or to "not a registry", and a parsed registry must survive a round trip.
#include "platform/automation/RegistryTree.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto tree = qof::automation::RegistryTree::parse(text);
    if (tree) {
        const auto again = qof::automation::RegistryTree::parse(tree->serialize());
        if (!again) {
            std::abort();
        }
        (void)tree->value("CLSID\\{00000000-0000-0000-0000-000000000000}\\InprocServer32");
    }
    return 0;
}
