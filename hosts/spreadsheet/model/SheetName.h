// Worksheet names with the application's rules: 1 to 31 characters (UTF-16 units), none of
// : \ / ? * [ ], not starting or ending with an apostrophe; unique in a workbook without regard
// to letter case (Unicode simple case folding of Latin, Greek and Cyrillic letters).
#pragma once

#include <string>
#include <string_view>

namespace qof::sheethost {

// Throws SheetError saying what is wrong with `name` (UTF-8); uniqueness is the workbook's.
void checkSheetName(std::string_view name);
// The case-folded form used to compare names.
std::string foldSheetName(std::string_view name);
bool sameSheetName(std::string_view a, std::string_view b);
// `name` in double quotes for a message, control characters written as \xHH: a NUL would end
// the message where it stands, a line break split it.
std::string quotedSheetName(std::string_view name);

} // namespace qof::sheethost
