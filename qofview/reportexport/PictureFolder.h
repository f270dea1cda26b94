// The picture files of one export: written into a private folder beside the output while the
// export runs (files::WorkFolder: removed when the export stops, and by the next export to the
// same folder when the process was killed), and moved to their final folder (OUT_files beside
// OUT) only when it completes, so that an interrupted export leaves no pictures behind. Bitmaps
// become JPEG files through the converter the caller gives (the HTML export object's BmpToJpg);
// other pictures are written as they are, named by their format.
#pragma once

#include "platform/files/WorkFolder.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace qof::reportexport {

class PictureFolder {
public:
    // (BMP file, JPEG file) -> true when the JPEG file was written.
    using BmpConverter = std::function<bool(const std::string&, const std::string&)>;

    PictureFolder(std::filesystem::path finalFolder, BmpConverter bmpToJpg);
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

    // Writes one picture; returns its file name (without folder), or none when the bytes
    // cannot be written or the converter refuses a bitmap. Throws std::filesystem::filesystem_error
    // when no folder can be made.
    std::optional<std::string> write(const std::string& bytes);

    // Where a picture written under `name` is now (the private folder).
    std::filesystem::path currentPath(const std::string& name) const;
    const std::filesystem::path& finalFolder() const { return m_finalFolder; }
    bool isEmpty() const { return m_count == 0; }

    // Replaces the final folder with the pictures written (nothing happens when none were).
    // Throws std::filesystem::filesystem_error.
    void commit();

private:
    std::filesystem::path m_finalFolder;
    BmpConverter m_bmpToJpg;
    std::optional<files::WorkFolder> m_folder; // made on the first picture
    int m_count = 0;
};

// The file name extension for picture bytes, from their signature (".bin" when unknown).
std::string pictureExtension(const std::string& bytes);

} // namespace qof::reportexport
