// The program's current printer on a CUPS destination. The settings are the program's own,
// starting from the destination's defaults, and are checked against what the destination
// supports; the job is drawn into a PDF file (PdfJobFile) and handed to the spooler by EndDoc
// with libcups, together with the document name, copies, media, media source, colour mode and
// resolution. KillDoc submits nothing. Owner: CupsPrinters. User-interface thread only.
#pragma once

#include "platform/printing/CupsDestination.h"
#include "platform/printing/PaperState.h"
#include "platform/printing/PrinterDevice.h"

#include <memory>

namespace qof::printing {

class PdfJobFile;

class CupsPrinter : public PrinterDevice {
public:
    CupsPrinter();
    ~CupsPrinter() override; // discards an open job
    CupsPrinter(const CupsPrinter&) = delete;
    CupsPrinter& operator=(const CupsPrinter&) = delete;

    // Makes the destination `name` this printer, with its default settings; false (and no
    // change) when the scheduler does not know it or a job is open.
    bool bind(const std::string& name);
    bool tracksDefault() const { return m_trackDefault; }
    // The job id the spooler gave the last job handed on; 0 when none.
    int lastJobId() const { return m_lastJobId; }

    std::string deviceName() const override;
    void setTrackDefault(bool track) override { m_trackDefault = track; }
    std::int16_t paperSize() const override { return m_paper.code(); }
    void setPaperSize(std::int16_t code) override;
    double width() const override;
    double height() const override;
    void setWidth(double twips) override;
    void setHeight(double twips) override;
    std::int16_t orientation() const override {
        return static_cast<std::int16_t>(m_paper.orientation());
    }
    void setOrientation(std::int16_t value) override;
    std::int16_t colorMode() const override { return m_colorMode; }
    void setColorMode(std::int16_t value) override;
    std::int16_t paperBin() const override { return m_paperBin; }
    void setPaperBin(std::int16_t value) override;
    std::int16_t printQuality() const override { return m_printQuality; }
    void setPrintQuality(std::int16_t value) override;
    void setCopies(std::int16_t copies) override;
    double scaleWidth() const override;
    double scaleHeight() const override;
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
    int physicalOffsetX() const override;
    int physicalOffsetY() const override;
    void startPage(const std::string& documentName) override;
    void newPage() override;
    void endDoc() override;
    void killDoc() override;
    bool isJobOpen() const override { return m_job != nullptr; }
    gdi::DrawingSurface& surface() override;

private:
    const CupsDestination& destination() const;
    int dpi() const;
    // Margins of the current paper as the sheet lies (landscape turns them), twips.
    MediaMargins turnedMargins() const;
    void submit(const std::string& pdf);
    // The media name of the user-defined paper of the current size.
    std::string userMedia() const;

    std::unique_ptr<CupsDestination> m_destination;
    bool m_trackDefault = true;
    PaperState m_paper;  // A4 portrait until bound
    std::string m_media; // the PWG media name of m_paper
    std::int16_t m_colorMode = 1;
    std::int16_t m_paperBin = 7;
    std::int16_t m_printQuality = 300;
    std::int16_t m_copies = 1;
    std::unique_ptr<PdfJobFile> m_job;
    std::string m_documentName;
    int m_lastJobId = 0;
};

} // namespace qof::printing
