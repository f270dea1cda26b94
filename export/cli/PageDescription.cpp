#include "export/cli/PageDescription.h"

#include "platform/text/NumberText.h"
#include "platform/text/Windows1252.h"

#include <initializer_list>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace qof::exportcli {
namespace {

using nlohmann::json;

// One JSON object being read, with its place in the document for messages.
class ObjectReader {
public:
    ObjectReader(const json& value, std::string place, std::initializer_list<std::string_view> keys)
        : m_place(std::move(place)) {
        if (!value.is_object()) {
            throw PageDescriptionError(m_place, m_place.empty()
                                                    ? "expected an object at the top level"
                                                    : "expected an object");
        }
        // The object's keys are checked once here; afterwards each is found among the few
        // present ones without searching the object again.
        m_present.reserve(value.size());
        for (const auto& [key, item] : value.items()) {
            bool known = false;
            for (std::string_view k : keys) {
                if (key == k) {
                    m_present.emplace_back(k, &item);
                    known = true;
                    break;
                }
            }
            if (!known) {
                throw PageDescriptionError(at(key), "unknown key");
            }
        }
    }

    bool has(std::string_view key) const { return find(key) != nullptr; }
    // The value of `key`; null when the object has none.
    const json* find(std::string_view key) const {
        for (const auto& [k, item] : m_present) {
            if (k == key) {
                return item;
            }
        }
        return nullptr;
    }
    std::string at(std::string_view key) const {
        return m_place.empty() ? std::string(key) : m_place + '.' + std::string(key);
    }
    const json& item(std::string_view key) const {
        const json* found = find(key);
        if (found == nullptr) {
            throw PageDescriptionError(at(key), "expected a value");
        }
        return *found;
    }

    std::u16string text(std::string_view key) const {
        const json* found = find(key);
        if (found == nullptr) {
            return {};
        }
        const json& v = *found;
        if (!v.is_string()) {
            throw PageDescriptionError(at(key), "expected a string");
        }
        return text::utf8ToUtf16(v.get_ref<const std::string&>());
    }

    // A number, rounded to an integer halves to even, that fits 32 bits.
    std::int32_t integer(std::string_view key, std::int32_t absent) const {
        const json* found = find(key);
        if (found == nullptr) {
            return absent;
        }
        const json& v = *found;
        if (!v.is_number()) {
            throw PageDescriptionError(at(key), "expected a number");
        }
        constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
        constexpr auto highest = std::numeric_limits<std::int32_t>::max();
        bool fits;
        double value;
        if (v.is_number_unsigned()) {
            fits = v.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest);
            value = static_cast<double>(v.get<std::uint64_t>());
        } else if (v.is_number_integer()) {
            fits = v.get<std::int64_t>() >= lowest && v.get<std::int64_t>() <= highest;
            value = static_cast<double>(v.get<std::int64_t>());
        } else {
            value = text::roundHalfEven(v.get<double>());
            fits = value >= lowest && value <= highest;
        }
        if (!fits) {
            throw PageDescriptionError(at(key), "expected a number in the 32-bit range");
        }
        return static_cast<std::int32_t>(value);
    }

    bool boolean(std::string_view key) const {
        const json* found = find(key);
        if (found == nullptr) {
            return false;
        }
        const json& v = *found;
        if (!v.is_boolean()) {
            throw PageDescriptionError(at(key), "expected true or false");
        }
        return v.get<bool>();
    }

    const json& array(std::string_view key) const {
        const json& v = item(key);
        if (!v.is_array()) {
            throw PageDescriptionError(at(key), "expected an array");
        }
        return v;
    }

private:
    std::string m_place;
    std::vector<std::pair<std::string_view, const json*>> m_present; // key, value
};

constexpr std::int32_t kNoBackColor = 16777215;

const std::initializer_list<std::string_view> kDocumentKeys = {"title", "generator",    "doctype",
                                                               "body",  "save_options", "pages"};
const std::initializer_list<std::string_view> kPageKeys = {
    "boxes",      "output", "properties",  "class",
    "tags_after", "sheet",  "page_number", "sheet_options"};

void runBox(const ObjectReader& b, BoxCalls& calls) {
    const std::int32_t id = calls.AddBox(b.integer("left", 0), b.integer("top", 0),
                                         b.integer("width", 0), b.integer("height", 0));
    if (b.has("font")) {
        const ObjectReader f(b.item("font"), b.at("font"),
                             {"name", "size", "style", "color", "alignment", "wordwrap", "angle"});
        calls.SetFont(id, f.text("name"), f.integer("size", 0), f.text("style"),
                      f.integer("color", 0), f.integer("alignment", 0), f.boolean("wordwrap"),
                      f.integer("angle", 0));
    }
    if (b.has("border") || b.has("backcolor")) {
        const json noBorder = json::object();
        const ObjectReader s(b.has("border") ? b.item("border") : noBorder, b.at("border"),
                             {"type", "color", "style", "width"});
        calls.SetBox(id, s.integer("type", 0), s.integer("color", 0), s.integer("style", 0),
                     s.integer("width", 0), b.integer("backcolor", kNoBackColor), u"");
    }
    if (b.has("text")) {
        calls.PutText(id, b.text("text"));
    }
    if (b.has("image")) {
        calls.PutImage(id, b.text("image"));
    }
    if (b.has("tag")) {
        calls.PutTag(id, b.text("tag"));
    }
    if (b.has("properties")) {
        calls.PutBoxProperties(id, b.text("properties"));
    }
}

void runBoxes(const ObjectReader& p, BoxCalls& calls) {
    if (!p.has("boxes")) {
        return;
    }
    const json& list = p.array("boxes");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string place = p.at("boxes") + '[' + std::to_string(i) + ']';
        const ObjectReader b(list[i], place,
                             {"left", "top", "width", "height", "text", "image", "tag",
                              "properties", "font", "border", "backcolor"});
        try {
            runBox(b, calls);
        } catch (const ExportCallError& e) {
            throw PageDescriptionError(place, e.what());
        }
    }
}

// The HTML page's output, checked also where it is ignored.
std::u16string pageOutput(const ObjectReader& p) {
    const std::u16string output = p.has("output") ? p.text("output") : u"none";
    if (output != u"table" && output != u"layer" && output != u"none") {
        throw PageDescriptionError(p.at("output"), "expected \"table\", \"layer\" or \"none\"");
    }
    return output;
}

// The workbook page's sheet, checked also where it is ignored.
struct SheetKeys {
    std::u16string sheet;
    std::int32_t pageNumber;
    std::u16string options;
};

SheetKeys sheetKeys(const ObjectReader& p, const std::u16string& defaultSheet,
                    std::int32_t position) {
    return {p.has("sheet") ? p.text("sheet") : defaultSheet, p.integer("page_number", position),
            p.text("sheet_options")};
}

void runPage(const ObjectReader& p, HtmlExportCalls& calls) {
    runBoxes(p, calls);
    sheetKeys(p, {}, 0);
    const std::u16string properties = p.text("properties");
    const std::u16string className = p.text("class");
    const std::u16string output = pageOutput(p);
    if (output == u"table") {
        calls.InsertTable(properties);
    } else if (output == u"layer") {
        calls.InsertLayer(properties, className);
    }
    if (p.has("tags_after")) {
        calls.InsertTags(p.text("tags_after"));
    }
    calls.Clear();
}

std::string errorText(SheetExportCalls& calls, const char* member) {
    const std::string error = text::utf16ToUtf8(calls.Error());
    return std::string(member) + " failed" + (error.empty() ? std::string() : ": " + error);
}

// Picture file names reach the spreadsheet host in Windows-1252: a character the code page lacks
// would turn the name into another one.
void checkPictureNames(const ObjectReader& p) {
    if (!p.has("boxes")) {
        return;
    }
    const json& list = p.array("boxes");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& box = list[i];
        if (box.is_object() && box.contains("image") && box["image"].is_string() &&
            !text::fitsWindows1252(text::utf8ToUtf16(box["image"].get<std::string>()))) {
            throw PageDescriptionError(p.at("boxes") + '[' + std::to_string(i) + "].image",
                                       "a picture file name can only hold characters of "
                                       "Windows-1252");
        }
    }
}

} // namespace

void runPageDescription(const json& description, HtmlExportCalls& calls) {
    const ObjectReader d(description, "", kDocumentKeys);
    d.text("save_options");
    if (d.has("title")) {
        calls.PutTitle(d.text("title"));
    }
    if (d.has("generator")) {
        calls.PutGenerator(d.text("generator"));
    }
    if (d.has("doctype")) {
        calls.PutDocType(d.text("doctype"));
    }
    if (d.has("body")) {
        calls.SetBody(d.text("body"));
    }
    if (d.has("pages")) {
        const json& pages = d.array("pages");
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const std::string place = "pages[" + std::to_string(i) + ']';
            runPage(ObjectReader(pages[i], place, kPageKeys), calls);
        }
    }
}

void runWorkbookDescription(const json& description, SheetExportCalls& calls,
                            const std::u16string& fileName) {
    const ObjectReader d(description, "", kDocumentKeys);
    for (const char* htmlOnly : {"generator", "doctype", "body"}) {
        d.text(htmlOnly);
    }
    const std::u16string title = d.text("title");
    const std::u16string defaultSheet = title.empty() ? u"Sheet" : title;
    if (!d.has("pages") || d.array("pages").empty()) {
        throw PageDescriptionError("pages", "no pages: a workbook needs at least one page");
    }
    const json& pages = d.array("pages");
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string place = "pages[" + std::to_string(i) + ']';
        const ObjectReader p(pages[i], place, kPageKeys);
        checkPictureNames(p);
        runBoxes(p, calls);
        pageOutput(p);
        for (const char* htmlOnly : {"properties", "class", "tags_after"}) {
            p.text(htmlOnly);
        }
        const SheetKeys keys = sheetKeys(p, defaultSheet, static_cast<std::int32_t>(i) + 1);
        try {
            if (!calls.InsertSheet(keys.sheet, keys.pageNumber, keys.options)) {
                throw PageDescriptionError(place, errorText(calls, "InsertSheet"));
            }
            calls.Clear();
        } catch (const ExportCallError& e) {
            throw PageDescriptionError(place, e.what());
        }
    }
    try {
        if (!calls.SaveToFile(fileName, d.text("save_options"))) {
            throw PageDescriptionError("", errorText(calls, "SaveToFile"));
        }
    } catch (const ExportCallError& e) {
        throw PageDescriptionError("", e.what());
    }
}

json parsePageDescription(const std::string& text) {
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        // what() is "[json.exception.KIND.N] parse error at line L, column C: ..." or, for a
        // number too large for a double, "... number overflow parsing '1e999'"
        const std::string_view message = e.what();
        const std::size_t start = message.find("] ");
        throw PageDescriptionError(
            "", std::string(start == std::string_view::npos ? message : message.substr(start + 2)));
    }
}

} // namespace qof::exportcli
