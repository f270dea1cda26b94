// Reading qorvexport's page description: a regular file, a pipe, or standard input for "-".
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qof::exportcli {

// The largest page description read, in bytes (256 MiB); a longer input is refused.
inline constexpr std::size_t kMaxInputBytes = std::size_t{256} << 20;
// The spare capacity, in bytes, that readInput leaves past the end of the text it returns, so that
// a parser reading in blocks of this size can run over the end without a copy of the text.
inline constexpr std::size_t kInputPadding = 64;

class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole of `path` ("-" for standard input). Refuses directories and devices, and stops
// reading past `limit` bytes; the message of the InputError names the reason. The text has
// kInputPadding bytes of capacity to spare.
std::string readInput(const std::string& path, std::size_t limit = kMaxInputBytes);

// A page description's text as openInput gives it: a regular file mapped read-only where the
// bytes the parser reads past its end lie inside the last page mapped (the kernel reads them as
// zeros, and the page cache's pages need no clearing, unlike a fresh buffer's); otherwise the
// text readInput returns. A file truncated while it is mapped ends the process (SIGBUS).
class InputText {
public:
    explicit InputText(std::string text);
    InputText(InputText&& other) noexcept;
    InputText& operator=(InputText&&) = delete;
    ~InputText();

    std::string_view text() const { return m_text; }
    // True when at least kInputPadding bytes past the end of text() can be read.
    bool padded() const { return m_padded; }
    bool isMapped() const { return m_mapped != nullptr; }

private:
    friend InputText openInput(const std::string& path, std::size_t limit);
    InputText(void* mapped, std::size_t mappedSize, std::size_t size);

    std::string m_copy;
    void* m_mapped = nullptr;
    std::size_t m_mappedSize = 0;
    std::string_view m_text;
    bool m_padded = false;
};

// The whole of `path` as readInput reads it, with the same checks, limit and messages; a regular
// file whose size is not too close to a multiple of the page size is mapped instead of read.
InputText openInput(const std::string& path, std::size_t limit = kMaxInputBytes);

} // namespace qof::exportcli
