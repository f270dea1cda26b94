// The structure of JSON text found without parsing its values: where an object's members and an
// array's elements begin and end, so that a large document can be parsed piece by piece. The
// grammar of the objects and arrays walked is checked; a value only skipped is checked no
// further than its strings and brackets, and is left to the parser of the piece that holds it.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace qof::exportcli {

// [begin, end) of the text scanned.
struct JsonSpan {
    std::size_t begin = 0;
    std::size_t end = 0;

    std::string_view of(std::string_view text) const { return text.substr(begin, end - begin); }
};

// Where the scanner stopped: text that is not JSON, or nesting deeper than the parser takes.
struct JsonScanError {
    enum class Kind { Syntax, Depth };
    Kind kind;
};

// What the scan of one container notes on its way about the containers `level` brackets deep in
// it (its own bracket is level 1), so that their elements need not be scanned once more: the
// span of each, and cuts between their elements, each at the end of an element that is an array
// or an object, a cut whenever at least `cutBytes` of text lie since the container's start or
// the cut before.
struct JsonLevelNotes {
    std::size_t level = 0;
    std::size_t cutBytes = 0;
    std::vector<JsonSpan> containers; // in the order of the text
    std::vector<std::size_t> cuts;    // in the order of the text

    void clear() {
        containers.clear();
        cuts.clear();
    }
    // The container noted whose bracket is at `at`, null when there is none.
    const JsonSpan* containerAt(std::size_t at) const;
    // The cuts inside `container`.
    std::span<const std::size_t> cutsIn(JsonSpan container) const;
};

class JsonScanner {
public:
    // `maxDepth` as the parser counts it: a value inside that many arrays and objects is too deep
    // (an empty array or object adds no level, as the parser has nothing to put inside it).
    JsonScanner(std::string_view text, std::size_t maxDepth) : m_text(text), m_maxDepth(maxDepth) {}

    std::string_view text() const { return m_text; }

    // Told of the text a scan has gone past, about every kReadStep bytes, so that it can be
    // handed back.
    void onRead(std::function<void(JsonSpan)> read) { m_read = std::move(read); }
    static constexpr std::size_t kReadStep = std::size_t{1} << 20;

    // The first byte at or after `at` that is not JSON whitespace (the end of the text if none).
    std::size_t skipWhitespace(std::size_t at) const;

    // The value that starts at `at` (no whitespace before it), lying inside `depth` arrays and
    // objects. Throws JsonScanError.
    JsonSpan value(std::size_t at, std::size_t depth) const;
    // The same, noting in `notes` what lies at its level inside the value.
    JsonSpan value(std::size_t at, std::size_t depth, JsonLevelNotes& notes) const;

    // Walks the object at `at` (its '{'), inside `depth` arrays and objects: for each member,
    // `member(key, valueBegin)` with the span of the key's string (quotes included) returns the
    // end of the member's value, which it scans itself (with value(), or an array() or object()
    // of its own at depth + 1). Returns the end of the object. Throws JsonScanError.
    template <typename Member>
    std::size_t object(std::size_t at, std::size_t depth, Member member) const;

    // The same for the array at `at` (its '['): `element(valueBegin)` returns the end of each
    // element.
    template <typename Element>
    std::size_t array(std::size_t at, std::size_t depth, Element element) const;

private:
    // The members or elements of the container opened at `at`, up to `close`: `item` scans each
    // from its first byte and returns its end.
    template <typename Item>
    std::size_t items(std::size_t at, std::size_t depth, char close, Item item) const;
    // `c` at `at`, after whitespace; throws a syntax error when it is something else.
    std::size_t expect(std::size_t at, char c) const;
    // The string whose opening quote is at `at`: the position past its closing quote.
    std::size_t skipString(std::size_t at) const;
    // An array or object opened at `at`: the position past its closing bracket.
    std::size_t skipContainer(std::size_t at, std::size_t depth, JsonLevelNotes* notes) const;
    // A container opened at `at` inside `depth` others: throws JsonScanError when it holds a
    // value too deep.
    void checkDepth(std::size_t at, std::size_t depth) const;
    char byteAt(std::size_t i) const { return i < m_text.size() ? m_text[i] : '\0'; }

    [[noreturn]] static void syntaxError() { throw JsonScanError{JsonScanError::Kind::Syntax}; }

    // Tells m_read of the text since the last time, at `at` (a scan that starts again before it
    // starts from there).
    void read(std::size_t at) const;

    std::string_view m_text;
    std::size_t m_maxDepth;
    std::function<void(JsonSpan)> m_read;
    mutable std::size_t m_readUpTo = 0;
};

template <typename Item>
std::size_t JsonScanner::items(std::size_t at, std::size_t depth, char close, Item item) const {
    checkDepth(at, depth);
    std::size_t i = skipWhitespace(at + 1);
    if (byteAt(i) == close) {
        return i + 1;
    }
    for (;;) {
        i = skipWhitespace(item(i));
        if (byteAt(i) == close) {
            return i + 1;
        }
        i = skipWhitespace(expect(i, ',') + 1);
    }
}

template <typename Member>
std::size_t JsonScanner::object(std::size_t at, std::size_t depth, Member member) const {
    return items(at, depth, '}', [&](std::size_t i) {
        if (byteAt(i) != '"') {
            syntaxError();
        }
        const JsonSpan key{i, skipString(i)};
        return member(key, skipWhitespace(expect(key.end, ':') + 1));
    });
}

template <typename Element>
std::size_t JsonScanner::array(std::size_t at, std::size_t depth, Element element) const {
    return items(at, depth, ']', element);
}

} // namespace qof::exportcli
