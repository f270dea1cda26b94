// Arbitrary bytes as a qorvexport page description: parsed, run on the HTML writer, and the
// document built. Description errors are expected; anything else is a finding.
#include "export/cli/PageDescription.h"
#include "export/cli/WriterHtmlExport.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        qof::exportcli::WriterHtmlExport calls;
        qof::exportcli::runPageDescription(qof::exportcli::parsePageDescription(text), calls);
        const std::u16string html = calls.Html();
        if (html.rfind(u"<html>", 0) != 0) {
            __builtin_trap();
        }
    } catch (const qof::exportcli::PageDescriptionError&) {
    }
    return 0;
}
