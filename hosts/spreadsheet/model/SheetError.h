// The one failure the workbook model raises. Its message says in plain words what was refused
// and why; it reaches end users unchanged (the automation layer turns it into error information).
#pragma once

#include <stdexcept>
#include <string>

namespace qof::sheethost {

class SheetError : public std::runtime_error {
public:
    explicit SheetError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace qof::sheethost
