// The Qt application object that fonts and painting need, for programs and tests without
// windows of their own. Runs on the main thread, before any drawing.
#pragma once

namespace qof::gdi {

// Creates a QGuiApplication when none exists (the offscreen platform unless QT_QPA_PLATFORM
// names another) and maps the font names reports use onto metric-compatible installed fonts.
void ensureGuiApplication();

// Maps "Arial", "Times New Roman" and "Courier New" onto the Liberation fonts when fontconfig
// does not already; called by ensureGuiApplication and by programs with their own application.
void installFontSubstitutions();

} // namespace qof::gdi
