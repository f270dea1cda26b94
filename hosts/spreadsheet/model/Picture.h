// An embedded picture as the file stores it: PNG or JPEG bytes (BMP and GIF are converted
// to PNG on loading) with the image's size in pixels.
#pragma once

#include <string>

namespace qof::sheethost {

struct Picture {
    enum class Format { Png, Jpeg };
    Format format = Format::Png;
    std::string bytes;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

// Reads a PNG, JPEG, GIF or BMP file. Throws SheetError naming the file when it cannot be
// read or is no picture of those kinds.
Picture loadPicture(const std::string& path);
// The same from bytes in memory; `origin` names the source in messages.
Picture decodePicture(const std::string& bytes, const std::string& origin);

} // namespace qof::sheethost
