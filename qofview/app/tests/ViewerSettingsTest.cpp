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

QTEST_GUILESS_MAIN(ViewerSettingsTest)
#include "ViewerSettingsTest.moc"
