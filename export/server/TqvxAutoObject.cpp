#include "export/server/TqvxAutoObject.h"

#include "export/server/QorvHTMTypeLib.h"
#include "platform/automation/ErrorInfo.h"
#include "platform/text/Windows1252.h"

#include <limits>
#include <new>

namespace qof::server {

using namespace automation;

std::string toAnsi(BSTR text) {
    return text::encodeWindows1252(bstrView(text), '?');
}

BSTR toBstr(const std::string& ansi) {
    const std::string_view part = ansi;
    return toBstr(std::span(&part, 1));
}

std::string toUtf8(BSTR text) {
    return text::utf16ToUtf8(bstrView(text));
}

BSTR utf8ToBstr(const std::string& utf8) {
    if (utf8.empty()) {
        return nullptr;
    }
    const std::u16string units = text::utf8ToUtf16(utf8);
    BSTR text = SysAllocStringLen(units.data(), static_cast<UINT>(units.size()));
    if (text == nullptr) {
        throw std::bad_alloc();
    }
    return text;
}

BSTR toBstr(std::span<const std::string_view> parts) {
    std::size_t length = 0;
    for (const std::string_view part : parts) {
        length += part.size();
    }
    if (length == 0) {
        return nullptr;
    }
    if (length > std::numeric_limits<UINT>::max() / 2) {
        throw std::bad_alloc();
    }
    BSTR text = SysAllocStringLen(nullptr, static_cast<UINT>(length));
    if (text == nullptr) {
        throw std::bad_alloc();
    }
    // One code unit per byte, decoded straight into the string: a document of a gigabyte is not
    // held a third time as a decoded copy.
    OLECHAR* at = text;
    for (const std::string_view part : parts) {
        at = text::decodeWindows1252(part, at);
    }
    return text;
}

HRESULT currentFailure(const std::u16string& progId) {
    HRESULT code = E_UNEXPECTED;
    std::string message;
    try {
        throw;
    } catch (const ComFailure& failure) {
        code = failed(failure.code()) ? failure.code() : E_UNEXPECTED;
        message = failure.what();
    } catch (const std::bad_alloc&) {
        message = "Out of memory";
    } catch (const std::exception& failure) {
        message = failure.what();
    } catch (...) {
        message = "Unexpected failure";
    }
    const std::u16string helpFile = text::utf8ToUtf16(QorvHTMLibrary.helpFile);
    return raiseError(code, {progId, text::utf8ToUtf16(message), helpFile, 0});
}

void fireProgress(IDispatch* sink, int32_t Count, int32_t Value, bool& Cancel) {
    VARIANT_BOOL cancel = Cancel ? VARIANT_TRUE : VARIANT_FALSE;
    Variant args[] = {Variant::byRef(&cancel), Variant(Value), Variant(Count)};
    const HRESULT hr = fireEvent(sink, DISPID_OnProgress, args, 3);
    if (failed(hr)) {
        throw ComFailure(hr, "OnProgress failed: " + formatResult(hr) + " " + resultText(hr));
    }
    Cancel = cancel != VARIANT_FALSE;
}

} // namespace qof::server
