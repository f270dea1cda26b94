// A printers list without printers, for drawing that has no printer behind it (the screen page
// of a command-line render): every member but count() throws PrinterError.
#pragma once

#include "platform/printing/Printers.h"

namespace qof::printing {

class EmptyPrinterList final : public Printers {
public:
    int count() const override { return 0; }
    PrinterEntry entry(int index) const override {
        throw PrinterError("no printer " + std::to_string(index));
    }
    void select(int index) override { entry(index); }
    PrinterDevice& current() override { throw PrinterError("no printer"); }
};

} // namespace qof::printing
