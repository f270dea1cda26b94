// The distinct cell formats of a workbook; id 0 is the default format.
#pragma once

#include "hosts/spreadsheet/model/Style.h"
#include "hosts/spreadsheet/model/StyleHash.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qof::sheethost {

// What one format setter does to a format: which property it sets (`part` tells the border
// edge), to which value (numbers by their bits, texts as `text`). Two equal changes applied to
// one format always give the same format.
struct StyleChange {
    enum class Property : std::uint8_t {
        FontName,
        FontSize,
        FontBold,
        FontItalic,
        FontUnderline,
        FontStrikethrough,
        FontColor,
        FillColor,
        FillPattern,
        BorderLineStyle,
        BorderWeight,
        BorderColor,
        HorizontalAlignment,
        VerticalAlignment,
        WrapText,
        Orientation,
        NumberFormat,
    };
    Property property;
    std::uint8_t part = 0;
    std::uint64_t value = 0;
    std::string_view text = {};
};

class StyleTable {
public:
    StyleTable();
    std::uint32_t intern(const CellStyle& style);
    const CellStyle& style(std::uint32_t id) const { return m_styles[id]; }
    std::size_t size() const { return m_styles.size(); }

    // The id of format `from` with `change` made by `apply`. Formats never change once
    // interned, so results are remembered: a setter repeated on cells of one format costs a
    // lookup, not a copy and a hash of the whole format.
    template <typename Apply>
    std::uint32_t changed(std::uint32_t from, const StyleChange& change, Apply apply);

private:
    // One remembered change; a slot keeps the latest change that falls into it.
    struct Memo {
        std::uint32_t from = 0;
        std::uint32_t to = 0;
        std::uint64_t value = 0;
        StyleChange::Property property{};
        std::uint8_t part = 0;
        bool used = false;
        std::string text;
        bool matches(std::uint32_t id, const StyleChange& change) const {
            return used && from == id && property == change.property && part == change.part &&
                   value == change.value && text == change.text;
        }
    };
    // A power of two. Each chain of changes a cell goes through (fill, four edges, font, alignment,
    // format: some twenty) leaves its steps here; 8,192 slots (448 KiB) keep those of a sheet of a
    // few hundred formats from evicting one another (1,024 missed about one change in twelve on
    // a sheet of 20 fonts, 3 fills and borders).
    static constexpr std::size_t kMemoSlots = 8192;

    Memo& memoOf(std::uint32_t from, const StyleChange& change);

    std::vector<CellStyle> m_styles;
    std::unordered_map<CellStyle, std::uint32_t, StyleHash> m_index;
    std::unique_ptr<std::array<Memo, kMemoSlots>> m_memo; // made at the first change
};

template <typename Apply>
std::uint32_t StyleTable::changed(std::uint32_t from, const StyleChange& change, Apply apply) {
    Memo& memo = memoOf(from, change);
    if (memo.matches(from, change)) {
        return memo.to;
    }
    CellStyle style = m_styles[from];
    apply(style);
    const std::uint32_t to = intern(style);
    memo.from = from;
    memo.to = to;
    memo.value = change.value;
    memo.property = change.property;
    memo.part = change.part;
    memo.text.assign(change.text);
    memo.used = true;
    return to;
}

} // namespace qof::sheethost
