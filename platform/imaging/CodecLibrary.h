// The contract between the codec loader (ImageCodec.cpp) and the codec library it loads on first
// use (libqof_imaging_qt.so, installed beside our other libraries; nothing links against it).
#pragma once

#include "platform/imaging/ImageCodec.h"

#include <cstddef>
#include <string>

namespace qof::imaging {

// Raised whenever the table's layout or the meaning of a function changes: a library of another
// version is refused instead of called.
inline constexpr int kCodecVersion = 1;

// The library's functions. They never throw; false means "no picture" (or no memory).
struct CodecFunctions {
    int version;
    // `format` is empty to detect the format, else a lower-case format name.
    bool (*decode)(std::string_view bytes, std::string_view format, AlphaHandling alpha,
                   Image& out) noexcept;
    bool (*encodePng)(const Image& image, std::string& png) noexcept;
};

// The library's one exported symbol: a function returning its table.
inline constexpr const char* kCodecEntryPoint = "qof_imaging_codec";
using CodecEntryPoint = const CodecFunctions* (*)();

// The library the loader opens unless told otherwise: the soname libqof_imaging_qt.so, found
// along the RUNPATH of the library or program holding the loader (which reaches our library
// folder) like its own dependencies.
const char* defaultCodecLibrary();

// Makes the next decode or encode load `library` (a soname or a path) instead of the library
// loaded so far; a library already loaded stays mapped. For tests of a missing or broken codec.
void setCodecLibrary(const std::string& library);

// Whether the codec library loads and offers this version's table (loading it if need be).
bool isCodecAvailable();

} // namespace qof::imaging
