// Qt's own texts (message box buttons, the open dialog's labels) in the interface language,
// from the translations Qt installs (Debian's qt6-translations-l10n).
#pragma once

#include <QLocale>
#include <cstdint>

namespace qof::app {

// Installs Qt's translation for interface language `lingua` in the application, replacing the
// one installed before; English needs none. False when the language has no translation or its
// file is not installed (Qt's texts then stay English).
bool installQtTranslation(std::int16_t lingua);

// The locale of interface language `lingua`: `system` when it speaks that language, else the
// language's main country (Brazil, the United States, Spain, France). Dates, numbers and the
// open dialog's file types follow it.
QLocale interfaceLocale(std::int16_t lingua, const QLocale& system);

} // namespace qof::app
