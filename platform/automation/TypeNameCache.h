// Member names resolved once per type instead of once per object. An object that answers
// IID_IFixedMemberNames promises that every object sharing its virtual table resolves member
// names to the same dispids; a client then resolves each name once for all of them, per thread
// (no lock on the call path). Objects without the promise keep being asked one by one.
#pragma once

#include "platform/automation/Interfaces.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qof::automation {

// A type's names by the exact text asked. Member names are short and a type has a few dozen,
// so a bucket by length and end characters holds one or two and is searched by comparison: no
// hash of the whole text on a path taken by every call.
class TypeNames {
public:
    const DISPID* find(std::u16string_view name) const {
        for (const auto& [known, id] : m_buckets[bucketOf(name)]) {
            // Compared as bytes: the character-by-character comparison of u16string costs
            // more than the rest of the lookup.
            if (known.size() == name.size() &&
                std::memcmp(known.data(), name.data(), name.size() * sizeof(char16_t)) == 0) {
                return &id;
            }
        }
        return nullptr;
    }
    // For a name find() has just not found.
    void add(std::u16string_view name, DISPID id) {
        m_buckets[bucketOf(name)].emplace_back(std::u16string(name), id);
    }

private:
    static constexpr std::size_t kBuckets = 128; // a power of two
    static std::size_t bucketOf(std::u16string_view name) {
        if (name.empty()) {
            return 0;
        }
        return (name.size() * 31 + name.front() * 7 + name.back()) & (kBuckets - 1);
    }
    std::array<std::vector<std::pair<std::u16string, DISPID>>, kBuckets> m_buckets;
};

// The names of `object`'s type in this thread, null when the object makes no promise. The
// object is asked once per virtual table; the table lives as long as the thread.
TypeNames* typeNamesOf(IDispatch* object);

// After a server library is unloaded: the addresses of its virtual tables may come back for
// other types, so every thread starts its tables afresh (tables already handed out stay valid).
void forgetTypeNames();

} // namespace qof::automation
