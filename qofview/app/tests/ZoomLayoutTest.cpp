// The zoom layout: page sizes, scroll maxima and the zoom box texts.
#include "qofview/app/ZoomLayout.h"

#include <QTest>

using namespace qof::app;

class ZoomLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void zoomSizes_data();
    void zoomSizes();
    void scrollMaxima();
    void zoomBoxTexts_data();
    void zoomBoxTexts();
};

void ZoomLayoutTest::zoomSizes_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("listIndex");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("smallStep");
    QTest::addColumn<int>("largeStep");
    // A4 at 96 dpi: 794 x 1123 pixels; background 1000 x 600, bar width 17.
    QTest::newRow("50%") << 0 << 0 << "50%" << 397 << 562 << 5 << 50;
    QTest::newRow("75% is two thirds") << 0 << 1 << "75%" << 529 << 749 << 5 << 50;
    QTest::newRow("100%") << 0 << 2 << "100%" << 794 << 1123 << 10 << 200;
    QTest::newRow("125%") << 0 << 3 << "125%" << 992 << 1404 << 20 << 400;
    QTest::newRow("200%") << 0 << 5 << "200%" << 1588 << 2246 << 20 << 400;
    QTest::newRow("fit to width") << 0 << 6 << "Pg." << 971 << 1373 << 10 << 200;
    QTest::newRow("typed 75") << 75 << -1 << "75%" << 596 << 842 << 8 << 150;
    QTest::newRow("typed 250") << 250 << -1 << "" << 1985 << 2808 << 25 << 500;
    QTest::newRow("unconfirmed text without number")
        << 0 << -1 << "abc" << 794 << 1123 << 10 << 200;
    QTest::newRow("unconfirmed 12.5") << 0 << -1 << "12.5" << 95 << 135 << 1 << 24;
    QTest::newRow("below 0 leaves nothing") << -5 << 2 << "100%" << 0 << 0 << 0 << 0;
}

void ZoomLayoutTest::zoomSizes() {
    QFETCH(int, zoom);
    QFETCH(int, listIndex);
    QFETCH(QString, text);
    ZoomRequest request;
    request.zoom = static_cast<std::int16_t>(zoom);
    request.listIndex = listIndex;
    request.boxText = text;
    request.pageWidthPx = 794;
    request.pageHeightPx = 1123;
    request.backgroundWidth = 1000;
    request.backgroundHeight = 600;
    request.vScrollWidth = 17;
    const ZoomGeometry g = computeZoom(request);
    QTEST(g.width, "width");
    QTEST(g.height, "height");
    QTEST(g.smallStep, "smallStep");
    QTEST(g.largeStep, "largeStep");
}

void ZoomLayoutTest::scrollMaxima() {
    ZoomRequest request;
    request.pageWidthPx = 794;
    request.pageHeightPx = 1123;
    request.backgroundWidth = 1000;
    request.backgroundHeight = 600;
    request.vScrollWidth = 17;

    request.zoom = 200; // 1588 x 2246: both bars, each maximum enlarged by the bar width
    ZoomGeometry g = computeZoom(request);
    QVERIFY(g.horizontalBar && g.verticalBar);
    QCOMPARE(g.horizontalMax, 1588 + 12 - 1000 + 17);
    QCOMPARE(g.verticalMax, 2246 + 12 - 600 + 17);

    request.zoom = 100; // 794 x 1123: taller only
    g = computeZoom(request);
    QVERIFY(!g.horizontalBar && g.verticalBar);
    QCOMPARE(g.verticalMax, 1123 + 12 - 600);

    request.zoom = 50; // 397 x 562 fits
    g = computeZoom(request);
    QVERIFY(!g.horizontalBar && !g.verticalBar);

    request.backgroundHeight = 3000;
    request.zoom = 150; // 1191 x 1685: wider only
    g = computeZoom(request);
    QVERIFY(g.horizontalBar && !g.verticalBar);
    QCOMPARE(g.horizontalMax, 1191 + 12 - 1000);
}

void ZoomLayoutTest::zoomBoxTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("zoomIn");  // 0: nothing
    QTest::addColumn<int>("zoomOut"); // 0: nothing
    QTest::newRow("5") << "5" << 10 << 15 << 0;
    QTest::newRow("1000") << "1000" << 800 << 0 << 0;
    QTest::newRow("12.5 to even") << "12.5" << 12 << 22 << 0;
    QTest::newRow("13.5 to even") << "13.5" << 14 << 24 << 0;
    QTest::newRow("beyond 16 bits") << "40000" << 10 << 10 << 0;
    // The fit entry steps from the zoom in use, 63 % here.
    QTest::newRow("fit entry") << "Pg." << 10 << 73 << 53;
    QTest::newRow("fit, blank first") << " Fit" << 10 << 73 << 53;
    QTest::newRow("75%") << "75%" << 75 << 85 << 65;
    QTest::newRow("800%") << "800%" << 800 << 0 << 790;
    QTest::newRow("10%") << "10%" << 10 << 20 << 0;
    QTest::newRow("15%") << "15%" << 15 << 25 << 0;
}

void ZoomLayoutTest::zoomBoxTexts() {
    QFETCH(QString, text);
    QFETCH(int, typed);
    QFETCH(int, zoomIn);
    QFETCH(int, zoomOut);
    QCOMPARE(typedZoom(text), typed);
    QCOMPARE(steppedZoom(text, true, 63).value_or(0), zoomIn);
    QCOMPARE(steppedZoom(text, false, 63).value_or(0), zoomOut);
    QCOMPARE(zoomText(typed), QString::number(typed) + "%");
}

QTEST_GUILESS_MAIN(ZoomLayoutTest)
#include "ZoomLayoutTest.moc"
