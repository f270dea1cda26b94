#include "platform/compression/RawDeflate.h"

#include <gtest/gtest.h>
#include <string>
#include <zlib.h>

namespace qof::compression {
namespace {

// Inflates a raw deflate stream; the stream must end exactly at the end of `raw`.
std::string inflateRaw(const std::string& raw) {
    z_stream z{};
    EXPECT_EQ(inflateInit2(&z, -MAX_WBITS), Z_OK);
    std::string out(1 << 20, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(z.avail_in, 0u);
    out.resize(out.size() - z.avail_out);
    inflateEnd(&z);
    return out;
}

// Text that compresses, with stretches that do not.
std::string sample() {
    std::string text;
    for (int i = 0; i < 20000; ++i) {
        text += "<c r=\"A" + std::to_string(i) + "\"><v>" + std::to_string(i * 7919 % 104729) +
                "</v></c>";
    }
    return text;
}

TEST(RawDeflate, GivesTheSameBytesHoweverTheInputIsCutAndInflatesBack) {
    const std::string text = sample();
    RawDeflate whole(1, 9);
    ASSERT_TRUE(whole.isReady());
    std::string once = "kept";
    ASSERT_TRUE(whole.append(once, text, true));
    EXPECT_EQ(once.substr(0, 4), "kept"); // appended, not replaced
    once.erase(0, 4);
    EXPECT_LT(once.size(), text.size() / 2);
    EXPECT_EQ(inflateRaw(once), text);

    for (const std::size_t cut : {std::size_t{1}, std::size_t{977}, std::size_t{65536}}) {
        RawDeflate pieces(1, 9);
        std::string out;
        for (std::size_t at = 0; at < text.size(); at += cut) {
            ASSERT_TRUE(pieces.append(out, std::string_view(text).substr(at, cut), false));
        }
        ASSERT_TRUE(pieces.append(out, {}, true));
        EXPECT_EQ(out, once) << "pieces of " << cut;
    }
}

TEST(RawDeflate, AResetStreamStartsAfreshAndAnEmptyStreamIsValid) {
    RawDeflate stream(1, 8);
    std::string first;
    ASSERT_TRUE(stream.append(first, "first stream", true));
    stream.reset();
    std::string second;
    ASSERT_TRUE(stream.append(second, "second", false));
    ASSERT_TRUE(stream.append(second, " stream", true));
    EXPECT_EQ(inflateRaw(first), "first stream");
    EXPECT_EQ(inflateRaw(second), "second stream");

    stream.reset();
    std::string empty;
    ASSERT_TRUE(stream.append(empty, {}, true));
    EXPECT_FALSE(empty.empty());
    EXPECT_EQ(inflateRaw(empty), "");
}

} // namespace
} // namespace qof::compression
