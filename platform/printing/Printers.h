// The installed printers, in the system's order, and the choice of the current one.
#pragma once

#include "platform/printing/PrinterDevice.h"

#include <string>

namespace qof::printing {

struct PrinterEntry {
    std::string deviceName;
    std::string port; // device URI
};

class Printers {
public:
    virtual ~Printers() = default;

    virtual int count() const = 0;
    // Entry i for 0 <= i < count(); throws PrinterError otherwise.
    virtual PrinterEntry entry(int index) const = 0;
    // Makes entry i the current printer device.
    virtual void select(int index) = 0;
    // The current printer device: at start-up the system's default printer.
    virtual PrinterDevice& current() = 0;
};

} // namespace qof::printing
