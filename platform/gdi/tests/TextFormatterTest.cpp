#include "platform/gdi/TextFormatter.h"

#include <gtest/gtest.h>

using namespace qof::gdi;

namespace {

struct LayoutCase {
    const char* name;
    std::u16string text;
    int width;
    bool wordBreak;
    bool expandTabs;
    std::vector<std::vector<TextRun>> lines;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class TextFormatterTest : public ::testing::TestWithParam<LayoutCase> {};

} // namespace

TEST_P(TextFormatterTest, LaysOutLines) {
    const LayoutCase& c = GetParam();
    // Five pixels a character, tab stops every 40 pixels.
    const TextFormatter formatter(
        [](std::u16string_view s) { return 5 * static_cast<int>(s.size()); }, 40);
    TextFormat format;
    format.wordBreak = c.wordBreak;
    format.expandTabs = c.expandTabs;
    const auto lines = formatter.layout(c.text, c.width, format);
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].runs, c.lines[i]) << "line " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, TextFormatterTest,
    ::testing::Values(
        LayoutCase{"crlf", u"ab\r\ncd", 100, false, false, {{{0, u"ab"}}, {{0, u"cd"}}}},
        LayoutCase{"lf", u"ab\ncd", 100, false, false, {{{0, u"ab"}}, {{0, u"cd"}}}},
        LayoutCase{"cr", u"ab\rcd", 100, false, false, {{{0, u"ab"}}, {{0, u"cd"}}}},
        LayoutCase{
            "empty line", u"a\r\n\r\nb", 100, false, false, {{{0, u"a"}}, {{0, u""}}, {{0, u"b"}}}},
        LayoutCase{
            "no break without the flag", u"aaa bbb ccc", 40, false, false, {{{0, u"aaa bbb ccc"}}}},
        LayoutCase{"break at blanks",
                   u"aaa bbb  ccc",
                   40,
                   true,
                   false,
                   {{{0, u"aaa bbb"}}, {{0, u"ccc"}}}},
        LayoutCase{"long word keeps its line",
                   u"aaaaaaaaaa bb",
                   20,
                   true,
                   false,
                   {{{0, u"aaaaaaaaaa"}}, {{0, u"bb"}}}},
        LayoutCase{"leading blanks stay", u"  ab", 100, true, false, {{{0, u"  ab"}}}},
        LayoutCase{
            "tab expanded", u"a\tb\t\tc", 200, false, true, {{{0, u"a"}, {40, u"b"}, {120, u"c"}}}},
        LayoutCase{"tab kept", u"a\tb", 200, false, false, {{{0, u"a\tb"}}}},
        LayoutCase{"empty text", u"", 100, true, false, {}}));
