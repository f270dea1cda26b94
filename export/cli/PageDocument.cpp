#include "export/cli/PageDocument.h"

#include "export/cli/PageDocumentPieces.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace qof::exportcli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Walks JSON text without building anything, to keep the message of its first error: the line
// and column of a syntax error, or the number too large for a double.
class FirstError : public nlohmann::json_sax<nlohmann::json> {
public:
    std::optional<std::string> message;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        // what() is "[json.exception.KIND.N] parse error at line L, column C: ..." or, for a
        // number too large for a double, "... number overflow parsing '1e999'"
        const std::string_view what = e.what();
        const std::size_t start = what.find("] ");
        message = std::string(start == std::string_view::npos ? what : what.substr(start + 2));
        return false;
    }
};

std::optional<std::string> firstError(std::string_view text) {
    FirstError sax;
    nlohmann::json::sax_parse(text.begin(), text.end(), &sax);
    return sax.message;
}

// "line L, column C" of byte `at`, both counted from 1.
std::string lineAndColumn(std::string_view text, std::size_t at) {
    const std::string_view before = text.substr(0, at);
    const std::size_t lineStart = before.rfind('\n') + 1; // 0 without a newline
    return "line " + std::to_string(std::count(before.begin(), before.end(), '\n') + 1) +
           ", column " + std::to_string(at - lineStart + 1);
}

bool fits64Bits(std::string_view integer) {
    const bool negative = !integer.empty() && integer.front() == '-';
    std::uint64_t magnitude = 0;
    const char* begin = integer.data() + (negative ? 1 : 0);
    const char* end = integer.data() + integer.size();
    if (std::from_chars(begin, end, magnitude).ec != std::errc()) {
        return false;
    }
    return !negative || magnitude <= std::uint64_t{1} << 63;
}

// Valid JSON text with ".0" after every integer that fits neither 64-bit type, so that it reads
// as the double it always was to qorvexport instead of failing the parse.
std::string widenLongIntegers(std::string_view json) {
    std::string out;
    out.reserve(json.size() + simdjson::SIMDJSON_PADDING);
    std::size_t i = 0;
    while (i < json.size()) {
        const char c = json[i];
        std::size_t end = i + 1;
        if (c == '"') {
            while (end < json.size() && json[end] != '"') {
                end += json[end] == '\\' ? 2 : 1;
            }
            end = std::min(end + 1, json.size());
            out.append(json.substr(i, end - i));
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            end = std::min(json.find_first_not_of("0123456789+-.eE", i), json.size());
            const std::string_view number = json.substr(i, end - i);
            out.append(number);
            if (number.find_first_of(".eE") == std::string_view::npos && !fits64Bits(number)) {
                out.append(".0");
            }
        } else {
            out.push_back(c);
        }
        i = end;
    }
    return out;
}

// Nesting the parser takes: a value inside this many arrays and objects is too deep.
constexpr std::size_t kMaxDepth = simdjson::DEFAULT_MAX_DEPTH;

// In the "pages" array (level 1), each page (2), the values of a page's keys (3).
constexpr std::size_t kPageValueLevel = 3;

// Scans the document at the top level: the keys are copied into the document's piece, each
// "pages" array as an empty one, and the last of those is kept for the run.
void scanDocument(PageDocument::Pieces& d) {
    const JsonScanner& scanner = d.scanner;
    const std::string_view json = d.json;
    PieceParser& piece = d.documentParser;
    piece.start();
    const std::size_t at = scanner.skipWhitespace(0);
    std::size_t end = 0;
    if (at < json.size() && json[at] == '{') {
        piece.append("{");
        bool first = true;
        end = scanner.object(at, 0, [&](JsonSpan key, std::size_t value) {
            piece.append(first ? "" : ",");
            first = false;
            piece.append(key.of(json));
            piece.append(":");
            if (!isKey(key.of(json), "pages")) {
                const JsonSpan span = scanner.value(value, 1);
                piece.append(span.of(json));
                return span.end;
            }
            // Of a "pages" key given twice, the notes of the last one.
            d.pageValues.clear();
            const JsonSpan span = scanner.value(value, 1, d.pageValues);
            if (d.hasPagesArray()) {
                d.checkReplaced(d.pages);
            }
            d.pages = {};
            if (json[value] == '[') {
                d.pages = span;
                piece.append("[]");
                return span.end;
            }
            piece.append(span.of(json));
            return span.end;
        });
        piece.append("}");
    } else {
        const JsonSpan span = scanner.value(at, 0);
        piece.append(span.of(json));
        end = span.end;
    }
    if (scanner.skipWhitespace(end) != json.size()) {
        throw JsonScanError{JsonScanError::Kind::Syntax};
    }
    d.handBack({0, end});
    d.root = piece.parse();
}

std::unique_ptr<PageDocument::Pieces> readDocument(std::string_view text, const InputText* input) {
    auto pieces = std::make_unique<PageDocument::Pieces>(text, input);
    try {
        scanDocument(*pieces);
    } catch (const JsonScanError& e) {
        pieces->fail(e);
    }
    return pieces;
}

} // namespace

simdjson::dom::element PieceParser::parse() {
    m_text.reserve(m_text.size() + simdjson::SIMDJSON_PADDING);
    simdjson::dom::element root;
    simdjson::error_code error = m_parser.parse(m_text.data(), m_text.size(), false).get(root);
    if (!error) {
        return root;
    }
    // Integers beyond 64 bits read as the doubles they always were to qorvexport; a number too
    // large for a double is an error.
    if (error == simdjson::NUMBER_ERROR && !firstError(m_text)) {
        m_widened = widenLongIntegers(m_text);
        error = m_parser.parse(m_widened.data(), m_widened.size(), false).get(root);
        if (!error) {
            return root;
        }
    }
    m_document.fail(error);
}

PageDocument::Pieces::Pieces(std::string_view text, const InputText* input)
    : text(text),
      json(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text),
      input(input), scanner(json, kMaxDepth), pageValues{kPageValueLevel, kBatchBytes, {}, {}} {
    scanner.onRead([this](JsonSpan read) { handBack(read); });
}

bool PageDocument::Pieces::hasPageElements() const {
    return hasPagesArray() && json[scanner.skipWhitespace(pages.begin + 1)] != ']';
}

void PageDocument::Pieces::fail(const JsonScanError& error) const {
    fail(error.kind == JsonScanError::Kind::Depth ? simdjson::DEPTH_ERROR : simdjson::TAPE_ERROR);
}

void PageDocument::Pieces::fail(simdjson::error_code error) const {
    checked = true;
    if (std::optional<std::string> message = firstError(text)) {
        throw PageDescriptionError("", *message);
    }
    // What nlohmann-json accepts and the parser does not: a NUL byte after the document, which
    // nlohmann-json takes for the end of the text; deep nesting.
    if (const std::size_t nul = json.find('\0'); nul != std::string_view::npos) {
        throw PageDescriptionError("", "parse error at " + lineAndColumn(json, nul) +
                                           ": a NUL byte is not JSON");
    }
    if (error == simdjson::DEPTH_ERROR) {
        throw PageDescriptionError("", "arrays and objects nested more than " +
                                           std::to_string(kMaxDepth) + " levels deep");
    }
    throw PageDescriptionError("", std::string("cannot parse: ") + simdjson::error_message(error));
}

void PageDocument::Pieces::runChecked(const std::function<void()>& run) const {
    try {
        run();
    } catch (...) {
        if (!checked) {
            checked = true;
            if (std::optional<std::string> message = firstError(text)) {
                throw PageDescriptionError("", *message);
            }
        }
        throw;
    }
}

void PageDocument::Pieces::handBack(JsonSpan read) const {
    if (input != nullptr) {
        input->handBack(read.of(json));
    }
}

void PageDocument::Pieces::checkReplaced(JsonSpan span) const {
    if (firstError(span.of(json))) {
        fail(simdjson::TAPE_ERROR);
    }
}

bool isKey(std::string_view key, std::string_view name) {
    if (key.size() == name.size() + 2 && key.substr(1, name.size()) == name) {
        return true;
    }
    if (key.find('\\') == std::string_view::npos) {
        return false;
    }
    // A name spelt with escapes; one that is not JSON is no name (its piece fails to parse).
    const nlohmann::json decoded = nlohmann::json::parse(key, nullptr, false);
    return decoded.is_string() && decoded.get_ref<const std::string&>() == name;
}

PageDocument::PageDocument(std::unique_ptr<std::string> text, std::unique_ptr<Pieces> pieces)
    : m_text(std::move(text)), m_pieces(std::move(pieces)) {}
PageDocument::PageDocument(PageDocument&&) noexcept = default;
PageDocument& PageDocument::operator=(PageDocument&&) noexcept = default;
PageDocument::~PageDocument() = default;

PageDocument parsePageDescription(const std::string& text) {
    auto copy = std::make_unique<std::string>(text);
    auto pieces = readDocument(*copy, nullptr);
    return PageDocument(std::move(copy), std::move(pieces));
}

PageDocument parsePageDescription(const InputText& input) {
    return PageDocument(nullptr, readDocument(input.text(), &input));
}

} // namespace qof::exportcli
