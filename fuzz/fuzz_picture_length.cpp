// pictureLength on any bytes. Properties checked: the length is within the bytes, and the
// picture it keeps has that same length (what is cut off never held any of the picture).
#include "platform/imaging/PictureLength.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t length = qof::imaging::pictureLength(bytes);
    if (length > size || qof::imaging::pictureLength(bytes.substr(0, length)) != length) {
        __builtin_trap();
    }
    return 0;
}
