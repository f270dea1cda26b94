// The box members that both export objects have, one for one, with the arguments the objects
// receive: UTF-16 strings, 32-bit integers, automation booleans. qorvexport runs them through
// the objects by member name.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace qof::exportcli {

// A member that failed (for example a box index that names no box), with its description.
class ExportCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BoxCalls {
public:
    virtual ~BoxCalls() = default;

    virtual std::int32_t AddBox(std::int32_t Left, std::int32_t Top, std::int32_t Width,
                                std::int32_t Height) = 0;
    virtual void Clear() = 0;
    // The HTML object takes no angle; the spreadsheet object turns cell text by it.
    virtual void SetFont(std::int32_t Index, const std::u16string& FontName, std::int32_t FontSize,
                         const std::u16string& FontStyle, std::int32_t Color,
                         std::int32_t Alignment, bool WordWrap, std::int32_t Angle) = 0;
    virtual void PutImage(std::int32_t Index, const std::u16string& Image) = 0;
    virtual void PutText(std::int32_t Index, const std::u16string& Text) = 0;
    // The spreadsheet object has no Tag: there it is accepted and dropped.
    virtual void PutTag(std::int32_t Index, const std::u16string& Tag) = 0;
    virtual void PutBoxProperties(std::int32_t Index, const std::u16string& BoxProperties) = 0;
    virtual void SetBox(std::int32_t Index, std::int32_t BorderType, std::int32_t BorderColor,
                        std::int32_t BorderStyle, std::int32_t BorderWidth, std::int32_t BackColor,
                        const std::u16string& BoxStyle) = 0;
};

} // namespace qof::exportcli
