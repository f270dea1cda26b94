#include "export/cli/PageDescription.h"

#include "platform/text/NumberText.h"
#include "platform/text/Windows1252.h"

#include <initializer_list>
#include <limits>
#include <string_view>

namespace qof::exportcli {
namespace {

using nlohmann::json;

// One JSON object being read, with its place in the document for messages.
class ObjectReader {
public:
    ObjectReader(const json& value, std::string place, std::initializer_list<std::string_view> keys)
        : m_value(value), m_place(std::move(place)) {
        if (!value.is_object()) {
            throw PageDescriptionError(m_place, m_place.empty()
                                                    ? "expected an object at the top level"
                                                    : "expected an object");
        }
        for (const auto& [key, item] : value.items()) {
            bool known = false;
            for (std::string_view k : keys) {
                known = known || key == k;
            }
            if (!known) {
                throw PageDescriptionError(at(key), "unknown key");
            }
        }
    }

    bool has(const char* key) const { return m_value.contains(key); }
    std::string at(std::string_view key) const {
        return m_place.empty() ? std::string(key) : m_place + '.' + std::string(key);
    }
    const json& item(const char* key) const { return m_value.at(key); }

    std::u16string text(const char* key) const {
        if (!has(key)) {
            return {};
        }
        const json& v = item(key);
        if (!v.is_string()) {
            throw PageDescriptionError(at(key), "expected a string");
        }
        return text::utf8ToUtf16(v.get_ref<const std::string&>());
    }

    // A number, rounded to an integer halves to even, that fits 32 bits.
    std::int32_t integer(const char* key, std::int32_t absent) const {
        if (!has(key)) {
            return absent;
        }
        const json& v = item(key);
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

    bool boolean(const char* key) const {
        if (!has(key)) {
            return false;
        }
        const json& v = item(key);
        if (!v.is_boolean()) {
            throw PageDescriptionError(at(key), "expected true or false");
        }
        return v.get<bool>();
    }

    const json& array(const char* key) const {
        const json& v = item(key);
        if (!v.is_array()) {
            throw PageDescriptionError(at(key), "expected an array");
        }
        return v;
    }

private:
    const json& m_value;
    std::string m_place;
};

constexpr std::int32_t kNoBackColor = 16777215;

void runBox(const ObjectReader& b, HtmlExportCalls& calls) {
    const std::int32_t id = calls.AddBox(b.integer("left", 0), b.integer("top", 0),
                                         b.integer("width", 0), b.integer("height", 0));
    if (b.has("font")) {
        const ObjectReader f(b.item("font"), b.at("font"),
                             {"name", "size", "style", "color", "alignment", "wordwrap", "angle"});
        f.integer("angle", 0); // checked; the HTML export object always passes 0
        calls.SetFont(id, f.text("name"), f.integer("size", 0), f.text("style"),
                      f.integer("color", 0), f.integer("alignment", 0), f.boolean("wordwrap"));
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

void runPage(const ObjectReader& p, HtmlExportCalls& calls) {
    if (p.has("boxes")) {
        const json& list = p.array("boxes");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string place = p.at("boxes") + '[' + std::to_string(i) + ']';
            const ObjectReader b(list[i], place,
                                 {"left", "top", "width", "height", "text", "image", "tag",
                                  "properties", "font", "border", "backcolor"});
            try {
                runBox(b, calls);
            } catch (const HtmlExportError& e) {
                throw PageDescriptionError(place, e.what());
            }
        }
    }
    const std::u16string properties = p.text("properties");
    const std::u16string className = p.text("class");
    if (p.has("output")) {
        const std::u16string output = p.text("output");
        if (output == u"table") {
            calls.InsertTable(properties);
        } else if (output == u"layer") {
            calls.InsertLayer(properties, className);
        } else if (output != u"none") {
            throw PageDescriptionError(p.at("output"), "expected \"table\", \"layer\" or \"none\"");
        }
    }
    if (p.has("tags_after")) {
        calls.InsertTags(p.text("tags_after"));
    }
    calls.Clear();
}

} // namespace

void runPageDescription(const json& description, HtmlExportCalls& calls) {
    const ObjectReader d(description, "", {"title", "generator", "doctype", "body", "pages"});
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
            runPage(ObjectReader(pages[i], place,
                                 {"boxes", "output", "properties", "class", "tags_after"}),
                    calls);
        }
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
