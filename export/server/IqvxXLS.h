// IqvxXLS, the dual interface of qvxXLS: its members in virtual table order after the seven
// IDispatch slots. A read-write property is a get slot followed by a put slot.
#pragma once

#include "platform/automation/Interfaces.h"

namespace qof::server {

using automation::BSTR;
using automation::HRESULT;
using automation::VARIANT;
using automation::VARIANT_BOOL;

struct IqvxXLS : automation::IDispatch {
    virtual HRESULT AddBox(int32_t Left, int32_t Top, int32_t Width, int32_t Height,
                           int32_t* Value) = 0;
    virtual HRESULT Clear() = 0;
    virtual HRESULT SetFont(int32_t Index, BSTR FontName, int32_t FontSize, BSTR FontStyle,
                            int32_t Color, int32_t Alignment, VARIANT_BOOL WordWrap,
                            int32_t Angle) = 0;
    virtual HRESULT get_Image(int32_t Index, BSTR* Value) = 0;
    virtual HRESULT put_Image(int32_t Index, BSTR Value) = 0;
    virtual HRESULT get_Text(int32_t Index, BSTR* Value) = 0;
    virtual HRESULT put_Text(int32_t Index, BSTR Value) = 0;
    virtual HRESULT InsertSheet(BSTR SheetName, int32_t PageNumber, BSTR Options,
                                VARIANT_BOOL* Value) = 0;
    virtual HRESULT SaveToFile(BSTR FileName, BSTR Options, VARIANT_BOOL* Value) = 0;
    virtual HRESULT get_TableInfo(BSTR Options, BSTR* Value) = 0;
    virtual HRESULT get_Version(BSTR* Value) = 0;
    virtual HRESULT get_App(VARIANT* Value) = 0;
    virtual HRESULT put_App(VARIANT Value) = 0;
    virtual HRESULT SetShape(int32_t Index, int32_t ShapeType, int32_t Color, int32_t DrawWidth,
                             int32_t DrawMode, int32_t DrawStyle, int32_t FillStyle,
                             int32_t FillColor) = 0;
    virtual HRESULT get_BoxProperties(int32_t Index, BSTR* Value) = 0;
    virtual HRESULT put_BoxProperties(int32_t Index, BSTR Value) = 0;
    virtual HRESULT get_Error(BSTR* Value) = 0;
    virtual HRESULT SetBox(int32_t Index, int32_t BorderType, int32_t BorderColor,
                           int32_t BorderStyle, int32_t BorderWidth, int32_t BackColor,
                           BSTR BoxStyle) = 0;
};

} // namespace qof::server
