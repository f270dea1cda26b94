#include "qofview/reportfile/PageImages.h"

#include "platform/gdi/Picture.h"

namespace qof::reportfile {

std::optional<QImage> PageImages::picture(const ImageRecord& record) {
    const Key key{record.DataPos, record.DataLength};
    if (const auto kept = m_images.find(key); kept != m_images.end()) {
        return kept->second;
    }
    const std::optional<std::string> bytes = m_readPicture(record);
    std::optional<QImage> decoded = bytes ? gdi::loadPicture(*bytes) : std::optional<QImage>();
    if (m_images.size() + m_usedOnce.size() >= kMaxEntries) {
        return decoded;
    }
    if (m_usedOnce.insert(key).second) {
        return decoded; // a first use
    }
    const qsizetype size = decoded ? decoded->sizeInBytes() : 0;
    if (size <= kBudgetBytes - m_keptBytes) {
        m_usedOnce.erase(key);
        m_keptBytes += size;
        m_images.emplace(key, decoded);
    }
    return decoded;
}

} // namespace qof::reportfile
