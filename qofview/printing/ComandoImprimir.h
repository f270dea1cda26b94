// Small steps of the viewer's print command, kept apart from the windows.
#pragma once

#include "platform/printing/PrinterDevice.h"

#include <QString>
#include <cstdint>

namespace qof::viewerprinting {

// Sets the printer's number of copies; true when it accepted the count.
bool DefinirCopias(qof::printing::PrinterDevice& printer, std::int16_t copies);

// The copies the print window must make itself: 1 when the printer makes them, else `copies`.
std::int16_t CopiasDaJanela(qof::printing::PrinterDevice& printer, std::int16_t copies);

// The file-name part of a path: the text after the last "/", without what follows its first
// "." when asked. A path without "/" comes back unchanged.
QString ExtrairNomeArquivo(const QString& path, bool semExtensao);

// The print job's document name: the first 40 characters of the file name with its extension.
QString NomeDocumento(const QString& path);

} // namespace qof::viewerprinting
