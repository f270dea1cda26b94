// Arbitrary bytes as a qorvexport page description: parsed and run, late-bound by member name,
// on the shipped HTML export object created in this process, and the document read. Description
// errors are expected; anything else is a finding, and so is a parse that disagrees with
// nlohmann-json on what is JSON (which accepts deeper nesting, and ends the text at a NUL byte).
#include "export/cli/AutomationHtmlExport.h"
#include "export/cli/PageDescription.h"
#include "export/server/TqvxHTML.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace {

std::optional<qof::exportcli::PageDocument> parse(const std::string& text) {
    try {
        return qof::exportcli::parsePageDescription(text);
    } catch (const qof::exportcli::PageDescriptionError& e) {
        const std::string message = e.what();
        if (nlohmann::json::accept(text) &&
            message.rfind("arrays and objects nested more than", 0) != 0 &&
            message.find(": a NUL byte is not JSON") == std::string::npos) {
            __builtin_trap();
        }
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<qof::exportcli::PageDocument> description = parse(text);
    if (!description) {
        return 0;
    }
    if (!nlohmann::json::accept(text)) {
        __builtin_trap();
    }
    void* object = nullptr;
    if (qof::automation::failed(
            qof::server::TqvxHTML::create(qof::automation::IID_IDispatch, &object))) {
        __builtin_trap();
    }
    try {
        qof::exportcli::AutomationHtmlExport calls(
            qof::automation::LateBound(static_cast<qof::automation::IDispatch*>(object)));
        qof::exportcli::runPageDescription(*description, calls);
        const std::u16string html = calls.Html();
        if (html.rfind(u"<html>", 0) != 0) {
            __builtin_trap();
        }
    } catch (const qof::exportcli::PageDescriptionError&) {
    }
    return 0;
}
