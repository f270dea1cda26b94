#include "qofview/reportfile/qvxFile.h"

#include "platform/printing/Printers.h"
#include "platform/text/NumberText.h"
#include "platform/text/Windows1252.h"
#include "qofview/reportfile/Projeto.h"
#include "reportformat/FieldBytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace qof::reportfile {

namespace {

using printing::bestEffort;

constexpr std::int16_t kUserPaper = 256;

// Copies `from` over the existing file `to`; false on any failure.
bool copyFile(const std::string& from, const std::string& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return false;
    }
    const int out = ::open(to.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    bool ok = out >= 0;
    char buffer[16384];
    while (ok) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ok = ::write(out, buffer, static_cast<std::size_t>(got)) == got;
    }
    ::close(in);
    if (out >= 0 && ::close(out) != 0) {
        ok = false;
    }
    return ok;
}

// A printer statement that takes a 16-bit value: values outside that range fail the statement.
template <typename Setter> void setInt16(std::int32_t value, Setter&& setter) {
    if (value >= std::numeric_limits<std::int16_t>::min() &&
        value <= std::numeric_limits<std::int16_t>::max()) {
        bestEffort([&] { setter(static_cast<std::int16_t>(value)); });
    }
}

bool liesInFile(std::int64_t position, std::int64_t length, std::int64_t fileLength) {
    return length >= 0 && (length == 0 || (position >= 1 && position - 1 + length <= fileLength));
}

} // namespace

qvxFile::qvxFile(printing::Printers& printers, double screenTwipsPerPixelX,
                 double screenTwipsPerPixelY)
    : m_printers(printers), m_screenTwipsPerPixelX(screenTwipsPerPixelX),
      m_screenTwipsPerPixelY(screenTwipsPerPixelY) {}

qvxFile::~qvxFile() {
    CloseFile();
}

void qvxFile::RaiseError(qvxErrorCode code) const {
    throw qvxError(code);
}

const ReportHeader& qvxFile::header() const {
    if (!Ready()) {
        RaiseError(qvxErrorCode::NotOpen);
    }
    return m_header;
}

std::int32_t qvxFile::StartPage() const {
    return header().StartPage;
}
std::int32_t qvxFile::EndPage() const {
    return header().EndPage;
}
std::int32_t qvxFile::PaperSize() const {
    return header().PaperSize;
}
double qvxFile::MarginLeft() const {
    return header().MarginLeft;
}
double qvxFile::MarginTop() const {
    return header().MarginTop;
}
double qvxFile::MarginRight() const {
    return header().MarginRight;
}
double qvxFile::MarginBottom() const {
    return header().MarginBottom;
}
bool qvxFile::FullPaper() const {
    return header().FullPaper;
}
double qvxFile::PaperWidth() const {
    return header().PaperWidth;
}
double qvxFile::PaperHeight() const {
    return header().PaperHeight;
}
bool qvxFile::UserPaper() const {
    return header().UserPaper;
}
std::int32_t qvxFile::Orientation() const {
    return header().Orientation;
}
bool qvxFile::UnicodeText() const {
    return header().UnicodeText != 0;
}

std::int16_t qvxFile::Version() const {
    header();
    return m_version;
}

std::string qvxFile::DeviceName() const {
    header();
    return m_deviceName;
}

const std::vector<std::u16string>& qvxFile::Names() const {
    header();
    return m_names;
}

int qvxFile::openDescriptor(const std::string& path) const {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

bool qvxFile::openDirectOrCopy(const std::string& path) {
    int fd = openDescriptor(path);
    if (fd < 0) {
        // Another program may hold the file in a way that refuses us; a copy may still open.
        std::string copy = ArquivoTemporario("qof");
        if (copy.empty()) {
            return false;
        }
        fd = copyFile(path, copy) ? openDescriptor(copy) : -1;
        if (fd < 0) {
            ::unlink(copy.c_str());
            return false;
        }
        m_tempCopyPath = std::move(copy);
    }
    m_file.attach(fd);
    return true;
}

bool qvxFile::OpenFile(const std::string& QOFFileName) {
    if (Ready()) {
        RaiseError(qvxErrorCode::FileAlreadyOpen);
    }
    if (QOFFileName.empty()) {
        RaiseError(qvxErrorCode::FileNotFound);
    }
    std::string path = QOFFileName;
    if (path.find('.') == std::string::npos) {
        path += ".qof";
    }
    if (!ArquivoExiste(path)) {
        RaiseError(qvxErrorCode::FileNotFound);
    }
    if (!openDirectOrCopy(path)) {
        RaiseError(qvxErrorCode::PathFileAccess);
    }
    m_fileLength = m_file.length();

    unsigned char tag[6];
    if (!m_file.read(1, tag, sizeof tag) || std::memcmp(tag, reportformat::header::kTag.data(),
                                                        reportformat::header::kTag.size()) != 0) {
        CloseFile();
        RaiseError(qvxErrorCode::NotSupported);
    }
    m_version = readVersion(std::string_view(reinterpret_cast<const char*>(tag + 3), 3));
    if (m_version >= reportformat::kFirstUnsupportedVersion) {
        CloseFile();
        RaiseError(qvxErrorCode::VersionNotSupported);
    }
    if (!readAreas()) {
        CloseFile();
        RaiseError(qvxErrorCode::NotSupported);
    }
    m_readPos = m_header.FirstRecordPos;
    setDeviceName(m_deviceName);
    StartDoc(false);
    return true;
}

bool qvxFile::readAreas() {
    unsigned char bytes[ReportHeader::kSize];
    if (!m_file.read(1, bytes, sizeof bytes)) {
        return false;
    }
    m_header = ReportHeader::parse(bytes);
    const ReportHeader& h = m_header;
    const std::int64_t pages = std::int64_t{h.EndPage} - h.StartPage + 1;
    if (pages < 1 || !liesInFile(h.PageIndexPos, 4 * pages, m_fileLength) ||
        !liesInFile(h.NameTablePos, h.NameTableLen, m_fileLength) ||
        !liesInFile(h.DeviceNamePos, h.DeviceNameLen, m_fileLength)) {
        return false;
    }

    m_pageIndex.assign(static_cast<std::size_t>(pages), 0);
    if (!m_file.read(h.PageIndexPos, m_pageIndex.data(), m_pageIndex.size() * 4)) {
        return false;
    }
    for (auto& entry : m_pageIndex) {
        unsigned char stored[4];
        std::memcpy(stored, &entry, 4);
        entry = reportformat::readLong(stored, reportformat::pageindex::Entry);
        if (entry < 1 || entry > m_fileLength) {
            return false;
        }
    }

    m_names.clear();
    for (const auto& name : splitNameTable(m_file.readClamped(h.NameTablePos, h.NameTableLen))) {
        m_names.push_back(text::decodeWindows1252(name));
    }
    m_deviceName = text::windows1252ToUtf8(m_file.readClamped(h.DeviceNamePos, h.DeviceNameLen));
    return true;
}

void qvxFile::CloseFile() {
    if (!Ready()) {
        return;
    }
    m_file.close();
    if (!m_tempCopyPath.empty()) {
        ::unlink(m_tempCopyPath.c_str());
        m_tempCopyPath.clear();
    }
}

void qvxFile::setDeviceName(const std::string& name) {
    bool current = false;
    bestEffort([&] { current = m_printers.current().deviceName() == name; });
    if (!current) {
        bestEffort([&] { m_printers.current().setTrackDefault(false); });
        int count = 0;
        bestEffort([&] { count = m_printers.count(); });
        // Every match is selected in turn, so the last printer of that name wins.
        for (int i = 0; i < count; ++i) {
            bestEffort([&] {
                if (m_printers.entry(i).deviceName == name) {
                    m_printers.select(i);
                }
            });
        }
    }
    if (Ready()) {
        setInt16(m_header.PaperSize,
                 [&](std::int16_t code) { m_printers.current().setPaperSize(code); });
        if (m_header.PaperSize == kUserPaper) {
            bestEffort(
                [&] { m_printers.current().setWidth(text::roundHalfEven(m_header.PaperWidth)); });
            bestEffort(
                [&] { m_printers.current().setHeight(text::roundHalfEven(m_header.PaperHeight)); });
        }
        setInt16(m_header.Orientation,
                 [&](std::int16_t value) { m_printers.current().setOrientation(value); });
    }

    std::int32_t left = 0;
    std::int32_t top = 0;
    bestEffort([&] { MargemFisica(m_printers.current(), left, top); });
    bestEffort([&] { m_printableLeft = m_printers.current().twipsPerPixelX() * left; });
    bestEffort([&] { m_printableTop = m_printers.current().twipsPerPixelY() * top; });
}

void qvxFile::StartDoc(bool IsPrinter) {
    const ReportHeader& h = header();
    if (IsPrinter) {
        bestEffort([&] { m_pixelWidth = m_printers.current().twipsPerPixelX(); });
        bestEffort([&] { m_pixelHeight = m_printers.current().twipsPerPixelY(); });
        // The printer's origin is the corner of its printable area.
        if (h.FullPaper) {
            m_offsetX = h.MarginLeft - m_printableLeft;
            m_offsetY = h.MarginTop - m_printableTop;
        } else {
            m_offsetX = h.MarginLeft > m_printableLeft ? h.MarginLeft - m_printableLeft : 0;
            m_offsetY = h.MarginTop > m_printableTop ? h.MarginTop - m_printableTop : 0;
        }
    } else {
        m_pixelWidth = m_screenTwipsPerPixelX;
        m_pixelHeight = m_screenTwipsPerPixelY;
        // The page picture's origin is the paper's corner.
        if (h.FullPaper) {
            m_offsetX = h.MarginLeft;
            m_offsetY = h.MarginTop;
        } else {
            m_offsetX = std::max(h.MarginLeft, m_printableLeft);
            m_offsetY = std::max(h.MarginTop, m_printableTop);
        }
    }
}

} // namespace qof::reportfile
