// IqvxHTML, the dual interface of qvxHTML: its members in virtual table order after the seven
// IDispatch slots. A read-write property is a get slot followed by a put slot.
#pragma once

#include "platform/automation/Interfaces.h"

namespace qof::server {

using automation::BSTR;
using automation::HRESULT;
using automation::VARIANT_BOOL;

struct IqvxHTML : automation::IDispatch {
    virtual HRESULT AddBox(int32_t Left, int32_t Top, int32_t Width, int32_t Height,
                           int32_t* Value) = 0;
    virtual HRESULT Clear() = 0;
    virtual HRESULT InsertTable(BSTR Properties) = 0;
    virtual HRESULT SetFont(int32_t Index, BSTR FontName, int32_t FontSize, BSTR FontStyle,
                            int32_t Color, int32_t Alignment, VARIANT_BOOL WordWrap) = 0;
    virtual HRESULT get_Title(BSTR* Value) = 0;
    virtual HRESULT put_Title(BSTR Value) = 0;
    virtual HRESULT get_Generator(BSTR* Value) = 0;
    virtual HRESULT put_Generator(BSTR Value) = 0;
    virtual HRESULT get_Image(int32_t Index, BSTR* Value) = 0;
    virtual HRESULT put_Image(int32_t Index, BSTR Value) = 0;
    virtual HRESULT get_Text(int32_t Index, BSTR* Value) = 0;
    virtual HRESULT put_Text(int32_t Index, BSTR Value) = 0;
    virtual HRESULT get_Html(BSTR* Value) = 0;
    virtual HRESULT BmpToJpg(BSTR BmpFileName, BSTR JpgFileName, uint8_t Compression,
                             VARIANT_BOOL* Value) = 0;
    virtual HRESULT get_Tag(int32_t Index, BSTR* Value) = 0;
    virtual HRESULT put_Tag(int32_t Index, BSTR Value) = 0;
    virtual HRESULT get_BoxProperties(int32_t Index, BSTR* Value) = 0;
    virtual HRESULT put_BoxProperties(int32_t Index, BSTR Value) = 0;
    virtual HRESULT SetBody(BSTR Properties) = 0;
    virtual HRESULT InsertTags(BSTR Tags) = 0;
    virtual HRESULT StrToLatin1(BSTR Text, BSTR* Value) = 0;
    virtual HRESULT InsertLayer(BSTR Properties, BSTR ClassName) = 0;
    virtual HRESULT get_Version(BSTR* Value) = 0;
    virtual HRESULT SetBox(int32_t Index, int32_t BorderType, int32_t BorderColor,
                           int32_t BorderStyle, int32_t BorderWidth, int32_t BackColor,
                           BSTR BoxStyle) = 0;
    virtual HRESULT get_DocType(BSTR* Value) = 0;
    virtual HRESULT put_DocType(BSTR Value) = 0;
};

} // namespace qof::server
