// The scroll-bar model behind the page background: values, ranges, requests, the thumb, the wheel
// and the bars shown.
#include "qofview/app/cScrollBars.h"

#include <QTest>
#include <vector>

using namespace qof::app;

namespace {

// A window that only remembers what cScrollBars asked of it.
class FakeScrollWindow : public ScrollBarWindow {
public:
    void setScrollBarStyle(bool, bool) override {}
    void showScrollBar(std::int32_t eBar, bool show) override { shown[eBar] = show; }
    void enableScrollBarArrows(std::int32_t eBar, bool enable) override { arrows[eBar] = enable; }
    void updateScrollBar(std::int32_t, const ScrollInfo&) override {}
    int wheelScrollLines() const override { return wheelLines; }
    bool hookScrollMessages(cScrollBars*) override { return true; }

    bool shown[2] = {false, false};
    bool arrows[2] = {true, true};
    int wheelLines = 3;
};

} // namespace

class ScrollBarsTest : public QObject {
    Q_OBJECT
private slots:
    void scrollValueKeepsPositionLimit();
    void scrollRangeWrites();
    void scrollRequests();
    void thumbTracking();
    void mouseWheel_data();
    void mouseWheel();
    void orientationShowsBars();
    void enabledIsStoredPerBarAndReachesTheArrows();
};

void ScrollBarsTest::scrollValueKeepsPositionLimit() {
    cScrollBars bars;
    int changes = 0;
    bars.Change = [&](std::int32_t& eBar) {
        QCOMPARE(eBar, 1);
        ++changes;
    };
    bars.setMin(1, 0);
    bars.setMax(1, 100);
    bars.setLargeChange(1, 20);
    QCOMPARE(bars.Max(1), 120);

    bars.setValue(1, 500);
    QCOMPARE(bars.Value(1), 101);
    QCOMPARE(changes, 1);
    bars.setValue(1, 500);
    QCOMPARE(changes, 1);
    // Range and page are written together: a smaller page leaves the position where the new
    // range allows it, without a Change.
    bars.setLargeChange(1, 10);
    QCOMPARE(bars.Max(1), 110);
    QCOMPARE(bars.Value(1), 101);
    QCOMPARE(changes, 1);
    bars.setValue(1, -5);
    QCOMPARE(bars.Value(1), 0);
    QCOMPARE(changes, 2);
}

void ScrollBarsTest::scrollRangeWrites() {
    cScrollBars bars;
    bars.setMax(0, 300);
    bars.setLargeChange(0, 50);
    QCOMPARE(bars.Max(0), 350);
    // A new page keeps the written maximum: 300 + the new page.
    bars.setLargeChange(0, 80);
    QCOMPARE(bars.Max(0), 380);
    QCOMPARE(bars.LargeChange(0), 80);
    // Writing Min adds one page to the maximum again; Max written afterwards puts it right.
    bars.setMin(0, 0);
    QCOMPARE(bars.Max(0), 460);
    bars.setMax(0, 300);
    QCOMPARE(bars.Max(0), 380);
    // Other bar numbers are ignored.
    bars.setMax(2, 10);
    QCOMPARE(bars.Max(2), 0);
}

void ScrollBarsTest::scrollRequests() {
    cScrollBars bars;
    std::vector<std::int32_t> seen;
    bars.Change = [&](std::int32_t&) { seen.push_back(bars.Value(0)); };
    bars.setMin(0, 0);
    bars.setMax(0, 100);
    bars.setLargeChange(0, 30);
    bars.setSmallChange(0, 7);

    bars.HandleScrollRequest(0, SbLineDown, 0);
    bars.HandleScrollRequest(0, SbPageDown, 0);
    bars.HandleScrollRequest(0, SbBottom, 0);
    bars.HandleScrollRequest(0, SbLineDown, 0); // at the end: nothing moves
    bars.HandleScrollRequest(0, SbPageUp, 0);
    bars.HandleScrollRequest(0, SbThumbPosition, 0); // ignored
    bars.HandleScrollRequest(0, SbTop, 0);
    bars.HandleScrollRequest(0, SbLineUp, 0);
    QCOMPARE(seen, (std::vector<std::int32_t>{7, 37, 101, 71, 0}));
}

void ScrollBarsTest::thumbTracking() {
    cScrollBars bars;
    int changes = 0;
    bars.Change = [&](std::int32_t&) { ++changes; };
    bars.setMax(1, 1000);
    bars.setLargeChange(1, 100);
    bars.HandleScrollRequest(1, SbThumbTrack, 40000 / 100);
    bars.HandleScrollRequest(1, SbThumbTrack, 450);
    QCOMPARE(bars.Value(1), 450);
    QCOMPARE(changes, 2);
    bars.HandleScrollRequest(1, SbEndScroll, 0);
    QCOMPARE(changes, 2);

    // Ranges beyond 16 bits follow the thumb too.
    bars.setMax(1, 100000);
    bars.HandleScrollRequest(1, SbThumbTrack, 70000);
    QCOMPARE(bars.Value(1), 70000);
}

void ScrollBarsTest::mouseWheel_data() {
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<int>("value");
    QTest::newRow("one notch towards the user") << -120 << true << true << 130;
    QTest::newRow("one notch away") << 120 << true << true << 70;
    QTest::newRow("bar hidden") << -120 << false << false << 100;
    QTest::newRow("fine wheel below a notch") << -60 << true << false << 100;
}

void ScrollBarsTest::mouseWheel() {
    QFETCH(int, delta);
    QFETCH(bool, visible);
    QFETCH(bool, cancelled);
    QFETCH(int, value);
    FakeScrollWindow window;
    cScrollBars bars;
    bars.Create(&window);
    bars.setMax(1, 1000);
    bars.setSmallChange(1, 10);
    bars.setValue(1, 100);
    bars.setVisible(1, visible);
    std::int32_t reported = 0;
    bars.MouseWheel = [&](std::int32_t& eBar, std::int32_t& amount) {
        QCOMPARE(eBar, 1);
        reported = amount;
    };
    QCOMPARE(bars.HandleMouseWheel(delta), cancelled);
    QCOMPARE(bars.Value(1), value);
    QCOMPARE(reported, -delta / 120 * 30);
}

void ScrollBarsTest::orientationShowsBars() {
    FakeScrollWindow window;
    cScrollBars bars;
    bars.Create(&window);
    bars.setOrientation(cScrollBars::VerticalOnly);
    QVERIFY(!window.shown[0]);
    QVERIFY(window.shown[1]);
    QVERIFY(!bars.Visible(0));
    QVERIFY(bars.Visible(1));
    bars.setOrientation(cScrollBars::Both);
    QVERIFY(window.shown[0] && window.shown[1]);
}

void ScrollBarsTest::enabledIsStoredPerBarAndReachesTheArrows() {
    FakeScrollWindow window;
    cScrollBars bars;
    bars.Create(&window);
    bars.setEnabled(1, false);
    QVERIFY(!bars.Enabled(1));
    QVERIFY(!window.arrows[1]);
    QVERIFY(window.arrows[0]);
    bars.setEnabled(1, true);
    QVERIFY(bars.Enabled(1));
    QVERIFY(window.arrows[1]);
    bars.setEnabled(2, false); // no such bar: nothing changes
    QVERIFY(!bars.Enabled(2));
    QVERIFY(window.arrows[0] && window.arrows[1]);
}

QTEST_GUILESS_MAIN(ScrollBarsTest)
#include "ScrollBarsTest.moc"
