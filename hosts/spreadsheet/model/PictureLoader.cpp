// Pictures are decoded through the codec library, loaded on the first picture: it reads GIF and
// BMP and checks PNG and JPEG files before they are embedded.
#include "hosts/spreadsheet/model/Picture.h"
#include "hosts/spreadsheet/model/SheetError.h"
#include "platform/imaging/ImageCodec.h"
#include "platform/imaging/PictureLength.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace qof::sheethost {
namespace {

// A file as it is now: a file replaced or changed since gets another key.
using FileKey = std::tuple<dev_t, ino_t, off_t, long long, long long, long long, long long>;

FileKey keyOf(const struct stat& st) {
    return {st.st_dev,          st.st_ino,         st.st_size,        st.st_mtim.tv_sec,
            st.st_mtim.tv_nsec, st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
}

// The pictures loaded that some shape still holds, by file.
class LoadedPictures {
public:
    std::shared_ptr<const Picture> find(const FileKey& key) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_pictures.find(key);
        return found == m_pictures.end() ? nullptr : found->second.lock();
    }
    void add(const FileKey& key, const std::shared_ptr<const Picture>& picture) {
        const std::lock_guard lock(m_mutex);
        // Entries of pictures no shape holds any more go when the table has doubled.
        if (m_pictures.size() >= m_sweepAt) {
            std::erase_if(m_pictures, [](const auto& entry) { return entry.second.expired(); });
            m_sweepAt = 2 * m_pictures.size() + 64;
        }
        m_pictures[key] = picture;
    }

private:
    std::mutex m_mutex;
    std::map<FileKey, std::weak_ptr<const Picture>> m_pictures;
    std::size_t m_sweepAt = 64;
};

LoadedPictures& loadedPictures() {
    static LoadedPictures pictures;
    return pictures;
}

// The whole regular file open as `fd`, of `size` bytes; false when it cannot be read.
bool readAll(int fd, std::string& bytes, std::size_t size) {
    bytes.resize(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, bytes.data() + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::shared_ptr<const Picture> loadPicture(const std::string& path) {
    const std::string origin = "the picture file \"" + path + "\"";
    // Opened without waiting: a FIFO in a picture's place is refused, not waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) {
            ::close(fd);
        }
        throw SheetError(origin + " cannot be read");
    }
    const FileKey key = keyOf(st);
    if (std::shared_ptr<const Picture> loaded = loadedPictures().find(key)) {
        ::close(fd);
        return loaded;
    }
    if (std::uintmax_t(st.st_size) > kMaxPictureFileBytes) {
        ::close(fd);
        throw SheetError(origin + " is refused: it has " + std::to_string(st.st_size) +
                         " bytes, and a picture file has at most " +
                         std::to_string(kMaxPictureFileBytes));
    }
    std::string bytes;
    const bool read = readAll(fd, bytes, static_cast<std::size_t>(st.st_size));
    ::close(fd);
    if (!read) {
        throw SheetError(origin + " cannot be read");
    }
    bytes.resize(imaging::pictureLength(bytes));
    auto picture = std::make_shared<const Picture>(decodePicture(bytes, origin));
    loadedPictures().add(key, picture);
    return picture;
}

Picture decodePicture(const std::string& bytes, const std::string& origin) {
    const std::optional<imaging::Image> image =
        imaging::decodeImage(bytes, {}, imaging::AlphaHandling::Keep);
    const std::string format = image ? image->format : std::string();
    if (format != "png" && format != "jpeg" && format != "gif" && format != "bmp") {
        throw SheetError(origin + " is no PNG, JPEG, GIF or BMP picture that can be read");
    }
    Picture picture;
    picture.pixelWidth = image->width;
    picture.pixelHeight = image->height;
    if (format == "png" || format == "jpeg") {
        picture.format = format == "png" ? Picture::Format::Png : Picture::Format::Jpeg;
        picture.bytes = bytes;
        return picture;
    }
    std::optional<std::string> png = imaging::encodePng(*image);
    if (!png) {
        throw SheetError(origin + " could not be converted to PNG");
    }
    picture.format = Picture::Format::Png;
    picture.bytes = std::move(*png);
    return picture;
}

} // namespace qof::sheethost
