#include "hosts/spreadsheet/model/Codes.h"

#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/TextRules.h"

#include <string>
#include <utility>

namespace qof::sheethost::codes {
namespace {

template <typename Enum, std::size_t N>
Enum fromCode(const std::pair<int, Enum> (&table)[N], int code, const char* what,
              const char* accepted) {
    for (const auto& [c, value] : table) {
        if (c == code) {
            return value;
        }
    }
    throw SheetError("the " + std::string(what) + " code " + std::to_string(code) +
                     " is refused: it takes " + accepted);
}

template <typename Enum, std::size_t N>
int toCode(const std::pair<int, Enum> (&table)[N], Enum value) {
    for (const auto& [c, v] : table) {
        if (v == value) {
            return c;
        }
    }
    return table[0].first;
}

constexpr std::pair<int, HorizontalAlignment> kHorizontal[] = {
    {1, HorizontalAlignment::General},
    {-4131, HorizontalAlignment::Left},
    {-4108, HorizontalAlignment::Center},
    {-4152, HorizontalAlignment::Right},
    {5, HorizontalAlignment::Fill},
    {-4130, HorizontalAlignment::Justify},
    {7, HorizontalAlignment::CenterAcrossSelection},
    {-4117, HorizontalAlignment::Distributed},
};
constexpr std::pair<int, VerticalAlignment> kVertical[] = {
    {-4107, VerticalAlignment::Bottom},      {-4160, VerticalAlignment::Top},
    {-4108, VerticalAlignment::Center},      {-4130, VerticalAlignment::Justify},
    {-4117, VerticalAlignment::Distributed},
};
constexpr std::pair<int, TextHorizontalAlignment> kTextHorizontal[] = {
    {-4131, TextHorizontalAlignment::Left},        {-4108, TextHorizontalAlignment::Center},
    {-4152, TextHorizontalAlignment::Right},       {-4130, TextHorizontalAlignment::Justify},
    {-4117, TextHorizontalAlignment::Distributed},
};
constexpr std::pair<int, TextVerticalAlignment> kTextVertical[] = {
    {-4160, TextVerticalAlignment::Top},         {-4108, TextVerticalAlignment::Center},
    {-4107, TextVerticalAlignment::Bottom},      {-4130, TextVerticalAlignment::Justify},
    {-4117, TextVerticalAlignment::Distributed},
};
constexpr std::pair<int, BorderWeight> kWeight[] = {
    {2, BorderWeight::Thin},
    {1, BorderWeight::Hairline},
    {-4138, BorderWeight::Medium},
    {4, BorderWeight::Thick},
};
constexpr std::pair<int, LineStyle> kLineStyle[] = {
    {1, LineStyle::Continuous},    {-4115, LineStyle::Dash},   {-4118, LineStyle::Dot},
    {4, LineStyle::DashDot},       {5, LineStyle::DashDotDot}, {-4119, LineStyle::Double},
    {13, LineStyle::SlantDashDot}, {-4142, LineStyle::None},
};
constexpr std::pair<int, Underline> kUnderline[] = {
    {-4142, Underline::None},         {2, Underline::Single},
    {-4119, Underline::Double},       {4, Underline::SingleAccounting},
    {5, Underline::DoubleAccounting}, {-1, Underline::Single},
    {1, Underline::Single},           {0, Underline::None},
};
constexpr std::pair<int, FillPattern> kPattern[] = {
    {-4142, FillPattern::None},       {1, FillPattern::Solid},
    {-4126, FillPattern::Gray75},     {-4125, FillPattern::Gray50},
    {-4124, FillPattern::Gray25},     {17, FillPattern::Gray16},
    {18, FillPattern::Gray8},         {-4128, FillPattern::Horizontal},
    {-4166, FillPattern::Vertical},   {-4121, FillPattern::Down},
    {-4162, FillPattern::Up},         {9, FillPattern::Checker},
    {10, FillPattern::SemiGray75},    {11, FillPattern::LightHorizontal},
    {12, FillPattern::LightVertical}, {13, FillPattern::LightDown},
    {14, FillPattern::LightUp},       {15, FillPattern::Grid},
    {16, FillPattern::CrissCross},    {-4105, FillPattern::Solid},
};
constexpr std::pair<int, PageOrientation> kPageOrientation[] = {
    {1, PageOrientation::Portrait},
    {2, PageOrientation::Landscape},
};
constexpr std::pair<int, Placement> kPlacement[] = {
    {1, Placement::MoveAndSize},
    {2, Placement::Move},
    {3, Placement::FreeFloating},
};

} // namespace

HorizontalAlignment horizontalAlignment(int code) {
    return fromCode(kHorizontal, code, "horizontal alignment",
                    "-4131 left, -4108 center, -4152 right, -4130 justify, 1 general, 5 fill, "
                    "7 center across selection or -4117 distributed");
}
int horizontalAlignmentCode(HorizontalAlignment value) {
    return toCode(kHorizontal, value);
}
VerticalAlignment verticalAlignment(int code) {
    return fromCode(kVertical, code, "vertical alignment",
                    "-4160 top, -4108 center, -4107 bottom, -4130 justify or -4117 distributed");
}
int verticalAlignmentCode(VerticalAlignment value) {
    return toCode(kVertical, value);
}
TextHorizontalAlignment textHorizontalAlignment(int code) {
    return fromCode(kTextHorizontal, code, "text horizontal alignment",
                    "-4131 left, -4108 center, -4152 right, -4130 justify or -4117 distributed");
}
int textHorizontalAlignmentCode(TextHorizontalAlignment value) {
    return toCode(kTextHorizontal, value);
}
TextVerticalAlignment textVerticalAlignment(int code) {
    return fromCode(kTextVertical, code, "text vertical alignment",
                    "-4160 top, -4108 center, -4107 bottom, -4130 justify or -4117 distributed");
}
int textVerticalAlignmentCode(TextVerticalAlignment value) {
    return toCode(kTextVertical, value);
}
BorderWeight borderWeight(int code) {
    return fromCode(kWeight, code, "border weight", "1 hairline, 2 thin, -4138 medium or 4 thick");
}
int borderWeightCode(BorderWeight value) {
    return toCode(kWeight, value);
}
LineStyle lineStyle(int code) {
    return fromCode(kLineStyle, code, "border line style",
                    "1 continuous, -4115 dash, -4118 dot, 4 dash-dot, 5 dash-dot-dot, "
                    "-4119 double, 13 slant dash-dot or -4142 none");
}
int lineStyleCode(LineStyle value) {
    return toCode(kLineStyle, value);
}
Underline underline(int code) {
    return fromCode(kUnderline, code, "underline",
                    "-4142 none, 2 single, -4119 double, 4 single accounting, 5 double "
                    "accounting, true or false");
}
int underlineCode(Underline value) {
    return toCode(kUnderline, value);
}
FillPattern fillPattern(int code) {
    return fromCode(kPattern, code, "fill pattern",
                    "-4142 none, 1 solid or one of the application's pattern codes");
}
int fillPatternCode(FillPattern value) {
    return toCode(kPattern, value);
}
int orientation(int code) {
    switch (code) {
    case -4128:
        return 0;
    case -4171:
        return 90;
    case -4170:
        return -90;
    default:
        break;
    }
    checkOrientation(code);
    return code;
}
Placement placement(int code) {
    return fromCode(kPlacement, code, "shape placement",
                    "1 move and size with cells, 2 move with cells or 3 free floating");
}
int placementCode(Placement value) {
    return toCode(kPlacement, value);
}
PageOrientation pageOrientation(int code) {
    return fromCode(kPageOrientation, code, "page orientation", "1 portrait or 2 landscape");
}
int pageOrientationCode(PageOrientation value) {
    return toCode(kPageOrientation, value);
}
void checkShapeType(int code) {
    if (code != 1) {
        throw SheetError("the shape type " + std::to_string(code) +
                         " is refused: only 1, a rectangle, can be added");
    }
}

} // namespace qof::sheethost::codes
