#include "platform/printing/MemoryPrinter.h"

#include <cmath>
#include <cstdio>

namespace qof::printing {

MemoryPrinter::MemoryPrinter(std::string name, std::string port)
    : m_name(std::move(name)), m_port(std::move(port)) {
    m_papers[1] = {12240, 15840};
    m_papers[9] = {11906, 16838};
}

void MemoryPrinter::check(const char* member) const {
    if (m_failing.count(member) != 0) {
        throw PrinterError(std::string(member) + " failed");
    }
}

void MemoryPrinter::log(const char* member, double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%s(%g)", member, value);
    m_calls.emplace_back(text);
}

void MemoryPrinter::definePaper(std::int16_t code, double widthTwips, double heightTwips) {
    m_papers[code] = {widthTwips, heightTwips};
}

void MemoryPrinter::presetPaper(std::int16_t code, double widthTwips, double heightTwips) {
    const Orientation orientation = m_paper.orientation();
    m_paper = PaperState(code, {widthTwips, heightTwips});
    m_paper.setOrientation(static_cast<std::int16_t>(orientation));
}

void MemoryPrinter::setCopiesRange(std::int16_t lowest, std::int16_t highest) {
    m_copiesLowest = lowest;
    m_copiesHighest = highest;
}

void MemoryPrinter::setTwipsPerPixel(double x, double y) {
    m_twipsPerPixelX = x;
    m_twipsPerPixelY = y;
}

void MemoryPrinter::setPhysicalOffsets(int x, int y) {
    m_offsetX = x;
    m_offsetY = y;
}

void MemoryPrinter::setPrintableArea(double widthTwips, double heightTwips) {
    m_printableWidth = widthTwips;
    m_printableHeight = heightTwips;
}

std::string MemoryPrinter::deviceName() const {
    check("deviceName");
    return m_name;
}

void MemoryPrinter::setTrackDefault(bool track) {
    check("setTrackDefault");
    log("setTrackDefault", track ? 1 : 0);
    m_trackDefault = track;
}

std::int16_t MemoryPrinter::paperSize() const {
    check("paperSize");
    return m_paper.code();
}

void MemoryPrinter::setPaperSize(std::int16_t code) {
    check("setPaperSize");
    const auto known = m_papers.find(code);
    m_paper.setPaperSize(code,
                         known != m_papers.end() ? std::optional(known->second) : std::nullopt);
    log("setPaperSize", code);
}

double MemoryPrinter::width() const {
    check("width");
    return m_paper.width();
}

double MemoryPrinter::height() const {
    check("height");
    return m_paper.height();
}

void MemoryPrinter::setWidth(double twips) {
    check("setWidth");
    m_paper.setWidth(twips);
    log("setWidth", twips);
}

void MemoryPrinter::setHeight(double twips) {
    check("setHeight");
    m_paper.setHeight(twips);
    log("setHeight", twips);
}

std::int16_t MemoryPrinter::orientation() const {
    check("orientation");
    return static_cast<std::int16_t>(m_paper.orientation());
}

void MemoryPrinter::setOrientation(std::int16_t value) {
    check("setOrientation");
    m_paper.setOrientation(value);
    log("setOrientation", value);
}

std::int16_t MemoryPrinter::colorMode() const {
    check("colorMode");
    return m_colorMode;
}

void MemoryPrinter::setColorMode(std::int16_t value) {
    check("setColorMode");
    log("setColorMode", value);
    m_colorMode = value;
}

std::int16_t MemoryPrinter::paperBin() const {
    check("paperBin");
    return m_paperBin;
}

void MemoryPrinter::setPaperBin(std::int16_t value) {
    check("setPaperBin");
    log("setPaperBin", value);
    m_paperBin = value;
}

std::int16_t MemoryPrinter::printQuality() const {
    check("printQuality");
    return m_printQuality;
}

void MemoryPrinter::setPrintQuality(std::int16_t value) {
    check("setPrintQuality");
    log("setPrintQuality", value);
    m_printQuality = value;
}

void MemoryPrinter::setCopies(std::int16_t copies) {
    check("setCopies");
    if (copies < m_copiesLowest || copies > m_copiesHighest) {
        throw PrinterError("copies not accepted");
    }
    log("setCopies", copies);
    m_copies = copies;
}

double MemoryPrinter::scaleWidth() const {
    check("scaleWidth");
    return m_printableWidth >= 0 ? m_printableWidth : width() - 2 * m_offsetX * m_twipsPerPixelX;
}

double MemoryPrinter::scaleHeight() const {
    check("scaleHeight");
    return m_printableHeight >= 0 ? m_printableHeight : height() - 2 * m_offsetY * m_twipsPerPixelY;
}

double MemoryPrinter::twipsPerPixelX() const {
    check("twipsPerPixelX");
    return m_twipsPerPixelX;
}

double MemoryPrinter::twipsPerPixelY() const {
    check("twipsPerPixelY");
    return m_twipsPerPixelY;
}

int MemoryPrinter::physicalOffsetX() const {
    check("physicalOffsetX");
    return m_offsetX;
}

int MemoryPrinter::physicalOffsetY() const {
    check("physicalOffsetY");
    return m_offsetY;
}

void MemoryPrinter::startPage(const std::string& documentName) {
    check("startPage");
    if (m_jobOpen) {
        return;
    }
    m_calls.push_back("startPage(" + documentName + ")");
    m_jobOpen = true;
    m_jobName = documentName;
    m_pagesStarted = 1;
    m_jobEnded = false;
    m_jobKilled = false;
    gdi::DeviceCapabilities capabilities;
    capabilities.pixelsPerInchX = static_cast<int>(std::lround(1440 / m_twipsPerPixelX));
    capabilities.pixelsPerInchY = static_cast<int>(std::lround(1440 / m_twipsPerPixelY));
    capabilities.physicalOffsetX = m_offsetX;
    capabilities.physicalOffsetY = m_offsetY;
    capabilities.widthPixels = static_cast<int>(std::lround(scaleWidth() / m_twipsPerPixelX));
    capabilities.heightPixels = static_cast<int>(std::lround(scaleHeight() / m_twipsPerPixelY));
    m_surface.reset();
    m_context = std::make_unique<gdi::RecordingDeviceContext>(capabilities);
    m_surface =
        std::make_unique<gdi::DrawingSurface>(*m_context, m_twipsPerPixelX, m_twipsPerPixelY);
}

void MemoryPrinter::newPage() {
    check("newPage");
    if (!m_jobOpen) {
        throw PrinterError("no print job");
    }
    m_calls.emplace_back("newPage()");
    ++m_pagesStarted;
}

void MemoryPrinter::endDoc() {
    check("endDoc");
    if (!m_jobOpen) {
        throw PrinterError("no print job");
    }
    m_calls.emplace_back("endDoc()");
    m_jobOpen = false;
    m_jobEnded = true;
}

void MemoryPrinter::killDoc() {
    check("killDoc");
    if (!m_jobOpen) {
        throw PrinterError("no print job");
    }
    m_calls.emplace_back("killDoc()");
    m_jobOpen = false;
    m_jobKilled = true;
}

bool MemoryPrinter::isJobOpen() const {
    check("isJobOpen");
    return m_jobOpen;
}

gdi::DrawingSurface& MemoryPrinter::surface() {
    check("surface");
    if (!m_jobOpen) {
        throw PrinterError("no print job");
    }
    return *m_surface;
}

} // namespace qof::printing
