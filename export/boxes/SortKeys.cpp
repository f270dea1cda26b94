#include "export/boxes/SortKeys.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qof::boxes {

void sortKeys(std::vector<std::uint64_t>& keys, int ignoredLowBytes) {
    if (keys.size() < 512) {
        const std::uint64_t mask = ~std::uint64_t{0} << (8 * ignoredLowBytes);
        std::stable_sort(keys.begin(), keys.end(), [mask](std::uint64_t a, std::uint64_t b) {
            return (a & mask) < (b & mask);
        });
        return;
    }
    std::array<std::array<std::size_t, 256>, 8> counts{};
    for (const std::uint64_t key : keys) {
        for (int digit = ignoredLowBytes; digit < 8; ++digit) {
            ++counts[digit][(key >> (8 * digit)) & 0xFF];
        }
    }
    std::vector<std::uint64_t> buffer(keys.size());
    for (int digit = ignoredLowBytes; digit < 8; ++digit) {
        auto& count = counts[digit];
        const int shift = 8 * digit;
        if (count[(keys.front() >> shift) & 0xFF] == keys.size()) {
            continue; // every key has this byte: the order stays
        }
        std::size_t offset = 0;
        for (std::size_t& c : count) {
            offset += std::exchange(c, offset);
        }
        for (const std::uint64_t key : keys) {
            buffer[count[(key >> shift) & 0xFF]++] = key;
        }
        keys.swap(buffer);
    }
}

} // namespace qof::boxes
