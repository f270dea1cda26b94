#include "qofview/reportexport/ReportExport.h"

#include "platform/automation/Bstr.h"
#include "platform/automation/ServerLookup.h"
#include "platform/automation/StreamedContents.h"
#include "platform/files/HiddenName.h"
#include "platform/files/HtmlFileName.h"
#include "platform/files/OutputFile.h"
#include "platform/files/WorkFolder.h"
#include "platform/gdi/MetafilePicture.h"
#include "platform/gdi/Picture.h"
#include "platform/text/Windows1252.h"
#include "qofview/reportexport/ExportServers.h"
#include "qofview/reportexport/PictureFolder.h"
#include "qofview/reportfile/qvxFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>

namespace qof::reportexport {

namespace fs = std::filesystem;
using automation::AutomationError;
using automation::LateBound;
using automation::Variant;
using Reason = ExportError::Reason;

namespace {

std::string describe(const AutomationError& e) {
    return e.description().empty() ? std::string(e.what()) : text::utf16ToUtf8(e.description());
}

LateBound createObject(std::u16string_view progId, const automation::GUID& clsid,
                       const fs::path& library, Reason missing) {
    try {
        return automation::createRegisteredOrFromLibrary(progId, clsid, library.string());
    } catch (const AutomationError& e) {
        if (e.code() == automation::REGDB_E_CLASSNOTREG && !automation::isRegistered(progId)) {
            throw ExportError(missing, describe(e));
        }
        throw ExportError(Reason::Failed,
                          "cannot create " + text::utf16ToUtf8(progId) + ": " + describe(e));
    }
}

// Picture names in a src attribute: a relative URL, with every byte outside the unreserved
// characters and "/" percent-encoded (the document is Latin-1, the file system's names UTF-8).
std::u16string relativeUrl(const std::string& path) {
    static const char hex[] = "0123456789ABCDEF";
    std::u16string url;
    for (const unsigned char c : path) {
        if ((c < 128 && std::isalnum(c)) || c == '-' || c == '_' || c == '.' || c == '~' ||
            c == '/') {
            url += char16_t(c);
        } else {
            url += u'%';
            url += char16_t(hex[c >> 4]);
            url += char16_t(hex[c & 15]);
        }
    }
    return url;
}

// The bytes of a PNG file of `image`.
std::string pngBytes(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toStdString();
}

void throwIfCancelled(const ExportRequest& request) {
    if (request.cancelled && request.cancelled()) {
        throw ExportError(Reason::Cancelled, "interrupted");
    }
}

// Writes the picture of an image record into `pictures` and gives the name the box refers to
// it by, made from the picture's file name. A picture stored once and shown by many records is
// written once, and every box refers to that file. Metafiles, which documents cannot show, are
// written as PNG files of the picture the viewer draws. A picture the viewer's loader cannot
// read (which the page shows as nothing) or whose bytes cannot be read or written is left out
// and counted for each record. A stop asked for between pictures ends the export.
template <typename NameFor>
PageBoxes::PictureWriter pictureWriter(reportfile::qvxFile& file, PictureFolder& pictures,
                                       const ExportRequest& request, ExportCounts& counts,
                                       NameFor nameFor) {
    using Written = std::map<std::pair<std::int32_t, std::int32_t>, std::optional<std::u16string>>;
    return [&file, &pictures, &request, &counts, nameFor, written = std::make_shared<Written>()](
               const reportfile::ImageRecord& record) -> std::optional<std::u16string> {
        throwIfCancelled(request);
        const auto [entry, isNew] =
            written->try_emplace({record.DataPos, record.DataLength}, std::nullopt);
        if (isNew) {
            const std::optional<std::string> bytes = file.ReadPicture(record);
            const std::optional<QImage> picture =
                bytes ? gdi::loadPicture(*bytes) : std::optional<QImage>();
            const std::optional<std::string> name =
                !picture ? std::nullopt
                : gdi::metafileKind(*bytes) != gdi::MetafileKind::None
                    ? pictures.write(pngBytes(*picture))
                    : pictures.write(*bytes);
            if (name) {
                entry->second = nameFor(*name);
            }
        }
        if (!entry->second) {
            ++counts.leftOutPictures;
        }
        return entry->second;
    };
}

bool isSheetSize(double twips) {
    return std::isfinite(twips) && twips >= 1 && twips <= 1e7;
}

// Walks the requested pages, each into the object's boxes, and lets `finishPage` write them.
template <typename FinishPage>
void walkPages(reportfile::qvxFile& file, const ExportRequest& request, LateBound& object,
               PageTarget target, const PageBoxes::PictureWriter& pictures,
               const PageBoxes::DrawingWriter& drawings, ExportCounts& counts,
               FinishPage finishPage) {
    const std::int32_t total = request.lastPage - request.firstPage + 1;
    const bool paper = isSheetSize(file.PaperWidth()) && isSheetSize(file.PaperHeight());
    for (std::int32_t page = request.firstPage; page <= request.lastPage; ++page) {
        throwIfCancelled(request);
        PageBoxes boxes(object, target, file.Names(), file.MarginLeft(), file.MarginTop(), pictures,
                        counts);
        if (request.drawings && paper) {
            boxes.setDrawing(drawings, twipsToPixels(file.PaperWidth()),
                             twipsToPixels(file.PaperHeight()));
        }
        file.PrintPage(boxes, page);
        boxes.finish();
        finishPage(page);
        object.call(u"Clear");
        if (request.progress) {
            request.progress(page - request.firstPage + 1, total);
        }
    }
}

// The page setup of a sheet (InsertSheet's options): the report's paper and orientation, no
// margins, since the sheet's cells start at the paper's corner with the report's margins as
// empty columns and rows, and one sheet of paper for the page.
std::u16string sheetPageSetup(reportfile::qvxFile& file) {
    std::string options = "fitpage";
    // 256 is a size of the report's own, which no paper code names.
    if (file.PaperSize() > 0 && file.PaperSize() < 256) {
        options += " paper=" + std::to_string(file.PaperSize());
    }
    if (file.Orientation() == 1 || file.Orientation() == 2) {
        options += " orientation=" + std::to_string(file.Orientation());
    }
    options += " margins=0,0,0,0";
    return text::utf8ToUtf16(options);
}

// Converts a bitmap through an HTML export object's BmpToJpg.
PictureFolder::BmpConverter bmpConverter(LateBound& html) {
    return [&html](const std::string& bmp, const std::string& jpg) {
        return html.call(u"BmpToJpg", {text::utf8ToUtf16(bmp), text::utf8ToUtf16(jpg), Variant(90)})
            .toBool();
    };
}

// Writes the object's document to OUT. The document is the only thing here that grows with the
// pages: the object writes it out piece by piece as its Windows-1252 bytes when it can (as
// qvxHTML does), so that it is held once, by the object; from any other object it is read as
// `Html` and encoded straight from the object's string, characters 128..159 of the code page
// keeping their own bytes.
// A private folder beside OUT, or the failure to write OUT when none can be made there.
files::WorkFolder workFolderFor(const fs::path& output) {
    try {
        return files::WorkFolder::forOutput(output);
    } catch (const fs::filesystem_error& e) {
        throw ExportError(Reason::Failed, "cannot write " + output.string() +
                                              ": cannot create a temporary folder beside " +
                                              output.string() + ": " + e.code().message());
    }
}

void writeDocument(LateBound& html, const ExportRequest& request) {
    std::string objectFailure;
    const auto produce = [&](const files::ContentsWriter& write) {
        try {
            switch (automation::writeStreamedContents(html.object(), write)) {
            case automation::StreamedContents::Written:
                return true;
            case automation::StreamedContents::Refused:
                return false;
            case automation::StreamedContents::NotOffered:
                break;
            }
            const Variant whole = html.get(u"Html");
            return write(whole.vt == automation::VT_BSTR
                             ? text::encodeWindows1252(automation::bstrView(whole.bstrVal))
                             : text::encodeWindows1252(whole.toString()));
        } catch (const AutomationError& e) {
            objectFailure = describe(e);
            return false;
        }
    };
    std::string error;
    if (!files::writeOutputWith(request.output.string(), produce, &error)) {
        throwIfCancelled(request); // a stop signal that came while the document was written
        throw ExportError(Reason::Failed, objectFailure.empty() ? error : objectFailure);
    }
}

ExportCounts exportHtml(reportfile::qvxFile& file, const ExportRequest& request) {
    // The document and its pictures are made beside OUT: a folder where nothing can be made is
    // told before the pages are laid out.
    workFolderFor(request.output);
    LateBound html = createObject(kHtmlProgId, CLSID_qvxHTML,
                                  request.serverDir / kExportServerLibrary, Reason::NoServer);
    PictureFolder pictures(pictureFolderOf(request.output), bmpConverter(html));
    ExportCounts counts;
    const auto writePicture =
        pictureWriter(file, pictures, request, counts, [&](const std::string& name) {
            return relativeUrl(pictures.finalFolder().filename().string() + "/" + name);
        });

    html.put(u"Title", {}, text::utf8ToUtf16(request.reportFile.filename().string()));
    std::u16string paper;
    if (isSheetSize(file.PaperWidth()) && isSheetSize(file.PaperHeight())) {
        paper = u"width: " + text::utf8ToUtf16(std::to_string(twipsToPixels(file.PaperWidth()))) +
                u"px; height: " +
                text::utf8ToUtf16(std::to_string(twipsToPixels(file.PaperHeight()))) + u"px;";
    }
    // The layer blocks stand at the top left of the page, as the paper does when printed.
    html.call(u"SetBody", {u"style=\"margin: 0px;\""});
    // Borders inside the boxes, as the report draws them: the writer's 4.01 box model takes a
    // box's borders off its size, so a box with its borders covers the record's rectangle.
    html.put(u"DocType", {}, u"HTML 4.01 Transitional");
    const auto writeDrawing = [&](const std::string& png) -> std::optional<std::u16string> {
        const std::optional<std::string> name = pictures.write(png);
        if (!name) {
            return std::nullopt;
        }
        return relativeUrl(pictures.finalFolder().filename().string() + "/" + *name);
    };
    walkPages(file, request, html,
              request.layout == HtmlLayout::Layer ? PageTarget::HtmlLayer : PageTarget::HtmlTable,
              writePicture, writeDrawing, counts, [&](std::int32_t page) {
                  const bool last = page == request.lastPage;
                  if (request.layout == HtmlLayout::Layer) {
                      html.call(u"InsertLayer", {paper, last ? u"nobreak" : u"break"});
                  } else {
                      // Given properties replace the writer's own spacing attributes, so the
                      // last page's table repeats them: cells that touch, as the page's boxes do.
                      html.call(u"InsertTable",
                                {last ? u"border=\"0\" cellpadding=\"0\" cellspacing=\"0\" "
                                        u"class=\"nobreak\""
                                      : u""});
                  }
              });
    throwIfCancelled(request);
    writeDocument(html, request);
    // The document is written: its pictures follow, whatever signal comes now.
    try {
        pictures.commit();
    } catch (const fs::filesystem_error& e) {
        throw ExportError(Reason::Failed, "cannot write " + pictures.finalFolder().string() + ": " +
                                              e.code().message());
    }
    return counts;
}

ExportCounts exportWorkbook(reportfile::qvxFile& file, const ExportRequest& request) {
    // The host saves into a private folder; the workbook is moved to OUT once complete.
    const files::WorkFolder folder = workFolderFor(request.output);
    const fs::path server = request.serverDir / kExportServerLibrary;
    LateBound sheet = createObject(kSheetProgId, CLSID_qvxXLS, server, Reason::NoServer);
    LateBound app = createObject(kSpreadsheetHostProgId, CLSID_SheetHostApplication,
                                 request.serverDir / kSpreadsheetHostLibrary, Reason::NoHost);
    sheet.put(u"App", {}, Variant(app.object()));
    // Bitmaps are converted by the HTML object, made only when a report has one.
    LateBound html;
    PictureFolder pictures(
        pictureFolderOf(request.output), [&](const std::string& bmp, const std::string& jpg) {
            if (!html) {
                html = createObject(kHtmlProgId, CLSID_qvxHTML, server, Reason::NoServer);
            }
            return bmpConverter(html)(bmp, jpg);
        });
    // The workbook holds its pictures: they stay in the private folder, removed at the end.
    ExportCounts counts;
    const auto writePicture =
        pictureWriter(file, pictures, request, counts, [&](const std::string& name) {
            return text::utf8ToUtf16(fs::absolute(pictures.currentPath(name)).string());
        });
    const auto failure = [&](const char* what) {
        return ExportError(Reason::Failed, std::string(what) + ": " +
                                               text::utf16ToUtf8(sheet.get(u"Error").toString()));
    };

    const std::u16string sheetName = text::utf8ToUtf16(request.reportFile.stem().string());
    const std::u16string pageSetup = sheetPageSetup(file);
    const auto writeDrawing = [&](const std::string& png) -> std::optional<std::u16string> {
        const std::optional<std::string> name = pictures.write(png);
        if (!name) {
            return std::nullopt;
        }
        return text::utf8ToUtf16(fs::absolute(pictures.currentPath(*name)).string());
    };
    walkPages(file, request, sheet, PageTarget::Sheet, writePicture, writeDrawing, counts,
              [&](std::int32_t page) {
                  if (!sheet.call(u"InsertSheet", {sheetName, page, pageSetup}).toBool()) {
                      throw failure("the spreadsheet host did not take the page");
                  }
              });
    // The host saves a name without extension as .xlsx: the saved file's name says so.
    const fs::path saved = folder.fileLike(request.output.has_extension()
                                               ? request.output
                                               : fs::path(request.output.string() + ".xlsx"));
    const bool savedOk =
        sheet.call(u"SaveToFile", {text::utf8ToUtf16(saved.string()), u""}).toBool();
    // The host gives up saving on a stop signal; a save that ended anyway is not kept.
    throwIfCancelled(request);
    if (!savedOk) {
        throw failure("the spreadsheet host did not save the workbook");
    }
    std::string error;
    if (!files::moveOutput(saved.string(), request.output.string(), &error)) {
        throw ExportError(Reason::Failed, error);
    }
    return counts;
}

} // namespace

bool isHtmlOutput(const fs::path& output) {
    return files::isHtmlFileName(output);
}

fs::path pictureFolderOf(const fs::path& output) {
    // "STEM_files", with STEM cut short where the whole would be too long a name.
    std::string name = files::hiddenName(output.stem().string(), "_files").substr(1);
    // An OUT that is written into (a device, a FIFO, /dev/stdout) has no folder of its own: the
    // pictures go to the current folder, where a document piped into a file there finds them.
    if (files::isWrittenInto(output.string())) {
        return name;
    }
    fs::path folder = output;
    folder.replace_filename(name);
    return folder;
}

ExportCounts exportReport(reportfile::qvxFile& file, const ExportRequest& request) {
    if (fs::is_directory(request.output)) {
        throw ExportError(Reason::Failed,
                          "cannot replace " + request.output.string() + ": it is a folder");
    }
    try {
        return isHtmlOutput(request.output) ? exportHtml(file, request)
                                            : exportWorkbook(file, request);
    } catch (const AutomationError& e) {
        throw ExportError(Reason::Failed, describe(e));
    } catch (const fs::filesystem_error& e) {
        throw ExportError(Reason::Failed,
                          "cannot write " + request.output.string() + ": " + e.code().message());
    }
}

} // namespace qof::reportexport
