#include "export/cli/PageDocument.h"

#include "export/cli/HugePages.h"
#include "export/cli/InputFile.h"
#include "export/cli/PageDocumentTape.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace qof::exportcli {
namespace {

static_assert(kInputPadding >= simdjson::SIMDJSON_PADDING,
              "readInput leaves the spare capacity the parser reads past the end");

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
    out.reserve(json.size() + kInputPadding);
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

// Allocates the parser's buffers for `size` bytes of text, in huge pages where the system has
// them. The parser would allocate them itself, in the same sizes, on its first parse. This reaches
// into members simdjson 3.0 keeps public but for its own use; the sizes advised are lower bounds
// of the ones it gives them (at least one tape entry, one byte of strings and one structural
// index for each byte of text).
void allocateInHugePages(simdjson::dom::parser& parser, std::size_t size) {
    if (parser.allocate(size) != simdjson::SUCCESS ||
        parser.doc.allocate(size) != simdjson::SUCCESS) {
        return; // the parse fails alike and says why
    }
    adviseHugePages(parser.doc.tape.get(), size * sizeof(std::uint64_t));
    adviseHugePages(parser.doc.string_buf.get(), size);
    adviseHugePages(parser.implementation->structural_indexes.get(), size * sizeof(std::uint32_t));
}

// A parse that succeeded needs its structural indexes no more (four bytes reserved for each byte
// of text, four touched for each token): handing them back lets what the calls allocate next
// reuse them. The parser stays whole; a further parse would allocate them again.
PageDocument keepTape(std::unique_ptr<PageDocument::Tape> tape) {
    // Giving memory back does not fail; were it to, the indexes would only stay allocated.
    [[maybe_unused]] const simdjson::error_code released =
        tape->parser.allocate(0, tape->parser.max_depth());
    return PageDocument(std::move(tape));
}

// Below this many bytes a description's buffers hold few huge pages, if any.
constexpr std::size_t kHugeText = std::size_t{4} << 20;

} // namespace

PageDocument::PageDocument(std::unique_ptr<Tape> tape) : m_tape(std::move(tape)) {}
PageDocument::PageDocument(PageDocument&&) noexcept = default;
PageDocument& PageDocument::operator=(PageDocument&&) noexcept = default;
PageDocument::~PageDocument() = default;

PageDocument parsePageDescription(const std::string& text) {
    return parsePageDescription(text, text.capacity() - text.size() >= kInputPadding);
}

PageDocument parsePageDescription(std::string_view text, bool padded) {
    std::string_view json = text;
    if (json.starts_with(kByteOrderMark)) {
        json.remove_prefix(kByteOrderMark.size());
    }
    auto tape = std::make_unique<PageDocument::Tape>();
    if (json.size() >= kHugeText) {
        allocateInHugePages(tape->parser, json.size());
    }
    simdjson::error_code error =
        tape->parser.parse(json.data(), json.size(), !padded).get(tape->root);
    if (!error) {
        return keepTape(std::move(tape));
    }
    // Errors only from here on: the text is read again for the message.
    if (std::optional<std::string> message = firstError(text)) {
        throw PageDescriptionError("", *message);
    }
    // What nlohmann-json accepts and the parser does not: a NUL byte after the document, which
    // nlohmann-json takes for the end of the text; integers beyond 64 bits; deep nesting.
    if (const std::size_t nul = json.find('\0'); nul != std::string_view::npos) {
        throw PageDescriptionError("", "parse error at " + lineAndColumn(json, nul) +
                                           ": a NUL byte is not JSON");
    }
    if (error == simdjson::NUMBER_ERROR) {
        const std::string widened = widenLongIntegers(json);
        error = tape->parser.parse(widened).get(tape->root);
        if (!error) {
            return keepTape(std::move(tape));
        }
    }
    if (error == simdjson::DEPTH_ERROR) {
        throw PageDescriptionError("", "arrays and objects nested more than " +
                                           std::to_string(tape->parser.max_depth()) +
                                           " levels deep");
    }
    throw PageDescriptionError("", std::string("cannot parse: ") + simdjson::error_message(error));
}

} // namespace qof::exportcli
