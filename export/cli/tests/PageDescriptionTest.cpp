#include "export/cli/PageDescription.h"

#include "platform/text/Windows1252.h"

#include <cstring>
#include <gtest/gtest.h>

namespace qof::exportcli {
namespace {

// Writes each call as one line: member and arguments.
class RecordingCalls : public HtmlExportCalls {
public:
    std::vector<std::string> log;

    std::int32_t AddBox(std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) override {
        note("AddBox", {l, t, w, h});
        return m_nextId++;
    }
    void Clear() override {
        note("Clear", {});
        m_nextId = 0;
    }
    void InsertTable(const std::u16string& p) override { note("InsertTable", {}, {p}); }
    void SetFont(std::int32_t i, const std::u16string& name, std::int32_t size,
                 const std::u16string& style, std::int32_t color, std::int32_t align, bool wrap,
                 std::int32_t /*angle*/) override {
        note("SetFont", {i, size, color, align, wrap ? -1 : 0}, {name, style});
    }
    void PutTitle(const std::u16string& v) override { note("Title", {}, {v}); }
    void PutGenerator(const std::u16string& v) override { note("Generator", {}, {v}); }
    void PutImage(std::int32_t i, const std::u16string& v) override { note("Image", {i}, {v}); }
    void PutText(std::int32_t i, const std::u16string& v) override { note("Text", {i}, {v}); }
    std::u16string Html() override { return {}; }
    void PutTag(std::int32_t i, const std::u16string& v) override { note("Tag", {i}, {v}); }
    void PutBoxProperties(std::int32_t i, const std::u16string& v) override {
        note("BoxProperties", {i}, {v});
    }
    void SetBody(const std::u16string& v) override { note("SetBody", {}, {v}); }
    void InsertTags(const std::u16string& v) override { note("InsertTags", {}, {v}); }
    void InsertLayer(const std::u16string& p, const std::u16string& c) override {
        note("InsertLayer", {}, {p, c});
    }
    void SetBox(std::int32_t i, std::int32_t type, std::int32_t color, std::int32_t style,
                std::int32_t width, std::int32_t back, const std::u16string& boxStyle) override {
        note("SetBox", {i, type, color, style, width, back}, {boxStyle});
    }
    void PutDocType(const std::u16string& v) override { note("DocType", {}, {v}); }

private:
    void note(const char* member, std::initializer_list<std::int32_t> numbers,
              std::initializer_list<std::u16string> texts = {}) {
        std::string line = member;
        for (std::int32_t n : numbers) {
            line += ' ' + std::to_string(n);
        }
        for (const std::u16string& t : texts) {
            line += " '" + text::utf16ToUtf8(t) + "'";
        }
        log.push_back(line);
    }
    std::int32_t m_nextId = 0;
};

std::vector<std::string> run(const std::string& json) {
    RecordingCalls calls;
    runPageDescription(parsePageDescription(json), calls);
    return calls.log;
}

TEST(PageDescription, CallsInDocumentOrderPerPage) {
    const auto log = run(R"({"pages": [
        {"boxes": [{"left": 1, "top": 2, "width": 3, "height": 4, "text": "T", "image": "i.jpg",
                    "tag": "<b>", "properties": "p: 1;",
                    "font": {"name": "Arial", "size": 9, "style": "BI", "color": 255,
                             "alignment": 6, "wordwrap": true, "angle": 90},
                    "border": {"type": 15, "color": 1, "style": 2, "width": 3},
                    "backcolor": 0},
                   {}],
         "output": "table", "properties": "class=\"nobreak\"", "tags_after": "<hr>"},
        {"output": "layer", "class": "break", "properties": "x"},
        {"output": "none", "boxes": [{}]},
        {"boxes": [{"width": 5}], "properties": "q"},
        {"boxes": []},
        {}],
        "body": "b", "doctype": "d", "generator": "g", "title": "caf\u00e9"})");
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Title 'caf\xC3\xA9'",
                       "Generator 'g'",
                       "DocType 'd'",
                       "SetBody 'b'",
                       "AddBox 1 2 3 4",
                       "SetFont 0 9 255 6 -1 'Arial' 'BI'",
                       "SetBox 0 15 1 2 3 0 ''",
                       "Text 0 'T'",
                       "Image 0 'i.jpg'",
                       "Tag 0 '<b>'",
                       "BoxProperties 0 'p: 1;'",
                       "AddBox 0 0 0 0",
                       "InsertTable 'class=\"nobreak\"'",
                       "InsertTags '<hr>'",
                       "Clear",
                       "InsertLayer 'x' 'break'",
                       "Clear",
                       "AddBox 0 0 0 0",
                       "Clear",
                       // Boxes without an output are written as a table.
                       "AddBox 0 0 5 0",
                       "InsertTable 'q'",
                       "Clear",
                       "Clear",
                       "Clear",
                   }));
}

TEST(PageDescription, AbsentKeysInsideFontAndBorderPassNewBoxValues) {
    EXPECT_EQ(
        run(R"({"pages": [{"boxes": [{"font": {}}, {"border": {"type": 1}},
                                           {"backcolor": 65280}]}]})"),
        (std::vector<std::string>{"AddBox 0 0 0 0", "SetFont 0 0 0 0 0 '' ''", "AddBox 0 0 0 0",
                                  "SetBox 1 1 0 0 0 16777215 ''", "AddBox 0 0 0 0",
                                  "SetBox 2 0 0 0 0 65280 ''", "InsertTable ''", "Clear"}));
}

TEST(PageDescription, NumbersRoundHalvesToEven) {
    EXPECT_EQ(
        run(R"({"pages": [{"boxes": [{"left": 2.5, "top": 3.5, "width": -2147483648,
                                           "height": 2147483647}]}]})"),
        (std::vector<std::string>{"AddBox 2 4 -2147483648 2147483647", "InsertTable ''", "Clear"}));
}

TEST(PageDescription, ErrorsNameThePlace) {
    const std::pair<std::string, const char*> cases[] = {
        {"[]", "expected an object at the top level"},
        {R"({"titel": ""})", "titel: unknown key"},
        {R"({"title": 5})", "title: expected a string"},
        {R"({"pages": {}})", "pages: expected an array"},
        {R"({"pages": [5]})", "pages[0]: expected an object"},
        {R"({"pages": [{}, {"boxes": [{}, {}, {}, {"font": {"size": "10"}}]}]})",
         "pages[1].boxes[3].font.size: expected a number"},
        {R"({"pages": [{"boxes": [{"font": {"wordwrap": 1}}]}]})",
         "pages[0].boxes[0].font.wordwrap: expected true or false"},
        {R"({"pages": [{"boxes": [{"font": {"angle": null}}]}]})",
         "pages[0].boxes[0].font.angle: expected a number"},
        {R"({"pages": [{"boxes": [{"border": {"colour": 1}}]}]})",
         "pages[0].boxes[0].border.colour: unknown key"},
        {R"({"pages": [{"boxes": [{"border": []}]}]})",
         "pages[0].boxes[0].border: expected an object"},
        {R"({"pages": [{"boxes": [{"left": 2147483648}]}]})",
         "pages[0].boxes[0].left: expected a number in the 32-bit range"},
        {R"({"pages": [{"boxes": [{"top": -2147483648.6}]}]})",
         "pages[0].boxes[0].top: expected a number in the 32-bit range"},
        {R"({"pages": [{"boxes": [{"width": 18446744073709551615}]}]})",
         "pages[0].boxes[0].width: expected a number in the 32-bit range"},
        {R"({"pages": [{"output": "tabel"}]})",
         "pages[0].output: expected \"table\", \"layer\" or \"none\""},
        {R"({"pages": [{"tags_after": true}]})", "pages[0].tags_after: expected a string"},
        {"{\"title\": \"a\",\n \"pages\": [}", "parse error at line 2, column 12"},
        {"", "parse error at line 1, column 1"},
        {R"({"pages": [{"boxes": [{"width": 1e999}]}]})", "number overflow parsing '1e999'"},
        {"{\"title\": \"\xC3\"}", "parse error at line 1, column 13"},
        {"{\"title\": 1,\n\"pages\": [{\"boxes\": [{\"top\": 1e400}]}]}",
         "number overflow parsing '1e400'"},
        // Integers beyond 64 bits read as the doubles they are.
        {R"({"pages": [{"boxes": [{"left": 18446744073709551616}]}]})",
         "pages[0].boxes[0].left: expected a number in the 32-bit range"},
        {R"({"pages": [{"boxes": [{"top": -9223372036854775809}]}]})",
         "pages[0].boxes[0].top: expected a number in the 32-bit range"},
        {R"({"pages": [{"class": 123456789012345678901234567890}]})",
         "pages[0].class: expected a string"},
        {std::string("{\"title\": \"a\"}\n \0{", 18),
         "parse error at line 2, column 2: a NUL byte is not JSON"},
        {R"({"title": )" + std::string(1025, '[') + std::string(1025, ']') + "}",
         "arrays and objects nested more than 1024 levels deep"},
    };
    for (const auto& [json, message] : cases) {
        try {
            run(json);
            ADD_FAILURE() << "no error for " << json;
        } catch (const PageDescriptionError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, std::strlen(message)), message) << json;
        }
    }
}

} // namespace
} // namespace qof::exportcli

namespace qof::exportcli {
namespace {

TEST(PageDescription, OfAKeyGivenTwiceTheLastCounts) {
    EXPECT_EQ(run(R"({"title": 5, "title": "b",
                      "pages": [{"boxes": [{"left": "x", "top": 2, "left": 1}]}]})"),
              (std::vector<std::string>{"Title 'b'", "AddBox 1 2 0 0", "InsertTable ''", "Clear"}));
}

// Text with spare capacity is parsed where it is, and the parser reads past its end in blocks:
// what lies there is not part of it. A byte order mark is skipped.
TEST(PageDescription, ReadsTheTextAloneWhateverFollowsIt) {
    for (const std::string start : {"", "\xEF\xBB\xBF"}) {
        std::string text = start + R"({"title": "a"})" + std::string(200, ']');
        text.resize(start.size() + 14);
        EXPECT_EQ(run(text), std::vector<std::string>{"Title 'a'"}) << start.size();
        EXPECT_EQ(run(std::string(text)), std::vector<std::string>{"Title 'a'"}) << start.size();
    }
}

// Past 4 MiB the parser's buffers are allocated before the parse, in huge pages where the system
// has them.
TEST(PageDescription, ALargeDescriptionReadsAsASmallOne) {
    const std::string filler(1000, 'x');
    constexpr int kBoxes = 5000;
    std::string json = R"({"pages": [{"boxes": [)";
    for (int i = 0; i < kBoxes; ++i) {
        json += (i == 0 ? R"({"left": )" : R"(, {"left": )") + std::to_string(i) +
                R"(, "properties": ")" + filler + "\"}";
    }
    json += "]}]}";
    ASSERT_GT(json.size(), std::size_t{4} << 20);
    const auto log = run(json);
    ASSERT_EQ(log.size(), 2u * kBoxes + 2); // and the table, and Clear
    EXPECT_EQ(log[2 * kBoxes - 2], "AddBox 4999 0 0 0");
    EXPECT_EQ(log[2 * kBoxes - 1], "BoxProperties 4999 '" + filler + "'");
}

// Rewriting the long integers leaves strings alone, even those that hold digits and quotes.
TEST(PageDescription, LongIntegersLeaveStringsAsTheyAre) {
    RecordingCalls calls;
    EXPECT_THROW(runPageDescription(parsePageDescription(R"({"title": "\"18446744073709551616 -1",
        "pages": [{"boxes": [{"left": 1, "tag": "99999999999999999999"}, {"left": 18446744073709551616}]}]})"),
                                    calls),
                 PageDescriptionError);
    EXPECT_EQ(calls.log,
              (std::vector<std::string>{"Title '\"18446744073709551616 -1'", "AddBox 1 0 0 0",
                                        "Tag 0 '99999999999999999999'"}));
}

} // namespace
} // namespace qof::exportcli
