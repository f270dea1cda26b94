#include "platform/printing/CupsCapabilities.h"

#include "testsupport/PrivateCupsd.h"

#include <gtest/gtest.h>

namespace qof::printing {
namespace {

std::vector<std::string> unpack(const std::string& buffer, int width) {
    std::vector<std::string> names;
    for (std::size_t at = 0; at < buffer.size(); at += static_cast<std::size_t>(width)) {
        const std::string piece = buffer.substr(at, static_cast<std::size_t>(width));
        names.push_back(piece.substr(0, piece.find('\0')));
    }
    return names;
}

using testsupport::cupsdFolder;

TEST(CupsCapabilities, PpdQueueListsItsDriversPapersSourcesAndResolutions) {
    CupsCapabilities spooler;
    const std::string port = "capture:" + (cupsdFolder() / "capture").string();

    ASSERT_EQ(spooler.count("Laser", port, Capability::PaperCodes), 13);
    EXPECT_EQ(spooler.codes("Laser", port, Capability::PaperCodes),
              (std::vector<std::int16_t>{1, 5, 7, 3, 8, 9, 11, 13, 34, 20, 28, 27, 37}));
    const auto papers = unpack(spooler.names("Laser", port, Capability::PaperNames, 64), 64);
    ASSERT_EQ(papers.size(), 13u);
    EXPECT_EQ(papers[0], "US Letter");
    EXPECT_EQ(papers[5], "A4");
    EXPECT_EQ(papers[7], "JIS B5");
    EXPECT_EQ(papers[8], "Envelope B5");

    ASSERT_EQ(spooler.count("Laser", port, Capability::PaperSourceCodes), 7);
    EXPECT_EQ(spooler.codes("Laser", port, Capability::PaperSourceCodes),
              (std::vector<std::int16_t>{7, 257, 258, 259, 260, 4, 5}));
    EXPECT_EQ(unpack(spooler.names("Laser", port, Capability::PaperSourceNames, 24), 24),
              (std::vector<std::string>{"Printer Default", "Tray 1", "Tray 2", "Tray 3", "Tray 4",
                                        "Manual Feed", "Envelope Feed"}));

    EXPECT_EQ(spooler.count("Laser", port, Capability::Resolutions), 3);
    EXPECT_EQ(spooler.resolutions("Laser", port),
              (std::vector<std::int32_t>{150, 150, 300, 300, 600, 600}));
    EXPECT_EQ(spooler.count("Laser", port, Capability::Orientation), 90);

    const auto settings = spooler.deviceSettings("Laser");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->colorMode, 1);
    EXPECT_EQ(settings->paperSource, 7);
    EXPECT_EQ(settings->printQuality, 300);
    EXPECT_EQ(settings->paperSize, 1);
}

TEST(CupsCapabilities, DefaultsAreTheQueuesOwn) {
    CupsCapabilities spooler;
    // The cups-pdf queue defaults to A4 in colour (libcups' media default would say Letter).
    const auto settings = spooler.deviceSettings("PDF");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->paperSize, 9);
    EXPECT_EQ(settings->colorMode, 2);
    const auto pdfPapers = spooler.codes("PDF", "", Capability::PaperCodes);
    EXPECT_NE(std::find(pdfPapers.begin(), pdfPapers.end(), 11), pdfPapers.end());

    // A raw queue lists nothing but still answers.
    EXPECT_EQ(spooler.count("Capture", "", Capability::PaperCodes), 0);
    EXPECT_EQ(spooler.count("Capture", "", Capability::Resolutions), 0);
    EXPECT_TRUE(spooler.deviceSettings("Capture"));
}

TEST(CupsCapabilities, CurrentSettingsAreReadAgainEachTime) {
    CupsCapabilities spooler;
    ASSERT_EQ(spooler.deviceSettings("Laser")->paperSize, 1);
    testsupport::shell("lpadmin -p Laser -o media-default=na_legal_8.5x14in 2>&1");
    const auto changed = spooler.deviceSettings("Laser");
    testsupport::shell("lpadmin -p Laser -o media-default=na_letter_8.5x11in 2>&1");
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->paperSize, 5);
    EXPECT_EQ(spooler.deviceSettings("Laser")->paperSize, 1);
}

TEST(CupsCapabilities, UnknownPrinterAnswersNothing) {
    CupsCapabilities spooler;
    EXPECT_LT(spooler.count("NoSuchQueue", "", Capability::PaperCodes), 0);
    EXPECT_TRUE(spooler.codes("NoSuchQueue", "", Capability::PaperCodes).empty());
    EXPECT_TRUE(spooler.names("NoSuchQueue", "", Capability::PaperNames, 64).empty());
    EXPECT_FALSE(spooler.deviceSettings("NoSuchQueue"));
    // Asking about a real queue afterwards works again.
    EXPECT_EQ(spooler.count("Laser", "", Capability::PaperSourceCodes), 7);
}

} // namespace
} // namespace qof::printing
