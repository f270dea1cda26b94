// Metafile pictures: arbitrary bytes through the picture loader's metafile path (record checks,
// the two converters, SVG rendering).
#include "platform/gdi/GuiRuntime.h"
#include "platform/gdi/MetafilePicture.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (qof::gdi::ensureGuiApplication(), true);
    (void)ready;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (const auto picture = qof::gdi::loadMetafile(bytes)) {
        if (picture->width() > qof::gdi::maxMetafileSide ||
            picture->height() > qof::gdi::maxMetafileSide) {
            __builtin_trap();
        }
    }
    return 0;
}
