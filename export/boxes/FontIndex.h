// The font records of TQorvObject looked up by what GetFontNo compares: the name without regard
// to case (as its shared folded copy, one per distinct folded name), size, colour, style bits and
// alignments. Records are only added, at the end; open addressing keeps the look-up of a box's
// font to a hash and, mostly, one comparison.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qof::boxes {

struct FontKey {
    const std::string* FoldedName = nullptr; // SharedText::folded of the name
    std::int32_t FontSize = 0;
    std::int32_t Color = 0;
    std::uint8_t FontStyleSet = 0;
    std::uint8_t HAlign = 0;
    std::uint8_t VAlign = 0;
    bool operator==(const FontKey&) const = default;
};

class FontIndex {
public:
    static constexpr std::size_t kNone = ~std::size_t{0};

    // The position given with `key`, or kNone.
    std::size_t find(const FontKey& key) const;
    // Adds a key not yet present with the position of its record.
    void add(const FontKey& key, std::size_t position);

private:
    static std::size_t hash(const FontKey& key);
    // The slot of `key`, or the free slot where it goes.
    std::size_t slotOf(const FontKey& key) const;
    void grow();

    struct Entry {
        FontKey key;
        std::size_t position;
    };
    std::vector<Entry> m_entries;     // in the order added
    std::vector<std::size_t> m_slots; // entry + 1, 0 for a free slot; a power of two of them
};

} // namespace qof::boxes
