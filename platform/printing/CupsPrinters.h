// The CUPS destinations, sorted by name, and the program's current printer: at first the
// scheduler's default destination. While the current printer tracks the default (TrackDefault
// True) it follows a change of the scheduler's default, except during a job. A scheduler that
// cannot be reached or does not answer in time (CupsConnection) leaves the list empty.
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
    // False when the scheduler could not be reached or did not answer the last question.
    bool serviceAnswers() const { return m_serviceAnswers; }

    int count() const override { return static_cast<int>(m_entries.size()); }
    PrinterEntry entry(int index) const override;
    void select(int index) override;
    PrinterDevice& current() override;
    CupsPrinter& printer() { return m_printer; }

private:
    std::vector<PrinterEntry> m_entries;
    CupsPrinter m_printer;
    std::string m_lastDefault;
    bool m_serviceAnswers = false;
};

} // namespace qof::printing
