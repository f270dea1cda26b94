// An in-memory printer device for tests: every setting is a field the test can preset and read
// back, writes are logged in call order, chosen members fail on demand, and the job's state
// (pages, name, ended or discarded) is kept.
#pragma once

#include "platform/gdi/DrawingSurface.h"
#include "platform/gdi/RecordingDeviceContext.h"
#include "platform/printing/PaperState.h"
#include "platform/printing/PrinterDevice.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qof::printing {

class MemoryPrinter : public PrinterDevice {
public:
    explicit MemoryPrinter(std::string name, std::string port = "memory:");

    const std::string& port() const { return m_port; }

    // Scripting. Member names are those of PrinterDevice ("setPaperSize", "physicalOffsetX");
    // a failing member throws PrinterError and changes nothing.
    void failOn(const std::string& member) { m_failing.insert(member); }
    void succeedOn(const std::string& member) { m_failing.erase(member); }
    // Paper codes the printer knows, with their portrait size in twips; setting one of them
    // sets the paper's size, any other code but 256 is refused. Preset: 1 Letter, 9 A4.
    void definePaper(std::int16_t code, double widthTwips, double heightTwips);
    // Paper, in twips, portrait; width() and height() swap them in landscape.
    void presetPaper(std::int16_t code, double widthTwips, double heightTwips);
    void presetColorMode(std::int16_t value) { m_colorMode = value; }
    void presetPaperBin(std::int16_t value) { m_paperBin = value; }
    void setCopiesRange(std::int16_t lowest, std::int16_t highest);
    void setTwipsPerPixel(double x, double y);
    // Unprintable offsets in device pixels; the printable area keeps the same margin on the
    // far sides unless set with setPrintableArea.
    void setPhysicalOffsets(int x, int y);
    void setPrintableArea(double widthTwips, double heightTwips);

    // What happened.
    const std::vector<std::string>& calls() const { return m_calls; } // "setPaperSize(9)"
    // A line of the test's own among the calls, so that what it drew shows between them.
    void note(std::string line) { m_calls.push_back(std::move(line)); }
    bool trackDefault() const { return m_trackDefault; }
    std::int16_t copies() const { return m_copies; }
    const std::string& jobName() const { return m_jobName; }
    int pagesStarted() const { return m_pagesStarted; } // of the open or last job
    bool jobEnded() const { return m_jobEnded; }
    bool jobKilled() const { return m_jobKilled; }

    std::string deviceName() const override;
    void setTrackDefault(bool track) override;
    std::int16_t paperSize() const override;
    void setPaperSize(std::int16_t code) override;
    double width() const override;
    double height() const override;
    void setWidth(double twips) override;
    void setHeight(double twips) override;
    std::int16_t orientation() const override;
    void setOrientation(std::int16_t value) override;
    std::int16_t colorMode() const override;
    void setColorMode(std::int16_t value) override;
    std::int16_t paperBin() const override;
    void setPaperBin(std::int16_t value) override;
    std::int16_t printQuality() const override;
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
    bool isJobOpen() const override;
    // The surface of the open job, over a recording device context at the printer's resolution
    // and offsets; throws PrinterError while no job is open.
    gdi::DrawingSurface& surface() override;
    // What the open or last job drew; nullptr before the first job.
    const gdi::RecordingDeviceContext* drawing() const { return m_context.get(); }

private:
    void check(const char* member) const;
    void log(const char* member, double value);

    std::string m_name;
    std::string m_port;
    std::set<std::string> m_failing;
    std::map<std::int16_t, PaperSize> m_papers;
    std::vector<std::string> m_calls;

    bool m_trackDefault = true;
    PaperState m_paper; // A4 portrait
    std::int16_t m_colorMode = 2;
    std::int16_t m_paperBin = 7;
    std::int16_t m_printQuality = 600;
    std::int16_t m_copies = 1;
    std::int16_t m_copiesLowest = 1, m_copiesHighest = 999;
    double m_twipsPerPixelX = 2.4, m_twipsPerPixelY = 2.4; // 600 dpi
    int m_offsetX = 0, m_offsetY = 0;
    double m_printableWidth = -1, m_printableHeight = -1; // -1: from the offsets

    bool m_jobOpen = false;
    std::string m_jobName;
    int m_pagesStarted = 0;
    bool m_jobEnded = false;
    bool m_jobKilled = false;
    std::unique_ptr<gdi::RecordingDeviceContext> m_context;
    std::unique_ptr<gdi::DrawingSurface> m_surface;
};

} // namespace qof::printing
