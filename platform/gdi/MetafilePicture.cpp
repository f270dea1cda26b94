#include "platform/gdi/MetafilePicture.h"

#include <QByteArray>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>
}

namespace qof::gdi {

namespace {

constexpr std::uint32_t placeableKey = 0x9AC6CDD7u;
constexpr std::size_t placeableSize = 22;
constexpr std::size_t windowsHeaderSize = 18;
constexpr std::uint32_t emfSignature = 0x464D4520u;
constexpr std::size_t emfHeaderMinimum = 88;
constexpr std::uint32_t emfHeaderType = 1;
constexpr std::uint32_t emfEndType = 14;
constexpr std::uint32_t emfCreatePenType = 38;
constexpr std::uint32_t penGeometric = 0x10000;
constexpr std::uint32_t penTypeMask = 0xF0000;

std::uint32_t read16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
}

std::uint32_t read32(std::string_view bytes, std::size_t at) {
    return read16(bytes, at) | read16(bytes, at + 2) << 16;
}

std::int32_t readSigned(std::string_view bytes, std::size_t at) {
    return static_cast<std::int32_t>(read32(bytes, at));
}

void write16(std::string& bytes, std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8 & 0xFF);
}

void write32(std::string& bytes, std::size_t at, std::uint32_t value) {
    write16(bytes, at, value & 0xFFFF);
    write16(bytes, at + 2, value >> 16);
}

// Offset of the standard Windows metafile header: after the placeable header when there is one.
std::size_t windowsHeaderAt(std::string_view bytes) {
    return bytes.size() >= 4 && read32(bytes, 0) == placeableKey ? placeableSize : 0;
}

bool isWindowsHeader(std::string_view bytes, std::size_t at) {
    if (bytes.size() < at + windowsHeaderSize) {
        return false;
    }
    const std::uint32_t type = read16(bytes, at);
    const std::uint32_t version = read16(bytes, at + 4);
    return (type == 1 || type == 2) && read16(bytes, at + 2) == 9 &&
           (version == 0x0100 || version == 0x0300);
}

std::string completeWindowsRecords(std::string_view bytes) {
    const std::size_t header = windowsHeaderAt(bytes);
    std::size_t at = header + windowsHeaderSize;
    std::uint32_t largest = 3;
    while (at + 6 <= bytes.size()) {
        const std::uint64_t words = read32(bytes, at);
        const std::uint64_t size = words * 2;
        if (words < 3 || size > bytes.size() - at || read16(bytes, at + 4) == 0) {
            break;
        }
        largest = std::max(largest, static_cast<std::uint32_t>(words));
        at += size;
    }
    std::string records(bytes.substr(0, at));
    records.append("\x03\x00\x00\x00\x00\x00", 6); // the end record
    write32(records, header + 6, static_cast<std::uint32_t>((records.size() - header) / 2));
    write32(records, header + 12, largest);
    if (header != 0) {
        std::uint32_t checksum = 0;
        for (std::size_t word = 0; word < 20; word += 2) {
            checksum ^= read16(records, word);
        }
        write16(records, 20, checksum);
    }
    return records;
}

std::string completeEnhancedRecords(std::string_view bytes) {
    const std::uint32_t headerSize = read32(bytes, 4);
    if (headerSize < emfHeaderMinimum || headerSize % 4 != 0 || headerSize > bytes.size()) {
        return {};
    }
    std::size_t at = headerSize;
    std::uint32_t count = 1;
    bool ended = false;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t type = read32(bytes, at);
        const std::uint64_t size = read32(bytes, at + 4);
        if (size < 8 || size % 4 != 0 || size > bytes.size() - at || type == emfHeaderType) {
            break;
        }
        at += size;
        ++count;
        if (type == emfEndType) {
            ended = true;
            break;
        }
    }
    std::string records(bytes.substr(0, at));
    // A pen created wider than one unit is drawn that wide whatever its type says; the converter
    // draws pens not marked geometric one pixel wide, so they are marked.
    for (std::size_t record = headerSize; record < records.size();
         record += read32(records, record + 4)) {
        if (read32(records, record) == emfCreatePenType && read32(records, record + 4) >= 28 &&
            readSigned(records, record + 16) > 1 &&
            (read32(records, record + 12) & penTypeMask) == 0) {
            write32(records, record + 12, read32(records, record + 12) | penGeometric);
        }
    }
    if (!ended) {
        // EMR_EOF: no palette entries, the palette offset past the fixed part, its own size.
        records.append("\x0E\x00\x00\x00\x14\x00\x00\x00\x00\x00\x00\x00"
                       "\x10\x00\x00\x00\x14\x00\x00\x00",
                       20);
        ++count;
    }
    write32(records, 48, static_cast<std::uint32_t>(records.size()));
    write32(records, 52, count);
    const std::uint64_t descriptionEnd =
        read32(records, 64) + static_cast<std::uint64_t>(read32(records, 60)) * 2;
    if (descriptionEnd > headerSize || read32(records, 64) < emfHeaderMinimum) {
        write32(records, 60, 0);
        write32(records, 64, 0);
    }
    return records;
}

std::string windowsSvg(std::string& records) {
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    wmfAPI* api = nullptr;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        if (api != nullptr) {
            wmf_api_destroy(api);
        }
        return {};
    }
    std::string svg;
    wmf_svg_t* device = WMF_SVG_GetData(api);
    device->out = wmf_stream_create(api, nullptr);
    wmfD_Rect bounds{};
    unsigned int width = 0;
    unsigned int height = 0;
    if (device->out != nullptr &&
        wmf_mem_open(api, reinterpret_cast<unsigned char*>(records.data()),
                     static_cast<long>(records.size())) == wmf_E_None) {
        if (wmf_scan(api, 0, &bounds) == wmf_E_None &&
            wmf_display_size(api, &width, &height, 96, 96) == wmf_E_None && width > 0 &&
            height > 0) {
            device->bbox = bounds;
            device->width = width;
            device->height = height;
            if (wmf_play(api, 0, &bounds) == wmf_E_None) {
                char* text = nullptr;
                unsigned long length = 0;
                wmf_stream_destroy(api, device->out, &text, &length);
                device->out = nullptr;
                if (text != nullptr) {
                    svg.assign(text, length);
                }
            }
        }
        wmf_mem_close(api);
    }
    if (device->out != nullptr) {
        wmf_stream_destroy(api, device->out, nullptr, nullptr);
    }
    wmf_api_destroy(api);
    return svg;
}

std::string enhancedSvg(std::string& records) {
    char nameSpace[] = "";
    generatorOptions options{};
    options.nameSpace = nameSpace;
    options.svgDelimiter = true;
    options.emfplus = false;
    char* text = nullptr;
    std::size_t length = 0;
    std::string svg;
    if (emf2svg(records.data(), records.size(), &text, &length, &options) != 0 && text != nullptr) {
        svg.assign(text, length);
    }
    std::free(text);
    return svg;
}

// The picture's frame (its header's rectangle in 0.01 mm) in the SVG's units: the converter
// writes reference-device pixels shifted by the bounds' top-left corner. Empty when the header
// gives no usable reference device.
QRectF enhancedFrame(std::string_view bytes) {
    const double pixelsAcross = readSigned(bytes, 72);
    const double pixelsDown = readSigned(bytes, 76);
    const double millimetresAcross = readSigned(bytes, 80);
    const double millimetresDown = readSigned(bytes, 84);
    if (!(pixelsAcross > 0 && pixelsDown > 0 && millimetresAcross > 0 && millimetresDown > 0)) {
        return {};
    }
    const double across = pixelsAcross / (millimetresAcross * 100);
    const double down = pixelsDown / (millimetresDown * 100);
    const QRectF frame(QPointF(readSigned(bytes, 24) * across - readSigned(bytes, 8),
                               readSigned(bytes, 28) * down - readSigned(bytes, 12)),
                       QPointF(readSigned(bytes, 32) * across - readSigned(bytes, 8),
                               readSigned(bytes, 36) * down - readSigned(bytes, 12)));
    return frame.width() > 0 && frame.height() > 0 ? frame : QRectF();
}

} // namespace

MetafileKind metafileKind(std::string_view bytes) {
    if (isWindowsHeader(bytes, windowsHeaderAt(bytes))) {
        return MetafileKind::Windows;
    }
    if (bytes.size() >= emfHeaderMinimum && read32(bytes, 0) == emfHeaderType &&
        read32(bytes, 40) == emfSignature) {
        return MetafileKind::Enhanced;
    }
    return MetafileKind::None;
}

std::string completeMetafileRecords(std::string_view bytes) {
    switch (metafileKind(bytes)) {
    case MetafileKind::Windows:
        return completeWindowsRecords(bytes);
    case MetafileKind::Enhanced:
        return completeEnhancedRecords(bytes);
    case MetafileKind::None:
        break;
    }
    return {};
}

std::string metafileSvg(std::string_view bytes) {
    const MetafileKind kind = metafileKind(bytes);
    std::string records = completeMetafileRecords(bytes);
    if (records.empty()) {
        return {};
    }
    return kind == MetafileKind::Windows ? windowsSvg(records) : enhancedSvg(records);
}

std::optional<QImage> loadMetafile(std::string_view bytes) {
    const std::string svg = metafileSvg(bytes);
    if (svg.empty()) {
        return std::nullopt;
    }
    QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    if (!renderer.isValid()) {
        return std::nullopt;
    }
    // An enhanced metafile's frame maps onto the picture, as when it is played into a rectangle.
    const QRectF frame =
        metafileKind(bytes) == MetafileKind::Enhanced ? enhancedFrame(bytes) : QRectF();
    if (frame.isValid()) {
        renderer.setViewBox(frame);
    }
    const QSizeF natural = renderer.viewBoxF().size();
    if (!(natural.width() > 0) || !(natural.height() > 0)) {
        return std::nullopt;
    }
    const double scale =
        std::min(1.0, maxMetafileSide / std::max(natural.width(), natural.height()));
    const QSize size(
        std::clamp(static_cast<int>(std::lround(natural.width() * scale)), 1, maxMetafileSide),
        std::clamp(static_cast<int>(std::lround(natural.height() * scale)), 1, maxMetafileSide));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

} // namespace qof::gdi
