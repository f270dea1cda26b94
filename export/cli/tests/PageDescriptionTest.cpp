#include "export/cli/PageDescription.h"

#include "export/cli/PageDocumentPieces.h"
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

namespace qof::exportcli {
namespace {

// The start of the error that running `json` throws, as long as `expected`; the calls made before
// it go to `calls`.
std::string errorStart(const std::string& json, const std::string& expected,
                       RecordingCalls& calls) {
    try {
        runPageDescription(parsePageDescription(json), calls);
    } catch (const PageDescriptionError& e) {
        return std::string(e.what()).substr(0, expected.size());
    }
    return "no error";
}

// Boxes whose texts hold brackets, quotes and escapes, each with a nested font: enough of them
// (over 200 KB) to be parsed in several batches, whose cuts fall between boxes whatever the
// texts hold.
std::string trickyBox(int i) {
    static const char* const texts[] = {R"(]}\"{[)", R"(\\)", R"(a\\\"b)", R"(\u005d\u007d)",
                                        R"(}]}, {\"left\": 7)"};
    return R"({"left": )" + std::to_string(i) + R"(, "text": ")" + texts[i % 5] +
           R"(", "font": {"name": "[{", "size": )" + std::to_string(i % 3) + "}}";
}

TEST(PageDescription, BoxesReadInBatchesAsInOnePiece) {
    constexpr int kBoxes = 4000;
    std::string json = R"({"pages": [{"boxes": [)";
    for (int i = 0; i < kBoxes; ++i) {
        json += (i == 0 ? "" : ",\n ") + trickyBox(i);
    }
    json += R"(], "output": "layer"}, {"boxes": [)" + trickyBox(1) + "]}]}";
    ASSERT_GT(json.size(), std::size_t{200} << 10);
    const auto log = run(json);
    const char* const texts[] = {R"(]}"{[)", R"(\)", R"(a\"b)", R"(]})", R"(}]}, {"left": 7)"};
    ASSERT_EQ(log.size(), 3u * kBoxes + 2 + 5);
    for (int i = 0; i < kBoxes; ++i) {
        ASSERT_EQ(log[3 * i], "AddBox " + std::to_string(i) + " 0 0 0") << i;
        ASSERT_EQ(log[3 * i + 1],
                  "SetFont " + std::to_string(i) + " " + std::to_string(i % 3) + " 0 0 0 '[{' ''")
            << i;
        ASSERT_EQ(log[3 * i + 2], "Text " + std::to_string(i) + " '" + texts[i % 5] + "'") << i;
    }
    EXPECT_EQ(std::vector<std::string>(log.end() - 7, log.end()),
              (std::vector<std::string>{"InsertLayer '' ''", "Clear", "AddBox 1 0 0 0",
                                        "SetFont 0 1 0 0 0 '[{' ''", "Text 0 '\\'",
                                        "InsertTable ''", "Clear"}));
}

// The batches are cut where the scan of the whole text noted the end of a box; what lies between
// two batches (the comma, spaces) or after the last one is checked at the cut. The boxes have one
// size, and the array goes on in each way from each box around the first cut.
TEST(PageDescription, WhatLiesBetweenBatchesIsChecked) {
    const std::string box = R"({"left": 1, "text": ")" + std::string(90, 'x') + R"("})";
    struct Tail {
        std::string text;  // after the box
        std::size_t boxes; // in it
        bool valid;
    };
    const Tail tails[] = {
        {"]", 0, true},
        {" \n]", 0, true},
        {",\n " + box + "]", 1, true},
        {" , " + box + "]", 1, true},
        {",]", 0, false},
        {", ]", 0, false},
        {"} ]", 0, false},
        {"x" + box + "]", 1, false},
        {" " + box + "]", 1, false},
        {",," + box + "]", 1, false},
        {"}", 0, false},
        {"," + box + " }", 1, false},
    };
    // The first box whose end is kBatchBytes from the array's '[' ends the first batch.
    std::size_t first = 1;
    while (1 + first * (box.size() + 1) - 1 < kBatchBytes) {
        ++first;
    }
    for (const Tail& tail : tails) {
        for (std::size_t count = first - 2; count <= first + 2; ++count) {
            std::string json = R"({"pages": [{"boxes": [)" + box;
            for (std::size_t i = 1; i < count; ++i) {
                json += "," + box;
            }
            json += tail.text + R"(, "output": "none"}]})";
            RecordingCalls calls;
            const std::string expected = tail.valid ? "no error" : "parse error at line ";
            ASSERT_EQ(errorStart(json, expected, calls), expected) << tail.text << count;
            if (tail.valid) {
                ASSERT_EQ(calls.log.size(), 2 * (count + tail.boxes) + 1) << tail.text << count;
            }
        }
    }
}

// Of "pages" or "boxes" given twice the last counts, also when spelt with escapes; the one it
// replaces is still read for syntax errors.
TEST(PageDescription, AReplacedArrayIsCheckedButNotRun) {
    EXPECT_EQ(run(R"({"pages": [{"boxes": [{"left": 9}]}], "title": "t",
                      "pag\u0065s": [{"boxes": [{"left": 1}], "box\u0065s": [{"left": 2}]}]})"),
              (std::vector<std::string>{"Title 't'", "AddBox 2 0 0 0", "InsertTable ''", "Clear"}));
    const std::pair<std::string, const char*> cases[] = {
        {R"({"pages": [{"boxes": [tru]}], "pages": []})", "parse error at line 1, column 26"},
        {R"({"pages": [{"boxes": [{"left": 1,}], "boxes": []}]})",
         "parse error at line 1, column 34"},
        {R"({"pages": [{"boxes": [], "boxes": 5}]})", "pages[0].boxes: expected an array"},
        {R"({"pages": [], "pages": {}})", "pages: expected an array"},
    };
    for (const auto& [json, message] : cases) {
        RecordingCalls calls;
        EXPECT_EQ(errorStart(json, message, calls), message) << json;
        EXPECT_EQ(calls.log, std::vector<std::string>{}) << json;
    }
}

// A page is parsed when it is run, after the calls of the pages before it; an error in it still
// gives way to a syntax error anywhere after it, as it would were the whole text parsed first.
TEST(PageDescription, ASyntaxErrorAnywhereWinsOverAnErrorBeforeIt) {
    std::string boxes;
    for (int i = 0; i < 3000; ++i) {
        boxes += R"({"left": )" + std::to_string(i) + R"(, "text": "a fairly long text, )" +
                 std::to_string(i) + "\"},";
    }
    const std::string late = boxes + R"({"left": "x"}, {"left": 18446744073709551616})";
    struct Case {
        std::string json;
        const char* message;
        std::size_t calls; // made before the error
    };
    const Case cases[] = {
        {R"({"pages": [{}, {"boxes": [)" + late + "]}]}",
         "pages[1].boxes[3000].left: expected a number", 1 + 2 * 3000},
        {R"({"pages": [{}, {"boxes": [)" + late + "]}, {\"boxes\": [nul]}]}",
         "parse error at line 1, column ", 1 + 2 * 3000},
        {R"({"pages": [{}, {"boxes": [)" + late + "]}, {\"tags_after\": 1e999}]}",
         "number overflow parsing '1e999'", 1 + 2 * 3000},
        {R"({"pages": [{}, {"boxes": [)" + late + "]}, {\"class\": 1}]} ]",
         "parse error at line 1, column ", 0},
        {R"({"pages": [{}, {"boxes": [)" + boxes + R"({"left": 1}]}, {"boxes": [{"left": )" +
             std::string(1100, '[') + std::string(1100, ']') + "}]}]}",
         "arrays and objects nested more than 1024 levels deep", 0},
    };
    for (const Case& c : cases) {
        RecordingCalls calls;
        EXPECT_EQ(errorStart(c.json, c.message, calls), c.message);
        EXPECT_EQ(calls.log.size(), c.calls) << c.message;
    }
}

// Nesting is counted as the parser counts it, wherever it is: an empty array or object adds no
// level.
TEST(PageDescription, NestingIsRefusedAtTheSameDepthInEveryPiece) {
    const auto nested = [](std::size_t levels, const char* inner) {
        return std::string(levels, '[') + inner + std::string(levels, ']');
    };
    const std::pair<std::string, const char*> cases[] = {
        {R"({"title": )" + nested(1023, "") + "}", "title: expected a string"},
        {R"({"title": )" + nested(1022, "1") + "}", "title: expected a string"},
        {R"({"title": )" + nested(1023, "1") + "}", "arrays and objects nested more than 1024"},
        {R"({"pages": [{"boxes": [{"tag": )" + nested(1019, "") + "}]}]}",
         "pages[0].boxes[0].tag: expected a string"},
        {R"({"pages": [{"boxes": [{"tag": )" + nested(1020, "") + "}]}]}",
         "arrays and objects nested more than 1024"},
        {R"({"pages": [{"class": )" + nested(1021, "") + "}]}",
         "pages[0].class: expected a string"},
        {R"({"pages": [{"class": )" + nested(1021, "{}") + "}]}",
         "arrays and objects nested more than 1024"},
    };
    for (const auto& [json, message] : cases) {
        RecordingCalls calls;
        EXPECT_EQ(errorStart(json, message, calls), message) << json.size();
    }
}

} // namespace
} // namespace qof::exportcli
