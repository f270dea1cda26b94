#include "export/cli/JsonScanner.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qof::exportcli {
namespace {

// The bytes that end a run of plain bytes inside a string.
constexpr std::array<bool, 256> kStringStops = [] {
    std::array<bool, 256> stops{};
    stops['"'] = true;
    stops['\\'] = true;
    return stops;
}();

// The bytes of numbers, true, false and null.
constexpr std::array<bool, 256> kScalarBytes = [] {
    std::array<bool, 256> bytes{};
    for (unsigned char c = '0'; c <= '9'; ++c) {
        bytes[c] = true;
    }
    for (unsigned char c = 'a'; c <= 'z'; ++c) {
        bytes[c] = true;
        bytes[c - 'a' + 'A'] = true;
    }
    bytes['+'] = bytes['-'] = bytes['.'] = true;
    return bytes;
}();

// Bytes of the text read at a time by skipContainer, a bit each in a 64-bit mask.
constexpr std::size_t kBlock = 64;

struct BlockMasks {
    std::uint64_t quotes = 0;
    std::uint64_t backslashes = 0;
    std::uint64_t opens = 0;  // '[' and '{'
    std::uint64_t closes = 0; // ']' and '}'
};

// The masks of the 64 bytes from `at` (bytes past the end of the text have no bit set).
BlockMasks masksOf(std::string_view text, std::size_t at) {
    std::array<char, kBlock> bytes{};
    const char* data = text.data() + at;
    if (text.size() - at < kBlock) {
        std::memcpy(bytes.data(), data, text.size() - at);
        data = bytes.data();
    }
    BlockMasks m;
#if defined(__SSE2__)
    const auto mask = [](__m128i v, char c) {
        return static_cast<std::uint64_t>(
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c)))));
    };
    for (std::size_t k = 0; k < kBlock; k += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + k));
        m.quotes |= mask(v, '"') << k;
        m.backslashes |= mask(v, '\\') << k;
        m.opens |= (mask(v, '[') | mask(v, '{')) << k;
        m.closes |= (mask(v, ']') | mask(v, '}')) << k;
    }
#else
    for (std::size_t k = 0; k < kBlock; ++k) {
        const std::uint64_t bit = std::uint64_t{1} << k;
        m.quotes |= data[k] == '"' ? bit : 0;
        m.backslashes |= data[k] == '\\' ? bit : 0;
        m.opens |= data[k] == '[' || data[k] == '{' ? bit : 0;
        m.closes |= data[k] == ']' || data[k] == '}' ? bit : 0;
    }
#endif
    return m;
}

// The bytes a backslash escapes, given the block's backslashes in ascending order; `escapedNext`
// says whether the first byte is escaped by the block before, and becomes whether the next
// block's is. A backslash escaped itself escapes nothing.
std::uint64_t escapedBytes(std::uint64_t backslashes, bool& escapedNext) {
    std::uint64_t escaped = escapedNext ? 1 : 0;
    escapedNext = false;
    while (backslashes != 0) {
        const int k = std::countr_zero(backslashes);
        backslashes &= backslashes - 1;
        if ((escaped >> k) & 1) {
            continue;
        }
        if (k == 63) {
            escapedNext = true;
        } else {
            escaped |= std::uint64_t{1} << (k + 1);
        }
    }
    return escaped;
}

// Bit k set when an odd number of bits at or below k are: the bytes from an opening quote up to
// (not including) its closing one.
std::uint64_t prefixXor(std::uint64_t bits) {
    for (int shift = 1; shift < 64; shift *= 2) {
        bits ^= bits << shift;
    }
    return bits;
}

bool isWhitespace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

unsigned char byte(std::string_view text, std::size_t i) {
    return static_cast<unsigned char>(text[i]);
}

} // namespace

std::size_t JsonScanner::skipWhitespace(std::size_t at) const {
    while (at < m_text.size() && isWhitespace(m_text[at])) {
        ++at;
    }
    return at;
}

JsonSpan JsonScanner::value(std::size_t at, std::size_t depth) const {
    const char first = byteAt(at);
    if (first == '"') {
        return {at, skipString(at)};
    }
    if (first == '[' || first == '{') {
        return {at, skipContainer(at, depth, nullptr)};
    }
    std::size_t end = at;
    while (end < m_text.size() && kScalarBytes[byte(m_text, end)]) {
        ++end;
    }
    if (end == at) {
        syntaxError();
    }
    return {at, end};
}

JsonSpan JsonScanner::value(std::size_t at, std::size_t depth, JsonLevelNotes& notes) const {
    const char first = byteAt(at);
    if (first == '[' || first == '{') {
        return {at, skipContainer(at, depth, &notes)};
    }
    return value(at, depth);
}

const JsonSpan* JsonLevelNotes::containerAt(std::size_t at) const {
    const auto found = std::lower_bound(
        containers.begin(), containers.end(), at,
        [](const JsonSpan& container, std::size_t begin) { return container.begin < begin; });
    return found != containers.end() && found->begin == at ? &*found : nullptr;
}

std::span<const std::size_t> JsonLevelNotes::cutsIn(JsonSpan container) const {
    const auto first = std::upper_bound(cuts.begin(), cuts.end(), container.begin);
    const auto last = std::lower_bound(first, cuts.end(), container.end);
    return {first, last};
}

std::size_t JsonScanner::expect(std::size_t at, char c) const {
    at = skipWhitespace(at);
    if (byteAt(at) != c) {
        syntaxError();
    }
    return at;
}

std::size_t JsonScanner::skipString(std::size_t at) const {
    std::size_t i = at + 1;
    for (;;) {
        while (i < m_text.size() && !kStringStops[byte(m_text, i)]) {
            ++i;
        }
        if (i >= m_text.size()) {
            syntaxError();
        }
        if (m_text[i] == '"') {
            return i + 1;
        }
        i += 2; // the backslash and the byte it escapes
    }
}

void JsonScanner::checkDepth(std::size_t at, std::size_t depth) const {
    if (depth + 1 < m_maxDepth) {
        return;
    }
    const char next = byteAt(skipWhitespace(at + 1));
    if (depth >= m_maxDepth || (next != ']' && next != '}')) {
        throw JsonScanError{JsonScanError::Kind::Depth};
    }
}

void JsonScanner::read(std::size_t at) const {
    if (at < m_readUpTo) {
        m_readUpTo = at;
        return;
    }
    if (m_read) {
        m_read({m_readUpTo, at});
    }
    m_readUpTo = at;
}

std::size_t JsonScanner::skipContainer(std::size_t at, std::size_t depth,
                                       JsonLevelNotes* notes) const {
    // The text is read 64 bytes at a time as bit masks, one bit a byte: which bytes are quotes,
    // backslashes and brackets, and which lie inside strings, with what carries over from the
    // block before (a string left open, a byte escaped by the last backslash).
    std::size_t open = 0; // containers opened since `at` and not closed
    bool inString = false;
    bool escapedNext = false;
    std::size_t noted = 0;   // the bracket of the container at the notes' level
    std::size_t lastCut = 0; // in that container: its bracket or the last cut
    for (std::size_t i = at; i < m_text.size(); i += kBlock) {
        if (i - m_readUpTo >= kReadStep) {
            read(i);
        }
        const BlockMasks block = masksOf(m_text, i);
        const std::uint64_t escaped = escapedBytes(block.backslashes, escapedNext);
        const std::uint64_t quotes = block.quotes & ~escaped;
        const std::uint64_t strings = prefixXor(quotes) ^ (inString ? ~std::uint64_t{0} : 0);
        inString = (strings >> 63) != 0;
        const std::uint64_t opens = block.opens & ~strings;
        std::uint64_t brackets = (block.opens | block.closes) & ~strings;
        while (brackets != 0) {
            const int k = std::countr_zero(brackets);
            brackets &= brackets - 1;
            const std::size_t bracket = i + k;
            if ((opens >> k) & 1) {
                checkDepth(bracket, depth + open);
                ++open;
                if (notes != nullptr && open == notes->level) {
                    noted = lastCut = bracket;
                }
                continue;
            }
            if (notes != nullptr) {
                if (open == notes->level) {
                    notes->containers.push_back({noted, bracket + 1});
                } else if (open == notes->level + 1 && bracket + 1 - lastCut >= notes->cutBytes) {
                    notes->cuts.push_back(bracket + 1);
                    lastCut = bracket + 1;
                }
            }
            if (--open == 0) {
                return bracket + 1;
            }
        }
    }
    syntaxError();
}

} // namespace qof::exportcli
