// A printer device that prints into a PDF file: every page of a job becomes a vector PDF page
// of the printer's paper, drawn through the drawing layer at `dotsPerInch` device pixels. The
// whole sheet is printable (no unprintable offsets). The file appears at the output path only
// when the job ends (written beside it and renamed into place); a discarded job leaves nothing.
#pragma once

#include "platform/printing/PaperState.h"
#include "platform/printing/PdfJobFile.h"
#include "platform/printing/PrinterDevice.h"

#include <memory>
#include <string>

namespace qof::printing {

class PdfPrinter : public PrinterDevice {
public:
    explicit PdfPrinter(std::string outputPath, int dotsPerInch = 600);
    ~PdfPrinter() override;

    int pagesPrinted() const { return m_pages; } // of the open or last job

    std::string deviceName() const override { return "PDF"; }
    void setTrackDefault(bool) override {}
    // The papers of the paper-code table; 256 keeps the current size.
    std::int16_t paperSize() const override { return m_paper.code(); }
    void setPaperSize(std::int16_t code) override;
    double width() const override { return m_paper.width(); }
    double height() const override { return m_paper.height(); }
    void setWidth(double twips) override { m_paper.setWidth(twips); }
    void setHeight(double twips) override { m_paper.setHeight(twips); }
    std::int16_t orientation() const override {
        return static_cast<std::int16_t>(m_paper.orientation());
    }
    void setOrientation(std::int16_t value) override { m_paper.setOrientation(value); }
    std::int16_t colorMode() const override { return 2; }
    void setColorMode(std::int16_t) override {}
    std::int16_t paperBin() const override { return 7; }
    void setPaperBin(std::int16_t) override {}
    std::int16_t printQuality() const override { return static_cast<std::int16_t>(m_dpi); }
    void setPrintQuality(std::int16_t) override {}
    // A PDF file holds one copy: more are refused, so that the caller makes them as pages.
    void setCopies(std::int16_t copies) override;
    double scaleWidth() const override { return width(); }
    double scaleHeight() const override { return height(); }
    double twipsPerPixelX() const override { return 1440.0 / m_dpi; }
    double twipsPerPixelY() const override { return 1440.0 / m_dpi; }
    int physicalOffsetX() const override { return 0; }
    int physicalOffsetY() const override { return 0; }
    void startPage(const std::string& documentName) override;
    void newPage() override;
    // Throws PrinterError when the file cannot be written; no file appears then.
    void endDoc() override;
    void killDoc() override;
    bool isJobOpen() const override { return m_job != nullptr; }
    gdi::DrawingSurface& surface() override;

private:
    void requireJob() const;

    std::string m_outputPath;
    int m_dpi;
    PaperState m_paper; // A4 portrait
    std::unique_ptr<PdfJobFile> m_job;
    int m_pages = 0;
};

} // namespace qof::printing
