#include "platform/gdi/MetafilePicture.h"

#include "platform/gdi/GuiRuntime.h"
#include "platform/text/ClassicNumbers.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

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

// Runs `use` with a player of `records` through libwmf's SVG device; false when the player or
// its output stream cannot be made or the records cannot be opened.
template <typename Use> bool withWindowsPlayer(std::string& records, Use use) {
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    wmfAPI* api = nullptr;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        if (api != nullptr) {
            wmf_api_destroy(api);
        }
        return false;
    }
    wmf_svg_t* device = WMF_SVG_GetData(api);
    device->out = wmf_stream_create(api, nullptr);
    const bool opened = device->out != nullptr &&
                        wmf_mem_open(api, reinterpret_cast<unsigned char*>(records.data()),
                                     static_cast<long>(records.size())) == wmf_E_None;
    if (opened) {
        use(api, device);
        wmf_mem_close(api);
    }
    if (device->out != nullptr) {
        wmf_stream_destroy(api, device->out, nullptr, nullptr);
    }
    wmf_api_destroy(api);
    return opened;
}

std::optional<wmfD_Rect> scannedBounds(std::string& records) {
    std::optional<wmfD_Rect> bounds;
    withWindowsPlayer(records, [&](wmfAPI* api, wmf_svg_t*) {
        wmfD_Rect scanned{};
        if (wmf_scan(api, 0, &scanned) == wmf_E_None) {
            bounds = scanned;
        }
    });
    return bounds;
}

// Records that set the mapping from logical units to the player's.
bool isMappingRecord(std::uint32_t function) {
    switch (function) {
    case 0x0103: // SetMapMode
    case 0x020B: // SetWindowOrg
    case 0x020C: // SetWindowExt
    case 0x020D: // SetViewportOrg
    case 0x020E: // SetViewportExt
    case 0x020F: // OffsetWindowOrg
    case 0x0211: // OffsetViewportOrg
    case 0x0410: // ScaleWindowExt
    case 0x0412: // ScaleViewportExt
        return true;
    default:
        return false;
    }
}

// The header and the mapping records that come before any object or drawing, followed by an
// invisible rectangle from (left, top) to (right, bottom) in logical units.
std::string invisibleRectangleAfterMapping(std::string_view records, std::int32_t left,
                                           std::int32_t top, std::int32_t right,
                                           std::int32_t bottom) {
    const std::size_t header = windowsHeaderAt(records) + windowsHeaderSize;
    std::string out(records.substr(0, header));
    for (std::size_t at = header; at + 6 <= records.size(); at += read32(records, at) * 2) {
        const std::uint32_t function = read16(records, at + 4);
        if (isMappingRecord(function)) {
            out.append(records.substr(at, read32(records, at) * 2));
        } else if ((function & 0xFF00) != 0x0100 && (function & 0xFF00) != 0x0200) {
            break; // records of one or two words (colours, modes, selections) are passed over
        }
    }
    const auto word = [&out](std::int32_t value) {
        out.append(2, '\0');
        write16(out, out.size() - 2, static_cast<std::uint32_t>(value) & 0xFFFF);
    };
    const auto record = [&](std::uint32_t function, std::initializer_list<std::int32_t> words) {
        out.append(4, '\0');
        write32(out, out.size() - 4, static_cast<std::uint32_t>(3 + words.size()));
        word(static_cast<std::int32_t>(function));
        for (const std::int32_t value : words) {
            word(value);
        }
    };
    record(0x02FA, {5, 0, 0, 0, 0}); // CreatePenIndirect: null pen, object 0
    record(0x012D, {0});             // SelectObject
    record(0x02FC, {1, 0, 0, 0});    // CreateBrushIndirect: null brush, object 1
    record(0x012D, {1});
    record(0x041B, {bottom, right, top, left}); // Rectangle
    out.append("\x03\x00\x00\x00\x00\x00", 6);
    write32(out, header - windowsHeaderSize + 6,
            static_cast<std::uint32_t>((out.size() - header + windowsHeaderSize) / 2));
    write16(out, header - windowsHeaderSize + 10, 2); // objects
    write32(out, header - windowsHeaderSize + 12, 8); // largest record
    return out;
}

// A placeable metafile's rectangle in the player's units: where the player puts an invisible
// rectangle over it, less the margin the player adds around any shape (measured on a rectangle
// of one point). Nothing for a metafile without a placeable header.
std::optional<wmfD_Rect> placeableFrame(std::string_view records) {
    if (windowsHeaderAt(records) == 0) {
        return std::nullopt;
    }
    const auto coordinate = [&](std::size_t at) {
        return static_cast<std::int32_t>(static_cast<std::int16_t>(read16(records, at)));
    };
    const std::int32_t left = coordinate(6);
    const std::int32_t top = coordinate(8);
    const std::int32_t right = coordinate(10);
    const std::int32_t bottom = coordinate(12);
    if (right == left || bottom == top) {
        return std::nullopt;
    }
    std::string whole = invisibleRectangleAfterMapping(records, left, top, right, bottom);
    std::string point = invisibleRectangleAfterMapping(records, left, top, left, top);
    const auto outer = scannedBounds(whole);
    const auto margin = scannedBounds(point);
    if (!outer || !margin) {
        return std::nullopt;
    }
    const float across = (margin->BR.x - margin->TL.x) / 2;
    const float down = (margin->BR.y - margin->TL.y) / 2;
    wmfD_Rect frame{{outer->TL.x + across, outer->TL.y + down},
                    {outer->BR.x - across, outer->BR.y - down}};
    if (!(frame.BR.x > frame.TL.x) || !(frame.BR.y > frame.TL.y)) {
        return std::nullopt;
    }
    return frame;
}

// The metafile's placeable rectangle maps onto the picture, as when it is played into a
// rectangle; without one, the extent of its drawing does.
std::string windowsSvg(std::string& records) {
    const std::optional<wmfD_Rect> frame = placeableFrame(records);
    const text::ClassicNumbers classic; // the SVG's numbers with a decimal point
    std::string svg;
    withWindowsPlayer(records, [&](wmfAPI* api, wmf_svg_t* device) {
        wmfD_Rect bounds{};
        unsigned int width = 0;
        unsigned int height = 0;
        if (wmf_scan(api, 0, &bounds) != wmf_E_None ||
            wmf_display_size(api, &width, &height, 96, 96) != wmf_E_None || width == 0 ||
            height == 0) {
            return;
        }
        device->bbox = frame.value_or(bounds);
        device->width = width;
        device->height = height;
        if (wmf_play(api, 0, &bounds) != wmf_E_None) {
            return;
        }
        char* text = nullptr;
        unsigned long length = 0;
        wmf_stream_destroy(api, device->out, &text, &length);
        device->out = nullptr;
        if (text != nullptr) {
            svg.assign(text, length);
        }
    });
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
    const text::ClassicNumbers classic; // the SVG's numbers with a decimal point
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
    // The SVG renderer reads fonts, which only a QGuiApplication provides (without one Qt aborts
    // the program). A program without any application object (qof export) gets one here, on
    // its first metafile; one with a non-GUI application gets no picture.
    ensureGuiApplication();
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return std::nullopt;
    }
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
    const double scale = std::min(metafileOversampling,
                                  maxMetafileSide / std::max(natural.width(), natural.height()));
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
