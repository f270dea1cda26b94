// Arbitrary bytes as a qorvexport page description: parsed and run, late-bound by member name,
// on the shipped HTML export object created in this process, and the document read. Description
// errors are expected; anything else is a finding, and so is a run that disagrees with
// nlohmann-json on what is JSON (which accepts deeper nesting, and ends the text at a NUL byte):
// the pages are parsed as they are run, and a syntax error anywhere must still be the one told.
#include "export/cli/AutomationHtmlExport.h"
#include "export/cli/PageDescription.h"
#include "export/server/TqvxHTML.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace {

// The error of parsing and running `text`, none when it ran.
std::optional<qof::exportcli::PageDescriptionError> runDescription(const std::string& text) {
    void* object = nullptr;
    if (qof::automation::failed(
            qof::server::TqvxHTML::create(qof::automation::IID_IDispatch, &object))) {
        __builtin_trap();
    }
    qof::exportcli::AutomationHtmlExport calls(
        qof::automation::LateBound(static_cast<qof::automation::IDispatch*>(object)));
    try {
        const qof::exportcli::PageDocument description = qof::exportcli::parsePageDescription(text);
        qof::exportcli::runPageDescription(description, calls);
    } catch (const qof::exportcli::PageDescriptionError& e) {
        return e;
    }
    if (calls.Html().rfind(u"<html>", 0) != 0) {
        __builtin_trap();
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<qof::exportcli::PageDescriptionError> error = runDescription(text);
    // Errors of the text as a whole have no place.
    const std::string message = error && error->place().empty() ? error->what() : "";
    const auto starts = [&](const char* start) { return message.rfind(start, 0) == 0; };
    const bool syntax = starts("parse error") || starts("number overflow");
    if (nlohmann::json::accept(text)) {
        // JSON to nlohmann-json: only what the parser cannot take is a syntax error.
        if ((syntax && message.find(": a NUL byte is not JSON") == std::string::npos) ||
            starts("cannot parse: ")) {
            __builtin_trap();
        }
    } else if (!syntax) {
        __builtin_trap(); // ran, or told of another error before the syntax error
    }
    return 0;
}
