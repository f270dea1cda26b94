// Locales compiled with localedef into a scratch folder, so tests get them whatever the system
// has installed. Each name ("pt_BR") is built as "<name>.UTF-8"; point LOCPATH at folder() in the
// process (setenv) or in a child's environment to use them.
#pragma once

#include "testsupport/RunProgram.h"

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>

namespace qof::testsupport {

class CompiledLocales {
public:
    explicit CompiledLocales(std::initializer_list<const char*> names)
        : m_folder(std::filesystem::temp_directory_path() /
                   ("qof_locales_" + std::to_string(::getpid()) + "_" +
                    std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
        std::filesystem::create_directories(m_folder);
        for (const char* name : names) {
            const ProgramResult built =
                runProgram({"/usr/bin/localedef", "-i", name, "-f", "UTF-8",
                            (m_folder / (std::string(name) + ".UTF-8")).string()});
            if (built.status != 0) {
                m_failure += std::string("localedef ") + name + ": " + built.err + built.out;
            }
        }
    }
    ~CompiledLocales() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    CompiledLocales(const CompiledLocales&) = delete;
    CompiledLocales& operator=(const CompiledLocales&) = delete;

    bool built() const { return m_failure.empty(); }
    // What localedef said for the locales it could not build.
    const std::string& failure() const { return m_failure; }
    const std::filesystem::path& folder() const { return m_folder; }
    std::string locpath() const { return "LOCPATH=" + m_folder.string(); }

private:
    std::filesystem::path m_folder;
    std::string m_failure;
};

// The process's C library locale (all categories) set to NAME.UTF-8 of `locales` while the
// object lives; the locale and LOCPATH before it come back when it ends. active() tells whether
// the locale could be set.
class ProcessLocale {
public:
    ProcessLocale(const CompiledLocales& locales, const std::string& name) {
        if (const char* previous = std::getenv("LOCPATH")) {
            m_previousLocpath = previous;
        }
        m_previous = std::setlocale(LC_ALL, nullptr);
        ::setenv("LOCPATH", locales.folder().c_str(), 1);
        m_active = std::setlocale(LC_ALL, (name + ".UTF-8").c_str()) != nullptr;
    }
    ~ProcessLocale() {
        std::setlocale(LC_ALL, m_previous.c_str());
        if (m_previousLocpath) {
            ::setenv("LOCPATH", m_previousLocpath->c_str(), 1);
        } else {
            ::unsetenv("LOCPATH");
        }
    }
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;

    bool active() const { return m_active; }

private:
    std::string m_previous;
    std::optional<std::string> m_previousLocpath;
    bool m_active = false;
};

} // namespace qof::testsupport
