// TqvxXLS: the automation object behind "QorvHTM.qvxXLS". It owns one spreadsheet writer with
// its current box (the box session the HTML object's document also holds); string conversion,
// failure handler, progress relay and event connection are those of TqvxAutoObject.
#pragma once

#include "export/boxes/BoxSession.h"
#include "export/server/IqvxXLS.h"
#include "export/server/TqvxAutoObject.h"
#include "export/sheet/TQorvExcel.h"

namespace qof::server {

class TqvxXLS final : public TqvxAutoObject<TqvxXLS, IqvxXLS> {
public:
    HRESULT AddBox(int32_t Left, int32_t Top, int32_t Width, int32_t Height,
                   int32_t* Value) override;
    HRESULT Clear() override;
    HRESULT SetFont(int32_t Index, BSTR FontName, int32_t FontSize, BSTR FontStyle, int32_t Color,
                    int32_t Alignment, VARIANT_BOOL WordWrap, int32_t Angle) override;
    HRESULT get_Image(int32_t Index, BSTR* Value) override;
    HRESULT put_Image(int32_t Index, BSTR Value) override;
    HRESULT get_Text(int32_t Index, BSTR* Value) override;
    HRESULT put_Text(int32_t Index, BSTR Value) override;
    // Host failures are no call failures: the result is false and the reason in Error.
    HRESULT InsertSheet(BSTR SheetName, int32_t PageNumber, BSTR Options,
                        VARIANT_BOOL* Value) override;
    HRESULT SaveToFile(BSTR FileName, BSTR Options, VARIANT_BOOL* Value) override;
    HRESULT get_TableInfo(BSTR Options, BSTR* Value) override;
    HRESULT get_Version(BSTR* Value) override;
    HRESULT get_App(VARIANT* Value) override;
    HRESULT put_App(VARIANT Value) override;
    // Accepted and ignored.
    HRESULT SetShape(int32_t Index, int32_t ShapeType, int32_t Color, int32_t DrawWidth,
                     int32_t DrawMode, int32_t DrawStyle, int32_t FillStyle,
                     int32_t FillColor) override;
    HRESULT get_BoxProperties(int32_t Index, BSTR* Value) override;
    HRESULT put_BoxProperties(int32_t Index, BSTR Value) override;
    HRESULT get_Error(BSTR* Value) override;
    HRESULT SetBox(int32_t Index, int32_t BorderType, int32_t BorderColor, int32_t BorderStyle,
                   int32_t BorderWidth, int32_t BackColor, BSTR BoxStyle) override;

private:
    friend class TqvxAutoObject;
    TqvxXLS();

    // Used in TqvxXLS.cpp only.
    template <typename Work> HRESULT boolMember(VARIANT_BOOL* result, Work&& work);

    boxes::BoxSession<sheet::TQorvExcel> m_session;
};

} // namespace qof::server
