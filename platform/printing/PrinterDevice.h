// The program's current printer: print settings, the print job and its drawing surface.
//
// Every member may fail by throwing PrinterError; callers that treat printer access as
// best-effort wrap each statement in bestEffort() and go on with the next one. Implementations:
// CUPS (real queues), a PDF file, and an in-memory device whose behaviour tests can script.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace qof::gdi {
class DrawingSurface;
} // namespace qof::gdi

namespace qof::printing {

class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Leaves the trace of a printer statement that failed and was skipped: a debug message under
// the logging category "qof.printing.skipped", off unless QT_LOGGING_RULES turns it on
// ("qof.printing.skipped.debug=true").
void traceSkippedStatement(const PrinterError& error);

// Runs one printer statement, swallowing a PrinterError. Returns whether it succeeded.
template <typename Statement> bool bestEffort(Statement&& statement) {
    try {
        statement();
        return true;
    } catch (const PrinterError& error) {
        traceSkippedStatement(error);
        return false;
    }
}

enum class Orientation : std::int16_t { Portrait = 1, Landscape = 2 };

class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    virtual std::string deviceName() const = 0;
    // False: keep the program's choice when the system default printer changes.
    virtual void setTrackDefault(bool track) = 0;

    // Paper code (1 Letter, 9 A4, ...; 256 a user-defined size). Writing the current code again
    // re-applies the printer's own paper.
    virtual std::int16_t paperSize() const = 0;
    virtual void setPaperSize(std::int16_t code) = 0;
    // Paper size in twips. Writing a side makes the paper a user-defined one (code 256) of that
    // size, in whole twips.
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual void setWidth(double twips) = 0;
    virtual void setHeight(double twips) = 0;
    virtual std::int16_t orientation() const = 0; // Orientation values
    virtual void setOrientation(std::int16_t value) = 0;

    virtual std::int16_t colorMode() const = 0; // 1 monochrome, 2 colour
    virtual void setColorMode(std::int16_t value) = 0;
    virtual std::int16_t paperBin() const = 0; // paper-source code; 7 automatic
    virtual void setPaperBin(std::int16_t value) = 0;
    // Positive: dots per inch; -1 (draft) to -4 (high): quality codes.
    virtual std::int16_t printQuality() const = 0;
    virtual void setPrintQuality(std::int16_t value) = 0;
    // Throws PrinterError for a count the destination does not accept.
    virtual void setCopies(std::int16_t copies) = 0;

    // Printable area in twips, and the size of one device pixel in twips.
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;
    // Unprintable left and top offsets of the printable area, in device pixels.
    virtual int physicalOffsetX() const = 0;
    virtual int physicalOffsetY() const = 0;

    // The job. startPage opens the job (named documentName) and its first page when none is
    // open, and does nothing otherwise; newPage ends the current page and begins the next;
    // endDoc hands the job to the spooler; killDoc discards it so that nothing is printed.
    virtual void startPage(const std::string& documentName) = 0;
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
    virtual void killDoc() = 0;
    virtual bool isJobOpen() const = 0;

    // The drawing surface of the current page (origin at the printable area's corner, twips).
    // Throws PrinterError while no job is open.
    virtual gdi::DrawingSurface& surface() = 0;
};

} // namespace qof::printing
