// The spreadsheet host's text parsers: sheet names, number formats in locale notation and as
// file codes, and cell references. The first byte picks the locale separators; the rest is the
// text. Properties checked: an accepted format converts to a valid code that converts back and
// forth unchanged; an accepted reference prints as one that reads back the same; an accepted
// sheet name can name a sheet and be found again in another letter case.
#include "hosts/spreadsheet/model/CellRange.h"
#include "hosts/spreadsheet/model/NumberFormat.h"
#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/SheetName.h"
#include "hosts/spreadsheet/model/Workbook.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace qof::sheethost;

namespace {

const NumberSeparators kLocales[] = {{",", "."}, {".", ","}, {",", "\u202f"}, {".", "'"}};

void formats(const std::string& text, const NumberSeparators& locale) {
    std::string code;
    try {
        code = formatCodeFromLocale(text, locale);
    } catch (const SheetError&) {
        return;
    }
    checkFormatCode(code); // throws (and so fails) when the conversion made an invalid code
    const std::string notation = localeNotationFromCode(code, locale);
    if (formatCodeFromLocale(notation, locale) != code) {
        __builtin_trap();
    }
}

void reference(const std::string& text) {
    CellRange range;
    try {
        range = parseRangeReference(text);
    } catch (const SheetError&) {
        return;
    }
    checkRange(range);
    if (!(parseRangeReference(rangeReference(range)) == range)) {
        __builtin_trap();
    }
}

void sheetName(const std::string& text) {
    try {
        checkSheetName(text);
    } catch (const SheetError&) {
        return;
    }
    Workbook book;
    book.sheet(0).setName(text);
    if (book.findSheet(foldSheetName(text)) != &book.sheet(0) ||
        !sameSheetName(text, book.sheet(0).name())) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    formats(text, kLocales[data[0] % 4]);
    try {
        checkFormatCode(text);
    } catch (const SheetError&) {
    }
    reference(text);
    sheetName(text);
    return 0;
}
