// Per-thread error information: the object a failing member leaves for its caller.
#pragma once

#include "platform/automation/Interfaces.h"

#include <string_view>

namespace qof::automation {

HRESULT CreateErrorInfo(ICreateErrorInfo** info);
// Replaces the calling thread's error information (null clears it); takes a reference.
HRESULT SetErrorInfo(DWORD reserved, IErrorInfo* info);
// Hands the calling thread's error information to the caller and clears it; S_FALSE when none.
HRESULT GetErrorInfo(DWORD reserved, IErrorInfo** info);

struct ErrorDetails {
    std::u16string_view source;
    std::u16string_view description;
    std::u16string_view helpFile;
    DWORD helpContext = 0;
};

// Sets the thread's error information from `details` and returns `code`, for `return raise(...)`.
HRESULT raiseError(HRESULT code, const ErrorDetails& details);

} // namespace qof::automation
