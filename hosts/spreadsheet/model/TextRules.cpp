#include "hosts/spreadsheet/model/TextRules.h"

#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/Utf8.h"
#include "hosts/spreadsheet/model/Worksheet.h"

#include <cstdio>
#include <string>

namespace qof::sheethost {

void checkCellText(std::string_view text) {
    const auto length = utf8::utf16Length(text);
    if (!length) {
        throw SheetError("the text is not valid UTF-8");
    }
    if (*length > kMaxTextLength) {
        throw SheetError("a text of " + std::to_string(*length) +
                         " characters is refused: a cell holds at most 32767");
    }
}

void checkFontName(std::string_view name) {
    const auto length = utf8::utf16Length(name);
    if (!length) {
        throw SheetError("the font name is not valid UTF-8");
    }
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20) {
            throw SheetError("the font name holds a control character, which a font name cannot "
                             "hold");
        }
    }
    if (*length == 0 || *length > 31) {
        throw SheetError("the font name \"" + std::string(name.substr(0, 40)) +
                         "\" is refused: a font name has 1 to 31 characters");
    }
}

void checkFontSize(double points) {
    if (!(points >= 1 && points <= 409)) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", points);
        throw SheetError(std::string("the font size ") + text +
                         " is refused: a font is 1 to 409 points");
    }
}

void checkOrientation(int degrees) {
    if (degrees < -90 || degrees > 90) {
        throw SheetError("the text orientation " + std::to_string(degrees) +
                         " is refused: it takes -90 to 90 degrees");
    }
}

} // namespace qof::sheethost
