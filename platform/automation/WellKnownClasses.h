// Class identifiers that programs of this system create from a library installed beside them
// when the registry does not name the class.
#pragma once

#include "platform/automation/Guid.h"

namespace qof::automation {

// "Excel.Application" as the spreadsheet host SheetHost.so serves it.
inline constexpr GUID CLSID_SheetHostApplication{
    0x7E3C1B00, 0x4B2D, 0x4F61, {0x9A, 0x1E, 0x3C, 0x55, 0x8D, 0x20, 0x61, 0xB7}};

} // namespace qof::automation
