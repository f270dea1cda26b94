// Arbitrary bytes as a qorvexport page description: parsed and run, late-bound by member name,
// on the shipped HTML export object created in this process, and the document read. Description
// errors are expected; anything else is a finding.
#include "export/cli/AutomationHtmlExport.h"
#include "export/cli/PageDescription.h"
#include "export/server/TqvxHTML.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    void* object = nullptr;
    if (qof::automation::failed(
            qof::server::TqvxHTML::create(qof::automation::IID_IDispatch, &object))) {
        __builtin_trap();
    }
    try {
        qof::exportcli::AutomationHtmlExport calls(
            qof::automation::LateBound(static_cast<qof::automation::IDispatch*>(object)));
        qof::exportcli::runPageDescription(qof::exportcli::parsePageDescription(text), calls);
        const std::u16string html = calls.Html();
        if (html.rfind(u"<html>", 0) != 0) {
            __builtin_trap();
        }
    } catch (const qof::exportcli::PageDescriptionError&) {
    }
    return 0;
}
