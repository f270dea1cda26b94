// Every command's code linked into the program: for the tests, which run the tool in their own
// process.
#include "qofview/cli/Command.h"
#include "qofview/cli/ExportCommand.h"
#include "qofview/cli/InfoCommand.h"
#include "qofview/cli/PdfCommand.h"
#include "qofview/cli/PrintCommand.h"
#include "qofview/cli/RenderCommand.h"
#include "qofview/cli/TextCommand.h"

#include <string_view>
#include <utility>

namespace qof::cli {

RunCommand commandCode(const Command& command, std::string& problem) {
    static const std::pair<std::string_view, RunCommand> code[] = {
        {"runInfo", runInfo},     {"runText", runText}, {"runSearch", runSearch},
        {"runRender", runRender}, {"runPdf", runPdf},   {"runPrint", runPrint},
        {"runExport", runExport},
    };
    for (const auto& [entry, run] : code) {
        if (entry == command.entry) {
            return run;
        }
    }
    problem = "no code for " + std::string(command.entry);
    return nullptr;
}

} // namespace qof::cli
