// Pictures are decoded through the codec library, loaded on the first picture: it reads GIF and
// BMP and checks PNG and JPEG files before they are embedded.
#include "hosts/spreadsheet/model/Picture.h"
#include "hosts/spreadsheet/model/SheetError.h"
#include "platform/imaging/ImageCodec.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace qof::sheethost {

Picture loadPicture(const std::string& path) {
    const std::string origin = "the picture file \"" + path + "\"";
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        throw SheetError(origin + " cannot be read");
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        throw SheetError(origin + " cannot be read");
    }
    if (!in.good() && !in.eof()) {
        throw SheetError(origin + " cannot be read");
    }
    return decodePicture(bytes, origin);
}

Picture decodePicture(const std::string& bytes, const std::string& origin) {
    const std::optional<imaging::Image> image =
        imaging::decodeImage(bytes, {}, imaging::AlphaHandling::Keep);
    const std::string format = image ? image->format : std::string();
    if (format != "png" && format != "jpeg" && format != "gif" && format != "bmp") {
        throw SheetError(origin + " is no PNG, JPEG, GIF or BMP picture that can be read");
    }
    Picture picture;
    picture.pixelWidth = image->width;
    picture.pixelHeight = image->height;
    if (format == "png" || format == "jpeg") {
        picture.format = format == "png" ? Picture::Format::Png : Picture::Format::Jpeg;
        picture.bytes = bytes;
        return picture;
    }
    std::optional<std::string> png = imaging::encodePng(*image);
    if (!png) {
        throw SheetError(origin + " could not be converted to PNG");
    }
    picture.format = Picture::Format::Png;
    picture.bytes = std::move(*png);
    return picture;
}

} // namespace qof::sheethost
