// The members of the HTML export object that qorvexport drives beyond the box members. An
// implementation runs them through the automation object by member name.
#pragma once

#include "export/cli/BoxCalls.h"

namespace qof::exportcli {

using HtmlExportError = ExportCallError;

class HtmlExportCalls : public BoxCalls {
public:
    virtual void InsertTable(const std::u16string& Properties) = 0;
    virtual void PutTitle(const std::u16string& Title) = 0;
    virtual void PutGenerator(const std::u16string& Generator) = 0;
    virtual std::u16string Html() = 0;
    virtual void SetBody(const std::u16string& Properties) = 0;
    virtual void InsertTags(const std::u16string& Tags) = 0;
    virtual void InsertLayer(const std::u16string& Properties, const std::u16string& ClassName) = 0;
    virtual void PutDocType(const std::u16string& DocType) = 0;
};

} // namespace qof::exportcli
