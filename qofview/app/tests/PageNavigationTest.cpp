// Page navigation and the keys that drive it.
#include "qofview/app/PageNavigation.h"

#include "qofview/app/KeyCommands.h"

#include <QTest>
#include <vector>

using namespace qof::app;

Q_DECLARE_METATYPE(KeyAction)

class PageNavigationTest : public QObject {
    Q_OBJECT
private slots:
    void navigationOfTwelvePages();
    void keys_data();
    void keys();
};

void PageNavigationTest::navigationOfTwelvePages() {
    PageNavigation nav;
    nav.reset(1, 12);
    QVERIFY(!nav.previousEnabled());
    QVERIFY(nav.nextEnabled());
    QCOMPARE(nav.label(), QString("1/12"));
    QVERIFY(!nav.markShown());

    QVERIFY(!nav.previous());
    QVERIFY(nav.next());
    QVERIFY(nav.markShown());
    QCOMPARE(nav.ShownPage(), 2);
    nav.last();
    QCOMPARE(nav.label(), QString("12/12"));
    QVERIFY(!nav.nextEnabled());
    QVERIFY(nav.previousEnabled());
    QVERIFY(!nav.next());

    for (int ignored : {0, 13, -3}) {
        QVERIFY(!nav.goTo(ignored));
    }
    QCOMPARE(nav.CurrentPage(), 12);
    QVERIFY(nav.goTo(7));
    QCOMPARE(nav.label(), QString("7/12"));
    nav.first();
    QCOMPARE(nav.CurrentPage(), 1);

    QCOMPARE(pageEntryText("3/12"), QString("3"));
    QCOMPARE(pageEntryText(""), QString(""));
    QCOMPARE(pageEntryText("abc"), QString("abc"));

    // A report whose pages start at 5.
    nav.reset(5, 8);
    QVERIFY(!nav.previousEnabled());
    QVERIFY(!nav.goTo(4));
}

void PageNavigationTest::keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<KeyAction>("action");
    QTest::addColumn<bool>("consumed");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    const int keypad = Qt::KeypadModifier;

    QTest::newRow("P") << int(Qt::Key_P) << none << "p" << KeyAction::PageEntry << true;
    QTest::newRow("Alt+P") << int(Qt::Key_P) << alt << "" << KeyAction::PageEntry << true;
    QTest::newRow("Ctrl+P prints") << int(Qt::Key_P) << ctrl << "" << KeyAction::Print << true;
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << ctrl << "" << KeyAction::OpenFile << true;
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << ctrl << "" << KeyAction::CloseWindow << true;
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << ctrl << "" << KeyAction::CloseWindow << true;
    QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << "" << KeyAction::ZoomActualSize << true;
    QTest::newRow("Ctrl+= zooms in")
        << int(Qt::Key_Equal) << ctrl << "" << KeyAction::ZoomIn << true;
    QTest::newRow("Ctrl+- zooms out")
        << int(Qt::Key_Minus) << ctrl << "" << KeyAction::ZoomOut << true;
    QTest::newRow("Ctrl+Alt+O passes")
        << int(Qt::Key_O) << (ctrl | alt) << "" << KeyAction::None << false;
    QTest::newRow("Alt+keypad + discarded")
        << int(Qt::Key_Plus) << (alt | keypad) << "" << KeyAction::None << true;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << keypad << "+" << KeyAction::ZoomIn << true;
    QTest::newRow("typed + with Shift")
        << int(Qt::Key_Plus) << shift << "+" << KeyAction::ZoomIn << true;
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << keypad << "-" << KeyAction::ZoomOut << true;
    QTest::newRow("Ctrl+keypad + zooms in")
        << int(Qt::Key_Plus) << (ctrl | keypad) << "" << KeyAction::ZoomIn << true;
    QTest::newRow("Ctrl+C passes") << int(Qt::Key_C) << ctrl << "\x03" << KeyAction::None << false;
    QTest::newRow("Ctrl+V passes") << int(Qt::Key_V) << ctrl << "\x16" << KeyAction::None << false;
    QTest::newRow("Ctrl+Right passes")
        << int(Qt::Key_Right) << ctrl << "" << KeyAction::None << false;
    QTest::newRow("Shift+Right") << int(Qt::Key_Right) << shift << "" << KeyAction::NextPage
                                 << true;
    QTest::newRow("Ctrl+Shift+Right")
        << int(Qt::Key_Right) << (ctrl | shift) << "" << KeyAction::NextPage << true;
    QTest::newRow("Shift+Left") << int(Qt::Key_Left) << shift << "" << KeyAction::PreviousPage
                                << true;
    QTest::newRow("Shift+Down") << int(Qt::Key_Down) << shift << "" << KeyAction::LastPage << true;
    QTest::newRow("Shift+Up") << int(Qt::Key_Up) << shift << "" << KeyAction::FirstPage << true;
    QTest::newRow("Shift+letter passes")
        << int(Qt::Key_A) << shift << "A" << KeyAction::None << false;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << "" << KeyAction::ScrollPageUp
                             << true;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << "" << KeyAction::ScrollPageDown
                               << true;
    QTest::newRow("Up") << int(Qt::Key_Up) << none << "" << KeyAction::ScrollLineUp << true;
    QTest::newRow("Down") << int(Qt::Key_Down) << none << "" << KeyAction::ScrollLineDown << true;
    QTest::newRow("Left") << int(Qt::Key_Left) << none << "" << KeyAction::ScrollLeft << true;
    QTest::newRow("keypad Right") << int(Qt::Key_Right) << keypad << "" << KeyAction::ScrollRight
                                  << true;
    QTest::newRow("Alt+Down passes") << int(Qt::Key_Down) << alt << "" << KeyAction::None << false;
    QTest::newRow("Enter passes") << int(Qt::Key_Return) << none << "\r" << KeyAction::None
                                  << false;
    QTest::newRow("Escape passes")
        << int(Qt::Key_Escape) << none << "\x1b" << KeyAction::None << false;
    QTest::newRow("digit passes") << int(Qt::Key_7) << none << "7" << KeyAction::None << false;
}

void PageNavigationTest::keys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    const KeyCommand command = keyCommand(key, Qt::KeyboardModifiers::fromInt(modifiers), text);
    QTEST(command.action, "action");
    QTEST(command.consumed, "consumed");
}

QTEST_GUILESS_MAIN(PageNavigationTest)
#include "PageNavigationTest.moc"
