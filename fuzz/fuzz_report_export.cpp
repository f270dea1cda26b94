// Opens the input as a report file and maps every page to export boxes, as `qof export` does
// (with the page's drawing left out), into an in-process object that checks each call: boxes
// of no negative size, box members only on boxes of the page, border sides within the four bits.
#include "platform/automation/ComObject.h"
#include "platform/automation/LateBound.h"
#include "platform/printing/EmptyPrinterList.h"
#include "qofview/reportexport/PageBoxes.h"
#include "qofview/reportexport/PagePlan.h"
#include "qofview/reportexport/PictureFolder.h"
#include "qofview/reportfile/qvxFile.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

using namespace qof;
using namespace qof::automation;

// Dispatch identifiers by member name; everything else is refused.
enum Member : DISPID { AddBox = 1, SetFont, Text, Image, SetBox, BoxProperties, Other };

class CheckingObject final : public ComObject<CheckingObject, IDispatch> {
public:
    bool answers(REFIID iid) const { return iid == IID_IDispatch; }
    std::int32_t boxes = 0;

    HRESULT GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, OLECHAR** names, UINT, LCID, DISPID* ids) override {
        const std::u16string_view name(names[0]);
        *ids = name == u"AddBox"          ? AddBox
               : name == u"SetFont"       ? SetFont
               : name == u"Text"          ? Text
               : name == u"Image"         ? Image
               : name == u"SetBox"        ? SetBox
               : name == u"BoxProperties" ? BoxProperties
                                          : Other;
        return S_OK;
    }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                   UINT*) override {
        // Positional arguments arrive last-first after the named ones.
        const auto arg = [params](UINT k) -> const VARIANT& {
            return params->rgvarg[params->cArgs - 1 - k];
        };
        const UINT count = params->cArgs;
        switch (id) {
        case AddBox:
            if (count != 4 || arg(2).lVal < 0 || arg(3).lVal < 0) {
                __builtin_trap();
            }
            if (result != nullptr) {
                result->vt = VT_I4;
                result->lVal = boxes++;
            }
            return S_OK;
        case SetFont:
        case Text:
        case Image:
        case BoxProperties:
            if (arg(0).vt != VT_I4 || arg(0).lVal < 0 || arg(0).lVal >= boxes) {
                __builtin_trap();
            }
            return S_OK;
        case SetBox:
            if (count != 7 || arg(0).lVal >= boxes || arg(1).lVal < 0 || arg(1).lVal > 15) {
                __builtin_trap();
            }
            return S_OK;
        default:
            __builtin_trap();
        }
    }
};

// Past this many boxes the remaining pages are left unwalked, to keep each input quick.
constexpr std::int32_t kBoxBudget = 20000;

const std::string& inputPath() {
    static const std::string path =
        "/tmp/fuzz_report_export-" + std::to_string(::getpid()) + ".qof";
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* out = std::fopen(inputPath().c_str(), "wb");
    if (out == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    printing::EmptyPrinterList noPrinters;
    reportfile::qvxFile file(noPrinters);
    auto* checking = new CheckingObject;
    LateBound object(checking); // adopts the new object's reference
    reportexport::ExportCounts counts;
    try {
        file.OpenFile(inputPath());
        const auto pictures =
            [&file](const reportfile::ImageRecord& record) -> std::optional<std::u16string> {
            const auto bytes = file.ReadPicture(record);
            if (!bytes) {
                return std::nullopt;
            }
            const std::string extension = reportexport::pictureExtension(*bytes);
            return std::u16string(extension.begin(), extension.end());
        };
        for (std::int64_t page = file.StartPage();
             page <= file.EndPage() && checking->boxes < kBoxBudget; ++page) {
            reportexport::PageBoxes boxes(object, reportexport::PageTarget::HtmlLayer, file.Names(),
                                          file.MarginLeft(), file.MarginTop(), pictures, counts);
            file.PrintPage(boxes, static_cast<std::int32_t>(page));
            boxes.finish();
        }
    } catch (const reportfile::qvxError&) {
    }
    if (counts.boxes != checking->boxes) {
        __builtin_trap();
    }
    file.CloseFile();
    std::remove(inputPath().c_str());
    return 0;
}
