#include "qofview/reportfile/qvxError.h"

#include <filesystem>
#include <system_error>

namespace qof::reportfile {

namespace {

constexpr std::int32_t kAutomationErrorBase = static_cast<std::int32_t>(0x80040000u);

const char* describe(qvxErrorCode code) {
    switch (code) {
    case qvxErrorCode::FileNotFound:
        return "File not found";
    case qvxErrorCode::FileAlreadyOpen:
        return "File already open";
    case qvxErrorCode::PathFileAccess:
        return "Path/File access error";
    case qvxErrorCode::NotSupported:
        return "Esse arquivo não é suportado";
    case qvxErrorCode::VersionNotSupported:
        return "Essa versão de arquivo não é suportada";
    case qvxErrorCode::NotOpen:
        return "Arquivo não está aberto";
    case qvxErrorCode::PageNotFound:
        return "Página não encontrada";
    }
    return "";
}

} // namespace

qvxError::qvxError(qvxErrorCode code)
    : std::runtime_error(describe(code)), m_code(code), m_description(describe(code)) {
    const auto n = static_cast<std::int32_t>(code);
    if (n <= 1000) {
        m_number = n;
        m_source = executableName() + ".VBError";
    } else {
        m_number = kAutomationErrorBase + n;
        m_source = executableName() + ".qvxPages";
    }
}

std::string executableName() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.stem().string();
}

} // namespace qof::reportfile
