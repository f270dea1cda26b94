// Metafile pictures (Windows metafiles, placeable or not, and enhanced metafiles) read from
// memory and rendered to an image that the picture path stretches like any bitmap.
//
// The records are checked before a converter sees them: a record that runs past the end of the
// bytes, or is shorter than its own header, ends the picture there, so a truncated metafile
// draws the records that are complete. The converters turn the records into SVG, which is drawn
// onto an image of metafileOversampling times the metafile's own size in screen pixels (so that
// a zoomed page or a printer still gets sharp edges), at most maxMetafileSide on its longer
// side, so a metafile claiming huge dimensions costs no more than that image.
#pragma once

#include <QImage>
#include <optional>
#include <string>
#include <string_view>

namespace qof::gdi {

inline constexpr int maxMetafileSide = 2048;
inline constexpr double metafileOversampling = 4;

enum class MetafileKind { None, Windows, Enhanced };

// The kind the bytes start like; None for anything else.
MetafileKind metafileKind(std::string_view bytes);

// The complete records of the metafile, ended by an end record, with the header's size fields
// made to agree; empty when not even the header is complete.
std::string completeMetafileRecords(std::string_view bytes);

// The metafile as SVG text; empty when it cannot be converted.
std::string metafileSvg(std::string_view bytes);

// The metafile rendered on a transparent image; nothing when the bytes are not a metafile or
// convert to nothing drawable. Makes the QGuiApplication that rendering needs when the program
// has no application object (ensureGuiApplication; on the main thread), and gives nothing when
// it has one that is not a QGuiApplication.
std::optional<QImage> loadMetafile(std::string_view bytes);

} // namespace qof::gdi
