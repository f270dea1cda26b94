// File and system routines of the module Projeto.
#pragma once

#include <cstdint>
#include <string>

namespace qof::printing {
class PrinterDevice;
} // namespace qof::printing

namespace qof::reportfile {

// True when `path` names a regular file that can be opened for reading; nothing stays open.
bool ArquivoExiste(const std::string& path);

// Creates a new empty file (mode 0600) named `prefix` plus a unique part in $TMPDIR, else /tmp,
// and returns its full path; the caller deletes it. Empty when no file can be made.
std::string ArquivoTemporario(const std::string& prefix);

// The device's unprintable left and top offsets in device pixels; 0 and 0 when the device
// cannot tell.
void MargemFisica(printing::PrinterDevice& device, std::int32_t& left, std::int32_t& top);

// Suspends the thread for `milliseconds`; 0 gives up the rest of its time slice.
void Esperar(std::uint32_t milliseconds);

} // namespace qof::reportfile
