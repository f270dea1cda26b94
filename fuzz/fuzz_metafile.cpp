// Metafile pictures: arbitrary bytes through the picture loader's metafile path (record checks,
// the two converters, SVG rendering). The converters are not instrumented, so the fuzzer cannot
// find its way past a header by itself: the first input byte picks whether the rest is taken
// as it is, or as the records after a valid Windows (placeable) or enhanced header.
#include "platform/gdi/GuiRuntime.h"
#include "platform/gdi/MetafilePicture.h"

#include <cstdint>
#include <string>

namespace {

void put16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8 & 0xFF));
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// A placeable header of 100 x 50 units and a standard header claiming `records`' size.
std::string windowsHeader(const std::string& records) {
    std::string out;
    put32(out, 0x9AC6CDD7u);
    put16(out, 0);
    for (const std::uint32_t value : {0u, 0u, 100u, 50u, 96u}) {
        put16(out, value);
    }
    put32(out, 0);
    put16(out, 0); // checksum: the loader accepts any
    put16(out, 1);
    put16(out, 9);
    put16(out, 0x0300);
    put32(out, static_cast<std::uint32_t>((18 + records.size()) / 2));
    put16(out, 16);
    put32(out, static_cast<std::uint32_t>(records.size() / 2));
    put16(out, 0);
    return out;
}

// An enhanced header of 100 x 50 pixels on a 96-dpi device.
std::string enhancedHeader(const std::string& records) {
    std::string out;
    put32(out, 1);
    put32(out, 88);
    for (const std::uint32_t value : {0u, 0u, 99u, 49u, 0u, 0u, 2645u, 1322u}) {
        put32(out, value);
    }
    put32(out, 0x464D4520u);
    put32(out, 0x10000);
    put32(out, static_cast<std::uint32_t>(88 + records.size()));
    put32(out, 100);
    put16(out, 16);
    put16(out, 0);
    for (const std::uint32_t value : {0u, 0u, 0u, 960u, 960u, 254u, 254u}) {
        put32(out, value);
    }
    return out;
}

} // namespace

// Rendering reads fonts, which come from the application object.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qof::gdi::ensureGuiApplication();
    return 0;
}

// The font library keeps a cache entry per font it is first asked for, for the process's life.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string bytes;
    switch (data[0] % 3) {
    case 0:
        bytes = rest;
        break;
    case 1:
        bytes = windowsHeader(rest) + rest;
        break;
    default:
        bytes = enhancedHeader(rest) + rest;
        break;
    }
    if (const auto picture = qof::gdi::loadMetafile(bytes)) {
        if (picture->width() > qof::gdi::maxMetafileSide ||
            picture->height() > qof::gdi::maxMetafileSide) {
            __builtin_trap();
        }
    }
    return 0;
}
