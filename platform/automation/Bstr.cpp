#include "platform/automation/Bstr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace qof::automation {
namespace {

constexpr size_t kPrefix = sizeof(uint32_t);

uint32_t* header(BSTR text) {
    return reinterpret_cast<uint32_t*>(reinterpret_cast<char*>(text) - kPrefix);
}

} // namespace

BSTR SysAllocString(const OLECHAR* text) {
    if (text == nullptr) {
        return nullptr;
    }
    UINT length = 0;
    while (text[length] != 0) {
        ++length;
    }
    return SysAllocStringLen(text, length);
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
    // The byte length must fit the 32-bit prefix.
    if (length > (UINT32_MAX - kPrefix - sizeof(OLECHAR)) / sizeof(OLECHAR)) {
        return nullptr;
    }
    const size_t bytes = size_t(length) * sizeof(OLECHAR);
    auto* block = static_cast<char*>(std::malloc(kPrefix + bytes + sizeof(OLECHAR)));
    if (block == nullptr) {
        return nullptr;
    }
    const uint32_t byteLength = static_cast<uint32_t>(bytes);
    std::memcpy(block, &byteLength, kPrefix);
    auto* chars = reinterpret_cast<OLECHAR*>(block + kPrefix);
    if (text != nullptr && length > 0) {
        std::memcpy(chars, text, bytes);
    }
    chars[length] = 0;
    return chars;
}

void SysFreeString(BSTR text) {
    if (text != nullptr) {
        std::free(header(text));
    }
}

UINT SysStringByteLen(BSTR text) {
    return text == nullptr ? 0 : *header(text);
}

UINT SysStringLen(BSTR text) {
    return SysStringByteLen(text) / sizeof(OLECHAR);
}

Bstr& Bstr::operator=(Bstr&& other) noexcept {
    if (this != &other) {
        SysFreeString(m_text);
        m_text = other.release();
    }
    return *this;
}

BSTR* Bstr::out() {
    SysFreeString(m_text);
    m_text = nullptr;
    return &m_text;
}

BSTR Bstr::release() {
    BSTR text = m_text;
    m_text = nullptr;
    return text;
}

} // namespace qof::automation
