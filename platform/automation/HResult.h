// COM result codes: a 32-bit signed integer whose sign bit marks failure.
#pragma once

#include <cstdint>
#include <string>

namespace qof::automation {

using HRESULT = int32_t;
using ULONG = uint32_t;
using UINT = uint32_t;
using LCID = uint32_t;
using DWORD = uint32_t;
using DISPID = int32_t;
using WORD = uint16_t;
using SCODE = HRESULT;

constexpr HRESULT makeResult(uint32_t bits) {
    return static_cast<HRESULT>(bits);
}
constexpr bool succeeded(HRESULT hr) {
    return hr >= 0;
}
constexpr bool failed(HRESULT hr) {
    return hr < 0;
}

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = makeResult(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = makeResult(0x80004002);
inline constexpr HRESULT E_POINTER = makeResult(0x80004003);
inline constexpr HRESULT E_ABORT = makeResult(0x80004004);
inline constexpr HRESULT E_FAIL = makeResult(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = makeResult(0x8000FFFF);
inline constexpr HRESULT E_ACCESSDENIED = makeResult(0x80070005);
inline constexpr HRESULT E_OUTOFMEMORY = makeResult(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = makeResult(0x80070057);

inline constexpr HRESULT CLASS_E_NOAGGREGATION = makeResult(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = makeResult(0x80040111);
inline constexpr HRESULT REGDB_E_READREGDB = makeResult(0x80040150);
inline constexpr HRESULT REGDB_E_WRITEREGDB = makeResult(0x80040151);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = makeResult(0x80040154);
inline constexpr HRESULT CO_E_CLASSSTRING = makeResult(0x800401F3);
inline constexpr HRESULT CO_E_DLLNOTFOUND = makeResult(0x800401F8);
inline constexpr HRESULT CO_E_ERRORINDLL = makeResult(0x800401F9);
inline constexpr HRESULT RPC_E_WRONG_THREAD = makeResult(0x8001010E);
inline constexpr HRESULT CONNECT_E_NOCONNECTION = makeResult(0x80040200);
inline constexpr HRESULT CONNECT_E_ADVISELIMIT = makeResult(0x80040201);
inline constexpr HRESULT CONNECT_E_CANNOTCONNECT = makeResult(0x80040202);
inline constexpr HRESULT STG_E_CANTSAVE = makeResult(0x80030103);
inline constexpr HRESULT TYPE_E_REGISTRYACCESS = makeResult(0x8002801C);
inline constexpr HRESULT TYPE_E_LIBNOTREGISTERED = makeResult(0x8002801D);
inline constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = makeResult(0x8002802B);

inline constexpr HRESULT DISP_E_UNKNOWNINTERFACE = makeResult(0x80020001);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = makeResult(0x80020003);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = makeResult(0x80020004);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = makeResult(0x80020005);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = makeResult(0x80020006);
inline constexpr HRESULT DISP_E_NONAMEDARGS = makeResult(0x80020007);
inline constexpr HRESULT DISP_E_BADVARTYPE = makeResult(0x80020008);
inline constexpr HRESULT DISP_E_EXCEPTION = makeResult(0x80020009);
inline constexpr HRESULT DISP_E_OVERFLOW = makeResult(0x8002000A);
inline constexpr HRESULT DISP_E_BADINDEX = makeResult(0x8002000B);
inline constexpr HRESULT DISP_E_UNKNOWNLCID = makeResult(0x8002000C);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = makeResult(0x8002000E);
inline constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = makeResult(0x8002000F);
inline constexpr HRESULT DISP_E_BADCALLEE = makeResult(0x80020010);

// "0x8000FFFF" and a short English text for the codes above ("Unexpected failure").
std::string formatResult(HRESULT hr);
std::string resultText(HRESULT hr);

} // namespace qof::automation
