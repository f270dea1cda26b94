#include "platform/automation/NameCache.h"

#include <algorithm>
#include <cstring>

namespace qof::automation {
namespace {

// Equal units, compared as bytes (the library's comparison of char16_t goes unit by unit).
bool sameUnits(const char16_t* a, std::u16string_view b) {
    return std::memcmp(a, b.data(), b.size() * sizeof(char16_t)) == 0;
}

// True when `key` is `name`, or `name` NUL `argument` for an argument.
bool keyIs(std::u16string_view key, std::u16string_view name, std::u16string_view argument,
           bool isArgument) {
    if (!isArgument) {
        return key.size() == name.size() && sameUnits(key.data(), name);
    }
    return key.size() == name.size() + 1 + argument.size() && sameUnits(key.data(), name) &&
           key[name.size()] == u'\0' && sameUnits(key.data() + name.size() + 1, argument);
}

} // namespace

NameCache& NameCache::operator=(const NameCache& other) {
    if (this != &other) {
        m_more = other.m_more;
        copyInline(other);
    }
    return *this;
}

NameCache& NameCache::operator=(NameCache&& other) noexcept {
    if (this != &other) {
        m_more = std::move(other.m_more);
        copyInline(other);
        other.m_more.clear();
        other.m_count = 0;
        other.m_used = 0;
    }
    return *this;
}

void NameCache::copyInline(const NameCache& other) {
    std::copy_n(other.m_entries.begin(), other.m_count, m_entries.begin());
    std::copy_n(other.m_pool.begin(), other.m_used, m_pool.begin());
    m_count = other.m_count;
    m_used = other.m_used;
}

const DISPID* NameCache::find(std::u16string_view name, std::u16string_view argument,
                              bool isArgument) const {
    for (std::size_t i = 0; i < m_count; ++i) {
        const Entry& e = m_entries[i];
        if (keyIs({m_pool.data() + e.offset, e.length}, name, argument, isArgument)) {
            return &e.id;
        }
    }
    for (const auto& [key, id] : m_more) {
        if (keyIs(key, name, argument, isArgument)) {
            return &id;
        }
    }
    return nullptr;
}

void NameCache::remember(std::u16string_view name, std::u16string_view argument, bool isArgument,
                         DISPID id) {
    if (find(name, argument, isArgument) == nullptr) {
        add(name, argument, isArgument, id);
    }
}

void NameCache::add(std::u16string_view name, std::u16string_view argument, bool isArgument,
                    DISPID id) {
    const std::size_t length = name.size() + (isArgument ? 1 + argument.size() : 0);
    if (m_count < kEntries && length <= kPool - m_used) {
        char16_t* at = m_pool.data() + m_used;
        at = std::copy(name.begin(), name.end(), at);
        if (isArgument) {
            *at++ = u'\0';
            std::copy(argument.begin(), argument.end(), at);
        }
        m_entries[m_count++] = {m_used, static_cast<uint16_t>(length), id};
        m_used = static_cast<uint16_t>(m_used + length);
        return;
    }
    std::u16string key(name);
    if (isArgument) {
        key += u'\0';
        key += argument;
    }
    m_more.emplace_back(std::move(key), id);
}

} // namespace qof::automation
