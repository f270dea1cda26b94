// The printer of a machine without printers: the PDF printer's paper rules and drawing (A4, no
// unprintable margins), but a job that ends goes nowhere. Lets reports be viewed and a print
// run go through when the spooler lists no queue.
#pragma once

#include "platform/printing/PdfPrinter.h"

#include <string>

namespace qof::printing {

class NoPrinter final : public PdfPrinter {
public:
    explicit NoPrinter(std::string name) : PdfPrinter(std::string()), m_name(std::move(name)) {}

    std::string deviceName() const override { return m_name; }
    // Discards the job; throws PrinterError when none is open.
    void endDoc() override;

private:
    std::string m_name;
};

} // namespace qof::printing
