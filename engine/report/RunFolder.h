// A private temporary folder for the report file of one run, removed with everything in it when
// the object goes. Folders of runs whose process was killed (a preview left open) are removed by
// the next run, or by removeStale() at a program's start.
#pragma once

#include "platform/files/WorkFolder.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qof::report {

class RunFolder {
public:
    // Made in $TMPDIR (else /tmp), mode 0700; path() is empty when it could not be made.
    RunFolder();

    const std::filesystem::path& path() const;

    // Removes the folders that runs of killed processes left.
    static void removeStale();

    // A file name for a report called `title`: the title with '/' and control characters made
    // '_', "Relatorio" when empty, and ".qof".
    static std::string reportFileName(const std::string& title);

private:
    std::optional<files::WorkFolder> m_folder;
};

} // namespace qof::report
