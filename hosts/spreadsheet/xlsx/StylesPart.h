// xl/styles.xml: fonts, fills, borders, number formats and cell formats, each list without
// duplicates, built from the formats the cells use.
#pragma once

#include "hosts/spreadsheet/model/StyleTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qof::sheethost {

class StylesPart {
public:
    // `used[id]` tells whether style table entry `id` is used by a cell; entry 0 always is.
    StylesPart(const StyleTable& styles, const std::vector<bool>& used);
    // The cell format index ("s" attribute) of a style table entry.
    std::uint32_t formatIndex(std::uint32_t styleId) const { return m_xfIndex[styleId]; }
    const std::string& xml() const { return m_xml; }

private:
    std::vector<std::uint32_t> m_xfIndex;
    std::string m_xml;
};

} // namespace qof::sheethost
