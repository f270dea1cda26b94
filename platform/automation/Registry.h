// The per-user component registry file: $QOF_AUTOMATION_REGISTRY when set (tests point it at a
// temporary file), else $XDG_DATA_HOME/quorvane/automation/registry.json, else
// ~/.local/share/quorvane/automation/registry.json.
//
// Updates run under an exclusive flock on "<file>.lock" and replace the file by renaming a
// completed temporary file, so concurrent writers serialise and readers (who take no lock) see
// either the old or the new registry, never a partial one.
#pragma once

#include "platform/automation/HResult.h"
#include "platform/automation/RegistryTree.h"

#include <filesystem>
#include <functional>

namespace qof::automation {

class Registry {
public:
    static std::filesystem::path location();

    // A missing file is an empty registry. Null when the file cannot be read or parsed; then
    // `problem` (when given) says so with the file's path, as one line.
    static std::optional<RegistryTree> read(std::string* problem = nullptr);

    // Applies `edit` to the current content and stores the result. REGDB_E_READREGDB when the
    // file exists but cannot be parsed (it is left alone rather than overwritten),
    // REGDB_E_WRITEREGDB when it cannot be written.
    static HRESULT update(const std::function<void(RegistryTree&)>& edit);
};

} // namespace qof::automation
