// The pages of one print job, drawn as vector PDF into a private temporary file without a name
// in $TMPDIR, else /tmp (mode 0600): a killed process leaves nothing behind. The drawing
// surface's origin is the corner of the printable area, `offset` device pixels in from the
// sheet's corner. The file goes with this object, whether or not it was handed on. Owner:
// CupsPrinter, for the time of one job.
#pragma once

#include "platform/gdi/DrawingSurface.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <string>

namespace qof::gdi {
class QtDeviceContext;
} // namespace qof::gdi

namespace qof::printing {

struct PdfJobLayout {
    double widthTwips = 0; // the sheet as it lies (landscape: the long side across)
    double heightTwips = 0;
    int dpi = 300;
    int offsetX = 0; // device pixels
    int offsetY = 0;
    int printableWidth = 0; // device pixels
    int printableHeight = 0;
    std::string title;
};

class PdfJobFile {
public:
    // Throws PrinterError when the file cannot be made.
    explicit PdfJobFile(const PdfJobLayout& layout);
    ~PdfJobFile();
    PdfJobFile(const PdfJobFile&) = delete;
    PdfJobFile& operator=(const PdfJobFile&) = delete;

    gdi::DrawingSurface& surface() { return *m_surface; }
    void newPage();
    // Ends the drawing and returns the finished file's path, /proc/self/fd/N: it opens in this
    // process only, while this object lives.
    const std::string& finish();
    const std::string& path() const { return m_path; }

private:
    PdfJobLayout m_layout;
    int m_fd = -1; // the unnamed file, kept open until this object goes
    std::string m_path;
    QFile m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    std::unique_ptr<gdi::QtDeviceContext> m_context;
    std::unique_ptr<gdi::DrawingSurface> m_surface;
};

} // namespace qof::printing
