// The codec loader: opens the codec library on the first call that needs it and keeps it for the
// life of the process (it maps the GUI toolkit, whose start-up state cannot be unloaded).
#include "platform/imaging/ImageCodec.h"

#include "platform/imaging/CodecLibrary.h"

#include <dlfcn.h>
#include <mutex>

namespace qof::imaging {
namespace {

struct LoaderState {
    std::mutex mutex;
    std::string library = defaultCodecLibrary();
    bool tried = false;
    const CodecFunctions* functions = nullptr; // null: not loaded, or refused
};

LoaderState& state() {
    static LoaderState s;
    return s;
}

const CodecFunctions* open(const std::string& library) {
    // RTLD_LOCAL: the toolkit's symbols stay out of the global scope of the process.
    void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return nullptr;
    }
    const auto entry = reinterpret_cast<CodecEntryPoint>(::dlsym(handle, kCodecEntryPoint));
    const CodecFunctions* functions = entry != nullptr ? entry() : nullptr;
    if (functions == nullptr || functions->version != kCodecVersion ||
        functions->decode == nullptr || functions->encodePng == nullptr) {
        return nullptr; // left mapped: a library that loaded may have started threads
    }
    return functions;
}

const CodecFunctions* codec() {
    LoaderState& s = state();
    const std::lock_guard lock(s.mutex);
    if (!s.tried) {
        s.tried = true;
        s.functions = open(s.library);
    }
    return s.functions;
}

} // namespace

const char* defaultCodecLibrary() {
#ifdef QOF_CODEC_LIBRARY_PATH
    return QOF_CODEC_LIBRARY_PATH;
#else
    return "libqof_imaging_qt.so";
#endif
}

void setCodecLibrary(const std::string& library) {
    LoaderState& s = state();
    const std::lock_guard lock(s.mutex);
    s.library = library;
    s.tried = false;
    s.functions = nullptr;
}

bool isCodecAvailable() {
    return codec() != nullptr;
}

std::optional<Image> decodeImage(std::string_view bytes, std::string_view format,
                                 AlphaHandling alpha) {
    const CodecFunctions* functions = codec();
    Image image;
    if (functions == nullptr || !functions->decode(bytes, format, alpha, image)) {
        return std::nullopt;
    }
    return image;
}

std::optional<std::string> encodePng(const Image& image) {
    const CodecFunctions* functions = codec();
    std::string png;
    if (functions == nullptr || !functions->encodePng(image, png)) {
        return std::nullopt;
    }
    return png;
}

} // namespace qof::imaging
