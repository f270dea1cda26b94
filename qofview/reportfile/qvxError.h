// The one error type of the report file object: a number, a fixed description and the source
// name "<program>.VBError" (file errors 53, 55, 75) or "<program>.qvxPages" (the object's own
// errors, raised as the automation error base 0x80040000 plus 1001 to 1004).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace qof::reportfile {

// The numbers RaiseError takes.
enum class qvxErrorCode : std::int32_t {
    FileNotFound = 53,
    FileAlreadyOpen = 55,
    PathFileAccess = 75,
    NotSupported = 1001,        // "Esse arquivo não é suportado"
    VersionNotSupported = 1002, // "Essa versão de arquivo não é suportada"
    NotOpen = 1003,             // "Arquivo não está aberto"
    PageNotFound = 1004,        // "Página não encontrada"
};

class qvxError : public std::runtime_error {
public:
    explicit qvxError(qvxErrorCode code);

    // The number as raised: 53, 55, 75, or 0x80040000 + code as a signed 32-bit number.
    std::int32_t number() const { return m_number; }
    qvxErrorCode code() const { return m_code; }
    // UTF-8.
    const std::string& description() const { return m_description; }
    const std::string& source() const { return m_source; }

private:
    qvxErrorCode m_code;
    std::int32_t m_number;
    std::string m_description;
    std::string m_source;
};

// The running program's file name without folder and extension ("qofview").
std::string executableName();

} // namespace qof::reportfile
