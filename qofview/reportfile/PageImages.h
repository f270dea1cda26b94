// The decoded pictures of one page's drawing, keyed by where their bytes lie in the report file
// (an image record's DataPos and DataLength), so that records pointing at the same bytes do not
// decode them for each record. A picture is kept from its second use on: a page of distinct
// pictures holds no more of them than when nothing is kept, and one picture shared by many
// records is decoded twice. A picture that cannot be read or decoded is kept too, as none.
//
// Memory is bounded: decoded images are kept up to kBudgetBytes in all (32 megapixels of 32-bit
// colour) and at most kMaxEntries pictures; past either, a picture is read and decoded for each
// record again, as when nothing is kept.
#pragma once

#include "qofview/reportfile/PageRecords.h"

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace qof::reportfile {

class PageImages {
public:
    // The picture bytes of an image record; none when they cannot be read.
    using PictureReader = std::function<std::optional<std::string>(const ImageRecord&)>;

    static constexpr qsizetype kBudgetBytes = qsizetype{128} << 20;
    static constexpr std::size_t kMaxEntries = 4096;

    explicit PageImages(PictureReader readPicture) : m_readPicture(std::move(readPicture)) {}

    // The decoded picture of the record's bytes; none when they cannot be read or decoded.
    // Exceptions of the reader or the decoder propagate, and nothing is kept for them.
    std::optional<QImage> picture(const ImageRecord& record);

private:
    using Key = std::pair<std::int32_t, std::int32_t>; // DataPos, DataLength

    PictureReader m_readPicture;
    std::set<Key> m_usedOnce; // pictures decoded once and not kept
    std::map<Key, std::optional<QImage>> m_images;
    qsizetype m_keptBytes = 0;
};

} // namespace qof::reportfile
