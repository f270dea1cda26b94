#include "platform/text/Windows1252.h"

#include <gtest/gtest.h>

namespace qof::text {
namespace {

TEST(Windows1252, DecodesEveryByteAndEncodesBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    const std::u16string decoded = decodeWindows1252(all);
    ASSERT_EQ(decoded.size(), 256u);
    EXPECT_EQ(decoded[0x80], u'\u20AC');
    EXPECT_EQ(decoded[0x9F], u'\u0178');
    EXPECT_EQ(decoded[0xE9], u'\u00E9');
    EXPECT_EQ(decoded[0x81], u'\u0081');
    EXPECT_EQ(encodeWindows1252(decoded), all);
}

TEST(Windows1252, UnknownCharactersBecomeTheReplacement) {
    EXPECT_EQ(encodeWindows1252(u"a\u4E2Db"), "a?b");
    EXPECT_EQ(encodeWindows1252(u"\U0001F600", '#'), "#"); // a surrogate pair is one character
    EXPECT_EQ(encodeWindows1252(u"\u20AC"), "\x80");
    EXPECT_TRUE(fitsWindows1252(u"caf\u00E9 \u20AC\u0081"));
    for (const std::u16string text : {u"a\u4E2Db", u"\U0001F600", u"\u0142", u"\u202F"}) {
        EXPECT_FALSE(fitsWindows1252(text));
    }
}

// Long texts take the ASCII runs in blocks: a character outside ASCII anywhere in such a text, a
// pair across a block's end too, converts as it does alone.
TEST(Windows1252, LongTextsConvertAsTheirCharactersDo) {
    constexpr std::size_t kLength = 40;
    for (std::size_t at = 0; at < kLength; ++at) {
        std::string bytes(kLength, 'x');
        bytes[at] = '\x80';
        std::u16string text(kLength, u'x');
        text[at] = u'\u20AC';
        EXPECT_EQ(decodeWindows1252(bytes), text) << at;
        EXPECT_EQ(encodeWindows1252(text), bytes) << at;
        std::u16string paired(kLength, u'x');
        paired.replace(at, 1, u"\U0001F600");
        std::string replaced(kLength, 'x');
        replaced[at] = '?';
        EXPECT_EQ(encodeWindows1252(paired), replaced) << at;
    }
}

TEST(Windows1252, Utf16LeRoundTripDropsOddByte) {
    EXPECT_EQ(decodeUtf16Le(std::string("A\0\xE9\0\x01", 5)), u"A\u00E9");
    EXPECT_EQ(encodeUtf16Le(u"A\u20AC"), std::string("A\0\xAC\x20", 4));
}

TEST(Windows1252, Utf8Conversions) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"ab", u"ab"},
        {"\xC3\xA9", u"\u00E9"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z", u"a\u00E9\u20AC\U0001F600z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8);
    }
    EXPECT_EQ(utf8ToUtf16("a\xC3"), u"a\uFFFD");                         // truncated sequence
    EXPECT_EQ(utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");                 // overlong form
    EXPECT_EQ(utf16ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");                 // lone surrogate
    EXPECT_EQ(utf16ToUtf8(u"\xDC00\xDBFF"), "\xEF\xBF\xBD\xEF\xBF\xBD"); // reversed pair
    EXPECT_EQ(windows1252ToUtf8("caf\xE9"), "caf\xC3\xA9");
    EXPECT_EQ(utf8ToWindows1252("caf\xC3\xA9 \xE4\xB8\xAD"), "caf\xE9 ?");
}

} // namespace
} // namespace qof::text
