// Test helper: small Windows metafiles (placeable) and enhanced metafiles built record by
// record. Both draw in a logical space of width x height units that maps onto the whole
// picture; colours are 0x00BBGGRR as metafiles store them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace qof::testsupport {

namespace metafilebytes {

inline void put16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8 & 0xFF));
}

inline void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

inline void set32(std::string& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
    }
}

} // namespace metafilebytes

// A Windows metafile with a placeable header of `width` x `height` units at 96 units an inch.
class WindowsMetafile {
public:
    WindowsMetafile(int width, int height) : m_width(width), m_height(height) {
        record(0x0103, {8});    // SetMapMode anisotropic
        record(0x020B, {0, 0}); // SetWindowOrg
        record(0x020C, {static_cast<std::uint16_t>(height), static_cast<std::uint16_t>(width)});
    }
    // A solid brush selected as object `handle` (handles count from 0 in creation order).
    WindowsMetafile& brush(std::uint32_t colour) {
        record(0x02FC, {0, static_cast<std::uint16_t>(colour & 0xFFFF),
                        static_cast<std::uint16_t>(colour >> 16), 0});
        return select();
    }
    // A solid pen `width` units wide, or the null pen (style 5) with `nullPen`.
    WindowsMetafile& pen(std::uint32_t colour, int width, bool nullPen = false) {
        record(0x02FA,
               {static_cast<std::uint16_t>(nullPen ? 5 : 0), static_cast<std::uint16_t>(width), 0,
                static_cast<std::uint16_t>(colour & 0xFFFF),
                static_cast<std::uint16_t>(colour >> 16)});
        return select();
    }
    WindowsMetafile& rectangle(int left, int top, int right, int bottom) {
        record(0x041B, {u(bottom), u(right), u(top), u(left)});
        return *this;
    }
    WindowsMetafile& line(int x1, int y1, int x2, int y2) {
        record(0x0214, {u(y1), u(x1)});
        record(0x0213, {u(y2), u(x2)});
        return *this;
    }
    // Any record: the function number and its parameter words.
    WindowsMetafile& record(std::uint16_t function, std::initializer_list<std::uint16_t> words) {
        metafilebytes::put32(m_records, static_cast<std::uint32_t>(3 + words.size()));
        metafilebytes::put16(m_records, function);
        for (const std::uint16_t word : words) {
            metafilebytes::put16(m_records, word);
        }
        return *this;
    }
    std::string bytes() const {
        using namespace metafilebytes;
        std::string out;
        put32(out, 0x9AC6CDD7u);
        put16(out, 0);
        for (const int value : {0, 0, m_width, m_height}) {
            put16(out, static_cast<std::uint16_t>(value));
        }
        put16(out, 96); // units an inch
        put32(out, 0);
        std::uint32_t checksum = 0;
        for (std::size_t at = 0; at < out.size(); at += 2) {
            checksum ^= static_cast<std::uint8_t>(out[at]) |
                        static_cast<std::uint32_t>(static_cast<std::uint8_t>(out[at + 1])) << 8;
        }
        put16(out, checksum);
        const std::string records = m_records + std::string("\x03\x00\x00\x00\x00\x00", 6);
        put16(out, 1);      // in memory
        put16(out, 9);      // header words
        put16(out, 0x0300); // version
        put32(out, static_cast<std::uint32_t>((18 + records.size()) / 2));
        put16(out, m_objects);
        put32(out, 8); // largest record in words (an upper bound for these records)
        put16(out, 0);
        return out + records;
    }

private:
    static std::uint16_t u(int value) { return static_cast<std::uint16_t>(value); }
    WindowsMetafile& select() {
        record(0x012D, {m_objects});
        ++m_objects;
        return *this;
    }
    int m_width;
    int m_height;
    std::uint16_t m_objects = 0;
    std::string m_records;
};

// An enhanced metafile of `width` x `height` device pixels on a 96-dpi reference device.
class EnhancedMetafile {
public:
    EnhancedMetafile(int width, int height) : m_width(width), m_height(height) {}
    EnhancedMetafile& brush(std::uint32_t colour) {
        record(39, {m_handle, 0, colour, 0}); // CreateBrushIndirect: solid
        return select();
    }
    EnhancedMetafile& pen(std::uint32_t colour, int width, bool nullPen = false) {
        record(38, {m_handle, nullPen ? 5u : 0u, static_cast<std::uint32_t>(width), 0, colour});
        return select();
    }
    EnhancedMetafile& rectangle(int left, int top, int right, int bottom) {
        record(43, {i(left), i(top), i(right), i(bottom)});
        return *this;
    }
    EnhancedMetafile& line(int x1, int y1, int x2, int y2) {
        record(27, {i(x1), i(y1)}); // MoveToEx
        record(54, {i(x2), i(y2)}); // LineTo
        return *this;
    }
    // Any record: its type and its fields after the size, as 32-bit words.
    EnhancedMetafile& record(std::uint32_t type, std::initializer_list<std::uint32_t> words) {
        metafilebytes::put32(m_records, type);
        metafilebytes::put32(m_records, static_cast<std::uint32_t>(8 + 4 * words.size()));
        for (const std::uint32_t word : words) {
            metafilebytes::put32(m_records, word);
        }
        ++m_count;
        return *this;
    }
    std::string bytes() const {
        using namespace metafilebytes;
        std::string out;
        put32(out, 1);
        put32(out, 88);
        for (const int value : {0, 0, m_width - 1, m_height - 1}) { // bounds, inclusive pixels
            put32(out, static_cast<std::uint32_t>(value));
        }
        // Frame in 0.01 mm: 96 pixels an inch.
        for (const int value : {0, 0, m_width * 2540 / 96, m_height * 2540 / 96}) {
            put32(out, static_cast<std::uint32_t>(value));
        }
        put32(out, 0x464D4520u);
        put32(out, 0x10000);
        put32(out, 0); // total size, set below
        put32(out, m_count + 2);
        put16(out, static_cast<std::uint16_t>(m_handle));
        put16(out, 0);
        put32(out, 0); // no description
        put32(out, 0);
        put32(out, 0);   // no palette
        put32(out, 960); // reference device: 960 x 960 pixels on 254 x 254 mm
        put32(out, 960);
        put32(out, 254);
        put32(out, 254);
        out += m_records;
        put32(out, 14); // EOF
        put32(out, 20);
        put32(out, 0);
        put32(out, 16);
        put32(out, 20);
        set32(out, 48, static_cast<std::uint32_t>(out.size()));
        return out;
    }

private:
    static std::uint32_t i(int value) { return static_cast<std::uint32_t>(value); }
    EnhancedMetafile& select() {
        record(37, {m_handle});
        ++m_handle;
        return *this;
    }
    int m_width;
    int m_height;
    std::uint32_t m_handle = 1; // handle 0 is the metafile itself
    std::uint32_t m_count = 0;
    std::string m_records;
};

} // namespace qof::testsupport
