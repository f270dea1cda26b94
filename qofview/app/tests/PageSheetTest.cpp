// The sheet under the report page, drawn exactly: a blue-edged, pale-blue hatched box over the
// whole paper, a white box over the printable area, and the blue edge again on top.
#include "platform/gdi/DrawingSurface.h"
#include "platform/gdi/RecordingDeviceContext.h"
#include "qofview/app/PagePainter.h"

#include <QTest>

using namespace qof::app;
using namespace qof::gdi;

Q_DECLARE_METATYPE(qof::gdi::Rect)

class PageSheetTest : public QObject {
    Q_OBJECT
private slots:
    void sheet_data();
    void sheet();
    void mappingScalesTheUnzoomedPage();
};

void PageSheetTest::sheet_data() {
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<Rect>("printable");
    // Paper 100 x 200 pixels (1500 x 3000 twips at 15 twips per pixel).
    QTest::newRow("no margins: one pixel inside the edge")
        << 0.0 << 0.0 << 0.0 << 0.0 << Rect{1, 1, 99, 199};
    QTest::newRow("margins") << 300.0 << 150.0 << 450.0 << 600.0 << Rect{20, 10, 71, 161};
    QTest::newRow("negative offsets count as none")
        << -30.0 << -15.0 << 0.0 << 0.0 << Rect{1, 1, 99, 199};
}

void PageSheetTest::sheet() {
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(double, right);
    QFETCH(double, bottom);
    RecordingDeviceContext dc;
    DrawingSurface surface(dc, 15, 15);
    DesenharFundoPagina(surface, PageSheet{1500, 3000, left, top, right, bottom});

    const std::vector<Drawing> boxes = dc.drawingsOf(DrawingKind::Rectangle);
    QCOMPARE(boxes.size(), std::size_t{3});
    QCOMPARE(boxes[0].box, (Rect{0, 0, 100, 200}));
    QCOMPARE(boxes[0].pen.colour, rgb(0, 0, 255));
    QCOMPARE(boxes[0].pen.style, PenStyle::InsideFrame);
    QCOMPARE(boxes[0].brush,
             (BrushSpec{BrushKind::Hatched, rgb(224, 224, 255), HatchStyle::DownwardDiagonal}));
    QCOMPARE(boxes[0].backgroundMode, BackgroundMode::Opaque);
    QTEST(boxes[1].box, "printable");
    QCOMPARE(boxes[1].pen.colour, rgb(224, 224, 255));
    QCOMPARE(boxes[1].brush.kind, BrushKind::Solid);
    QCOMPARE(boxes[1].brush.colour, rgb(255, 255, 255));
    // The blue edge is drawn again over the printable box's outline, without a fill.
    QCOMPARE(boxes[2].box, boxes[0].box);
    QCOMPARE(boxes[2].pen, boxes[0].pen);
    QCOMPARE(boxes[2].brush.kind, BrushKind::Hollow);
}

void PageSheetTest::mappingScalesTheUnzoomedPage() {
    RecordingDeviceContext dc;
    AjustarMapeamento(dc, 529, 749, 794, 1123);
    QCOMPARE(dc.mapMode(), MapMode::Anisotropic);
    QCOMPARE(dc.windowExtent(), (Size{794, 1123}));
    QCOMPARE(dc.viewportExtent(), (Size{529, 749}));
}

QTEST_GUILESS_MAIN(PageSheetTest)
#include "PageSheetTest.moc"
