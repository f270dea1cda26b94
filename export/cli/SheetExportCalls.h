// The members of the spreadsheet export object that qorvexport drives beyond the box members.
#pragma once

#include "export/cli/BoxCalls.h"

namespace qof::exportcli {

class SheetExportCalls : public BoxCalls {
public:
    // False when the page was not written; the reason is in Error.
    virtual bool InsertSheet(const std::u16string& SheetName, std::int32_t PageNumber,
                             const std::u16string& Options) = 0;
    // False when the workbook was not saved; the reason is in Error.
    virtual bool SaveToFile(const std::u16string& FileName, const std::u16string& Options) = 0;
    virtual std::u16string Error() = 0;
};

} // namespace qof::exportcli
