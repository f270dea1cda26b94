#include "qofview/cli/Command.h"
#include "qofview/cli/ExportCommand.h"
#include "qofview/cli/InfoCommand.h"
#include "qofview/cli/PdfCommand.h"
#include "qofview/cli/PrintCommand.h"
#include "qofview/cli/RenderCommand.h"

namespace qof::cli {

const std::vector<Command>& commands() {
    static const std::vector<Command> table{
        {"info", "FILE [--json]", "print the header, name table and record counts of each page",
         runInfo},
        {"render", "FILE -o OUT.png [--page N] [--zoom PCT | --size PX] [--sheet]",
         "draw one page as the viewer paints it into a PNG image", runRender},
        {"pdf", "FILE -o OUT.pdf [--pages A-B]",
         "draw pages with printer measures into a vector PDF file", runPdf},
        {"print", "FILE [--printer NAME] [--copies N] [--pages A-B]",
         "print pages through the spooler; Ctrl-C discards the job", runPrint},
        {"export",
         "FILE -o OUT.html [--pages A-B] [--layout layer|table] | -o OUT.xlsx [--pages A-B]",
         "write pages as an HTML document or a workbook (.xlsx .ods .xls .csv .pdf) through the "
         "export server",
         runExport},
    };
    return table;
}

} // namespace qof::cli
