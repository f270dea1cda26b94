// Linked into test programs of the sanitizer build: options and suppressions that hold however
// the test is started (ctest, by hand, under a debugger).
extern "C" {

const char* __asan_default_options() { return "detect_leaks=1:abort_on_error=1"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// The list of suppressions used would land on a program's standard error, which tests read.
const char* __lsan_default_options() { return "print_suppressions=0"; }

// Process-lifetime allocations inside system libraries (fontconfig caches, Qt's plugin
// loading), which no program can free; glibc 2.36's newlocale keeps its split copy of LOCPATH
// (set by the tests that compile locales of their own).
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:__argz_add_sep\n"
           "leak:libQt6Core.so\n"
           "leak:libQt6Gui.so\n"
           "leak:libdbus-1.so\n";
}

} // extern "C"
