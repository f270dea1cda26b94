// One environment variable set (or removed) while the object lives, and put back as it was when
// it ends. Tests pin with it what the code under test reads from the environment, such as the
// LC_ALL from which a program takes the user's number notation.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace qof::testsupport {

class ScopedEnvironment {
public:
    // `value` empty removes the variable.
    ScopedEnvironment(std::string name, const std::optional<std::string>& value)
        : m_name(std::move(name)) {
        if (const char* previous = std::getenv(m_name.c_str())) {
            m_previous = previous;
        }
        if (value) {
            ::setenv(m_name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(m_name.c_str());
        }
    }
    ~ScopedEnvironment() {
        if (m_previous) {
            ::setenv(m_name.c_str(), m_previous->c_str(), 1);
        } else {
            ::unsetenv(m_name.c_str());
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};

} // namespace qof::testsupport
