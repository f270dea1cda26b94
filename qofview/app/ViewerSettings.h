// The viewer's per-user settings: organisation "quorvane", group "qof_view", every value a text.
#pragma once

#include <QString>

namespace qof::app {

enum class SettingKey { Zoom, Left, Top, Width, Height };

// The key's name in the store and the text read when it is missing.
QString settingName(SettingKey key);
QString settingDefault(SettingKey key);

// Reading and writing go straight to the store (QSettings writes through a temporary file that
// is renamed into place). Failures are reported, never thrown; the window ignores them.
class ViewerSettings {
public:
    QString text(SettingKey key) const;
    // The number at the start of the stored text (blanks ignored, 0 when there is none),
    // clamped to the 32-bit integer range so that every caller can convert it to an int.
    double number(SettingKey key) const;
    // Returns false when the store could not be written.
    bool setText(SettingKey key, const QString& value);
};

} // namespace qof::app
