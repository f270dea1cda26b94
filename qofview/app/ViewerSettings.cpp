#include "qofview/app/ViewerSettings.h"

#include "platform/text/NumberText.h"

#include <QSettings>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace qof::app {
namespace {

struct SettingEntry {
    const char* name;
    const char* defaultText;
};

constexpr SettingEntry kSettings[] = {
    {"zoom", "2"},   // zoom list index; 2 is 100%
    {"left", "0"},   // window's outer left edge, twips
    {"top", "0"},    // window's outer top edge, twips
    {"width", "0"},  // window's outer width, twips
    {"height", "0"}, // window's outer height, twips
};

// The table is in the order of SettingKey.
const SettingEntry& entry(SettingKey key) {
    return kSettings[static_cast<int>(key)];
}

// The store as the original program named it: application "quorvane", section "qof_view".
class Store {
public:
    Store()
        : m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quorvane")) {
        m_settings.beginGroup(QStringLiteral("qof_view"));
    }
    QSettings& operator*() { return m_settings; }
    QSettings* operator->() { return &m_settings; }

private:
    QSettings m_settings;
};

} // namespace

QString settingName(SettingKey key) {
    return QString::fromLatin1(entry(key).name);
}

QString settingDefault(SettingKey key) {
    return QString::fromLatin1(entry(key).defaultText);
}

QString ViewerSettings::text(SettingKey key) const {
    Store store;
    return store->value(settingName(key), settingDefault(key)).toString();
}

double ViewerSettings::number(SettingKey key) const {
    const double n = qof::text::leadingNumber(text(key).toStdU16String());
    if (std::isnan(n)) {
        return 0;
    }
    return std::clamp<double>(n, std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max());
}

bool ViewerSettings::setText(SettingKey key, const QString& value) {
    Store store;
    store->setValue(settingName(key), value);
    store->sync();
    return store->status() == QSettings::NoError;
}

} // namespace qof::app
