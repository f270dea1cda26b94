// Whole pages drawn from report files through qvxFile::PrintPage.
#include "platform/gdi/DrawingSurface.h"
#include "platform/gdi/QtDeviceContext.h"
#include "platform/gdi/RecordingDeviceContext.h"
#include "platform/printing/MemoryPrinters.h"
#include "testsupport/ImageBytes.h"
#include "testsupport/MetafileBytes.h"
#include "qofview/reportfile/RecordDrawing.h"
#include "qofview/reportfile/qvxFile.h"
#include "qofview/reportfile/tests/ReportFixture.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <map>
#include <utility>

using namespace qof;
using namespace qof::reportfile;

namespace {

engine::TextRecordSpec caption(std::u16string text) {
    engine::TextRecordSpec t;
    t.text = std::move(text);
    return t;
}

// Page 1 painted on white paper of width x height pixels.
QImage paintedPage(qvxFile& file, int width, int height) {
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    {
        gdi::QtDeviceContext dc(painter);
        gdi::DrawingSurface surface(dc);
        file.PrintPage(surface, 1);
    }
    painter.end();
    return page;
}

} // namespace

TEST(PageDrawing, PicturesGoodAndBrokenLeaveNoFileInTheTemporaryFolder) {
    test::TempFolder folder;
    engine::ReportFileWriter report;
    report.setFonts({"Arial"});
    for (int page = 0; page < 3; ++page) {
        auto& items = report.addPage().items;
        engine::ImageRecordSpec good;
        good.data = testsupport::filledImageBytes(2, 2, Qt::blue, "BMP");
        engine::ImageRecordSpec broken;
        broken.data = "not a picture";
        engine::ImageRecordSpec outside;
        outside.data = testsupport::filledImageBytes(2, 2, Qt::blue, "BMP");
        outside.dataLength = 1 << 30; // runs past the end of the file
        items = {good, broken, outside, caption(u"after the pictures")};
    }
    const std::string path = folder.write("pictures.qof", report);

    printing::MemoryPrinters printers;
    qvxFile file(printers);
    file.OpenFile(path);
    gdi::RecordingDeviceContext dc;
    gdi::DrawingSurface surface(dc);
    for (int page = 1; page <= 3; ++page) {
        file.PrintPage(surface, page);
    }
    EXPECT_EQ(dc.drawingsOf(gdi::DrawingKind::Picture).size(), 3u);
    EXPECT_EQ(dc.callsNamed("drawText").size(), 3u); // the records after the pictures
    EXPECT_TRUE(folder.others({"pictures.qof"}).empty());
    EXPECT_THROW(file.PrintPage(surface, 4), qvxError);
}

TEST(PageDrawing, MetafilePicturesAreDrawnStretchedToTheirRecord) {
    // Red over the left half of a 40 x 10 space; the record is 100 x 50 pixels at the margins
    // (720 twips, 48 pixels).
    testsupport::WindowsMetafile windows(40, 10);
    windows.pen(0, 0, true).brush(0x0000FF).rectangle(0, 0, 20, 10);
    testsupport::EnhancedMetafile enhanced(40, 10);
    enhanced.pen(0, 0, true).brush(0x0000FF).rectangle(0, 0, 20, 10);
    for (const std::string& bytes : {windows.bytes(), enhanced.bytes()}) {
        test::TempFolder folder;
        engine::ReportFileWriter report;
        report.setFonts({"Arial"});
        engine::ImageRecordSpec picture;
        picture.left = 0;
        picture.top = 0;
        picture.width = 1500;
        picture.height = 750;
        picture.data = bytes;
        report.addPage().items = {picture};
        printing::MemoryPrinters printers;
        qvxFile file(printers);
        file.OpenFile(folder.write("metafile.qof", report));

        const QImage page = paintedPage(file, 200, 120);
        for (const QPoint at : {QPoint(50, 50), QPoint(96, 96), QPoint(70, 70)}) {
            EXPECT_EQ(page.pixel(at), 0xFFFF0000u) << at.x() << "," << at.y();
        }
        for (const QPoint at : {QPoint(46, 70), QPoint(100, 70), QPoint(146, 70), QPoint(70, 99)}) {
            EXPECT_EQ(page.pixel(at), 0xFFFFFFFFu) << at.x() << "," << at.y();
        }
    }
}

namespace {

// One page of four records of a 2 x 1 bitmap (red left, blue right) in boxes of different
// sizes, one mirrored and one partly off the image, then two records of bytes that are no
// picture. `shared`: the records after the first of each kind point at its bytes instead of
// holding a copy.
std::string writePictureRecords(const test::TempFolder& folder, bool shared) {
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 0, 255));
    const std::string good = testsupport::imageBytes(image, "BMP");
    const std::string bad = "no picture in these bytes";
    const auto record = [](int left, int top, int width, int height, const std::string& data) {
        engine::ImageRecordSpec r;
        r.left = left;
        r.top = top;
        r.width = width;
        r.height = height;
        r.data = data;
        return r;
    };
    engine::ReportFileWriter report;
    report.setFonts({"Arial"});
    auto& items = report.addPage().items;
    items = {record(0, 0, 600, 300, good),       record(900, 0, 1500, 450, good),
             record(3000, 300, -900, 600, good), record(-450, 1200, 1200, 300, good),
             record(1500, 1200, 600, 600, bad),  record(2400, 1200, 600, 600, bad)};
    if (shared) {
        const std::pair<int, int> owners[] = {{0, 3}, {4, 1}}; // first record, records after it
        for (const auto& [first, copies] : owners) {
            for (int i = first + 1; i <= first + copies; ++i) {
                std::get<engine::ImageRecordSpec>(items[i]).data.clear();
            }
        }
        const std::string bytes = report.bytes(); // the copies' overrides move nothing
        for (const auto& [first, copies] : owners) {
            const std::string& data = std::get<engine::ImageRecordSpec>(items[first]).data;
            for (int i = first + 1; i <= first + copies; ++i) {
                auto& r = std::get<engine::ImageRecordSpec>(items[i]);
                r.dataPos = static_cast<std::int32_t>(bytes.find(data) + 1);
                r.dataLength = static_cast<std::int32_t>(data.size());
            }
        }
    }
    return folder.write(shared ? "shared.qof" : "copies.qof", report);
}

} // namespace

TEST(PageDrawing, RecordsSharingAPictureDecodeItTwiceAndAreDrawnAsWithTheirOwnCopies) {
    test::TempFolder folder;
    std::map<bool, QImage> pages;
    for (const bool shared : {false, true}) {
        printing::MemoryPrinters printers;
        qvxFile file(printers);
        file.OpenFile(writePictureRecords(folder, shared));
        pages[shared] = paintedPage(file, 240, 140);

        // The same walk with a reader that counts: a stored copy is read for its first record
        // and once more for the second, after which it is kept.
        gdi::RecordingDeviceContext recording;
        gdi::DrawingSurface surface(recording);
        std::map<std::int32_t, int> reads;
        RecordDrawing counting(surface, PageMeasures{}, file.Names(), [&](const ImageRecord& r) {
            ++reads[r.DataPos];
            return file.ReadPicture(r);
        });
        file.PrintPage(counting, 1);
        EXPECT_EQ(reads.size(), shared ? 2u : 6u);
        for (const auto& [position, count] : reads) {
            EXPECT_EQ(count, shared ? 2 : 1) << position;
        }
        EXPECT_EQ(recording.drawingsOf(gdi::DrawingKind::Picture).size(), 4u);
    }
    EXPECT_EQ(pages[true], pages[false]);
    // Margins of 720 twips (48 pixels): the first record's halves, the mirrored one's, and
    // the undrawn boxes of the bad bytes.
    const QImage& page = pages[true];
    EXPECT_EQ(page.pixel(60, 58), 0xFFFF0000u);
    EXPECT_EQ(page.pixel(80, 58), 0xFF0000FFu);
    EXPECT_EQ(page.pixel(195, 80), 0xFF0000FFu);
    EXPECT_EQ(page.pixel(235, 80), 0xFFFF0000u);
    for (const QPoint at : {QPoint(160, 134), QPoint(220, 134)}) {
        EXPECT_EQ(page.pixel(at), 0xFFFFFFFFu) << at.x() << "," << at.y();
    }
}

TEST(PageDrawing, RecordsArePlacedByTheOffsetsOfTheScreen) {
    test::TempFolder folder;
    engine::ReportFileWriter report; // margins of 720 twips
    report.setFonts({"Arial"});
    engine::ShapeRecordSpec square;
    square.left = 150;
    square.top = 300;
    square.width = 2000;
    square.height = 1000;
    square.shape = 1;
    square.fillStyle = 0;
    report.addPage().items = {square, engine::StrayBytes{" "}, caption(u"x")};
    printing::MemoryPrinters printers;
    qvxFile file(printers);
    file.OpenFile(folder.write("square.qof", report));

    gdi::RecordingDeviceContext dc;
    gdi::DrawingSurface surface(dc);
    file.PrintPage(surface, 1);
    const auto boxes = dc.callsNamed("Box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].args, (std::vector<double>{1370, 1020, 2355, 2005, 0}));
    EXPECT_EQ(dc.callsNamed("drawText").size(), 1u); // past the stray byte
}

TEST(PageDrawing, PrinterMeasuresPlaceRecordsFromThePrintableCorner) {
    test::TempFolder folder;
    engine::ReportFileWriter report; // margins of 720 twips
    report.setFonts({"Arial"});
    engine::ShapeRecordSpec square;
    square.left = 150;
    square.top = 300;
    square.width = 2000;
    square.height = 1000;
    square.shape = 1;
    square.fillStyle = 0;
    report.addPage().items = {square};
    printing::MemoryPrinters printers;
    printing::MemoryPrinter& printer = printers.add("Office"); // 2.4 twips a pixel
    printer.setPhysicalOffsets(25, 40);                        // 60 and 96 twips
    qvxFile file(printers);
    file.OpenFile(folder.write("square.qof", report));
    file.StartDoc(true);
    printer.startPage("square");
    file.PrintPage(printer.surface(), 1);
    printer.endDoc();

    const auto boxes = printer.drawing()->callsNamed("Box");
    ASSERT_EQ(boxes.size(), 1u);
    // Offsets 720 - 60 and 720 - 96; the side is one printer pixel off the height.
    EXPECT_EQ(boxes[0].args, (std::vector<double>{1310, 924, 1310 + 997.6, 924 + 997.6, 0}));
    EXPECT_EQ(printer.drawing()->capabilities().pixelsPerInchX, 600);
    EXPECT_THROW(printer.surface(), printing::PrinterError);
}
