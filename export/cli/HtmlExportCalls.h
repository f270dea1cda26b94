// The members of the HTML export object that qorvexport drives, one for one, with the arguments
// the object receives: UTF-16 strings, 32-bit integers, automation booleans. An implementation
// runs them on the writer directly or through the automation object by member name.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace qof::exportcli {

// A member that failed (for example a box index that names no box), with its description.
class HtmlExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HtmlExportCalls {
public:
    virtual ~HtmlExportCalls() = default;

    virtual std::int32_t AddBox(std::int32_t Left, std::int32_t Top, std::int32_t Width,
                                std::int32_t Height) = 0;
    virtual void Clear() = 0;
    virtual void InsertTable(const std::u16string& Properties) = 0;
    virtual void SetFont(std::int32_t Index, const std::u16string& FontName, std::int32_t FontSize,
                         const std::u16string& FontStyle, std::int32_t Color,
                         std::int32_t Alignment, bool WordWrap) = 0;
    virtual void PutTitle(const std::u16string& Title) = 0;
    virtual void PutGenerator(const std::u16string& Generator) = 0;
    virtual void PutImage(std::int32_t Index, const std::u16string& Image) = 0;
    virtual void PutText(std::int32_t Index, const std::u16string& Text) = 0;
    virtual std::u16string Html() = 0;
    virtual void PutTag(std::int32_t Index, const std::u16string& Tag) = 0;
    virtual void PutBoxProperties(std::int32_t Index, const std::u16string& BoxProperties) = 0;
    virtual void SetBody(const std::u16string& Properties) = 0;
    virtual void InsertTags(const std::u16string& Tags) = 0;
    virtual void InsertLayer(const std::u16string& Properties, const std::u16string& ClassName) = 0;
    virtual void SetBox(std::int32_t Index, std::int32_t BorderType, std::int32_t BorderColor,
                        std::int32_t BorderStyle, std::int32_t BorderWidth, std::int32_t BackColor,
                        const std::u16string& BoxStyle) = 0;
    virtual void PutDocType(const std::u16string& DocType) = 0;
};

} // namespace qof::exportcli
