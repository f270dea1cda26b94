#include "qofview/reportexport/TextBoxStyle.h"

#include "platform/text/Windows1252.h"

namespace qof::reportexport {

namespace {

std::u16string px(std::int64_t n) {
    return text::utf8ToUtf16(std::to_string(n)) + u"px";
}

// Places the text inside the box across its lines: the box is a column whose one item is the
// text, pushed to the top, the middle or the bottom.
std::u16string column(const char16_t* justify) {
    return std::u16string(u"display: flex; flex-direction: column; justify-content: ") + justify +
           u";";
}

const char16_t* placement(int where) { // 0 start, 1 end, 2 middle
    return where == 1 ? u"flex-end" : where == 2 ? u"center" : u"flex-start";
}

const char16_t* textAlign(int where) { // 0 start, 1 end, 2 middle
    return where == 1 ? u"right" : where == 2 ? u"center" : u"left";
}

int widthOf(std::int32_t sides, std::int32_t first, std::int32_t second, std::int32_t width) {
    return ((sides & first) ? width : 0) + ((sides & second) ? width : 0);
}

} // namespace

bool hasLineBreak(const std::u16string& text) {
    return text.find_first_of(u"\r\n") != std::u16string::npos;
}

std::u16string withLineFeeds(const std::u16string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            out += u'\n';
            if (i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

std::int32_t sidesBeforeTurning(std::int32_t sides, std::int32_t angle) {
    const auto has = [sides](std::int32_t side) { return (sides & side) != 0; };
    // For each side of the box before turning, the side of the page it comes to lie on.
    std::int32_t top, left, right, bottom;
    switch (angle) {
    case 90:
        top = kLeftSide, left = kBottomSide, right = kTopSide, bottom = kRightSide;
        break;
    case 180:
        top = kBottomSide, left = kRightSide, right = kLeftSide, bottom = kTopSide;
        break;
    case 270:
        top = kRightSide, left = kTopSide, right = kBottomSide, bottom = kLeftSide;
        break;
    default:
        return sides;
    }
    return (has(top) ? kTopSide : 0) | (has(left) ? kLeftSide : 0) | (has(right) ? kRightSide : 0) |
           (has(bottom) ? kBottomSide : 0);
}

std::u16string htmlTextProperties(const reportfile::TextRecord& record, const PixelRect& rect,
                                  const BoxBorder& border, bool layers) {
    // The alignments as 0 start, 1 end, 2 middle (justified text starts at the left).
    const int across = record.Alignment == 1 ? 1 : record.Alignment == 2 ? 2 : 0;
    const int down = record.VAlign == 2 ? 1 : record.VAlign == 1 ? 2 : 0;
    const std::int32_t angle = record.Angle;
    if (angle != 0) {
        // The viewer writes turned text on one line, turned about its reference point.
        std::u16string css = u"white-space: nowrap;";
        if (!layers) {
            if (angle == 90) {
                css += u" writing-mode: vertical-rl; transform: rotate(180deg);";
            } else if (angle == 270) {
                css += u" writing-mode: vertical-rl;";
            } else if (angle == 180) {
                css += u" transform: rotate(180deg);";
            }
            return css;
        }
        css += u" overflow: hidden;";
        if (angle != 90 && angle != 180 && angle != 270) {
            return css + u" transform-origin: 0px 0px; transform: rotate(" +
                   text::utf8ToUtf16(std::to_string(-angle)) + u"deg);";
        }
        // The block before turning: its lines run along the page's vertical for 90 and 270,
        // so its width is the box's height; its text placed where the turn brings it to the
        // page's alignment.
        const bool upright = angle == 180;
        const std::int64_t outerWidth = upright ? rect.width() : rect.height();
        const std::int64_t outerHeight = upright ? rect.height() : rect.width();
        const std::int32_t sides = border.width > 0 ? sidesBeforeTurning(border.sides, angle) : 0;
        const std::int64_t width = outerWidth - widthOf(sides, kLeftSide, kRightSide, border.width);
        const std::int64_t height =
            outerHeight - widthOf(sides, kTopSide, kBottomSide, border.width);
        // Mirror a 0 start / 1 end / 2 middle placement.
        const auto flip = [](int where) { return where == 2 ? 2 : 1 - where; };
        int along = 0, side = 0;
        std::u16string transform;
        if (angle == 90) { // reads upwards: its start at the bottom, its top to the left
            along = flip(down);
            side = across;
            transform = u"translate(0px, " + px(rect.height()) + u") rotate(-90deg)";
        } else if (angle == 270) { // reads downwards: its top to the right
            along = down;
            side = flip(across);
            transform = u"translate(" + px(rect.width()) + u", 0px) rotate(90deg)";
        } else { // upside down
            along = flip(across);
            side = flip(down);
            transform =
                u"translate(" + px(rect.width()) + u", " + px(rect.height()) + u") rotate(180deg)";
        }
        return css + u" width: " + px(std::max<std::int64_t>(0, width)) + u"; height: " +
               px(std::max<std::int64_t>(0, height)) + u"; " + column(placement(side)) +
               u" text-align: " + textAlign(along) + u"; transform-origin: 0px 0px; transform: " +
               transform + u";";
    }
    std::u16string css;
    const bool wrap = record.WordWrap != 0;
    if (hasLineBreak(record.Text)) {
        css = wrap ? u"white-space: pre-wrap;" : u"white-space: pre;";
    } else if (!wrap) {
        css = u"white-space: nowrap;";
    }
    if (!layers) {
        return css;
    }
    // The viewer clips a text to its box.
    css += css.empty() ? u"overflow: hidden;" : u" overflow: hidden;";
    if (down != 0) {
        css += u" " + column(placement(down));
    }
    return css;
}

} // namespace qof::reportexport
