#include "hosts/spreadsheet/model/StringPool.h"

namespace qof::sheethost {

std::uint32_t StringPool::intern(std::string_view text) {
    const auto found = m_index.find(text);
    if (found != m_index.end()) {
        return found->second;
    }
    const auto id = static_cast<std::uint32_t>(m_texts.size());
    m_index.emplace(m_texts.emplace_back(text), id);
    return id;
}

} // namespace qof::sheethost
