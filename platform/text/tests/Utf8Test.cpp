// The one UTF-8 decoder: valid sequences of each length, and each kind of bad byte under the
// three policies its callers name.
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qof::text {
namespace {

// Every code point of `text` under `policy`, up to the first one refused.
std::u32string decoded(std::string_view text, BadUtf8 policy, std::size_t* stoppedAt = nullptr) {
    std::u32string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto c = nextCodePoint(text, pos, policy);
        if (!c) {
            break;
        }
        out += *c;
    }
    if (stoppedAt != nullptr) {
        *stoppedAt = pos;
    }
    return out;
}

TEST(Utf8, ValidSequencesOfEveryLength) {
    EXPECT_EQ(decoded("a\xC3\xA7\xE2\x82\xAC\xF0\x9F\x98\x80", BadUtf8::Refuse),
              U"a\u00E7\u20AC\U0001F600");
}

TEST(Utf8, BadBytesFollowTheNamedPolicy) {
    struct Case {
        const char* name;
        std::string bytes; // "x", a bad sequence, "y"
        std::u32string replaced;
        std::u32string kept;
    };
    const std::vector<Case> cases{
        {"stray continuation", "x\x80y", U"x\uFFFDy", U"x\xDC80y"},
        {"overlong slash", "x\xC0\xAFy", U"x\uFFFD\uFFFDy", U"x\xDCC0\xDCAFy"},
        {"surrogate", "x\xED\xA0\x80y", U"x\uFFFD\uFFFD\uFFFDy", U"x\xDCED\xDCA0\xDC80y"},
        {"past U+10FFFF", "x\xF4\x90\x80\x80y", U"x\uFFFD\uFFFD\uFFFD\uFFFDy",
         U"x\xDCF4\xDC90\xDC80\xDC80y"},
        {"cut short", "x\xE2\x82", U"x\uFFFD\uFFFD", U"x\xDCE2\xDC82"},
        {"not a lead byte", "x\xFFy", U"x\uFFFDy", U"x\xDCFFy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decoded(c.bytes, BadUtf8::Replace), c.replaced);
        EXPECT_EQ(decoded(c.bytes, BadUtf8::KeepByte), c.kept);
        std::size_t stopped = 0;
        EXPECT_EQ(decoded(c.bytes, BadUtf8::Refuse, &stopped), U"x");
        EXPECT_EQ(stopped, 1u); // at the bad byte
    }
}

} // namespace
} // namespace qof::text
