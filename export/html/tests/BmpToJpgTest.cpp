#include "export/html/BmpToJpg.h"

#include "platform/imaging/CodecLibrary.h"
#include "testsupport/ImageBytes.h"
#include "testsupport/ScratchDir.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <jpeglib.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace qof::html {
namespace {

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::ScratchDirTest;

struct Rgb {
    int r, g, b;
};

// The test picture: a gradient with a red top half and a blue bottom half, so that a flipped
// image shows.
Rgb pixelAt(int x, int y, int height) {
    return y < height / 2 ? Rgb{200, x * 3, 40} : Rgb{30, x * 3, 220};
}

void put16(std::string& s, int v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, std::int32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, (v >> 16) & 0xFFFF);
}

// A BMP file with a 40-byte info header: 24 or 32 bits per pixel, or 8 with a palette of
// `palette`.
std::string makeBmp(int width, int height, bool topDown, const std::vector<Rgb>& palette,
                    const std::function<int(int x, int y)>& index, int directBits = 24) {
    const int bpp = palette.empty() ? directBits : 8;
    const int stride = (width * bpp / 8 + 3) / 4 * 4;
    const int paletteBytes = static_cast<int>(palette.size()) * 4;
    const int offset = 14 + 40 + paletteBytes;
    std::string s = "BM";
    put32(s, offset + stride * height);
    put32(s, 0);
    put32(s, offset);
    put32(s, 40);
    put32(s, width);
    put32(s, topDown ? -height : height);
    put16(s, 1);
    put16(s, bpp);
    put32(s, 0);
    put32(s, stride * height);
    put32(s, 2835);
    put32(s, 2835);
    put32(s, static_cast<std::int32_t>(palette.size()));
    put32(s, 0);
    for (const Rgb& c : palette) {
        s += {static_cast<char>(c.b), static_cast<char>(c.g), static_cast<char>(c.r), 0};
    }
    for (int row = 0; row < height; ++row) {
        const int y = topDown ? row : height - 1 - row;
        std::string line;
        for (int x = 0; x < width; ++x) {
            if (palette.empty()) {
                const Rgb c = pixelAt(x, y, height);
                line += {static_cast<char>(c.b), static_cast<char>(c.g), static_cast<char>(c.r)};
                if (bpp == 32) {
                    line += '\0';
                }
            } else {
                line += static_cast<char>(index(x, y));
            }
        }
        line.resize(static_cast<std::size_t>(stride), '\0');
        s += line;
    }
    return s;
}

struct Decoded {
    int width = 0, height = 0;
    bool progressive = true, jfif = false;
    std::vector<unsigned char> rgb;
};

Decoded decodeJpeg(const std::string& data) {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.data()), data.size());
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    Decoded d;
    d.width = static_cast<int>(cinfo.output_width);
    d.height = static_cast<int>(cinfo.output_height);
    d.progressive = cinfo.progressive_mode;
    d.jfif = cinfo.saw_JFIF_marker;
    d.rgb.resize(static_cast<std::size_t>(d.width * d.height * 3));
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = d.rgb.data() + cinfo.output_scanline * static_cast<std::size_t>(d.width) * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return d;
}

double meanError(const Decoded& d, const std::function<Rgb(int x, int y)>& expected) {
    double sum = 0;
    for (int y = 0; y < d.height; ++y) {
        for (int x = 0; x < d.width; ++x) {
            const unsigned char* p = &d.rgb[static_cast<std::size_t>((y * d.width + x) * 3)];
            const Rgb e = expected(x, y);
            sum += std::abs(p[0] - e.r) + std::abs(p[1] - e.g) + std::abs(p[2] - e.b);
        }
    }
    return sum / (d.width * d.height * 3);
}

void writeFile(const fs::path& path, const std::string& data) {
    std::ofstream(path, std::ios::binary) << data;
}

class BmpToJpgTest : public ScratchDirTest {
protected:
    fs::path writeTo(const std::string& name, const std::string& data) {
        writeFile(m_dir / name, data);
        return m_dir / name;
    }
};

TEST_F(BmpToJpgTest, ConvertsBmpVariantsCloseToTheSource) {
    constexpr int w = 64, h = 48;
    const std::vector<Rgb> palette = {{0, 0, 0}, {255, 255, 0}, {0, 128, 255}, {250, 250, 250}};
    const auto quadrant = [](int x, int y) { return (x < w / 2 ? 0 : 1) + (y < h / 2 ? 0 : 2); };
    struct Case {
        const char* name;
        std::string bmp;
        std::function<Rgb(int, int)> expected;
    };
    const Case cases[] = {
        {"24-bit", makeBmp(w, h, false, {}, {}), [](int x, int y) { return pixelAt(x, y, h); }},
        {"24-bit top-down", makeBmp(w, h, true, {}, {}),
         [](int x, int y) { return pixelAt(x, y, h); }},
        {"8-bit palette", makeBmp(w, h, false, palette, quadrant),
         [&](int x, int y) { return palette[static_cast<std::size_t>(quadrant(x, y))]; }},
    };
    for (const Case& c : cases) {
        const fs::path bmp = m_dir / "in.bmp";
        const fs::path jpg = m_dir / "out.jpg";
        writeFile(bmp, c.bmp);
        ASSERT_TRUE(BmpToJpg(bmp, jpg, 90)) << c.name;
        const Decoded d = decodeJpeg(readFile(jpg));
        EXPECT_EQ(d.width, w) << c.name;
        EXPECT_EQ(d.height, h) << c.name;
        EXPECT_FALSE(d.progressive) << c.name;
        EXPECT_TRUE(d.jfif) << c.name;
        EXPECT_LT(meanError(d, c.expected), 4.0) << c.name;
    }
}

TEST_F(BmpToJpgTest, EveryLayoutOfTheSamePixelsGivesTheSameJpeg) {
    // 24-bit files go to the encoder as they lie in the file, other layouts through the general
    // bitmap reader: the results must not differ.
    std::string bottomUp, topDown, bits32;
    ASSERT_TRUE(BmpDataToJpeg(makeBmp(37, 21, false, {}, {}), 90, bottomUp));
    ASSERT_TRUE(BmpDataToJpeg(makeBmp(37, 21, true, {}, {}), 90, topDown));
    ASSERT_TRUE(BmpDataToJpeg(makeBmp(37, 21, false, {}, {}, 32), 90, bits32));
    EXPECT_EQ(topDown, bottomUp);
    EXPECT_EQ(bits32, bottomUp);
    std::string truncated = makeBmp(37, 21, false, {}, {});
    truncated.resize(truncated.size() - 200); // rows missing: left to the general reader
    std::string ignored;
    BmpDataToJpeg(truncated, 90, ignored);
}

TEST_F(BmpToJpgTest, QualityIsLimitedToOneToHundred) {
    const std::string bmp = makeBmp(40, 30, false, {}, {});
    std::string q0, q1, q100, q255;
    ASSERT_TRUE(BmpDataToJpeg(bmp, 0, q0));
    ASSERT_TRUE(BmpDataToJpeg(bmp, 1, q1));
    ASSERT_TRUE(BmpDataToJpeg(bmp, 100, q100));
    ASSERT_TRUE(BmpDataToJpeg(bmp, 255, q255));
    EXPECT_EQ(q0, q1);
    EXPECT_EQ(q255, q100);
    EXPECT_LT(q1.size(), q100.size());
    const auto exact = [](int x, int y) { return pixelAt(x, y, 30); };
    EXPECT_GT(meanError(decodeJpeg(q1), exact), meanError(decodeJpeg(q100), exact));
}

TEST_F(BmpToJpgTest, FailuresReturnFalseAndWriteNothing) {
    const fs::path jpg = m_dir / "out.jpg";
    EXPECT_FALSE(BmpToJpg(m_dir / "missing.bmp", jpg));
    EXPECT_FALSE(fs::exists(jpg));

    std::string broken = makeBmp(16, 16, false, {}, {});
    broken.resize(30); // header cut short
    writeFile(m_dir / "broken.bmp", broken);
    writeFile(jpg, "old");
    EXPECT_FALSE(BmpToJpg(m_dir / "broken.bmp", jpg));
    writeFile(m_dir / "text.bmp", "this is not a bitmap");
    EXPECT_FALSE(BmpToJpg(m_dir / "text.bmp", jpg));
    EXPECT_EQ(readFile(jpg), "old");

    writeFile(m_dir / "good.bmp", makeBmp(8, 8, false, {}, {}));
    EXPECT_FALSE(BmpToJpg(m_dir / "good.bmp", m_dir / "no" / "such" / "dir.jpg"));
    EXPECT_FALSE(BmpToJpg(m_dir / "good.bmp", m_dir)); // a directory is no file
    EXPECT_TRUE(BmpToJpg(m_dir / "good.bmp", jpg));
    EXPECT_EQ(readFile(jpg).substr(0, 2), "\xFF\xD8");
}

TEST_F(BmpToJpgTest, WithoutTheCodecLibraryOnlyPlainBitmapsConvert) {
    // Plain 24-bit files never need the codec; the others fail as an unreadable file does.
    struct DefaultCodecAfterwards {
        ~DefaultCodecAfterwards() { imaging::setCodecLibrary(imaging::defaultCodecLibrary()); }
    } restore;
    imaging::setCodecLibrary("libqof_imaging_no_such_codec.so");
    const fs::path jpg = m_dir / "out.jpg";
    writeFile(jpg, "old");
    const std::vector<Rgb> grey = {{0, 0, 0}, {128, 128, 128}};
    EXPECT_FALSE(BmpToJpg(
        writeTo("palette.bmp", makeBmp(8, 8, false, grey, [](int, int) { return 1; })), jpg));
    EXPECT_FALSE(BmpToJpg(writeTo("32.bmp", makeBmp(8, 8, false, {}, {}, 32)), jpg));
    EXPECT_EQ(readFile(jpg), "old");
    ASSERT_TRUE(BmpToJpg(writeTo("24.bmp", makeBmp(8, 8, false, {}, {})), jpg));
    EXPECT_EQ(decodeJpeg(readFile(jpg)).width, 8);
}

TEST_F(BmpToJpgTest, ABitmapCutShortIsRefused) {
    const fs::path jpg = m_dir / "out.jpg";
    const std::vector<Rgb> grey = {{0, 0, 0}, {128, 128, 128}};
    const std::string files[] = {
        makeBmp(64, 64, false, {}, {}),                                         // 24 bits
        makeBmp(64, 64, true, {}, {}, 32),                                      // 32 bits, top down
        makeBmp(64, 64, false, grey, [](int x, int y) { return (x + y) % 2; }), // palette
    };
    for (const std::string& whole : files) {
        ASSERT_TRUE(BmpToJpg(writeTo("whole.bmp", whole), jpg));
        writeFile(jpg, "old");
        // Half the rows, and all but one byte of the last row.
        for (const std::size_t cut : {whole.size() / 2, whole.size() - 1}) {
            std::string jpeg;
            EXPECT_FALSE(BmpDataToJpeg(std::string_view(whole).substr(0, cut), 75, jpeg)) << cut;
            EXPECT_FALSE(BmpToJpg(writeTo("cut.bmp", whole.substr(0, cut)), jpg)) << cut;
            EXPECT_EQ(readFile(jpg), "old");
        }
    }
}

TEST_F(BmpToJpgTest, ARunLengthBitmapCutShortIsRefused) {
    const fs::path jpg = m_dir / "out.jpg";
    // 8 x 4, a row being one encoded run of 8 pixels and its end of line.
    const std::string row8("\x08\x01\x00\x00", 4);
    const std::string row4("\x08\x12\x00\x00", 4);
    const std::string end("\x00\x01", 2);
    const std::string absolute8("\x00\x03\x01\x00\x01\x00\x05\x01\x00\x00", 10);
    const std::string absolute4("\x00\x03\x12\x10\x05\x12\x00\x00", 8);
    struct Case {
        int bits;
        std::string runs;
        bool complete;
    };
    const Case cases[] = {
        {8, row8 + absolute8 + row8 + row8 + end, true},
        {8, row8 + row8 + row8 + row8, true}, // the last row ended: no end code needed
        {8, row8 + absolute8 + row8, false},
        {8, row8 + absolute8.substr(0, 5), false}, // inside an absolute run
        {8, row8 + row8 + row8.substr(0, 3), false},
        {8, "", false},
        {8, row8 + std::string("\x00\x02\x00", 3), false}, // inside a delta
        {4, row4 + absolute4 + row4 + row4 + end, true},
        {4, row4 + absolute4.substr(0, 3), false},
        {4, row4 + absolute4 + row4 + row4.substr(0, 3), false}, // inside an end of line
    };
    for (const Case& c : cases) {
        const std::string bmp = testsupport::runLengthBitmap(
            8, 4, c.bits, {0xFF000000u, 0xFF808080u, 0xFFFF0000u}, c.runs);
        writeFile(jpg, "old");
        std::string jpeg;
        EXPECT_EQ(BmpDataToJpeg(bmp, 75, jpeg), c.complete) << c.bits << " bits, " << c.runs.size();
        EXPECT_EQ(BmpToJpg(writeTo("rle.bmp", bmp), jpg), c.complete) << c.bits << " bits";
        if (c.complete) {
            EXPECT_EQ(decodeJpeg(readFile(jpg)).width, 8);
        } else {
            EXPECT_EQ(readFile(jpg), "old");
        }
    }
}

TEST_F(BmpToJpgTest, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
    const fs::path fifo = m_dir / "pipe.bmp";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Should the call wait for a writer, a writer comes after a while and the test fails instead
    // of hanging.
    std::atomic<bool> returned{false};
    std::atomic<bool> unblocked{false};
    std::thread rescue([&] {
        for (int i = 0; i < 200 && !returned; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!returned) {
            unblocked = true;
            const int fd = ::open(fifo.c_str(), O_WRONLY);
            if (fd >= 0) {
                ::close(fd);
            }
        }
    });
    EXPECT_FALSE(BmpToJpg(fifo, m_dir / "out.jpg"));
    returned = true;
    rescue.join();
    EXPECT_FALSE(unblocked) << "BmpToJpg waited for a writer on a named pipe";
    EXPECT_FALSE(fs::exists(m_dir / "out.jpg"));
}

} // namespace
} // namespace qof::html
