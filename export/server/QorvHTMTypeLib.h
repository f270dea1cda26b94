// The type library of QorvHTM.so: identifiers, versions, flags, doc and help strings of its
// interfaces and classes. It is the one source of the server's dispatch by name, class names,
// descriptions and registry entries. Clients may include it for the identifiers.
#pragma once

#include "platform/automation/TypeData.h"

namespace qof::server {

using automation::GUID;

inline constexpr GUID LIBID_QorvHTM{
    0xBFC1DCE0, 0x3DB0, 0x11D6, {0xA3, 0x35, 0x00, 0xC0, 0xDF, 0x0B, 0x4D, 0xC6}};
inline constexpr GUID IID_IqvxHTML{
    0xCF385B2F, 0x3E93, 0x11D6, {0xA3, 0x35, 0x00, 0xC0, 0xDF, 0x0B, 0x4D, 0xC6}};
inline constexpr GUID IID_IqvxXLSEvents{
    0xB0443A89, 0xC458, 0x498C, {0xA3, 0xDA, 0xFC, 0x75, 0xCB, 0x86, 0x5F, 0x1B}};
inline constexpr GUID IID_IqvxXLS{
    0xA2619B66, 0x0625, 0x4982, {0x81, 0xB1, 0x2C, 0xFA, 0x79, 0x00, 0x1E, 0x80}};
inline constexpr GUID CLSID_qvxXLS{
    0x5144DEF7, 0x7D31, 0x4EAC, {0x88, 0xDF, 0x45, 0xA8, 0xF3, 0x06, 0x4A, 0xFD}};
inline constexpr GUID IID_IqvxHTMLEvents{
    0x4BE846BF, 0xDCDF, 0x4D63, {0x8D, 0xE9, 0x6E, 0x60, 0xA9, 0xD4, 0xD5, 0x3B}};
inline constexpr GUID CLSID_qvxHTML{
    0xCF385B31, 0x3E93, 0x11D6, {0xA3, 0x35, 0x00, 0xC0, 0xDF, 0x0B, 0x4D, 0xC6}};

// Dispatch identifier of OnProgress in both event interfaces.
inline constexpr automation::DISPID DISPID_OnProgress = 1;

extern const automation::TypeData IqvxHTMLType;
extern const automation::TypeData IqvxHTMLEventsType;
extern const automation::TypeData IqvxXLSType;
extern const automation::TypeData IqvxXLSEventsType;
extern const automation::TypeData qvxHTMLClass;
extern const automation::TypeData qvxXLSClass;
extern const automation::TypeLibraryData QorvHTMLibrary;

} // namespace qof::server
