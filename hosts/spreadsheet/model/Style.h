// The format of a cell: font, fill, four borders, alignment and number format. Values held
// here are always valid (the worksheet's setters check them); colours are resolved 0x00BBGGRR.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qof::sheethost {

enum class Underline : std::uint8_t { None, Single, Double, SingleAccounting, DoubleAccounting };

struct Font {
    std::string name = "Calibri";
    double size = 11; // points, 1..409
    bool bold = false;
    bool italic = false;
    Underline underline = Underline::None;
    bool strikethrough = false;
    std::uint32_t color = 0; // 0x00BBGGRR
    friend bool operator==(const Font&, const Font&) = default;
};

enum class FillPattern : std::uint8_t {
    None,
    Solid,
    Gray75,
    Gray50,
    Gray25,
    Gray16,
    Gray8,
    Horizontal,
    Vertical,
    Down,
    Up,
    Checker,
    SemiGray75,
    LightHorizontal,
    LightVertical,
    LightDown,
    LightUp,
    Grid,
    CrissCross,
};

struct Fill {
    FillPattern pattern = FillPattern::None;
    std::uint32_t color = 0xFFFFFF; // foreground of the pattern (the whole cell when solid)
    friend bool operator==(const Fill&, const Fill&) = default;
};

// Edges of a cell block, in the application's numbering 7..10.
enum class BorderEdge : std::uint8_t { Left = 7, Top = 8, Bottom = 9, Right = 10 };

enum class BorderWeight : std::uint8_t { Hairline, Thin, Medium, Thick };
enum class LineStyle : std::uint8_t {
    None,
    Continuous,
    Dash,
    Dot,
    DashDot,
    DashDotDot,
    Double,
    SlantDashDot,
};

struct Border {
    LineStyle style = LineStyle::None;
    BorderWeight weight = BorderWeight::Thin;
    std::uint32_t color = 0;
    friend bool operator==(const Border&, const Border&) = default;
};

enum class HorizontalAlignment : std::uint8_t {
    General,
    Left,
    Center,
    Right,
    Fill,
    Justify,
    CenterAcrossSelection,
    Distributed,
};
enum class VerticalAlignment : std::uint8_t { Top, Center, Bottom, Justify, Distributed };

struct Alignment {
    HorizontalAlignment horizontal = HorizontalAlignment::General;
    VerticalAlignment vertical = VerticalAlignment::Bottom;
    bool wrapText = false;
    int orientation = 0; // degrees counter-clockwise, -90..90
    friend bool operator==(const Alignment&, const Alignment&) = default;
};

struct CellStyle {
    Font font;
    Fill fill;
    std::array<Border, 4> borders{}; // indexed by borderIndex(edge): left, top, bottom, right
    Alignment alignment;
    std::string numberFormat = "General"; // locale-free file code
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

inline constexpr std::size_t borderIndex(BorderEdge edge) {
    return static_cast<std::size_t>(edge) - 7;
}

} // namespace qof::sheethost
