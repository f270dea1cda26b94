// Line layout of the device context's text formatter: explicit line breaks (CR LF, LF, CR),
// word breaks at blanks where the box width is reached, and tab expansion. A word wider than the
// box keeps a line of its own and is clipped when drawn.
#pragma once

#include "platform/gdi/GdiTypes.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qof::gdi {

// A piece of a line written at `advance` pixels along the baseline from the line's start.
struct TextRun {
    int advance = 0;
    std::u16string text;
    bool operator==(const TextRun&) const = default;
};

struct FormattedLine {
    std::vector<TextRun> runs;
    int width = 0; // pixels, trailing blanks of a broken line not counted
};

class TextFormatter {
public:
    using Measure = std::function<int(std::u16string_view)>;

    // `tabWidth`: distance of the tab stops in pixels (used when the format expands tabs).
    TextFormatter(Measure measure, int tabWidth) : m_measure(std::move(measure)), m_tab(tabWidth) {}

    std::vector<FormattedLine> layout(std::u16string_view text, int boxWidth,
                                      const TextFormat& format) const;

    // The runs of one line: split at tabs when they are expanded, else the line itself.
    FormattedLine runsOf(std::u16string_view line, bool expandTabs) const;

private:
    void breakParagraph(std::u16string_view paragraph, int boxWidth, bool expandTabs,
                        std::vector<FormattedLine>& out) const;

    Measure m_measure;
    int m_tab;
};

} // namespace qof::gdi
