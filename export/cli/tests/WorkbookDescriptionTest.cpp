// The page description run as calls of the spreadsheet export object: sheet names and page
// numbers with their defaults, options, keys only HTML uses, and false results.
#include "export/cli/PageDescription.h"
#include "platform/text/Windows1252.h"

#include <cstring>
#include <gtest/gtest.h>

namespace qof::exportcli {
namespace {

// Writes each call as one line; InsertSheet and SaveToFile answer as told.
class RecordingSheetCalls : public SheetExportCalls {
public:
    std::vector<std::string> log;
    int failInsertAt = 0; // 1-based InsertSheet call that answers false, 0 for none
    bool failSave = false;
    std::u16string error = u"the host said no";

    std::int32_t AddBox(std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) override {
        note("AddBox " + list({l, t, w, h}));
        return m_nextId++;
    }
    void Clear() override {
        note("Clear");
        m_nextId = 0;
    }
    void SetFont(std::int32_t i, const std::u16string& name, std::int32_t size,
                 const std::u16string& style, std::int32_t color, std::int32_t align, bool wrap,
                 std::int32_t angle) override {
        note("SetFont " + list({i, size, color, align, wrap ? -1 : 0, angle}) + quote(name) +
             quote(style));
    }
    void PutImage(std::int32_t i, const std::u16string& v) override {
        note("Image " + list({i}) + quote(v));
    }
    void PutText(std::int32_t i, const std::u16string& v) override {
        note("Text " + list({i}) + quote(v));
    }
    void PutTag(std::int32_t i, const std::u16string& v) override {
        note("Tag " + list({i}) + quote(v));
    }
    void PutBoxProperties(std::int32_t i, const std::u16string& v) override {
        note("BoxProperties " + list({i}) + quote(v));
    }
    void SetBox(std::int32_t i, std::int32_t type, std::int32_t color, std::int32_t style,
                std::int32_t width, std::int32_t back, const std::u16string&) override {
        note("SetBox " + list({i, type, color, style, width, back}));
    }
    bool InsertSheet(const std::u16string& name, std::int32_t page,
                     const std::u16string& options) override {
        note("InsertSheet" + quote(name) + ' ' + std::to_string(page) + quote(options));
        return ++m_inserts != failInsertAt;
    }
    bool SaveToFile(const std::u16string& file, const std::u16string& options) override {
        note("SaveToFile" + quote(file) + quote(options));
        return !failSave;
    }
    std::u16string Error() override { return error; }

private:
    void note(const std::string& line) { log.push_back(line); }
    static std::string list(std::initializer_list<std::int32_t> numbers) {
        std::string text;
        for (std::int32_t n : numbers) {
            text += (text.empty() ? "" : " ") + std::to_string(n);
        }
        return text;
    }
    static std::string quote(const std::u16string& t) { return " '" + text::utf16ToUtf8(t) + "'"; }

    std::int32_t m_nextId = 0;
    int m_inserts = 0;
};

std::vector<std::string> run(const std::string& json, RecordingSheetCalls calls = {}) {
    runWorkbookDescription(parsePageDescription(json), calls, u"out.xlsx");
    return calls.log;
}

TEST(WorkbookDescription, PagesBecomeSheetsAndTheHtmlKeysAreIgnored) {
    const auto log = run(R"({"title": "Vendas", "generator": "g", "doctype": "d", "body": "b",
        "save_options": "nogrid",
        "pages": [
          {"boxes": [{"left": 1, "top": 2, "width": 3, "height": 4, "text": "T", "tag": "<b>",
                      "font": {"name": "Arial", "size": 9, "style": "B", "angle": 90}}],
           "output": "table", "properties": "p", "class": "c", "tags_after": "<hr>"},
          {"sheet": "Resumo", "page_number": 7, "sheet_options": "o"},
          {"sheet": ""}]})");
    EXPECT_EQ(log, (std::vector<std::string>{
                       "AddBox 1 2 3 4",
                       "SetFont 0 9 0 0 0 90 'Arial' 'B'",
                       "Text 0 'T'",
                       "Tag 0 '<b>'",
                       "InsertSheet 'Vendas' 1 ''",
                       "Clear",
                       "InsertSheet 'Resumo' 7 'o'",
                       "Clear",
                       "InsertSheet '' 3 ''",
                       "Clear",
                       "SaveToFile 'out.xlsx' 'nogrid'",
                   }));
}

TEST(WorkbookDescription, WithoutATitleSheetsAreNamedSheet) {
    for (const char* json : {R"({"pages": [{}]})", R"({"title": "", "pages": [{}]})"}) {
        EXPECT_EQ(run(json), (std::vector<std::string>{"InsertSheet 'Sheet' 1 ''", "Clear",
                                                       "SaveToFile 'out.xlsx' ''"}))
            << json;
    }
}

TEST(WorkbookDescription, AFalseResultStopsWithTheObjectsError) {
    RecordingSheetCalls calls;
    calls.failInsertAt = 2;
    try {
        run(R"({"pages": [{}, {}, {}]})", calls);
        FAIL() << "no error";
    } catch (const PageDescriptionError& e) {
        EXPECT_STREQ(e.what(), "pages[1]: InsertSheet failed: the host said no");
    }
    RecordingSheetCalls saving;
    saving.failSave = true;
    saving.error.clear();
    try {
        run(R"({"pages": [{}]})", saving);
        FAIL() << "no error";
    } catch (const PageDescriptionError& e) {
        EXPECT_STREQ(e.what(), "SaveToFile failed");
    }
}

TEST(WorkbookDescription, WrongKeysAndTypesNameThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"pages": [{"page_number": "2"}]})", "pages[0].page_number: expected a number"},
        {R"({"pages": [{"sheet": 5}]})", "pages[0].sheet: expected a string"},
        {R"({"pages": [{"sheet_options": []}]})", "pages[0].sheet_options: expected a string"},
        {R"({"pages": [{}], "save_options": 1})", "save_options: expected a string"},
        {"{}", "pages: no pages: a workbook needs at least one page"},
        {R"({"pages": []})", "pages: no pages: a workbook needs at least one page"},
        // Of "pages" given twice the last counts: an empty one, or one that is no array.
        {R"({"pages": [{}], "pages": [ ]})", "pages: no pages: a workbook needs at least one page"},
        {R"({"pages": [{}], "pages": {}})", "pages: expected an array"},
        {R"({"pages": [{"boxes": [{}, {"image": "caf\u00e9.png"}, {"image": "\u0142\u00f3d\u017a.png"}]}]})",
         "pages[0].boxes[2].image: a picture file name can only hold characters of Windows-1252"},
        {R"({"pages": [{"output": "tabel"}]})", "pages[0].output: expected \"table\""},
        // A character the code page lacks in the part of the name the sheet gets.
        {R"({"pages": [{"sheet": "ok\u0141"}]})",
         "pages[0].sheet: the sheet name \"ok\u0141\" holds \"\u0141\", which is not a character "
         "of Windows-1252"},
        {R"({"title": "\ud83d\ude00", "pages": [{}]})",
         "pages[0]: the sheet name \"\U0001F600\" holds \"\U0001F600\", which is not a character "
         "of "
         "Windows-1252"},
        {R"({"pages": [{"tags_after": 1}]})", "pages[0].tags_after: expected a string"},
        {R"({"pages": [{"sheets": "x"}]})", "pages[0].sheets: unknown key"},
        {R"({"generator": 1})", "generator: expected a string"},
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
