// Codec libraries the loader must refuse. QOF_BROKEN_CODEC_NoEntry: no entry point at all.
// QOF_BROKEN_CODEC_OtherVersion: a table of another version whose functions claim success, so
// that a loader calling them shows.
#include "platform/imaging/CodecLibrary.h"

#if defined(QOF_BROKEN_CODEC_OtherVersion)
namespace {

bool decode(std::string_view, std::string_view, qof::imaging::AlphaHandling,
            qof::imaging::Image& out) noexcept {
    out.width = 1;
    out.height = 1;
    out.format = "bmp";
    out.pixels.assign(1, 0xFF000000u);
    return true;
}

bool encodePng(const qof::imaging::Image&, std::string& png) noexcept {
    png = "\x89PNG";
    return true;
}

const qof::imaging::CodecFunctions kFunctions{qof::imaging::kCodecVersion + 1, decode, encodePng};

} // namespace

extern "C" __attribute__((visibility("default"))) const qof::imaging::CodecFunctions*
qof_imaging_codec() {
    return &kFunctions;
}
#else
extern "C" __attribute__((visibility("default"))) int qof_imaging_no_codec() {
    return 0;
}
#endif // QOF_BROKEN_CODEC_OtherVersion
