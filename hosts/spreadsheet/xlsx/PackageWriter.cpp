#include "hosts/spreadsheet/xlsx/PackageWriter.h"

#include "hosts/spreadsheet/xlsx/DrawingPart.h"
#include "hosts/spreadsheet/xlsx/SheetPart.h"
#include "hosts/spreadsheet/xlsx/StylesPart.h"
#include "hosts/spreadsheet/xlsx/XmlText.h"
#include "hosts/spreadsheet/xlsx/ZipBuilder.h"

#include <cstdlib>
#include <ctime>
#include <limits>

namespace qof::sheethost {
namespace {

constexpr const char* kXmlHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char* kRelationshipsOpen =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
constexpr const char* kOfficeRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

std::string relationship(int id, const char* type, const std::string& target) {
    return "<Relationship Id=\"rId" + std::to_string(id) + "\" Type=\"" + kOfficeRelationship +
           type + "\" Target=\"" + target + "\"/>";
}

// W3C date and time of the document properties, from SOURCE_DATE_EPOCH when it holds a number.
std::string documentTime() {
    std::time_t when = std::time(nullptr);
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        char* end = nullptr;
        const long long value = std::strtoll(epoch, &end, 10);
        if (end != epoch && *end == '\0' && value >= 0) {
            when = static_cast<std::time_t>(value);
        }
    }
    std::tm utc{};
    gmtime_r(&when, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Which styles the cells use, and the shared strings in order of first use.
struct CellCensus {
    std::vector<bool> usedStyles;
    std::vector<std::uint32_t> sstIndex; // string pool id -> shared string index
    std::vector<std::uint32_t> sstOrder; // shared string index -> string pool id
    std::size_t textCells = 0;
};

CellCensus takeCensus(const Workbook& book) {
    CellCensus census;
    census.usedStyles.assign(book.styles().size(), false);
    census.usedStyles[0] = true;
    census.sstIndex.assign(book.strings().size(), std::numeric_limits<std::uint32_t>::max());
    for (int s = 0; s < book.sheetCount(); ++s) {
        const CellStore& cells = book.sheet(s).cells();
        for (int r = 1; r <= cells.rowCount(); ++r) {
            for (const CellRecord& cell : cells.row(r).cells) {
                census.usedStyles[cell.style] = true;
                if (cell.kind != CellKind::Text) {
                    continue;
                }
                ++census.textCells;
                std::uint32_t& index = census.sstIndex[cell.text];
                if (index == std::numeric_limits<std::uint32_t>::max()) {
                    index = static_cast<std::uint32_t>(census.sstOrder.size());
                    census.sstOrder.push_back(cell.text);
                }
            }
        }
    }
    return census;
}

// Written into the open entry of `zip` piece by piece.
void writeSharedStringsPart(ZipBuilder& zip, const Workbook& book, const CellCensus& census) {
    std::string out = kXmlHeader;
    out += "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"" +
           std::to_string(census.textCells) + "\" uniqueCount=\"" +
           std::to_string(census.sstOrder.size()) + "\">";
    for (const std::uint32_t id : census.sstOrder) {
        const std::string& text = book.strings().text(id);
        out += xml::needsPreserve(text) ? "<si><t xml:space=\"preserve\">" : "<si><t>";
        xml::appendCellText(out, text);
        out += "</t></si>";
        if (out.size() >= kSheetPartPiece) {
            zip.write(out);
            out.clear();
        }
    }
    out += "</sst>";
    zip.write(out);
}

std::string workbookPart(const Workbook& book) {
    std::string out = kXmlHeader;
    out += "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
           "<workbookPr/><bookViews><workbookView activeTab=\"" +
           std::to_string(book.activeSheetIndex()) + "\"/></bookViews><sheets>";
    for (int s = 0; s < book.sheetCount(); ++s) {
        out += "<sheet name=";
        xml::appendAttribute(out, book.sheet(s).name());
        out += " sheetId=\"" + std::to_string(s + 1) + "\" r:id=\"rId" + std::to_string(s + 1) +
               "\"/>";
    }
    out += "</sheets></workbook>";
    return out;
}

std::string workbookRelationships(const Workbook& book) {
    std::string out = std::string(kXmlHeader) + kRelationshipsOpen;
    const int sheets = book.sheetCount();
    for (int s = 0; s < sheets; ++s) {
        out +=
            relationship(s + 1, "worksheet", "worksheets/sheet" + std::to_string(s + 1) + ".xml");
    }
    out += relationship(sheets + 1, "styles", "styles.xml");
    out += relationship(sheets + 2, "sharedStrings", "sharedStrings.xml");
    out += "</Relationships>";
    return out;
}

std::string contentTypes(const Workbook& book, const std::vector<bool>& hasDrawing, bool png,
                         bool jpeg) {
    std::string out = kXmlHeader;
    out += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" "
           "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
    if (png) {
        out += "<Default Extension=\"png\" ContentType=\"image/png\"/>";
    }
    if (jpeg) {
        out += "<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>";
    }
    const std::string sml = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
    out += "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" + sml + "sheet.main+xml\"/>";
    for (int s = 0; s < book.sheetCount(); ++s) {
        out += "<Override PartName=\"/xl/worksheets/sheet" + std::to_string(s + 1) +
               ".xml\" ContentType=\"" + sml + "worksheet+xml\"/>";
    }
    int drawing = 0;
    for (const bool has : hasDrawing) {
        if (has) {
            out += "<Override PartName=\"/xl/drawings/drawing" + std::to_string(++drawing) +
                   ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument."
                   "drawing+xml\"/>";
        }
    }
    out += "<Override PartName=\"/xl/styles.xml\" ContentType=\"" + sml + "styles+xml\"/>";
    out += "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"" + sml +
           "sharedStrings+xml\"/>";
    out += "<Override PartName=\"/docProps/core.xml\" "
           "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
           "<Override PartName=\"/docProps/app.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+"
           "xml\"/></Types>";
    return out;
}

std::string rootRelationships() {
    return std::string(kXmlHeader) + kRelationshipsOpen +
           relationship(1, "officeDocument", "xl/workbook.xml") +
           "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/"
           "relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>" +
           relationship(3, "extended-properties", "docProps/app.xml") + "</Relationships>";
}

std::string corePart() {
    const std::string when = documentTime();
    return std::string(kXmlHeader) +
           "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/"
           "metadata/core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
           "xmlns:dcterms=\"http://purl.org/dc/terms/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
           "<dcterms:created xsi:type=\"dcterms:W3CDTF\">" +
           when + "</dcterms:created><dcterms:modified xsi:type=\"dcterms:W3CDTF\">" + when +
           "</dcterms:modified></cp:coreProperties>";
}

// The extended properties with the sheet names, as HeadingPairs and TitlesOfParts together.
std::string appPart(const Workbook& book) {
    const std::string count = std::to_string(book.sheetCount());
    std::string out = kXmlHeader;
    out += "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/"
           "extended-properties\" xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/"
           "2006/docPropsVTypes\"><Application>Quorvane spreadsheet host</Application>"
           "<DocSecurity>0</DocSecurity><HeadingPairs><vt:vector size=\"2\" "
           "baseType=\"variant\"><vt:variant><vt:lpstr>Worksheets</vt:lpstr></vt:variant>"
           "<vt:variant><vt:i4>" +
           count +
           "</vt:i4></vt:variant></vt:vector></HeadingPairs><TitlesOfParts><vt:vector "
           "size=\"" +
           count + "\" baseType=\"lpstr\">";
    for (int s = 0; s < book.sheetCount(); ++s) {
        out += "<vt:lpstr>";
        xml::appendText(out, book.sheet(s).name());
        out += "</vt:lpstr>";
    }
    out += "</vt:vector></TitlesOfParts></Properties>";
    return out;
}

} // namespace

std::string buildPackage(const Workbook& book) {
    const CellCensus census = takeCensus(book);
    const StylesPart styles(book.styles(), census.usedStyles);

    std::vector<bool> hasDrawing;
    bool png = false;
    bool jpeg = false;
    for (int s = 0; s < book.sheetCount(); ++s) {
        const Worksheet& sheet = book.sheet(s);
        hasDrawing.push_back(sheet.shapeCount() > 0);
        for (const Shape& shape : sheet.shapes()) {
            if (shape.kind() == ShapeKind::Picture) {
                (shape.picture().format == Picture::Format::Png ? png : jpeg) = true;
            }
        }
    }

    ZipBuilder zip;
    zip.add("[Content_Types].xml", contentTypes(book, hasDrawing, png, jpeg));
    zip.add("_rels/.rels", rootRelationships());
    zip.add("docProps/app.xml", appPart(book));
    zip.add("docProps/core.xml", corePart());
    zip.add("xl/workbook.xml", workbookPart(book));
    zip.add("xl/_rels/workbook.xml.rels", workbookRelationships(book));
    zip.add("xl/styles.xml", styles.xml());
    zip.begin("xl/sharedStrings.xml");
    writeSharedStringsPart(zip, book, census);

    int drawing = 0;
    MediaFiles media;
    std::size_t mediaWritten = 0;
    for (int s = 0; s < book.sheetCount(); ++s) {
        const Worksheet& sheet = book.sheet(s);
        const std::string number = std::to_string(s + 1);
        zip.begin("xl/worksheets/sheet" + number + ".xml");
        std::string xml;
        const auto spill = [&zip](std::string& text) {
            zip.write(text);
            text.clear();
        };
        appendSheetPart(xml, {&sheet, s == book.activeSheetIndex(), &styles, &census.sstIndex,
                              hasDrawing[static_cast<std::size_t>(s)], spill});
        zip.write(xml);
        if (!hasDrawing[static_cast<std::size_t>(s)]) {
            continue;
        }
        const std::string drawingName = "drawing" + std::to_string(++drawing) + ".xml";
        zip.add("xl/worksheets/_rels/sheet" + number + ".xml.rels",
                std::string(kXmlHeader) + kRelationshipsOpen +
                    relationship(1, "drawing", "../drawings/" + drawingName) + "</Relationships>");
        DrawingPart part = buildDrawingPart(sheet, media);
        zip.add("xl/drawings/" + drawingName, part.xml);
        if (!part.relationships.empty()) {
            zip.add("xl/drawings/_rels/" + drawingName + ".rels", part.relationships);
        }
        // The pictures this sheet showed first.
        for (; mediaWritten < media.files().size(); ++mediaWritten) {
            const auto& [picture, name] = media.files()[mediaWritten];
            zip.add("xl/media/" + name, picture->bytes);
        }
    }
    return zip.finish();
}

} // namespace qof::sheethost
