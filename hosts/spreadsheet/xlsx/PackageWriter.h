// The .xlsx package of a workbook, built in memory. Two calls on the same workbook give the
// same bytes; the document properties' time comes from SOURCE_DATE_EPOCH when it is set
// (seconds since 1970), else from the clock.
#pragma once

#include "hosts/spreadsheet/model/Workbook.h"

#include <string>

namespace qof::sheethost {

std::string buildPackage(const Workbook& book);

} // namespace qof::sheethost
