#include "platform/automation/HResult.h"

#include <cstdio>

namespace qof::automation {

std::string formatResult(HRESULT hr) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<uint32_t>(hr));
    return buffer;
}

std::string resultText(HRESULT hr) {
    struct Entry {
        HRESULT code;
        const char* text;
    };
    static constexpr Entry entries[] = {
        {S_OK, "Success"},
        {S_FALSE, "Success (false)"},
        {E_NOTIMPL, "Not implemented"},
        {E_NOINTERFACE, "No such interface supported"},
        {E_POINTER, "Invalid pointer"},
        {E_ABORT, "Operation aborted"},
        {E_FAIL, "Unspecified failure"},
        {E_UNEXPECTED, "Unexpected failure"},
        {E_ACCESSDENIED, "Access denied"},
        {E_OUTOFMEMORY, "Out of memory"},
        {E_INVALIDARG, "Invalid argument"},
        {CLASS_E_NOAGGREGATION, "Class does not support aggregation"},
        {CLASS_E_CLASSNOTAVAILABLE, "Class not available"},
        {REGDB_E_READREGDB, "Could not read the component registry"},
        {REGDB_E_WRITEREGDB, "Could not write the component registry"},
        {REGDB_E_CLASSNOTREG, "Class not registered"},
        {CO_E_CLASSSTRING, "Invalid class string"},
        {CO_E_DLLNOTFOUND, "Server library not found"},
        {CO_E_ERRORINDLL, "Server library lacks an entry point"},
        {RPC_E_WRONG_THREAD, "Object called from the wrong thread"},
        {CONNECT_E_NOCONNECTION, "No such connection"},
        {CONNECT_E_ADVISELIMIT, "Connection limit reached"},
        {CONNECT_E_CANNOTCONNECT, "Sink does not support the event interface"},
        {STG_E_CANTSAVE, "Could not write the stream"},
        {TYPE_E_REGISTRYACCESS, "Type library registry access failed"},
        {TYPE_E_LIBNOTREGISTERED, "Type library not registered"},
        {TYPE_E_ELEMENTNOTFOUND, "Element not found"},
        {DISP_E_UNKNOWNINTERFACE, "Unknown interface"},
        {DISP_E_MEMBERNOTFOUND, "Member not found"},
        {DISP_E_PARAMNOTFOUND, "Parameter not found"},
        {DISP_E_TYPEMISMATCH, "Type mismatch"},
        {DISP_E_UNKNOWNNAME, "Unknown name"},
        {DISP_E_NONAMEDARGS, "No named arguments"},
        {DISP_E_BADVARTYPE, "Bad variable type"},
        {DISP_E_EXCEPTION, "Exception occurred"},
        {DISP_E_OVERFLOW, "Out of present range"},
        {DISP_E_BADINDEX, "Invalid index"},
        {DISP_E_UNKNOWNLCID, "Unknown locale"},
        {DISP_E_BADPARAMCOUNT, "Invalid number of parameters"},
        {DISP_E_PARAMNOTOPTIONAL, "Parameter not optional"},
        {DISP_E_BADCALLEE, "Invalid callee"},
    };
    for (const Entry& e : entries) {
        if (e.code == hr) {
            return e.text;
        }
    }
    return succeeded(hr) ? "Success" : "Failure";
}

} // namespace qof::automation
