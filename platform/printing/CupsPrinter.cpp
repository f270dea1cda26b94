#include "platform/printing/CupsPrinter.h"

#include "platform/printing/CupsCapabilities.h"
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

CupsPrinter::~CupsPrinter() = default; // job_ goes with its file; nothing was submitted

bool CupsPrinter::bind(const std::string& name) {
    if (job_) {
        return false;
    }
    std::unique_ptr<CupsDestination> found = CupsDestination::open(name);
    if (!found) {
        return false;
    }
    destination_ = std::move(found);
    media_ = destination_->defaultMedia();
    const std::vector<std::string> media = destination_->media();
    if (media_.empty()) {
        media_ = media.empty() ? kFallbackMedia : media.front();
    }
    paperSize_ = paperCodeForMedia(media_);
    if (const auto size = mediaSize(media_)) {
        paperWidth_ = size->widthTwips;
        paperHeight_ = size->heightTwips;
    }
    orientation_ = 1;
    const std::int16_t colour = colorModeCode(destination_->defaultColorMode());
    colorMode_ = colour != 0 ? colour : std::int16_t{1};
    paperBin_ = defaultSourceCode(*destination_);
    const auto resolution = destination_->defaultResolution();
    printQuality_ = static_cast<std::int16_t>(resolution ? resolution->first : kFallbackDpi);
    copies_ = 1;
    return true;
}

const CupsDestination& CupsPrinter::destination() const {
    if (!destination_) {
        throw PrinterError("no printer");
    }
    return *destination_;
}

std::string CupsPrinter::deviceName() const {
    return destination_ ? destination_->name() : std::string();
}

void CupsPrinter::setPaperSize(std::int16_t code) {
    const CupsDestination& d = destination();
    if (code == kPaperUser) {
        paperSize_ = code;
        media_ = customMedia(paperWidth_, paperHeight_);
        return;
    }
    std::string chosen;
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
    const auto size = mediaSize(chosen);
    if (chosen.empty() || !size) {
        throw PrinterError("paper not supported by " + d.name());
    }
    paperSize_ = code;
    media_ = chosen;
    paperWidth_ = size->widthTwips;
    paperHeight_ = size->heightTwips;
}

double CupsPrinter::width() const {
    return orientation_ == 2 ? paperHeight_ : paperWidth_;
}

double CupsPrinter::height() const {
    return orientation_ == 2 ? paperWidth_ : paperHeight_;
}

void CupsPrinter::setWidth(double twips) {
    setUserSide(orientation_ == 2 ? paperHeight_ : paperWidth_, twips);
}

void CupsPrinter::setHeight(double twips) {
    setUserSide(orientation_ == 2 ? paperWidth_ : paperHeight_, twips);
}

void CupsPrinter::setUserSide(double& side, double twips) {
    destination();
    if (!(twips > 0) || !std::isfinite(twips)) {
        throw PrinterError("a paper side must be a length above 0");
    }
    // Giving the paper a size of its own makes it a user-defined paper.
    side = std::round(twips);
    paperSize_ = kPaperUser;
    media_ = customMedia(paperWidth_, paperHeight_);
}

void CupsPrinter::setOrientation(std::int16_t value) {
    destination();
    if (value != 1 && value != 2) {
        throw PrinterError("orientation must be 1 or 2");
    }
    orientation_ = value;
}

void CupsPrinter::setColorMode(std::int16_t value) {
    destination();
    if (value != 1 && value != 2) {
        throw PrinterError("colour mode must be 1 or 2");
    }
    colorMode_ = value;
}

void CupsPrinter::setPaperBin(std::int16_t value) {
    const CupsDestination& d = destination();
    if (value != kSourceAutomatic && sourceKeyword(value, d.sources()).empty()) {
        throw PrinterError("paper source not supported by " + d.name());
    }
    paperBin_ = value;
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
    printQuality_ = value;
}

void CupsPrinter::setCopies(std::int16_t copies) {
    const auto [lowest, highest] = destination().copiesRange();
    if (copies < lowest || copies > highest) {
        throw PrinterError("copies not accepted by " + destination().name());
    }
    copies_ = copies;
}

int CupsPrinter::dpi() const {
    if (printQuality_ > 0) {
        return printQuality_;
    }
    std::vector<int> across;
    if (destination_) {
        for (const auto& r : destination_->resolutions()) {
            across.push_back(r.first);
        }
    }
    if (across.empty()) {
        return kFallbackDpi;
    }
    std::sort(across.begin(), across.end());
    switch (printQuality_) {
    case -4:
        return across.back();
    case -3:
        return across[across.size() / 2];
    default: // draft and low, and the unset 0
        return printQuality_ == 0 ? kFallbackDpi : across.front();
    }
}

MediaMargins CupsPrinter::turnedMargins() const {
    const MediaMargins m =
        destination_ && paperSize_ != kPaperUser ? destination_->margins(media_) : MediaMargins{};
    if (orientation_ == 2) {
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
    if (job_) {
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
    job_ = std::make_unique<PdfJobFile>(layout);
    documentName_ = documentName;
}

void CupsPrinter::newPage() {
    if (!job_) {
        throw PrinterError("no print job is open");
    }
    job_->newPage();
}

gdi::DrawingSurface& CupsPrinter::surface() {
    if (!job_) {
        throw PrinterError("no print job is open");
    }
    return job_->surface();
}

void CupsPrinter::killDoc() {
    job_.reset();
}

void CupsPrinter::endDoc() {
    if (!job_) {
        return;
    }
    // The file goes when this function ends, handed on or not.
    const std::unique_ptr<PdfJobFile> job = std::move(job_);
    submit(job->finish());
}

void CupsPrinter::submit(const std::string& pdf) {
    const CupsDestination& d = destination();
    CupsDestination::Handles& h = d.handles();
    Options options;
    options.add(CUPS_COPIES, std::to_string(copies_));
    options.add(CUPS_MEDIA, media_);
    if (paperBin_ != kSourceAutomatic) {
        const std::string source = sourceKeyword(paperBin_, d.sources());
        if (!source.empty()) {
            options.add(CUPS_MEDIA_SOURCE, source);
        }
    }
    const std::vector<std::string> colours = d.colorModes();
    const std::string colour =
        colorMode_ == 2 ? CUPS_PRINT_COLOR_MODE_COLOR : CUPS_PRINT_COLOR_MODE_MONOCHROME;
    if (contains(colours, colour)) {
        options.add(CUPS_PRINT_COLOR_MODE, colour);
    }
    if (!d.resolutions().empty()) {
        options.add("printer-resolution", std::to_string(dpi()) + "dpi");
    }

    int jobId = 0;
    if (cupsCreateDestJob(CUPS_HTTP_DEFAULT, h.dest, h.info, &jobId, documentName_.c_str(),
                          options.count, options.values) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        throw PrinterError(std::string("the spooler refused the job: ") + cupsLastErrorString());
    }
    const auto abandon = [&](const char* what) {
        cupsCancelDestJob(CUPS_HTTP_DEFAULT, h.dest, jobId);
        throw PrinterError(std::string(what) + cupsLastErrorString());
    };
    if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, h.dest, h.info, jobId, documentName_.c_str(),
                              CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE) {
        abandon("the spooler refused the document: ");
    }
    std::ifstream in(pdf, std::ios::binary);
    char chunk[65536];
    bool written = true;
    while (written && in.read(chunk, sizeof chunk).gcount() > 0) {
        written =
            cupsWriteRequestData(CUPS_HTTP_DEFAULT, chunk, static_cast<std::size_t>(in.gcount())) ==
            HTTP_STATUS_CONTINUE;
    }
    const ipp_status_t finished = cupsFinishDestDocument(CUPS_HTTP_DEFAULT, h.dest, h.info);
    if (!written || finished > IPP_STATUS_OK_EVENTS_COMPLETE) {
        abandon("the document did not reach the spooler: ");
    }
    lastJobId_ = jobId;
}

} // namespace qof::printing
