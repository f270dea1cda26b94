// An in-memory printers list for tests: the printers are MemoryPrinter objects owned by the
// list, in the order added; the first one added is the current printer until select() chooses
// another. With no printer, current() throws PrinterError.
#pragma once

#include "platform/printing/MemoryPrinter.h"
#include "platform/printing/Printers.h"

#include <memory>
#include <vector>

namespace qof::printing {

class MemoryPrinters : public Printers {
public:
    MemoryPrinter& add(const std::string& name, const std::string& port = "memory:");
    MemoryPrinter& printer(int index) { return *m_printers.at(static_cast<std::size_t>(index)); }
    int currentIndex() const { return m_current; }  // -1 with no printer
    int selections() const { return m_selections; } // calls of select() that succeeded

    int count() const override;
    PrinterEntry entry(int index) const override;
    void select(int index) override;
    PrinterDevice& current() override;

private:
    void checkIndex(int index) const;

    std::vector<std::unique_ptr<MemoryPrinter>> m_printers;
    int m_current = -1;
    int m_selections = 0;
};

} // namespace qof::printing
