// Expected outputs kept as files, compared byte for byte.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace qof::html {

inline std::string golden(const std::string& name) {
    std::ifstream in(std::string(QOF_HTML_GOLDEN_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace qof::html
