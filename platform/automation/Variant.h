// VARIANT in the COM binary layout (24 bytes on 64-bit: type, three reserved words, a 16-byte
// value) with the types automation clients pass, and the coercions between them.
#pragma once

#include "platform/automation/Bstr.h"

#include <string>
#include <string_view>

namespace qof::automation {

struct IUnknown;
struct IDispatch;

using VARTYPE = uint16_t;
enum : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_UI1 = 17,
    VT_HRESULT = 25,
    VT_VOID = 24,
    VT_BYREF = 0x4000,
    VT_TYPEMASK = 0x0FFF,
};

// The widest member of the value union: it makes the union 16 bytes.
struct VariantRecord {
    void* pvRecord;
    void* pRecInfo;
};

struct VARIANT {
    VARTYPE vt;
    uint16_t wReserved1;
    uint16_t wReserved2;
    uint16_t wReserved3;
    union {
        int32_t lVal;
        uint8_t bVal;
        int16_t iVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        uint8_t* pbVal;
        int16_t* piVal;
        int32_t* plVal;
        float* pfltVal;
        double* pdblVal;
        VARIANT_BOOL* pboolVal;
        SCODE* pscode;
        BSTR* pbstrVal;
        IUnknown** ppunkVal;
        IDispatch** ppdispVal;
        VARIANT* pvarVal;
        void* byref;
        VariantRecord record;
    };
};
static_assert(sizeof(VARIANT) == 24);
using VARIANTARG = VARIANT;

// VariantChangeType flag: booleans become "True" / "False" instead of "-1" / "0".
inline constexpr uint16_t VARIANT_ALPHABOOL = 0x2;

// True for the types whose whole value is in the variant: no string to free, no reference to
// release, no pointer to follow. Copying such a variant is copying its bytes.
constexpr bool ownsNothing(VARTYPE type) {
    switch (type) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_ERROR:
    case VT_BOOL:
    case VT_UI1:
        return true;
    default:
        return false;
    }
}

void VariantInit(VARIANT* value);
// Frees the string or releases the interface the variant owns; a BYREF variant owns nothing.
HRESULT VariantClear(VARIANT* value);
// Deep copy: a new BSTR, an added reference. `dest` is cleared first.
HRESULT VariantCopy(VARIANT* dest, const VARIANT* source);
// Copy with BYREF values resolved to the values they point at.
HRESULT VariantCopyInd(VARIANT* dest, const VARIANT* source);
// Converts `source` (BYREF resolved) to `type`; `dest` may be `source`. Fails with
// DISP_E_TYPEMISMATCH or DISP_E_OVERFLOW and leaves `dest` untouched then.
HRESULT VariantChangeType(VARIANT* dest, const VARIANT* source, uint16_t flags, VARTYPE type);

// Owning C++ wrapper, for clients and tests.
class Variant : public VARIANT {
public:
    // The constructors of plain values and the destructor are inline: every argument of a
    // late-bound call passes through them.
    Variant() {
        vt = VT_EMPTY;
        wReserved1 = wReserved2 = wReserved3 = 0;
        record = {nullptr, nullptr};
    }
    Variant(int32_t value) : Variant() {
        vt = VT_I4;
        lVal = value;
    }
    Variant(double value) : Variant() {
        vt = VT_R8;
        dblVal = value;
    }
    Variant(bool value) : Variant() {
        vt = VT_BOOL;
        boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    }
    Variant(std::u16string_view text);
    Variant(const char16_t* text) : Variant(std::u16string_view(text)) {}
    Variant(const std::u16string& text) : Variant(std::u16string_view(text)) {}
    // Takes a new reference.
    Variant(IDispatch* object);
    Variant(const VARIANT& other);
    Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
    Variant(Variant&& other) noexcept;
    Variant& operator=(const Variant& other);
    Variant& operator=(Variant&& other) noexcept;
    ~Variant() {
        if (!ownsNothing(vt)) {
            VariantClear(this);
        }
    }

    // A missing optional argument (VT_ERROR, DISP_E_PARAMNOTFOUND).
    static Variant missing();
    // A BYREF variant pointing at `target`; the caller keeps `target` alive.
    static Variant byRef(VARIANT_BOOL* target);

    // Coercing readers: throw std::runtime_error when the value does not convert.
    int32_t toInt() const;
    double toDouble() const;
    bool toBool() const;
    std::u16string toString() const;
};

} // namespace qof::automation
