#include "hosts/spreadsheet/model/Shape.h"

#include "hosts/spreadsheet/model/Colors.h"
#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/TextRules.h"

#include <cstdio>

namespace qof::sheethost {

const Picture& Shape::picture() const {
    static const Picture none;
    return m_picture ? *m_picture : none;
}

void Shape::setFillForeColor(std::int64_t colour) {
    m_fillForeColor = checkedColor(colour, "fill colour");
    m_fillForeSet = true;
}

void Shape::setFillBackColor(std::int64_t colour) {
    m_fillBackColor = checkedColor(colour, "fill back colour");
    m_fillBackSet = true;
}

std::uint32_t Shape::fillColor() const {
    if (!m_fillForeSet && m_fillBackSet) {
        return m_fillBackColor;
    }
    return m_fillForeColor;
}

void Shape::setFillTransparency(double transparency) {
    if (!(transparency >= 0 && transparency <= 1)) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", transparency);
        throw SheetError(std::string("the fill transparency ") + text +
                         " is refused: it is 0 (opaque) to 1 (clear)");
    }
    m_fillTransparency = transparency;
}

void Shape::setText(std::string_view text) {
    checkCellText(text);
    m_text = text;
}

void Shape::setFontName(std::string_view name) {
    checkFontName(name);
    m_font.name = name;
}

void Shape::setFontSize(double points) {
    checkFontSize(points);
    m_font.size = points;
}

void Shape::setFontColor(std::int64_t colour) {
    m_font.color = checkedColor(colour, "font colour");
}

} // namespace qof::sheethost
