#include "qofview/reportfile/Projeto.h"

#include "platform/printing/PrinterDevice.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qof::reportfile {

bool ArquivoExiste(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    // Non-blocking, so that a named pipe does not hold the caller up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    return regular;
}

std::string ArquivoTemporario(const std::string& prefix) {
    const char* folder = std::getenv("TMPDIR");
    std::string path = folder != nullptr && *folder != '\0' ? folder : "/tmp";
    if (path.back() != '/') {
        path += '/';
    }
    path += prefix + "XXXXXX";
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data()); // mode 0600
    if (fd < 0) {
        return {};
    }
    ::close(fd);
    return name.data();
}

void MargemFisica(printing::PrinterDevice& device, std::int32_t& left, std::int32_t& top) {
    left = 0;
    top = 0;
    try {
        const int x = device.physicalOffsetX();
        const int y = device.physicalOffsetY();
        left = x;
        top = y;
    } catch (const printing::PrinterError&) {
    }
}

void Esperar(std::uint32_t milliseconds) {
    if (milliseconds == 0) {
        std::this_thread::yield();
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

} // namespace qof::reportfile
