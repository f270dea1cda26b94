#include "hosts/spreadsheet/model/StyleHash.h"

#include <functional>
#include <string>

namespace qof::sheethost {

std::size_t StyleHash::operator()(const Font& font) const {
    std::size_t seed = 0;
    mixHash(seed, font.name);
    mixHash(seed, font.size);
    mixHash(seed, (font.bold ? 1 : 0) | (font.italic ? 2 : 0) | (font.strikethrough ? 4 : 0) |
                      (static_cast<int>(font.underline) << 3));
    mixHash(seed, font.color);
    return seed;
}

std::size_t StyleHash::operator()(const Fill& fill) const {
    std::size_t seed = 0;
    mixHash(seed, static_cast<int>(fill.pattern));
    mixHash(seed, fill.color);
    return seed;
}

std::size_t StyleHash::operator()(const std::array<Border, 4>& borders) const {
    std::size_t seed = 0;
    for (const Border& b : borders) {
        mixHash(seed, static_cast<int>(b.style) | (static_cast<int>(b.weight) << 4));
        mixHash(seed, b.color);
    }
    return seed;
}

std::size_t StyleHash::operator()(const Alignment& alignment) const {
    std::size_t seed = 0;
    mixHash(seed, static_cast<int>(alignment.horizontal) |
                      (static_cast<int>(alignment.vertical) << 4) | (alignment.wrapText ? 256 : 0));
    mixHash(seed, alignment.orientation);
    return seed;
}

std::size_t StyleHash::operator()(const CellStyle& style) const {
    std::size_t seed = 0;
    mixHash<Font, StyleHash>(seed, style.font);
    mixHash<Fill, StyleHash>(seed, style.fill);
    mixHash<std::array<Border, 4>, StyleHash>(seed, style.borders);
    mixHash<Alignment, StyleHash>(seed, style.alignment);
    mixHash(seed, style.numberFormat);
    return seed;
}

} // namespace qof::sheethost
