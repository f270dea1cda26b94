// The distinct cell formats of a workbook; id 0 is the default format.
#pragma once

#include "hosts/spreadsheet/model/Style.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace qof::sheethost {

struct CellStyleHash {
    std::size_t operator()(const CellStyle& style) const;
};

class StyleTable {
public:
    StyleTable();
    std::uint32_t intern(const CellStyle& style);
    const CellStyle& style(std::uint32_t id) const { return m_styles[id]; }
    std::size_t size() const { return m_styles.size(); }

private:
    std::vector<CellStyle> m_styles;
    std::unordered_map<CellStyle, std::uint32_t, CellStyleHash> m_index;
};

} // namespace qof::sheethost
