// The report file object as the print run sees it.
#pragma once

#include "qofview/printing/PrintableReport.h"
#include "qofview/reportfile/qvxFile.h"

namespace qof::viewerprinting {

class PrintableQvxFile : public PrintableReport {
public:
    explicit PrintableQvxFile(qof::reportfile::qvxFile& arquivo) : m_arquivo(arquivo) {}

    std::int32_t StartPage() const override { return m_arquivo.StartPage(); }
    std::int32_t EndPage() const override { return m_arquivo.EndPage(); }
    void StartDoc(bool isPrinter) override { m_arquivo.StartDoc(isPrinter); }
    void PrintPage(qof::gdi::DrawingSurface& device, std::int32_t page) override {
        m_arquivo.PrintPage(device, page);
    }

private:
    qof::reportfile::qvxFile& m_arquivo;
};

} // namespace qof::viewerprinting
