// A private folder beside a file being made, for the pieces that become it (the pictures of a
// document, a workbook another writer saves): ".NAME.XXXXXX" beside NAME. It is removed with
// this object unless moved into place, so an export stopped by a signal leaves nothing; and it
// is locked while this object lives, so that the next run for the same NAME tells the folders a
// killed run left (unlocked) from those of runs still going, and removes them.
#pragma once

#include <filesystem>

namespace qof::files {

class WorkFolder {
public:
    // Removes the unlocked folders that earlier runs left for `target`, then makes a new one
    // (mode 0700) in the folder of `target`, which need not exist. Throws
    // std::filesystem::filesystem_error when no folder can be made.
    explicit WorkFolder(const std::filesystem::path& target);
    // The folder for the output OUT: beside the file that replacing OUT replaces, or in the
    // temporary folder when OUT is written into (a device or FIFO: see OutputFile.h).
    static WorkFolder forOutput(const std::filesystem::path& output);
    ~WorkFolder();
    WorkFolder(WorkFolder&& other) noexcept;
    WorkFolder& operator=(WorkFolder&&) = delete;
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // A short name in the folder with the extension of `output` (which may choose the format
    // its writer saves), whatever the length of the output's own name.
    std::filesystem::path fileLike(const std::filesystem::path& output) const;

    // Renames the folder to `destination` (replacing an empty folder there); it is then no
    // longer removed. Throws std::filesystem::filesystem_error.
    void moveTo(const std::filesystem::path& destination);

private:
    std::filesystem::path m_path;
    int m_lock = -1; // the folder itself, opened and locked
};

// Removes the unlocked ".NAME.XXXXXX" folders beside `target` owned by this user.
void removeStaleWorkFolders(const std::filesystem::path& target);

} // namespace qof::files
