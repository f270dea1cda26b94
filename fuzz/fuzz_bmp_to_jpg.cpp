// Arbitrary bytes as a BMP file for the JPEG encoder; a result must be a complete JPEG stream.
#include "export/html/BmpToJpg.h"

#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The bitmap reader warns about broken files on stderr; the fuzzer makes millions of them.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string jpeg;
    const std::string_view bmp(reinterpret_cast<const char*>(data), size);
    const std::uint8_t quality = size > 0 ? data[size - 1] : 90;
    if (qof::html::BmpDataToJpeg(bmp, quality, jpeg) &&
        (jpeg.size() < 4 || jpeg.compare(0, 2, "\xFF\xD8") != 0 ||
         jpeg.compare(jpeg.size() - 2, 2, "\xFF\xD9") != 0)) {
        __builtin_trap();
    }
    return 0;
}
