// Painting only what the device can show: what a huge hatched shape or a text of millions of
// characters costs, and that the clipped result keeps the pixels of a small one.
#include "platform/gdi/HatchPainter.h"
#include "platform/gdi/QtDeviceContext.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

using namespace qof::gdi;

namespace {

// A paint engine that only counts the lines and text characters it is given.
class LineCountingEngine : public QPaintEngine {
public:
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawLines(const QLineF*, int count) override { lines += count; }
    void drawLines(const QLine*, int count) override { lines += count; }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override {
        characters += item.text().size();
    }
    Type type() const override { return User; }
    long long lines = 0;
    long long characters = 0;
};

class LineCountingDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    long long lines() const { return m_engine.lines; }
    long long characters() const { return m_engine.characters; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 200;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 300;
        case PdmDepth:
            return 32;
        default:
            return 1;
        }
    }

private:
    mutable LineCountingEngine m_engine;
};

QPainterPath rectangle(const QRectF& r) {
    QPainterPath path;
    path.addRect(r);
    return path;
}

} // namespace

TEST(HatchPainter, AShapeFarLargerThanTheDeviceCostsNoMoreLinesThanThePage) {
    const QRectF page(0, 0, 200, 200);
    const QRectF huge(-1e7, -1e7, 2e7 + 200, 2e7 + 200);
    for (const HatchStyle style : {HatchStyle::Horizontal, HatchStyle::DiagonalCross}) {
        long long counts[2] = {};
        int i = 0;
        for (const QRectF& area : {page, huge}) {
            LineCountingDevice device;
            QPainter painter(&device);
            paintHatch(painter, rectangle(area), style, Qt::black, 4.0, std::nullopt);
            painter.end();
            counts[i++] = device.lines();
        }
        EXPECT_GT(counts[0], 0);
        // The visible area reaches one device size beyond each edge for unprintable margins.
        EXPECT_LE(counts[1], 3 * counts[0] + 8) << static_cast<int>(style);
    }
}

TEST(HatchPainter, AHugeShapeHatchesTheDeviceAsAPageSizedOneDoes) {
    const auto draw = [](const QRectF& area, const QTransform& mapping) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setTransform(mapping);
        paintHatch(painter, rectangle(area), HatchStyle::DiagonalCross, Qt::blue, 6.0, Qt::red);
        painter.end();
        return image;
    };
    const QTransform scaled = QTransform::fromScale(0.5, 0.5);
    const QRectF page(0, 0, 128, 96); // the whole image through the half-size mapping
    const QRectF huge(-1e6, -1e6, 2e6, 2e6);
    EXPECT_EQ(draw(huge, scaled), draw(page, scaled));
}

TEST(TextPainting, ALineOfMillionsOfCharactersIsShapedOnlyWhereItCanShow) {
    const std::u16string text(1'000'000, u'a');
    LineCountingDevice device;
    QPainter painter(&device);
    {
        QtDeviceContext dc(painter);
        dc.textOut({0, 20}, text, std::nullopt);
        dc.textOut({-5'000'000, 40}, text, std::nullopt); // ends inside the device
    }
    painter.end();
    EXPECT_GT(device.characters(), 0);
    EXPECT_LT(device.characters(), 20'000);
}

TEST(TextPainting, ALongTextShowsThePixelsOfItsVisibleStart) {
    const auto draw = [](std::u16string_view text) {
        QImage image(120, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        {
            QtDeviceContext dc(painter);
            dc.setBackgroundMode(BackgroundMode::Transparent);
            dc.textOut({3, 5}, text, std::nullopt);
        }
        painter.end();
        return image;
    };
    std::u16string text;
    for (int i = 0; i < 50'000; ++i) {
        text += u"ab ";
    }
    EXPECT_EQ(draw(text), draw(std::u16string_view(text).substr(0, 120)));
}
