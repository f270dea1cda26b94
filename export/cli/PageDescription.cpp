#include "export/cli/PageDescription.h"

#include "export/cli/PageDocumentPieces.h"
#include "platform/text/NumberText.h"
#include "platform/text/Windows1252.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

namespace qof::exportcli {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// Where a value stands in the document: a chain up to the document through the places of the
// objects around it, written out ("pages[1].boxes[3]") only for a message.
class Place {
public:
    Place() = default; // the document itself
    Place(const Place& parent, std::string_view key) : m_parent(&parent), m_key(key) {}
    // Element `index` of the array at `key`.
    Place(const Place& parent, std::string_view key, std::size_t index)
        : m_parent(&parent), m_key(key), m_index(index) {}

    bool isDocument() const { return m_parent == nullptr; }
    std::string text() const {
        std::string out = isDocument() ? std::string() : m_parent->text();
        if (!out.empty()) {
            out += '.';
        }
        out += m_key;
        if (m_index != kNoIndex) {
            out += '[' + std::to_string(m_index) + ']';
        }
        return out;
    }
    std::string text(std::string_view key) const { return Place(*this, key).text(); }

private:
    static constexpr std::size_t kNoIndex = std::numeric_limits<std::size_t>::max();
    const Place* m_parent = nullptr;
    std::string_view m_key;
    std::size_t m_index = kNoIndex;
};

// The keys of each kind of object, in the order of their enum.
enum class DocumentKey { Title, Generator, DocType, Body, SaveOptions, Pages };
enum class PageKey { Boxes, Output, Properties, Class, TagsAfter, Sheet, PageNumber, SheetOptions };
enum class BoxKey {
    Left,
    Top,
    Width,
    Height,
    Text,
    Image,
    Tag,
    Properties,
    Font,
    Border,
    BackColor
};
enum class FontKey { Name, Size, Style, Color, Alignment, WordWrap, Angle };
enum class BorderKey { Type, Color, Style, Width };

template <typename Key> struct KeyNames;
template <> struct KeyNames<DocumentKey> {
    static constexpr std::array<std::string_view, 6> names = {"title", "generator",    "doctype",
                                                              "body",  "save_options", "pages"};
};
template <> struct KeyNames<PageKey> {
    static constexpr std::array<std::string_view, 8> names = {
        "boxes",      "output", "properties",  "class",
        "tags_after", "sheet",  "page_number", "sheet_options"};
};
template <> struct KeyNames<BoxKey> {
    static constexpr std::array<std::string_view, 11> names = {
        "left", "top",        "width", "height", "text",     "image",
        "tag",  "properties", "font",  "border", "backcolor"};
};
template <> struct KeyNames<FontKey> {
    static constexpr std::array<std::string_view, 7> names = {
        "name", "size", "style", "color", "alignment", "wordwrap", "angle"};
};
template <> struct KeyNames<BorderKey> {
    static constexpr std::array<std::string_view, 4> names = {"type", "color", "style", "width"};
};

// Strings are valid UTF-8 once parsed; most are ASCII, which widens unit by unit: the bytes are
// widened and tested in one pass, and only a text with a byte beyond ASCII is decoded again.
void toUtf16(std::string_view utf8, std::u16string& out) {
    out.resize(utf8.size());
    unsigned bits = 0;
    for (std::size_t k = 0; k < utf8.size(); ++k) {
        const auto byte = static_cast<unsigned char>(utf8[k]);
        bits |= byte;
        out[k] = byte;
    }
    if (bits >= 0x80) {
        out = text::utf8ToUtf16(utf8);
    }
}

// One JSON object being read: its keys are matched once, in one pass over the object, and each
// value is then found by its key's number.
template <typename Key> class ObjectReader {
public:
    static constexpr auto& kNames = KeyNames<Key>::names;
    static constexpr std::size_t kCount = kNames.size();
    static_assert(kCount <= 32);

    // An object without keys, for one the description leaves out.
    explicit ObjectReader(const Place& place) : m_place(place) {}

    ObjectReader(element value, const Place& place) : m_place(place) {
        simdjson::dom::object object;
        if (value.get_object().get(object) != simdjson::SUCCESS) {
            throw PageDescriptionError(place.text(), place.isDocument()
                                                         ? "expected an object at the top level"
                                                         : "expected an object");
        }
        for (const simdjson::dom::key_value_pair field : object) {
            std::size_t i = 0;
            while (i < kCount && kNames[i] != field.key) {
                ++i;
            }
            if (i == kCount) {
                throw PageDescriptionError(place.text(field.key), "unknown key");
            }
            m_values[i] = field.value; // of a key given twice, the last one
            m_present |= std::uint32_t{1} << i;
        }
    }

    const Place& place() const { return m_place; }
    std::string at(Key key) const { return m_place.text(name(key)); }
    bool has(Key key) const { return (m_present >> index(key)) & 1; }

    // The string at `key` as it is in the document (UTF-8), `absent` when there is none.
    std::string_view utf8(Key key, std::string_view absent = {}) const {
        if (!has(key)) {
            return absent;
        }
        std::string_view value;
        if (item(key).get_string().get(value) != simdjson::SUCCESS) {
            throw PageDescriptionError(at(key), "expected a string");
        }
        return value;
    }
    // The string at `key` in UTF-16, empty when there is none; the second form fills `out`,
    // whose storage serves one string after another.
    std::u16string text(Key key) const {
        std::u16string out;
        return text(key, out);
    }
    const std::u16string& text(Key key, std::u16string& out) const {
        toUtf16(utf8(key), out);
        return out;
    }

    // A number, rounded to an integer halves to even, that fits 32 bits.
    std::int32_t integer(Key key, std::int32_t absent) const {
        if (!has(key)) {
            return absent;
        }
        constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
        constexpr auto highest = std::numeric_limits<std::int32_t>::max();
        const element value = item(key);
        switch (value.type()) {
        case element_type::INT64: {
            const std::int64_t n = value.get_int64().value_unsafe();
            if (n >= lowest && n <= highest) {
                return static_cast<std::int32_t>(n);
            }
            break;
        }
        case element_type::UINT64:
            break; // above the 63 bits of INT64
        case element_type::DOUBLE: {
            const double n = text::roundHalfEven(value.get_double().value_unsafe());
            if (n >= lowest && n <= highest) {
                return static_cast<std::int32_t>(n);
            }
            break;
        }
        default:
            throw PageDescriptionError(at(key), "expected a number");
        }
        throw PageDescriptionError(at(key), "expected a number in the 32-bit range");
    }

    bool boolean(Key key) const {
        if (!has(key)) {
            return false;
        }
        bool value = false;
        if (item(key).get_bool().get(value) != simdjson::SUCCESS) {
            throw PageDescriptionError(at(key), "expected true or false");
        }
        return value;
    }

    // The array at `key`, which has(key).
    simdjson::dom::array array(Key key) const {
        simdjson::dom::array value;
        if (item(key).get_array().get(value) != simdjson::SUCCESS) {
            throw PageDescriptionError(at(key), "expected an array");
        }
        return value;
    }

    element item(Key key) const { return m_values[index(key)]; }

private:
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    static std::string_view name(Key key) { return kNames[index(key)]; }

    const Place& m_place;
    std::array<element, kCount> m_values{};
    std::uint32_t m_present = 0; // bit i: the key kNames[i] is there
};

constexpr std::int32_t kNoBackColor = 16777215;

// Whether "pages" holds an array with elements (an error when it holds something else).
bool hasPages(const ObjectReader<DocumentKey>& d, const PageDocument& description) {
    if (!d.has(DocumentKey::Pages)) {
        return false;
    }
    d.array(DocumentKey::Pages);
    return description.pieces().hasPageElements();
}

// Each page of the document, if it has any, read as an object with its place.
void forEachPage(
    const ObjectReader<DocumentKey>& d, const PageDocument& description,
    const std::function<void(const ObjectReader<PageKey>&, const DescriptionPage&)>& run) {
    if (!d.has(DocumentKey::Pages)) {
        return;
    }
    d.array(DocumentKey::Pages); // else no pages
    DescriptionPages pages(description.pieces());
    std::size_t i = 0;
    pages.forEach([&](const DescriptionPage& page) {
        const Place place(d.place(), "pages", i++);
        run(ObjectReader<PageKey>(page.object(), place), page);
    });
}

// Which names a box's picture may have; the spreadsheet host takes them in Windows-1252, where
// a character the code page lacks would turn the name into another one.
enum class PictureNames { Any, Windows1252 };

// The strings of one box's calls, whose storage serves box after box.
struct BoxTexts {
    std::u16string image;
    std::u16string first;
    std::u16string second;
};

void runBox(const ObjectReader<BoxKey>& b, BoxCalls& calls, PictureNames pictureNames,
            BoxTexts& t) {
    b.text(BoxKey::Image, t.image);
    if (pictureNames == PictureNames::Windows1252 && !text::fitsWindows1252(t.image)) {
        throw PageDescriptionError(b.at(BoxKey::Image),
                                   "a picture file name can only hold characters of "
                                   "Windows-1252");
    }
    const std::int32_t id = calls.AddBox(b.integer(BoxKey::Left, 0), b.integer(BoxKey::Top, 0),
                                         b.integer(BoxKey::Width, 0), b.integer(BoxKey::Height, 0));
    if (b.has(BoxKey::Font)) {
        const Place place(b.place(), "font");
        const ObjectReader<FontKey> f(b.item(BoxKey::Font), place);
        calls.SetFont(id, f.text(FontKey::Name, t.first), f.integer(FontKey::Size, 0),
                      f.text(FontKey::Style, t.second), f.integer(FontKey::Color, 0),
                      f.integer(FontKey::Alignment, 0), f.boolean(FontKey::WordWrap),
                      f.integer(FontKey::Angle, 0));
    }
    if (b.has(BoxKey::Border) || b.has(BoxKey::BackColor)) {
        const Place place(b.place(), "border");
        const ObjectReader<BorderKey> s =
            b.has(BoxKey::Border) ? ObjectReader<BorderKey>(b.item(BoxKey::Border), place)
                                  : ObjectReader<BorderKey>(place);
        t.first.clear(); // no box style
        calls.SetBox(id, s.integer(BorderKey::Type, 0), s.integer(BorderKey::Color, 0),
                     s.integer(BorderKey::Style, 0), s.integer(BorderKey::Width, 0),
                     b.integer(BoxKey::BackColor, kNoBackColor), t.first);
    }
    if (b.has(BoxKey::Text)) {
        calls.PutText(id, b.text(BoxKey::Text, t.first));
    }
    if (b.has(BoxKey::Image)) {
        calls.PutImage(id, t.image);
    }
    if (b.has(BoxKey::Tag)) {
        calls.PutTag(id, b.text(BoxKey::Tag, t.first));
    }
    if (b.has(BoxKey::Properties)) {
        calls.PutBoxProperties(id, b.text(BoxKey::Properties, t.first));
    }
}

void runBoxes(const ObjectReader<PageKey>& p, const DescriptionPage& page, BoxCalls& calls,
              PictureNames pictureNames) {
    if (!p.has(PageKey::Boxes)) {
        return;
    }
    p.array(PageKey::Boxes); // else no boxes
    BoxTexts texts;
    std::size_t i = 0;
    page.forEachBox([&](element box) {
        const Place place(p.place(), "boxes", i++);
        const ObjectReader<BoxKey> b(box, place);
        try {
            runBox(b, calls, pictureNames, texts);
        } catch (const ExportCallError& e) {
            throw PageDescriptionError(b.place().text(), e.what());
        }
    });
}

enum class PageOutput { Table, Layer, None };

// The HTML page's output, checked also where it is ignored. Without "output", a page that has
// boxes writes them as a table (else they would be dropped without a word).
PageOutput pageOutput(const ObjectReader<PageKey>& p, const DescriptionPage& page) {
    if (!p.has(PageKey::Output)) {
        return p.has(PageKey::Boxes) && page.hasBoxes() ? PageOutput::Table : PageOutput::None;
    }
    const std::string_view output = p.utf8(PageKey::Output);
    if (output == "table") {
        return PageOutput::Table;
    }
    if (output == "layer") {
        return PageOutput::Layer;
    }
    if (output == "none") {
        return PageOutput::None;
    }
    throw PageDescriptionError(p.at(PageKey::Output), "expected \"table\", \"layer\" or \"none\"");
}

// Checks that each key holds a string, where the kind of document run ignores the key.
template <typename Key>
void checkTexts(const ObjectReader<Key>& o, std::initializer_list<Key> keys) {
    for (const Key key : keys) {
        o.utf8(key);
    }
}

void runPage(const ObjectReader<PageKey>& p, const DescriptionPage& page, HtmlExportCalls& calls) {
    runBoxes(p, page, calls, PictureNames::Any);
    checkTexts(p, {PageKey::Sheet});
    p.integer(PageKey::PageNumber, 0);
    checkTexts(p, {PageKey::SheetOptions, PageKey::Properties, PageKey::Class});
    switch (pageOutput(p, page)) {
    case PageOutput::Table:
        calls.InsertTable(p.text(PageKey::Properties));
        break;
    case PageOutput::Layer:
        calls.InsertLayer(p.text(PageKey::Properties), p.text(PageKey::Class));
        break;
    case PageOutput::None:
        break;
    }
    if (p.has(PageKey::TagsAfter)) {
        calls.InsertTags(p.text(PageKey::TagsAfter));
    }
    calls.Clear();
}

// The sheet name crosses to the writer in Windows-1252, which gives a character the code page
// lacks as "?", and the host would then refuse a "?" it was never given. Only the first 24
// characters make the name.
void checkSheetNameCharacters(const std::u16string& sheet, const std::string& place) {
    std::size_t used = 0;
    for (std::size_t i = 0; i < sheet.size() && used < 24; ++i, ++used) {
        const bool pair = i + 1 < sheet.size() && sheet[i] >= 0xD800 && sheet[i] <= 0xDBFF &&
                          sheet[i + 1] >= 0xDC00 && sheet[i + 1] <= 0xDFFF;
        const std::u16string_view character(sheet.data() + i, pair ? 2 : 1);
        if (!text::fitsWindows1252(character)) {
            throw PageDescriptionError(place, "the sheet name \"" + text::utf16ToUtf8(sheet) +
                                                  "\" holds \"" + text::utf16ToUtf8(character) +
                                                  "\", which is not a character of Windows-1252");
        }
        i += pair ? 1 : 0;
    }
}

std::string errorText(SheetExportCalls& calls, const char* member) {
    const std::string error = text::utf16ToUtf8(calls.Error());
    return std::string(member) + " failed" + (error.empty() ? std::string() : ": " + error);
}

void runSheet(const ObjectReader<PageKey>& p, const DescriptionPage& page, SheetExportCalls& calls,
              const std::u16string& defaultSheet, std::int32_t position) {
    runBoxes(p, page, calls, PictureNames::Windows1252);
    pageOutput(p, page);
    checkTexts(p, {PageKey::Properties, PageKey::Class, PageKey::TagsAfter});
    const std::u16string sheet = p.has(PageKey::Sheet) ? p.text(PageKey::Sheet) : defaultSheet;
    const std::int32_t pageNumber = p.integer(PageKey::PageNumber, position);
    const std::u16string options = p.text(PageKey::SheetOptions);
    checkSheetNameCharacters(sheet,
                             p.has(PageKey::Sheet) ? p.at(PageKey::Sheet) : p.place().text());
    try {
        if (!calls.InsertSheet(sheet, pageNumber, options)) {
            throw PageDescriptionError(p.place().text(), errorText(calls, "InsertSheet"));
        }
        calls.Clear();
    } catch (const ExportCallError& e) {
        throw PageDescriptionError(p.place().text(), e.what());
    }
}

} // namespace

void runPageDescription(const PageDocument& description, HtmlExportCalls& calls) {
    description.pieces().runChecked([&] {
        const Place document;
        const ObjectReader<DocumentKey> d(description.pieces().root, document);
        checkTexts(d, {DocumentKey::SaveOptions});
        if (d.has(DocumentKey::Title)) {
            calls.PutTitle(d.text(DocumentKey::Title));
        }
        if (d.has(DocumentKey::Generator)) {
            calls.PutGenerator(d.text(DocumentKey::Generator));
        }
        if (d.has(DocumentKey::DocType)) {
            calls.PutDocType(d.text(DocumentKey::DocType));
        }
        if (d.has(DocumentKey::Body)) {
            calls.SetBody(d.text(DocumentKey::Body));
        }
        forEachPage(d, description,
                    [&](const ObjectReader<PageKey>& p, const DescriptionPage& page) {
                        runPage(p, page, calls);
                    });
    });
}

void runWorkbookDescription(const PageDocument& description, SheetExportCalls& calls,
                            const std::u16string& fileName) {
    description.pieces().runChecked([&] {
        const Place document;
        const ObjectReader<DocumentKey> d(description.pieces().root, document);
        checkTexts(d, {DocumentKey::Generator, DocumentKey::DocType, DocumentKey::Body});
        const std::u16string title = d.text(DocumentKey::Title);
        const std::u16string defaultSheet = title.empty() ? u"Sheet" : title;
        if (!hasPages(d, description)) {
            throw PageDescriptionError("pages", "no pages: a workbook needs at least one page");
        }
        std::int32_t position = 0;
        forEachPage(d, description,
                    [&](const ObjectReader<PageKey>& p, const DescriptionPage& page) {
                        runSheet(p, page, calls, defaultSheet, ++position);
                    });
        try {
            if (!calls.SaveToFile(fileName, d.text(DocumentKey::SaveOptions))) {
                throw PageDescriptionError("", errorText(calls, "SaveToFile"));
            }
        } catch (const ExportCallError& e) {
            throw PageDescriptionError("", e.what());
        }
    });
}

} // namespace qof::exportcli
