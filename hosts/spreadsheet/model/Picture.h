// An embedded picture as the file stores it: PNG or JPEG bytes (BMP and GIF are converted
// to PNG on loading) with the image's size in pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qof::sheethost {

struct Picture {
    enum class Format { Png, Jpeg };
    Format format = Format::Png;
    std::string bytes;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

// Picture files larger than this are refused (256 MiB).
constexpr std::uintmax_t kMaxPictureFileBytes = std::uintmax_t(256) << 20;

// Reads a PNG, JPEG, GIF or BMP file, keeping only the picture's own bytes (a PNG up to its end
// chunk, a JPEG up to its end marker, whatever follows). A file read again while an earlier
// picture of it lives, unchanged, gives that same picture: shapes that show one file share it.
// Throws SheetError naming the file when it cannot be read, is larger than
// kMaxPictureFileBytes, or is no picture of those kinds.
std::shared_ptr<const Picture> loadPicture(const std::string& path);
// The same from bytes in memory; `origin` names the source in messages.
Picture decodePicture(const std::string& bytes, const std::string& origin);

} // namespace qof::sheethost
