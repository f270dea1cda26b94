// The automation classes `qof export` drives, by programmatic identifier, with the class
// identifiers their server libraries answer to when the registry has no entry for them (the
// published identities of QorvHTM.so and SheetHost.so; qof links neither).
#pragma once

#include "platform/automation/Guid.h"
#include "platform/automation/WellKnownClasses.h"

namespace qof::reportexport {

inline constexpr char16_t kHtmlProgId[] = u"QorvHTM.qvxHTML";
inline constexpr char16_t kSheetProgId[] = u"QorvHTM.qvxXLS";
inline constexpr char16_t kSpreadsheetHostProgId[] = u"Excel.Application";

inline constexpr char kExportServerLibrary[] = "QorvHTM.so";
inline constexpr char kSpreadsheetHostLibrary[] = "SheetHost.so";

inline constexpr automation::GUID CLSID_qvxHTML{
    0xCF385B31, 0x3E93, 0x11D6, {0xA3, 0x35, 0x00, 0xC0, 0xDF, 0x0B, 0x4D, 0xC6}};
inline constexpr automation::GUID CLSID_qvxXLS{
    0x5144DEF7, 0x7D31, 0x4EAC, {0x88, 0xDF, 0x45, 0xA8, 0xF3, 0x06, 0x4A, 0xFD}};
using automation::CLSID_SheetHostApplication;

} // namespace qof::reportexport
