#include "platform/printing/CupsPrinter.h"

#include "platform/printing/CupsCapabilities.h"
#include "platform/printing/CupsConnection.h"
#include "platform/printing/CupsHandles.h"
#include "platform/printing/PaperCodes.h"
#include "platform/printing/PaperSources.h"
#include "platform/printing/PdfJobFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace qof::printing {

namespace {

constexpr double kTwipsPerHundredthMm = 1440.0 / 2540.0;
constexpr int kFallbackDpi = 300;
const char* const kFallbackMedia = "iso_a4_210x297mm";

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Frees a libcups option array when the submission ends, however it ends.
struct Options {
    int count = 0;
    cups_option_t* values = nullptr;
    ~Options() { cupsFreeOptions(count, values); }
    void add(const char* name, const std::string& value) {
        count = cupsAddOption(name, value.c_str(), count, &values);
    }
};

} // namespace

CupsPrinter::CupsPrinter() = default;

CupsPrinter::~CupsPrinter() = default; // m_job goes with its file; nothing was submitted

bool CupsPrinter::bind(const std::string& name) {
    if (m_job) {
        return false;
    }
    std::unique_ptr<CupsDestination> found = CupsDestination::open(name);
    if (!found) {
        return false;
    }
    m_destination = std::move(found);
    m_media = m_destination->defaultMedia();
    const std::vector<std::string> media = m_destination->media();
    if (m_media.empty()) {
        m_media = media.empty() ? kFallbackMedia : media.front();
    }
    const auto size = mediaSize(m_media);
    m_paper = size ? PaperState(paperCodeForMedia(m_media), {size->widthTwips, size->heightTwips})
                   : PaperState();
    const std::int16_t colour = colorModeCode(m_destination->defaultColorMode());
    m_colorMode = colour != 0 ? colour : std::int16_t{1};
    m_paperBin = defaultSourceCode(*m_destination);
    const auto resolution = m_destination->defaultResolution();
    m_printQuality = static_cast<std::int16_t>(resolution ? resolution->first : kFallbackDpi);
    m_copies = 1;
    return true;
}

const CupsDestination& CupsPrinter::destination() const {
    if (!m_destination) {
        throw PrinterError("no printer");
    }
    return *m_destination;
}

std::string CupsPrinter::deviceName() const {
    return m_destination ? m_destination->name() : std::string();
}

void CupsPrinter::setPaperSize(std::int16_t code) {
    const CupsDestination& d = destination();
    std::string chosen;
    std::optional<PaperSize> known;
    if (code != kPaperUser) {
        const std::vector<std::string> media = d.media();
        for (const std::string& m : media) {
            if (paperCodeForMedia(m) == code) {
                chosen = m;
                break;
            }
        }
        // A queue that lists no media (a raw queue) takes any sheet the code names.
        if (chosen.empty() && media.empty()) {
            chosen = mediaForPaperCode(code).value_or(std::string());
        }
        if (const auto size = chosen.empty() ? std::nullopt : mediaSize(chosen)) {
            known = PaperSize{size->widthTwips, size->heightTwips};
        }
    }
    m_paper.setPaperSize(code, known);
    m_media = code == kPaperUser ? userMedia() : chosen;
}

double CupsPrinter::width() const {
    return m_paper.width();
}

double CupsPrinter::height() const {
    return m_paper.height();
}

void CupsPrinter::setWidth(double twips) {
    destination();
    m_paper.setWidth(twips);
    m_media = userMedia();
}

void CupsPrinter::setHeight(double twips) {
    destination();
    m_paper.setHeight(twips);
    m_media = userMedia();
}

std::string CupsPrinter::userMedia() const {
    return customMedia(m_paper.portrait().width, m_paper.portrait().height);
}

void CupsPrinter::setOrientation(std::int16_t value) {
    destination();
    m_paper.setOrientation(value);
}

void CupsPrinter::setColorMode(std::int16_t value) {
    destination();
    if (value != 1 && value != 2) {
        throw PrinterError("colour mode must be 1 or 2");
    }
    m_colorMode = value;
}

void CupsPrinter::setPaperBin(std::int16_t value) {
    const CupsDestination& d = destination();
    if (value != kSourceAutomatic && sourceKeyword(value, d.sources()).empty()) {
        throw PrinterError("paper source not supported by " + d.name());
    }
    m_paperBin = value;
}

void CupsPrinter::setPrintQuality(std::int16_t value) {
    const CupsDestination& d = destination();
    const auto resolutions = d.resolutions();
    const bool listed = std::any_of(resolutions.begin(), resolutions.end(),
                                    [&](const auto& r) { return r.first == value; });
    const bool quality = value >= -4 && value <= -1;
    if (!quality && !(value > 0 && (listed || resolutions.empty()))) {
        throw PrinterError("resolution not supported by " + d.name());
    }
    m_printQuality = value;
}

void CupsPrinter::setCopies(std::int16_t copies) {
    const auto [lowest, highest] = destination().copiesRange();
    if (copies < lowest || copies > highest) {
        throw PrinterError("copies not accepted by " + destination().name());
    }
    m_copies = copies;
}

int CupsPrinter::dpi() const {
    if (m_printQuality > 0) {
        return m_printQuality;
    }
    std::vector<int> across;
    if (m_destination) {
        for (const auto& r : m_destination->resolutions()) {
            across.push_back(r.first);
        }
    }
    if (across.empty()) {
        return kFallbackDpi;
    }
    std::sort(across.begin(), across.end());
    switch (m_printQuality) {
    case -4:
        return across.back();
    case -3:
        return across[across.size() / 2];
    default: // draft and low, and the unset 0
        return m_printQuality == 0 ? kFallbackDpi : across.front();
    }
}

MediaMargins CupsPrinter::turnedMargins() const {
    const MediaMargins m = m_destination && m_paper.code() != kPaperUser
                               ? m_destination->margins(m_media)
                               : MediaMargins{};
    if (m_paper.isLandscape()) {
        // Landscape pages are turned a quarter counter-clockwise onto the sheet.
        return {m.bottom, m.left, m.top, m.right};
    }
    return m;
}

double CupsPrinter::scaleWidth() const {
    const MediaMargins m = turnedMargins();
    return width() - (m.left + m.right) * kTwipsPerHundredthMm;
}

double CupsPrinter::scaleHeight() const {
    const MediaMargins m = turnedMargins();
    return height() - (m.top + m.bottom) * kTwipsPerHundredthMm;
}

double CupsPrinter::twipsPerPixelX() const {
    return 1440.0 / dpi();
}

double CupsPrinter::twipsPerPixelY() const {
    return 1440.0 / dpi();
}

int CupsPrinter::physicalOffsetX() const {
    return static_cast<int>(
        std::lround(turnedMargins().left * kTwipsPerHundredthMm / twipsPerPixelX()));
}

int CupsPrinter::physicalOffsetY() const {
    return static_cast<int>(
        std::lround(turnedMargins().top * kTwipsPerHundredthMm / twipsPerPixelY()));
}

void CupsPrinter::startPage(const std::string& documentName) {
    if (m_job) {
        return;
    }
    destination();
    PdfJobLayout layout;
    layout.widthTwips = width();
    layout.heightTwips = height();
    layout.dpi = dpi();
    layout.offsetX = physicalOffsetX();
    layout.offsetY = physicalOffsetY();
    layout.printableWidth = static_cast<int>(std::lround(scaleWidth() / twipsPerPixelX()));
    layout.printableHeight = static_cast<int>(std::lround(scaleHeight() / twipsPerPixelY()));
    layout.title = documentName;
    m_job = std::make_unique<PdfJobFile>(layout);
    m_documentName = documentName;
}

void CupsPrinter::newPage() {
    if (!m_job) {
        throw PrinterError("no print job is open");
    }
    m_job->newPage();
}

gdi::DrawingSurface& CupsPrinter::surface() {
    if (!m_job) {
        throw PrinterError("no print job is open");
    }
    return m_job->surface();
}

void CupsPrinter::killDoc() {
    m_job.reset();
}

void CupsPrinter::endDoc() {
    if (!m_job) {
        throw PrinterError("no print job is open");
    }
    // The file goes when this function ends, handed on or not.
    const std::unique_ptr<PdfJobFile> job = std::move(m_job);
    submit(job->finish());
}

void CupsPrinter::submit(const std::string& pdf) {
    const CupsDestination& d = destination();
    CupsDestination::Handles& h = d.handles();
    Options options;
    options.add(CUPS_COPIES, std::to_string(m_copies));
    options.add(CUPS_MEDIA, m_media);
    if (m_paperBin != kSourceAutomatic) {
        const std::string source = sourceKeyword(m_paperBin, d.sources());
        if (!source.empty()) {
            options.add(CUPS_MEDIA_SOURCE, source);
        }
    }
    const std::vector<std::string> colours = d.colorModes();
    const std::string colour =
        m_colorMode == 2 ? CUPS_PRINT_COLOR_MODE_COLOR : CUPS_PRINT_COLOR_MODE_MONOCHROME;
    if (contains(colours, colour)) {
        options.add(CUPS_PRINT_COLOR_MODE, colour);
    }
    if (!d.resolutions().empty()) {
        options.add("printer-resolution", std::to_string(dpi()) + "dpi");
    }

    // One connection for the whole job: the document's bytes follow its creation on it.
    CupsConnection connection;
    if (connection.http() == nullptr) {
        throw PrinterError("the print service does not answer");
    }
    const auto reason = [&] {
        return std::string(connection.answered() ? cupsLastErrorString()
                                                 : "the print service does not answer");
    };
    int jobId = 0;
    if (cupsCreateDestJob(connection.http(), h.dest, h.info, &jobId, m_documentName.c_str(),
                          options.count, options.values) > IPP_STATUS_OK_EVENTS_COMPLETE ||
        !connection.answered()) {
        throw PrinterError("the spooler refused the job: " + reason());
    }
    const auto abandon = [&](const char* what) {
        const std::string why = reason();
        CupsConnection cancelling;
        if (cancelling.http() != nullptr) {
            cupsCancelDestJob(cancelling.http(), h.dest, jobId);
        }
        throw PrinterError(what + why);
    };
    if (cupsStartDestDocument(connection.http(), h.dest, h.info, jobId, m_documentName.c_str(),
                              CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE) {
        abandon("the spooler refused the document: ");
    }
    std::ifstream in(pdf, std::ios::binary);
    char chunk[65536];
    bool written = true;
    while (written && in.read(chunk, sizeof chunk).gcount() > 0) {
        written =
            cupsWriteRequestData(connection.http(), chunk, static_cast<std::size_t>(in.gcount())) ==
            HTTP_STATUS_CONTINUE;
    }
    const ipp_status_t finished = cupsFinishDestDocument(connection.http(), h.dest, h.info);
    if (!written || finished > IPP_STATUS_OK_EVENTS_COMPLETE || !connection.answered()) {
        abandon("the document did not reach the spooler: ");
    }
    m_lastJobId = jobId;
}

} // namespace qof::printing
