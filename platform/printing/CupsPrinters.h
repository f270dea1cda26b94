// The CUPS destinations, sorted by name, and the program's current printer: at first the
// scheduler's default destination. While the current printer tracks the default (TrackDefault
// True) it follows a change of the scheduler's default, except during a job.
#pragma once

#include "platform/printing/CupsPrinter.h"
#include "platform/printing/Printers.h"

#include <vector>

namespace qof::printing {

class CupsPrinters : public Printers {
public:
    CupsPrinters();

    // Reads the destination list again (the current printer stays).
    void refresh();

    int count() const override { return static_cast<int>(m_entries.size()); }
    PrinterEntry entry(int index) const override;
    void select(int index) override;
    PrinterDevice& current() override;
    CupsPrinter& printer() { return m_printer; }

private:
    std::vector<PrinterEntry> m_entries;
    CupsPrinter m_printer;
    std::string m_lastDefault;
};

} // namespace qof::printing
