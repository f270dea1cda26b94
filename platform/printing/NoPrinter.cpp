#include "platform/printing/NoPrinter.h"

namespace qof::printing {

void NoPrinter::endDoc() {
    if (!isJobOpen()) {
        throw PrinterError("no print job is open");
    }
    killDoc();
}

} // namespace qof::printing
