// qcomreg [-u] LIBRARY.so: registers (or with -u unregisters) an in-process automation server in
// the per-user component registry by calling its DllRegisterServer (DllUnregisterServer).
// Exit status: 0 success, 1 the server's call failed, 2 usage error or the library did not load.

#include "platform/automation/HResult.h"
#include "platform/automation/Registry.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <string>

using qof::automation::HRESULT;

int main(int argc, char** argv) {
    bool unregister = false;
    const char* library = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-u") == 0) {
            unregister = true;
        } else if (library == nullptr && argv[i][0] != '-') {
            library = argv[i];
        } else {
            library = nullptr;
            break;
        }
    }
    if (library == nullptr) {
        std::fprintf(stderr, "usage: qcomreg [-u] LIBRARY.so\n");
        return 2;
    }
    // A bare name would make dlopen search the library path instead of the file given.
    std::string path = library;
    if (path.find('/') == std::string::npos) {
        path = "./" + path;
    }
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::fprintf(stderr, "qcomreg: cannot load %s: %s\n", library, dlerror());
        return 2;
    }
    const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    auto function = reinterpret_cast<HRESULT (*)()>(dlsym(handle, entry));
    if (function == nullptr) {
        std::fprintf(stderr, "qcomreg: %s has no %s\n", library, entry);
        dlclose(handle);
        return 2;
    }
    const HRESULT hr = function();
    std::printf("%s %s: %s %s\n", entry, library, qof::automation::formatResult(hr).c_str(),
                qof::automation::resultText(hr).c_str());
    dlclose(handle);
    // The server's own result is a bare E_FAIL; a registry that cannot be read is the common
    // cause, and only its path lets the user mend it.
    std::string problem;
    if (qof::automation::failed(hr) && !qof::automation::Registry::read(&problem)) {
        std::fprintf(stderr, "qcomreg: %s\n", problem.c_str());
    }
    return qof::automation::succeeded(hr) ? 0 : 1;
}
