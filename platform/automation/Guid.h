// 128-bit identifiers in the COM binary layout, with their registry text form "{8-4-4-4-12}".
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace qof::automation {

struct GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];

    // Every interface request compares identifiers: at run time as two 64-bit words.
    friend constexpr bool operator==(const GUID& a, const GUID& b) {
        if (!std::is_constant_evaluated()) {
            std::uint64_t wordsA[2];
            std::uint64_t wordsB[2];
            std::memcpy(wordsA, &a, sizeof(GUID));
            std::memcpy(wordsB, &b, sizeof(GUID));
            return wordsA[0] == wordsB[0] && wordsA[1] == wordsB[1];
        }
        if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) {
            return false;
        }
        for (int i = 0; i < 8; ++i) {
            if (a.Data4[i] != b.Data4[i]) {
                return false;
            }
        }
        return true;
    }
};
static_assert(sizeof(GUID) == 16);

using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

inline constexpr GUID GUID_NULL{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr IID IID_NULL = GUID_NULL;

// Accepts the braced form only, hex digits in either case; anything else gives nullopt.
std::optional<GUID> parseGuid(std::string_view text);
std::optional<GUID> parseGuid(std::u16string_view text);
// Upper-case braced form, as the registry stores identifiers.
std::string formatGuid(const GUID& guid);

} // namespace qof::automation
