// The type-information table a server compiles in: the one source of its dispatch by name, its
// class names and descriptions, and its registry entries.
#pragma once

#include "platform/automation/Guid.h"
#include "platform/automation/Variant.h"

#include <span>
#include <string_view>

namespace qof::automation {

enum class MemberKind : uint8_t { Method, PropertyGet, PropertyPut };

// A parameter; `type` carries VT_BYREF for an in/out parameter. A parameter with a default is
// optional: `defaultNumber` serves numeric types, `defaultText` BSTR.
struct ParamData {
    std::string_view name;
    VARTYPE type;
    bool hasDefault = false;
    int32_t defaultNumber = 0;
    std::u16string_view defaultText = {};
};

// One entry per invoke kind: a read-write property is a PropertyGet and a PropertyPut with the
// same dispid, in that order. A put's last parameter is the assigned value. `result` is the
// retval type, VT_EMPTY when the member returns nothing.
struct MemberData {
    DISPID id;
    MemberKind kind;
    std::string_view name;
    std::span<const ParamData> params;
    VARTYPE result;
    std::string_view help;
    bool isUiDefault = false;
};

enum class TypeKind : uint8_t { DualInterface, DispatchInterface, Class };

// Type flags, with the values type libraries use.
enum : uint32_t {
    TYPEFLAG_FCANCREATE = 0x2,
    TYPEFLAG_FHIDDEN = 0x10,
    TYPEFLAG_FDUAL = 0x40,
    TYPEFLAG_FOLEAUTOMATION = 0x100,
};

struct TypeData {
    TypeKind kind;
    std::string_view name;
    GUID guid;
    uint16_t majorVersion;
    uint16_t minorVersion;
    uint32_t flags;
    std::string_view doc;
    // Interfaces only.
    std::span<const MemberData> members = {};
    // Classes only.
    const TypeData* defaultInterface = nullptr;
    const TypeData* defaultSource = nullptr;
};

struct TypeLibraryData {
    std::string_view name;
    GUID libid;
    uint16_t majorVersion;
    uint16_t minorVersion;
    LCID lcid;
    std::string_view helpString;
    std::string_view helpFile;
    // In the library's order.
    std::span<const TypeData* const> types;
};

} // namespace qof::automation
