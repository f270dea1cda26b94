// The dispids a client has resolved on one object, keyed by the exact text it asked for: a
// member's name, or a named argument as member + argument. An object is asked for a handful of
// short names, so they are kept inline, searched in order, and a new object's first lookups
// allocate nothing; names past the inline room go to a list on the heap.
#pragma once

#include "platform/automation/HResult.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qof::automation {

class NameCache {
public:
    NameCache() = default;
    // Copies only what is in use: the rest of the inline storage is never set.
    NameCache(const NameCache& other) { *this = other; }
    NameCache(NameCache&& other) noexcept { *this = std::move(other); }
    NameCache& operator=(const NameCache& other);
    NameCache& operator=(NameCache&& other) noexcept;

    // The dispid of member `name`; null when not remembered.
    const DISPID* member(std::u16string_view name) const { return find(name, {}, false); }
    // The dispid of argument `argument` of member `name`; null when not remembered.
    const DISPID* argument(std::u16string_view name, std::u16string_view argument) const {
        return find(name, argument, true);
    }
    // Keeps the first id given for a key.
    void rememberMember(std::u16string_view name, DISPID id) { remember(name, {}, false, id); }
    void rememberArgument(std::u16string_view name, std::u16string_view argument, DISPID id) {
        remember(name, argument, true, id);
    }
    // For a name member() has just not found: remembers it without searching again.
    void addMember(std::u16string_view name, DISPID id) { add(name, {}, false, id); }

private:
    const DISPID* find(std::u16string_view name, std::u16string_view argument,
                       bool isArgument) const;
    void remember(std::u16string_view name, std::u16string_view argument, bool isArgument,
                  DISPID id);
    void add(std::u16string_view name, std::u16string_view argument, bool isArgument, DISPID id);
    void copyInline(const NameCache& other);

    // An inline key: `length` units of m_pool from `offset`.
    struct Entry {
        uint16_t offset;
        uint16_t length;
        DISPID id;
    };
    static constexpr std::size_t kEntries = 8;
    static constexpr std::size_t kPool = 96;

    // Only the first m_count entries and m_used units are ever read: left unset, so that a new
    // client object costs no clearing.
    std::array<Entry, kEntries> m_entries;
    std::array<char16_t, kPool> m_pool;
    uint16_t m_count = 0;
    uint16_t m_used = 0;
    std::vector<std::pair<std::u16string, DISPID>> m_more;
};

} // namespace qof::automation
