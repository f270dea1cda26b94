#include "qofview/cli/Command.h"
#include "qofview/cli/RenderCommand.h"

namespace qof::cli {

const std::vector<Command>& commands() {
    const Operand report{"FILE", "a report file"};
    static const std::vector<Command> table{
        {"info",
         "print the header, name table and record counts of each page",
         {report},
         {flag("json", "one JSON object instead of text")},
         "read",
         "runInfo"},
        {"render",
         "draw one page as the viewer paints it into a PNG image",
         {report},
         {required(text("o", "OUT.png", "the PNG image to write")),
          pageNumber("page", "the report's page number to draw (default its first page)"),
          number("zoom", "PCT", "zoom in percent (default 100)", 1, 800),
          number("size", "PX", "fit the longer side of the page into PX pixels instead of a zoom",
                 1, kMaxRenderSide),
          flag("sheet", "draw the viewer's sheet: blue edge, hatched unprintable margins")},
         "render",
         "runRender"},
        {"pdf",
         "draw pages with printer measures into a vector PDF file",
         {report},
         {required(text("o", "OUT.pdf", "the PDF file to write")),
          pageRange("pages", "the report's pages to write (default all)")},
         "pdf",
         "runPdf"},
        {"print",
         "print pages through the spooler; Ctrl-C discards the job",
         {report},
         {text("printer", "NAME", "the print queue (default the report's printer)"),
          number("copies", "N", "copies of each page (default 1)", 1, 32767),
          pageRange("pages", "the report's pages to print (default all)")},
         "print",
         "runPrint"},
        {"export",
         "write pages as an HTML document or a workbook (.xlsx .ods .xls .csv .pdf) through the "
         "export server",
         {report},
         {required(text("o", "OUT.html|OUT.xlsx", "the document or workbook to write")),
          pageRange("pages", "the report's pages to write (default all)"),
          choice("layout", {"layer", "table"}, "HTML only: positioned layers (default) or a table"),
          flag("no-drawings", "leave out what has no box (slanted lines, ovals, hatches) instead "
                              "of painting it into a picture beneath each page")},
         "export",
         "runExport"},
        {"text",
         "print the text of each page in reading order, pages ended by a form feed",
         {report},
         {pageRange("pages", "the report's pages to print (default all)")},
         "read",
         "runText"},
        {"search",
         "print each text holding the words, case and accents ignored, as 'PAGE: TEXT'",
         {report, {"WORDS", "the words to look for", true}},
         {},
         "read",
         "runSearch"},
    };
    return table;
}

} // namespace qof::cli
