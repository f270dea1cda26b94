// The report file object: opens one report file at a time and keeps it open until CloseFile,
// answers its header, selects the printer it was laid out for, sets the scale and offsets for
// the screen or the printer (StartDoc) and walks single pages (PrintPage). Every failure is a
// qvxError. Used from the user-interface thread only.
#pragma once

#include "qofview/reportfile/PageRecords.h"
#include "qofview/reportfile/RandomAccessFile.h"
#include "qofview/reportfile/ReportHeader.h"
#include "qofview/reportfile/qvxError.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qof::printing {
class Printers;
} // namespace qof::printing

namespace qof::gdi {
class DrawingSurface;
} // namespace qof::gdi

namespace qof::reportfile {

class qvxFile {
public:
    // `printers`: the printers list whose current() is the printer device; the screen's twips
    // per pixel across and down (1440 / logical dpi).
    explicit qvxFile(printing::Printers& printers, double screenTwipsPerPixelX = 15,
                     double screenTwipsPerPixelY = 15);
    virtual ~qvxFile();
    qvxFile(const qvxFile&) = delete;
    qvxFile& operator=(const qvxFile&) = delete;

    // Header properties; each raises NotOpen (1003) while no file is open.
    std::int32_t StartPage() const;
    std::int32_t EndPage() const;
    std::int32_t PaperSize() const;
    double MarginLeft() const; // twips, as are the other margins and the paper's size
    double MarginTop() const;
    double MarginRight() const;
    double MarginBottom() const;
    bool FullPaper() const;
    double PaperWidth() const;
    double PaperHeight() const;
    bool UserPaper() const;
    std::int32_t Orientation() const;
    bool UnicodeText() const;
    std::int16_t Version() const;
    // The printer name stored in the file (UTF-8).
    std::string DeviceName() const;
    // The name table, entry 0 empty.
    const std::vector<std::u16string>& Names() const;

    // Selects the printer named `name` (UTF-8, exact comparison) as the printer device, gives it
    // the open report's paper and orientation and measures its unprintable offsets. Failing
    // printer statements are skipped. The stored DeviceName does not change.
    void setDeviceName(const std::string& name);

    // Opens a report file (".qof" is appended to a name without any dot). True when ready;
    // every failure raises instead.
    bool OpenFile(const std::string& QOFFileName);
    bool Ready() const { return m_file.isOpen(); }
    // Closes the file and deletes its temporary copy; nothing happens when none is open.
    void CloseFile();
    // Sets PixelWidth/PixelHeight and OffsetX/OffsetY for the printer or for the screen.
    void StartDoc(bool IsPrinter);

    // Reports the records of page PageNumber (StartPage to EndPage, else PageNotFound) in chain
    // order; does nothing while no file is open.
    void PrintPage(PageRecordVisitor& Device, std::int32_t PageNumber);
    // Draws page PageNumber onto the surface with the measures of the last StartDoc.
    void PrintPage(gdi::DrawingSurface& Device, std::int32_t PageNumber);
    // The picture bytes of an image record; none unless DataLength bytes at DataPos all lie in
    // the file.
    std::optional<std::string> ReadPicture(const ImageRecord& record);

    // Drawing measures set by StartDoc: twips added to record coordinates, twips per device
    // pixel of the current target, and the printer's unprintable offsets in twips.
    double OffsetX() const { return m_offsetX; }
    double OffsetY() const { return m_offsetY; }
    double PixelWidth() const { return m_pixelWidth; }
    double PixelHeight() const { return m_pixelHeight; }
    double PrintableLeft() const { return m_printableLeft; }
    double PrintableTop() const { return m_printableTop; }

protected:
    // Opens `path` for reading by position; -1 when the system refuses. Tests override it.
    virtual int openDescriptor(const std::string& path) const;

private:
    [[noreturn]] void RaiseError(qvxErrorCode code) const;
    const ReportHeader& header() const;
    bool openDirectOrCopy(const std::string& path);
    bool readAreas();
    std::int64_t SeekPage(std::size_t k);
    bool PageEnded(std::size_t k, std::int32_t PageNumber) const;
    bool dispatchRecord(PageRecordVisitor& Device);

    printing::Printers& m_printers;
    double m_screenTwipsPerPixelX;
    double m_screenTwipsPerPixelY;

    RandomAccessFile m_file;
    std::int64_t m_fileLength = 0;
    ReportHeader m_header;
    std::int16_t m_version = 0;
    std::vector<std::u16string> m_names;
    std::vector<std::int32_t> m_pageIndex; // entry k - 1 for page StartPage + k - 1
    std::string m_deviceName;              // UTF-8
    std::int64_t m_readPos = 0;
    char m_kind = ' ';
    double m_printableLeft = 0, m_printableTop = 0;
    double m_pixelWidth = 0, m_pixelHeight = 0;
    double m_offsetX = 0, m_offsetY = 0;
    std::string m_tempCopyPath;
};

} // namespace qof::reportfile
