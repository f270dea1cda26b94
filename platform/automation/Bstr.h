// BSTR: a pointer to the first UTF-16 unit of a string that is preceded by its length in bytes
// (32 bits) and followed by a 16-bit NUL. A null BSTR is the empty string.
#pragma once

#include "platform/automation/HResult.h"

#include <string>
#include <string_view>

namespace qof::automation {

using OLECHAR = char16_t;
using BSTR = OLECHAR*;
using VARIANT_BOOL = int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// `text` may be null (gives null). Stops at the first NUL.
BSTR SysAllocString(const OLECHAR* text);
// Copies `length` units from `text`, or leaves them uninitialised when `text` is null.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);
UINT SysStringByteLen(BSTR text);

inline std::u16string_view bstrView(BSTR text) {
    return {text, SysStringLen(text)};
}
inline BSTR makeBstr(std::u16string_view text) {
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// Owns one BSTR; frees it on destruction. `out()` frees the current string and hands the slot to
// a callee that fills an out parameter.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::u16string_view text) : m_text(makeBstr(text)) {}
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    Bstr(Bstr&& other) noexcept : m_text(other.release()) {}
    Bstr& operator=(Bstr&& other) noexcept;
    ~Bstr() { SysFreeString(m_text); }

    BSTR get() const { return m_text; }
    BSTR* out();
    BSTR release();
    std::u16string_view view() const { return bstrView(m_text); }

private:
    BSTR m_text = nullptr;
};

// A BSTR argument made anew only when its text changes: a client passing the same text call after
// call (a font name, a style) allocates it once. The string stays the holder's; a callee only
// reads an argument.
class ReusedBstr {
public:
    BSTR of(std::u16string_view text) {
        if (m_text.get() == nullptr || m_text.view() != text) {
            m_text = Bstr(text);
        }
        return m_text.get();
    }

private:
    Bstr m_text;
};

} // namespace qof::automation
