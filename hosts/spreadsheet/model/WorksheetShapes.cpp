// Shapes of a worksheet and their anchoring to cells.
#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/Units.h"
#include "hosts/spreadsheet/model/Worksheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qof::sheethost {
namespace {

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The sheet is at most 16384 columns of 1790 px and 1048576 rows of 409.5 pt.
constexpr double kMaxPosition = 1e9;

void checkPosition(double value, const char* what) {
    if (!(value >= 0 && value <= kMaxPosition)) {
        throw SheetError(std::string("the shape ") + what + " " + number(value) +
                         " is refused: positions and sizes are points from 0 on");
    }
}

} // namespace

ShapeId Worksheet::addPicture(const std::string& path, double left, double top, double width,
                              double height) {
    return addPicture(loadPicture(path), left, top, width, height);
}

ShapeId Worksheet::addPicture(std::shared_ptr<const Picture> picture, double left, double top,
                              double width, double height) {
    if (width < 0) {
        width = pointsFromPixels(picture->pixelWidth);
    }
    if (height < 0) {
        height = pointsFromPixels(picture->pixelHeight);
    }
    Shape shape;
    shape.m_kind = ShapeKind::Picture;
    shape.m_picture = std::move(picture);
    shape.m_placement = Placement::Move;
    shape.m_name = "Picture " + std::to_string(m_shapes.size() + 1);
    return addShape(std::move(shape), left, top, width, height);
}

ShapeId Worksheet::addRectangle(double left, double top, double width, double height) {
    Shape shape;
    shape.m_kind = ShapeKind::Rectangle;
    shape.m_placement = Placement::MoveAndSize;
    shape.m_name = "Rectangle " + std::to_string(m_shapes.size() + 1);
    return addShape(std::move(shape), left, top, width, height);
}

ShapeId Worksheet::addShape(Shape shape, double left, double top, double width, double height) {
    checkPosition(left, "left");
    checkPosition(top, "top");
    checkPosition(width, "width");
    checkPosition(height, "height");
    placeShape(shape, {left, top, width, height});
    m_shapes.push_back(std::move(shape));
    return m_shapes.size() - 1;
}

void Worksheet::placeShape(Shape& shape, const ShapeGeometry& g) {
    shape.m_left = g.left;
    shape.m_top = g.top;
    shape.m_width = g.width;
    shape.m_height = g.height;
    const CellPoint from = cellAt(g.left, g.top);
    shape.m_fromRow = from.row;
    shape.m_fromColumn = from.column;
    shape.m_fromRowOffset = from.rowOffset;
    shape.m_fromColumnOffset = from.columnOffset;
    const CellPoint to = cellAt(g.left + g.width, g.top + g.height);
    shape.m_toRow = to.row;
    shape.m_toColumn = to.column;
    shape.m_toRowOffset = to.rowOffset;
    shape.m_toColumnOffset = to.columnOffset;
    m_shapesBottom = std::max(m_shapesBottom, movingRow(shape));
}

const Shape& Worksheet::shape(ShapeId id) const {
    return const_cast<Worksheet*>(this)->checkedShape(id);
}

Shape& Worksheet::shape(ShapeId id) {
    return checkedShape(id);
}

Shape& Worksheet::checkedShape(ShapeId id) {
    if (id >= m_shapes.size()) {
        throw SheetError("the sheet \"" + m_name + "\" has no shape number " +
                         std::to_string(id + 1) + "; it has " + std::to_string(m_shapes.size()));
    }
    return m_shapes[id];
}

ShapeGeometry Worksheet::shapeGeometry(ShapeId id) const {
    const Shape& s = shape(id);
    if (s.m_placement == Placement::FreeFloating) {
        return {s.m_left, s.m_top, s.m_width, s.m_height};
    }
    ShapeGeometry g;
    g.left = columnLeft(s.m_fromColumn) + s.m_fromColumnOffset;
    g.top = rowTop(s.m_fromRow) + s.m_fromRowOffset;
    if (s.m_placement == Placement::Move) {
        g.width = s.m_width;
        g.height = s.m_height;
    } else {
        g.width = std::max(0.0, columnLeft(s.m_toColumn) + s.m_toColumnOffset - g.left);
        g.height = std::max(0.0, rowTop(s.m_toRow) + s.m_toRowOffset - g.top);
    }
    return g;
}

void Worksheet::setShapeMeasure(ShapeId id, double Geometry::*measure, double value,
                                const char* what) {
    checkPosition(value, what);
    Geometry g = shapeGeometry(id);
    g.*measure = value;
    placeShape(checkedShape(id), g);
}

void Worksheet::setShapeLeft(ShapeId id, double left) {
    setShapeMeasure(id, &Geometry::left, left, "left");
}

void Worksheet::setShapeTop(ShapeId id, double top) {
    setShapeMeasure(id, &Geometry::top, top, "top");
}

void Worksheet::setShapeWidth(ShapeId id, double width) {
    setShapeMeasure(id, &Geometry::width, width, "width");
}

void Worksheet::setShapeHeight(ShapeId id, double height) {
    setShapeMeasure(id, &Geometry::height, height, "height");
}

void Worksheet::setShapePlacement(ShapeId id, Placement placement) {
    const ShapeGeometry g = shapeGeometry(id);
    Shape& s = checkedShape(id);
    s.m_placement = placement;
    placeShape(s, g);
}

} // namespace qof::sheethost
