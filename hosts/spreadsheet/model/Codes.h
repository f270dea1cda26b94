// The application's published constant codes and the model's enums, both ways. Each
// conversion from a code throws SheetError naming the property and the refused code, so the
// automation layer passes the caller's numbers straight through.
#pragma once

#include "hosts/spreadsheet/model/PageSetup.h"
#include "hosts/spreadsheet/model/Shape.h"
#include "hosts/spreadsheet/model/Style.h"

namespace qof::sheethost::codes {

// -4131 left, -4108 center, -4152 right, -4130 justify, 1 general, 5 fill,
// 7 center across selection, -4117 distributed.
HorizontalAlignment horizontalAlignment(int code);
int horizontalAlignmentCode(HorizontalAlignment value);
// -4160 top, -4108 center, -4107 bottom, -4130 justify, -4117 distributed.
VerticalAlignment verticalAlignment(int code);
int verticalAlignmentCode(VerticalAlignment value);
// Text boxes: -4131 left, -4108 center, -4152 right, -4130 justify, -4117 distributed.
TextHorizontalAlignment textHorizontalAlignment(int code);
int textHorizontalAlignmentCode(TextHorizontalAlignment value);
// -4160 top, -4108 center, -4107 bottom, -4130 justify, -4117 distributed.
TextVerticalAlignment textVerticalAlignment(int code);
int textVerticalAlignmentCode(TextVerticalAlignment value);
// 1 hairline, 2 thin, -4138 medium, 4 thick.
BorderWeight borderWeight(int code);
int borderWeightCode(BorderWeight value);
// 1 continuous, -4115 dash, -4118 dot, 4 dash-dot, 5 dash-dot-dot, -4119 double,
// 13 slant dash-dot, -4142 none.
LineStyle lineStyle(int code);
int lineStyleCode(LineStyle value);
// -4142 none, 2 single, -4119 double, 4 single accounting, 5 double accounting; also the
// booleans true (-1, 1) as single and false (0) as none.
Underline underline(int code);
int underlineCode(Underline value);
// -4142 none, 1 solid, -4126 75 % grey, -4125 50 %, -4124 25 %, 17 12.5 %, 18 6.25 %,
// -4128 horizontal, -4166 vertical, -4121 down, -4162 up, 9 checker, 10 semi grey 75 %,
// 11..16 light horizontal, light vertical, light down, light up, grid, criss-cross;
// -4105 automatic counts as solid.
FillPattern fillPattern(int code);
int fillPatternCode(FillPattern value);
// Text orientation: -90..90 degrees, or -4128 horizontal (0), -4171 upward (90),
// -4170 downward (-90).
int orientation(int code);
// 1 move and size with cells, 2 move but do not size, 3 free floating.
Placement placement(int code);
int placementCode(Placement value);
// 1 portrait, 2 landscape.
PageOrientation pageOrientation(int code);
int pageOrientationCode(PageOrientation value);
// Shape types AddShape accepts: 1 rectangle.
void checkShapeType(int code);

} // namespace qof::sheethost::codes
