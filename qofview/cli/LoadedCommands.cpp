// The program's commands load their code from the shared modules beside it, each module with
// the libraries its commands use: `qof --version` and `qof info` start without the drawing,
// printing and export libraries, `qof render` without the printing and export ones.
#include "qofview/cli/Command.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace qof::cli {

RunCommand commandCode(const Command& command, std::string& problem) {
    std::error_code failure;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    if (failure) {
        problem = "cannot find the program's folder: " + failure.message();
        return nullptr;
    }
    const std::string module =
        (program.parent_path() / ("qof-" + std::string(command.module) + ".so")).string();
    // Lazy binding: a command resolves only the functions it calls.
    void* handle = ::dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) {
        problem = ::dlerror();
        return nullptr;
    }
    void* code = ::dlsym(handle, command.entry);
    if (code == nullptr) {
        problem = module + ": no " + command.entry;
        return nullptr;
    }
    return reinterpret_cast<RunCommand>(code);
}

} // namespace qof::cli
