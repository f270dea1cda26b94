#include "platform/automation/Variant.h"

#include "platform/automation/AsciiText.h"
#include "platform/automation/Interfaces.h"
#include "platform/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace qof::automation {
namespace {

bool isNumeric(VARTYPE type) {
    switch (type) {
    case VT_EMPTY:
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_BOOL:
    case VT_UI1:
        return true;
    default:
        return false;
    }
}

double numericValue(const VARIANT& v) {
    switch (v.vt) {
    case VT_I2:
        return v.iVal;
    case VT_I4:
        return v.lVal;
    case VT_R4:
        return v.fltVal;
    case VT_R8:
        return v.dblVal;
    case VT_BOOL:
        return v.boolVal;
    case VT_UI1:
        return v.bVal;
    default:
        return 0;
    }
}

// A number written in C notation with optional blanks around it, or "True" / "False".
HRESULT parseNumber(std::u16string_view text, double& value) {
    while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) {
        text.remove_suffix(1);
    }
    if (namesMatch(text, "true")) {
        value = -1;
        return S_OK;
    }
    if (namesMatch(text, "false")) {
        value = 0;
        return S_OK;
    }
    std::string narrow;
    for (char16_t c : text) {
        if (c > 0x7F) {
            return DISP_E_TYPEMISMATCH;
        }
        narrow.push_back(static_cast<char>(c));
    }
    const char* begin = narrow.data();
    const char* end = begin + narrow.size();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    if (begin == end) {
        return DISP_E_TYPEMISMATCH;
    }
    auto [last, error] = std::from_chars(begin, end, value);
    if (error == std::errc::result_out_of_range) {
        return DISP_E_OVERFLOW;
    }
    if (error != std::errc() || last != end || !std::isfinite(value)) {
        return DISP_E_TYPEMISMATCH;
    }
    return S_OK;
}

std::u16string formatNumber(const VARIANT& v, uint16_t flags) {
    char buffer[40];
    switch (v.vt) {
    case VT_EMPTY:
        return {};
    case VT_BOOL:
        if (flags & VARIANT_ALPHABOOL) {
            return v.boolVal ? u"True" : u"False";
        }
        return v.boolVal ? u"-1" : u"0";
    case VT_R4:
        std::snprintf(buffer, sizeof buffer, "%.7G", double(v.fltVal));
        break;
    case VT_R8:
        std::snprintf(buffer, sizeof buffer, "%.15G", v.dblVal);
        break;
    default:
        std::snprintf(buffer, sizeof buffer, "%.0f", numericValue(v));
        break;
    }
    return widenAscii(buffer);
}

// Integers take the nearest value, halves to even.
template <typename T> HRESULT toInteger(double value, T& out) {
    const double rounded = qof::text::roundHalfEven(value);
    if (!(rounded >= double(std::numeric_limits<T>::min()) &&
          rounded <= double(std::numeric_limits<T>::max()))) {
        return DISP_E_OVERFLOW;
    }
    out = static_cast<T>(rounded);
    return S_OK;
}

HRESULT fromNumber(double value, VARTYPE type, VARIANT& out) {
    out.vt = type;
    switch (type) {
    case VT_I2:
        return toInteger(value, out.iVal);
    case VT_I4:
        return toInteger(value, out.lVal);
    case VT_UI1:
        return toInteger(value, out.bVal);
    case VT_R4:
        if (std::fabs(value) > std::numeric_limits<float>::max()) {
            return DISP_E_OVERFLOW;
        }
        out.fltVal = static_cast<float>(value);
        return S_OK;
    case VT_R8:
        out.dblVal = value;
        return S_OK;
    case VT_BOOL:
        out.boolVal = value != 0 ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    default:
        return DISP_E_TYPEMISMATCH;
    }
}

// A shallow view of what a BYREF variant points at (no ownership).
HRESULT dereference(const VARIANT& source, VARIANT& value) {
    if (!(source.vt & VT_BYREF)) {
        value = source;
        return S_OK;
    }
    if (source.byref == nullptr) {
        return E_POINTER;
    }
    const VARTYPE type = source.vt & VT_TYPEMASK;
    VariantInit(&value);
    value.vt = type;
    switch (type) {
    case VT_I2:
        value.iVal = *source.piVal;
        return S_OK;
    case VT_I4:
        value.lVal = *source.plVal;
        return S_OK;
    case VT_R4:
        value.fltVal = *source.pfltVal;
        return S_OK;
    case VT_R8:
        value.dblVal = *source.pdblVal;
        return S_OK;
    case VT_BOOL:
        value.boolVal = *source.pboolVal;
        return S_OK;
    case VT_UI1:
        value.bVal = *source.pbVal;
        return S_OK;
    case VT_ERROR:
        value.scode = *source.pscode;
        return S_OK;
    case VT_BSTR:
        value.bstrVal = *source.pbstrVal;
        return S_OK;
    case VT_DISPATCH:
        value.pdispVal = *source.ppdispVal;
        return S_OK;
    case VT_UNKNOWN:
        value.punkVal = *source.ppunkVal;
        return S_OK;
    case VT_VARIANT:
        if (source.pvarVal->vt & VT_BYREF) {
            return DISP_E_BADVARTYPE;
        }
        value = *source.pvarVal;
        return S_OK;
    default:
        return DISP_E_BADVARTYPE;
    }
}

HRESULT copyValue(VARIANT* dest, const VARIANT& value) {
    VARIANT copy = value;
    switch (value.vt) {
    case VT_BSTR:
        if (value.bstrVal != nullptr) {
            copy.bstrVal = SysAllocStringLen(value.bstrVal, SysStringLen(value.bstrVal));
            if (copy.bstrVal == nullptr) {
                return E_OUTOFMEMORY;
            }
        }
        break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        if (value.punkVal != nullptr) {
            value.punkVal->AddRef();
        }
        break;
    default:
        break;
    }
    VariantClear(dest);
    *dest = copy;
    return S_OK;
}

} // namespace

void VariantInit(VARIANT* value) {
    value->vt = VT_EMPTY;
    value->wReserved1 = value->wReserved2 = value->wReserved3 = 0;
    value->record = {nullptr, nullptr};
}

HRESULT VariantClear(VARIANT* value) {
    switch (value->vt) {
    case VT_BSTR:
        SysFreeString(value->bstrVal);
        break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        if (value->punkVal != nullptr) {
            value->punkVal->Release();
        }
        break;
    default:
        break;
    }
    VariantInit(value);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* dest, const VARIANT* source) {
    if (dest == source) {
        return S_OK;
    }
    return copyValue(dest, *source);
}

HRESULT VariantCopyInd(VARIANT* dest, const VARIANT* source) {
    if (ownsNothing(source->vt)) {
        if (dest != source) {
            VariantClear(dest);
            *dest = *source;
        }
        return S_OK;
    }
    VARIANT value;
    HRESULT hr = dereference(*source, value);
    if (failed(hr)) {
        return hr;
    }
    if (dest == source) {
        // copyValue clears dest before assigning; take the copy from a stable view.
        Variant keep(value);
        return copyValue(dest, keep);
    }
    return copyValue(dest, value);
}

HRESULT VariantChangeType(VARIANT* dest, const VARIANT* source, uint16_t flags, VARTYPE type) {
    if (source->vt == type && ownsNothing(type)) {
        if (dest != source) {
            VariantClear(dest);
            *dest = *source;
        }
        return S_OK;
    }
    VARIANT value;
    HRESULT hr = dereference(*source, value);
    if (failed(hr)) {
        return hr;
    }
    Variant result;
    if (value.vt == type) {
        hr = copyValue(&result, value);
    } else if (type == VT_EMPTY || type == VT_NULL || type == VT_ERROR || value.vt == VT_NULL ||
               value.vt == VT_ERROR) {
        hr = DISP_E_TYPEMISMATCH;
    } else if (type == VT_BSTR) {
        if (!isNumeric(value.vt)) {
            hr = DISP_E_TYPEMISMATCH;
        } else {
            result.vt = VT_BSTR;
            result.bstrVal = makeBstr(formatNumber(value, flags));
            hr = result.bstrVal == nullptr && value.vt != VT_EMPTY ? E_OUTOFMEMORY : S_OK;
        }
    } else if (type == VT_DISPATCH || type == VT_UNKNOWN) {
        if (value.vt != VT_DISPATCH && value.vt != VT_UNKNOWN) {
            hr = DISP_E_TYPEMISMATCH;
        } else {
            void* object = nullptr;
            if (value.punkVal != nullptr) {
                hr = value.punkVal->QueryInterface(
                    type == VT_DISPATCH ? IID_IDispatch : IID_IUnknown, &object);
                hr = failed(hr) ? DISP_E_TYPEMISMATCH : S_OK;
            }
            if (succeeded(hr)) {
                result.vt = type;
                result.punkVal = static_cast<IUnknown*>(object);
            }
        }
    } else {
        double number = 0;
        if (isNumeric(value.vt)) {
            number = numericValue(value);
        } else if (value.vt == VT_BSTR) {
            hr = parseNumber(bstrView(value.bstrVal), number);
        } else {
            hr = DISP_E_TYPEMISMATCH;
        }
        if (succeeded(hr)) {
            hr = fromNumber(number, type, result);
        }
    }
    if (failed(hr)) {
        return hr;
    }
    VariantClear(dest);
    *dest = result;
    VariantInit(&result);
    return S_OK;
}

Variant::Variant(std::u16string_view text) : Variant() {
    vt = VT_BSTR;
    bstrVal = makeBstr(text);
}

Variant::Variant(IDispatch* object) : Variant() {
    vt = VT_DISPATCH;
    pdispVal = object;
    if (object != nullptr) {
        object->AddRef();
    }
}

Variant::Variant(const VARIANT& other) : Variant() {
    VariantCopy(this, &other);
}

Variant::Variant(Variant&& other) noexcept : VARIANT(other) {
    VariantInit(&other);
}

Variant& Variant::operator=(const Variant& other) {
    VariantCopy(this, &other);
    return *this;
}

Variant& Variant::operator=(Variant&& other) noexcept {
    if (this != &other) {
        VariantClear(this);
        static_cast<VARIANT&>(*this) = other;
        VariantInit(&other);
    }
    return *this;
}

Variant Variant::missing() {
    Variant v;
    v.vt = VT_ERROR;
    v.scode = DISP_E_PARAMNOTFOUND;
    return v;
}

Variant Variant::byRef(VARIANT_BOOL* target) {
    Variant v;
    v.vt = VT_BYREF | VT_BOOL;
    v.pboolVal = target;
    return v;
}

namespace {

Variant converted(const VARIANT& v, VARTYPE type) {
    Variant out;
    if (failed(VariantChangeType(&out, &v, 0, type))) {
        throw std::runtime_error("value does not convert to the requested type");
    }
    return out;
}

} // namespace

int32_t Variant::toInt() const {
    return converted(*this, VT_I4).lVal;
}
double Variant::toDouble() const {
    return converted(*this, VT_R8).dblVal;
}
bool Variant::toBool() const {
    return converted(*this, VT_BOOL).boolVal != 0;
}
std::u16string Variant::toString() const {
    return std::u16string(bstrView(converted(*this, VT_BSTR).bstrVal));
}

} // namespace qof::automation
