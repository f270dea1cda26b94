// Hashes of a cell format and of each of its parts, for the tables that keep every distinct
// value once: equal values hash alike.
#pragma once

#include "hosts/spreadsheet/model/Style.h"

#include <array>
#include <cstddef>

namespace qof::sheethost {

struct StyleHash {
    std::size_t operator()(const Font& font) const;
    std::size_t operator()(const Fill& fill) const;
    std::size_t operator()(const std::array<Border, 4>& borders) const;
    std::size_t operator()(const Alignment& alignment) const;
    std::size_t operator()(const CellStyle& style) const;
};

// Mixes the hash of `value` into `seed`.
template <typename T, typename Hash = std::hash<T>>
void mixHash(std::size_t& seed, const T& value) {
    seed ^= Hash{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

} // namespace qof::sheethost
