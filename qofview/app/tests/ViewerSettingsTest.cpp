// The settings store: defaults and what is written back.
#include "qofview/app/ViewerSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace qof::app;

class ViewerSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void settingsDefaultsAndStore();
    void storedNumbersAreClampedToTheIntegerRange();
};

void ViewerSettingsTest::settingsDefaultsAndStore() {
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

// A settings file edited by hand or corrupted: every number must convert to an int safely.
void ViewerSettingsTest::storedNumbersAreClampedToTheIntegerRange() {
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    ViewerSettings settings;
    const std::pair<const char*, double> cases[] = {
        {"1e300", 2147483647.0},      {"-1e300", -2147483648.0},      {"1e20", 2147483647.0},
        {"2147483648", 2147483647.0}, {"-2147483648", -2147483648.0}, {"12.5", 12.5},
    };
    for (const auto& [stored, expected] : cases) {
        QVERIFY(settings.setText(SettingKey::Zoom, stored));
        QCOMPARE(settings.number(SettingKey::Zoom), expected);
    }
}

QTEST_GUILESS_MAIN(ViewerSettingsTest)
#include "ViewerSettingsTest.moc"
