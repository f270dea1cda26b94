// Reading and writing the report file's fields at their offsets in a structure's bytes,
// little-endian. `at` is the structure's first byte (the header's, or a record body's after its
// kind byte); the caller holds all of the structure's bytes.
#pragma once

#include "reportformat/ReportFormat.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace qof::reportformat {

inline std::uint64_t readLittle(const unsigned char* at, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = count; i-- > 0;) {
        value = (value << 8) | at[i];
    }
    return value;
}

inline std::uint8_t readByte(const unsigned char* at, const Field& field) {
    return at[field.offset];
}
inline std::int16_t readInteger(const unsigned char* at, const Field& field) {
    return static_cast<std::int16_t>(readLittle(at + field.offset, 2));
}
inline bool readFlag(const unsigned char* at, const Field& field) {
    return readInteger(at, field) != 0;
}
inline std::int32_t readLong(const unsigned char* at, const Field& field) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(readLittle(at + field.offset, 4)));
}
inline double readDouble(const unsigned char* at, const Field& field) {
    return std::bit_cast<double>(readLittle(at + field.offset, 8));
}
inline std::string_view readBytes(const unsigned char* at, const Field& field) {
    return {reinterpret_cast<const char*>(at + field.offset), field.size};
}

// `out` holds the structure being written, already sized.
inline void writeLittle(std::string& out, std::size_t offset, std::uint64_t value,
                        std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        out[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

inline void writeByte(std::string& out, const Field& field, std::uint8_t value) {
    out[field.offset] = static_cast<char>(value);
}
inline void writeInteger(std::string& out, const Field& field, std::int16_t value) {
    writeLittle(out, field.offset, static_cast<std::uint16_t>(value), 2);
}
inline void writeLong(std::string& out, const Field& field, std::int32_t value) {
    writeLittle(out, field.offset, static_cast<std::uint32_t>(value), 4);
}
inline void writeDouble(std::string& out, const Field& field, double value) {
    writeLittle(out, field.offset, std::bit_cast<std::uint64_t>(value), 8);
}
// The first field.size characters of `value`, padded with blanks.
inline void writeBytes(std::string& out, const Field& field, std::string_view value) {
    for (std::size_t i = 0; i < field.size; ++i) {
        out[field.offset + i] = i < value.size() ? value[i] : ' ';
    }
}

} // namespace qof::reportformat
