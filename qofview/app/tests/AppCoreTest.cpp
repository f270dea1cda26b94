// The viewer's logic without windows: command line, texts, settings, scroll-bar model, zoom,
// page navigation and keys.
#include "qofview/app/CommandLine.h"
#include "qofview/app/KeyCommands.h"
#include "qofview/app/OpenDialogFilter.h"
#include "qofview/app/PageNavigation.h"
#include "qofview/app/TextTable.h"
#include "qofview/app/ViewerSettings.h"
#include "qofview/app/ZoomLayout.h"
#include "qofview/app/cScrollBars.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

using namespace qof::app;

Q_DECLARE_METATYPE(KeyAction)

namespace {

// A window that only remembers what cScrollBars asked of it.
class FakeScrollWindow : public ScrollBarWindow {
public:
    void setScrollBarStyle(bool, bool) override {}
    void showScrollBar(std::int32_t eBar, bool show) override { shown[eBar] = show; }
    void enableScrollBarArrows(std::int32_t, bool) override {}
    void updateScrollBar(std::int32_t, const ScrollInfo&) override {}
    int wheelScrollLines() const override { return wheelLines; }
    bool hookScrollMessages(cScrollBars*) override { return true; }

    bool shown[2] = {false, false};
    int wheelLines = 3;
};

} // namespace

class AppCoreTest : public QObject {
    Q_OBJECT
private slots:
    void commandLine_data();
    void commandLine();
    void localeLanguage_data();
    void localeLanguage();
    void textTableIsCompleteInEveryLanguage();
    void textTableTexts_data();
    void textTableTexts();
    void settingsDefaultsAndStore();
    void scrollValueKeepsPositionLimit();
    void scrollRangeWrites();
    void scrollRequests();
    void thumbTracking();
    void mouseWheel_data();
    void mouseWheel();
    void orientationShowsBars();
    void zoomSizes_data();
    void zoomSizes();
    void scrollMaxima();
    void zoomBoxTexts_data();
    void zoomBoxTexts();
    void navigationOfTwelvePages();
    void keys_data();
    void keys();
    void openDialogFilter_data();
    void openDialogFilter();
    void openDialogFlags();
};

void AppCoreTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("localeLanguage");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("quoted path and /l=esp")
        << QStringList{"\"C:\\Relatorios\\Vendas.qof\"", "/l=esp"} << 1 << 2
        << "C:\\Relatorios\\Vendas.qof";
    QTest::newRow("/p before the quoted path")
        << QStringList{"/p", "\"C:\\Relatorios\\Vendas.qof\""} << 0 << 0
        << "C:\\Relatorios\\Vendas.qof";
    QTest::newRow("option first is not an option")
        << QStringList{"/l=eng", "x.qof"} << 0 << 0 << "/l=eng x.qof";
    QTest::newRow("unknown code means Portuguese")
        << QStringList{"x.qof", "/l=deu"} << 1 << 0 << "x.qof";
    QTest::newRow("/p last stays in the name")
        << QStringList{"x.qof", "/p"} << 1 << 1 << "x.qof /p";
    QTest::newRow("empty, English locale") << QStringList{} << 1 << 1 << "";
    QTest::newRow("empty, Portuguese locale") << QStringList{} << 0 << 0 << "";
    QTest::newRow("options case-blind, name keeps its case")
        << QStringList{"/P", "/home/Ana/Vendas.qof", "/L=FRA"} << 0 << 3 << "/home/Ana/Vendas.qof";
    QTest::newRow("short code cut at the end")
        << QStringList{"x.qof", "/l=en"} << 1 << 0 << "x.qof";
    QTest::newRow("name with a blank, code first")
        << QStringList{"\"/tmp/Meus Relatórios/a.qof\"", "/l=eng"} << 0 << 1
        << "/tmp/Meus Relatórios/a.qof";
}

void AppCoreTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, localeLanguage);
    QFETCH(int, language);
    QFETCH(QString, fileName);
    const CommandLine parsed =
        ParseCommandLine(JoinArguments(arguments), static_cast<std::int16_t>(localeLanguage));
    QCOMPARE(parsed.lingua, language);
    QCOMPARE(parsed.fileName, fileName);
}

void AppCoreTest::localeLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    QTest::newRow("Brazil") << "pt_BR" << 0;
    QTest::newRow("Portugal") << "pt_PT" << 0;
    QTest::newRow("English") << "en_US" << 1;
    QTest::newRow("Spanish") << "es_ES" << 1;
    QTest::newRow("French") << "fr_FR" << 1;
    QTest::newRow("German") << "de_DE" << 1;
}

void AppCoreTest::localeLanguage() {
    QFETCH(QString, locale);
    QFETCH(int, language);
    QCOMPARE(IdiomaPortugues(QLocale(locale)), language);
}

void AppCoreTest::textTableIsCompleteInEveryLanguage() {
    for (int base = 2000; base <= 2360; base += 10) {
        for (int lingua = 0; lingua < 4; ++lingua) {
            QVERIFY2(!Texto(base + lingua).isEmpty(), qPrintable(QString::number(base + lingua)));
        }
        QVERIFY(Texto(base + 4).isEmpty());
    }
    QVERIFY(Texto(1990).isEmpty());
    QVERIFY(Texto(2370).isEmpty());
    QVERIFY(Texto(-2000).isEmpty());
}

void AppCoreTest::textTableTexts_data() {
    QTest::addColumn<int>("base");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("filter") << 2000
                            << QStringList{"Arquivo QOF|*.qof", "QOF File|*.qof",
                                           "Archivo QOF|*.qof", "Fichier QOF|*.qof"};
    QTest::newRow("previous") << 2010
                              << QStringList{"Página anterior", "Previous Page", "Página anterior",
                                             "Página Antérieure"};
    QTest::newRow("fit to width") << 2080 << QStringList{"Pg.", "Fit", "Pg.", "Pg."};
    QTest::newRow("print setup") << 2100
                                 << QStringList{"Configurar Impressão", "Print Setup",
                                                "Disposición de la Impresión",
                                                "Configuration D'Impression"};
    QTest::newRow("page prefix keeps its blank")
        << 2170
        << QStringList{"Imprimindo... Página ", "Printing... Page ", "A Imprimir... Página ",
                       "À Imprimer... Page "};
    QTest::newRow("draft") << 2320 << QStringList{"Rascunho", "Draft", "Bosquejo", "Ébauche"};
    QTest::newRow("window title") << 2350
                                  << QStringList{"Arquivos QOF", "QOF Files", "Archivos QOF",
                                                 "Fichiers QOF"};
    QTest::newRow("close") << 2360 << QStringList{"Fechar", "Close", "Cerrar", "Fermer"};
}

void AppCoreTest::textTableTexts() {
    QFETCH(int, base);
    QFETCH(QStringList, texts);
    for (int lingua = 0; lingua < 4; ++lingua) {
        QCOMPARE(Texto(static_cast<TextoBase>(base), static_cast<std::int16_t>(lingua)),
                 texts[lingua]);
    }
}

void AppCoreTest::settingsDefaultsAndStore() {
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    ViewerSettings settings;
    QCOMPARE(settings.text(SettingKey::Zoom), QString("2"));
    QCOMPARE(settings.number(SettingKey::Width), 0.0);

    QVERIFY(settings.setText(SettingKey::Left, " 1234.5 twips"));
    QVERIFY(settings.setText(SettingKey::Zoom, "6"));
    QCOMPARE(settings.number(SettingKey::Left), 1234.5);
    QCOMPARE(settings.text(SettingKey::Zoom), QString("6"));

    // The store other programs of the suite read: "quorvane", group "qof_view".
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "quorvane");
    QCOMPARE(raw.value("qof_view/left").toString(), QString(" 1234.5 twips"));
    QCOMPARE(raw.value("qof_view/zoom").toString(), QString("6"));
}

void AppCoreTest::scrollValueKeepsPositionLimit() {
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

void AppCoreTest::scrollRangeWrites() {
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

void AppCoreTest::scrollRequests() {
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

void AppCoreTest::thumbTracking() {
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

void AppCoreTest::mouseWheel_data() {
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<int>("value");
    QTest::newRow("one notch towards the user") << -120 << true << true << 130;
    QTest::newRow("one notch away") << 120 << true << true << 70;
    QTest::newRow("bar hidden") << -120 << false << false << 100;
    QTest::newRow("fine wheel below a notch") << -60 << true << false << 100;
}

void AppCoreTest::mouseWheel() {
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

void AppCoreTest::orientationShowsBars() {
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

void AppCoreTest::zoomSizes_data() {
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

void AppCoreTest::zoomSizes() {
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

void AppCoreTest::scrollMaxima() {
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

void AppCoreTest::zoomBoxTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("zoomIn");  // 0: nothing
    QTest::addColumn<int>("zoomOut"); // 0: nothing
    QTest::newRow("5") << "5" << 10 << 15 << 0;
    QTest::newRow("1000") << "1000" << 800 << 0 << 0;
    QTest::newRow("12.5 to even") << "12.5" << 12 << 22 << 0;
    QTest::newRow("13.5 to even") << "13.5" << 14 << 24 << 0;
    QTest::newRow("beyond 16 bits") << "40000" << 10 << 10 << 0;
    QTest::newRow("fit entry") << "Pg." << 10 << 10 << 0;
    QTest::newRow("75%") << "75%" << 75 << 85 << 65;
    QTest::newRow("800%") << "800%" << 800 << 0 << 790;
    QTest::newRow("10%") << "10%" << 10 << 20 << 0;
    QTest::newRow("15%") << "15%" << 15 << 25 << 0;
}

void AppCoreTest::zoomBoxTexts() {
    QFETCH(QString, text);
    QFETCH(int, typed);
    QFETCH(int, zoomIn);
    QFETCH(int, zoomOut);
    QCOMPARE(typedZoom(text), typed);
    QCOMPARE(steppedZoom(text, true).value_or(0), zoomIn);
    QCOMPARE(steppedZoom(text, false).value_or(0), zoomOut);
    QCOMPARE(zoomText(typed), QString::number(typed) + "%");
}

void AppCoreTest::navigationOfTwelvePages() {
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

void AppCoreTest::keys_data() {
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
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << ctrl << "" << KeyAction::PageEntry << true;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << keypad << "+" << KeyAction::ZoomIn << true;
    QTest::newRow("typed + with Shift")
        << int(Qt::Key_Plus) << shift << "+" << KeyAction::ZoomIn << true;
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << keypad << "-" << KeyAction::ZoomOut << true;
    QTest::newRow("Ctrl+keypad + discarded")
        << int(Qt::Key_Plus) << (ctrl | keypad) << "" << KeyAction::None << true;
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

void AppCoreTest::keys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    const KeyCommand command = keyCommand(key, Qt::KeyboardModifiers::fromInt(modifiers), text);
    QTEST(command.action, "action");
    QTEST(command.consumed, "consumed");
}

void AppCoreTest::openDialogFilter_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("built");
    QTest::addColumn<QStringList>("pairs"); // description, pattern, ...
    QTest::newRow("English table text")
        << "QOF File|*.qof" << QString("QOF File") + QChar(0) + "*.qof" + QChar(0) + QChar(0)
        << QStringList{"QOF File", "*.qof"};
    QTest::newRow("a colon separates too")
        << "Report: QOF|*.qof"
        << QString("Report") + QChar(0) + " QOF" + QChar(0) + "*.qof" + QChar(0) + QChar(0)
        << QStringList{"Report", " QOF"};
    QTest::newRow("two pairs") << "A|*.a|B|*.b;*.c"
                               << QString("A") + QChar(0) + "*.a" + QChar(0) + "B" + QChar(0) +
                                      "*.b;*.c" + QChar(0) + QChar(0)
                               << QStringList{"A", "*.a", "B", "*.b;*.c"};
    QTest::newRow("empty") << "" << QString(2, QChar(0)) << QStringList{};
}

void AppCoreTest::openDialogFilter() {
    QFETCH(QString, filter);
    QFETCH(QStringList, pairs);
    const QString built = BuildFilter(filter);
    QTEST(built, "built");
    QStringList seen;
    for (const FilterPair& pair : FilterPairs(built)) {
        seen << pair.description << pair.pattern;
    }
    QCOMPARE(seen, pairs);
}

void AppCoreTest::openDialogFlags() {
    QCOMPARE(OpenDialogFlags(true, false, false, false, true, 0), 0x1000 | 0x200000);
    QCOMPARE(OpenDialogFlags(false, true, true, true, false, 0), 0x200 | 0x1 | 0x4);
    // The hook and template bits of the extra flags are dropped, others kept.
    QCOMPARE(OpenDialogFlags(false, false, false, false, false, 0x20 | 0x40 | 0x800), 0x800);
}

QTEST_GUILESS_MAIN(AppCoreTest)
#include "AppCoreTest.moc"
