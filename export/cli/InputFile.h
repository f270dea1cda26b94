// Reading qorvexport's page description: a regular file, a pipe, or standard input for "-".
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qof::exportcli {

// The largest page description read, in bytes (256 MiB); a longer input is refused.
inline constexpr std::size_t kMaxInputBytes = std::size_t{256} << 20;

class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole of `path` ("-" for standard input). Refuses directories and devices, and stops
// reading past `limit` bytes; the message of the InputError names the reason.
std::string readInput(const std::string& path, std::size_t limit = kMaxInputBytes);

// A page description's text as openInput gives it: a regular file mapped read-only (the page
// cache's pages need no clearing, unlike a fresh buffer's, and can be handed back once read);
// otherwise the text readInput returns. A file truncated while it is mapped ends the process
// (SIGBUS).
class InputText {
public:
    explicit InputText(std::string text);
    InputText(InputText&& other) noexcept;
    InputText& operator=(InputText&&) = delete;
    ~InputText();

    std::string_view text() const { return m_text; }
    bool isMapped() const { return m_mapped != nullptr; }
    // `read`, a part of text() that is not needed any more: the pages of a mapped file from the
    // one it starts in to the one before the page it ends in are dropped from memory (and read
    // again from the file, should they be touched).
    void handBack(std::string_view read) const;

private:
    friend InputText openInput(const std::string& path, std::size_t limit);
    InputText(void* mapped, std::size_t mappedSize, std::size_t size);

    std::string m_copy;
    void* m_mapped = nullptr;
    std::size_t m_mappedSize = 0;
    std::string_view m_text;
};

// The whole of `path` as readInput reads it, with the same checks, limit and messages; a regular
// file read from its start is mapped instead of read.
InputText openInput(const std::string& path, std::size_t limit = kMaxInputBytes);

} // namespace qof::exportcli
