#include "qofview/reportexport/PictureFolder.h"

#include "platform/files/ReplaceFile.h"

#include <string_view>
#include <sys/stat.h>
#include <system_error>

namespace qof::reportexport {

namespace fs = std::filesystem;

std::string pictureExtension(const std::string& bytes) {
    const std::string_view b(bytes);
    if (b.starts_with("BM")) {
        return ".bmp";
    }
    if (b.starts_with("GIF8")) {
        return ".gif";
    }
    if (b.starts_with("\xFF\xD8\xFF")) {
        return ".jpg";
    }
    if (b.starts_with("\x89PNG")) {
        return ".png";
    }
    if (b.starts_with(std::string_view("\0\0\1\0", 4))) {
        return ".ico";
    }
    if (b.starts_with("\xD7\xCD\xC6\x9A") || b.starts_with(std::string_view("\1\0\11\0", 4))) {
        return ".wmf";
    }
    if (b.size() >= 44 && b.substr(40, 4) == " EMF") {
        return ".emf";
    }
    return ".bin";
}

PictureFolder::PictureFolder(fs::path finalFolder, BmpConverter bmpToJpg)
    : m_finalFolder(std::move(finalFolder)), m_bmpToJpg(std::move(bmpToJpg)) {}

fs::path PictureFolder::currentPath(const std::string& name) const {
    return m_folder ? m_folder->path() / name : fs::path(name);
}

std::optional<std::string> PictureFolder::write(const std::string& bytes) {
    if (!m_folder) {
        m_folder.emplace(m_finalFolder);
        // The work folder is private; the pictures beside a document are for its readers.
        const mode_t mask = umask(0);
        umask(mask);
        fs::permissions(m_folder->path(), fs::perms(0777 & ~mask));
    }
    const std::string stem = "img" + std::to_string(m_count + 1);
    const std::string extension = pictureExtension(bytes);
    const fs::path file = m_folder->path() / (stem + extension);
    if (!files::replaceFile(file.string(), bytes)) {
        return std::nullopt;
    }
    if (extension == ".bmp" && m_bmpToJpg) {
        // A bitmap the converter refuses (one cut short, say) is left out, not copied as it is.
        const fs::path jpeg = m_folder->path() / (stem + ".jpg");
        const bool converted = m_bmpToJpg(file.string(), jpeg.string());
        std::error_code ignored;
        fs::remove(file, ignored);
        if (!converted) {
            return std::nullopt;
        }
        ++m_count;
        return jpeg.filename().string();
    }
    ++m_count;
    return file.filename().string();
}

void PictureFolder::commit() {
    if (m_count == 0) { // the destructor removes a private folder that holds none
        return;
    }
    // An old folder of the same name holds the pictures of an earlier export of this output.
    if (fs::exists(m_finalFolder)) {
        fs::remove_all(m_finalFolder);
    }
    m_folder->moveTo(m_finalFolder);
}

} // namespace qof::reportexport
