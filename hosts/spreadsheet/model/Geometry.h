// A rectangle on the sheet in points, measured from the sheet's top left corner.
#pragma once

namespace qof::sheethost {

struct Geometry {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

} // namespace qof::sheethost
