// TqvxHTML: the automation object behind "QorvHTM.qvxHTML". It owns one HTML document state
// (writer, current box, body) and converts the interface's UTF-16 strings at its members.
#pragma once

#include "export/html/HtmlDocument.h"
#include "export/server/IqvxHTML.h"
#include "export/server/TqvxAutoObject.h"

namespace qof::server {

// Besides IqvxHTML it offers its document as streamed contents (automation::IStreamedContents):
// the text `Html` returns, as its Windows-1252 bytes, for a client that writes the document to a
// file without taking it as one string.
class TqvxHTML final : public TqvxAutoObject<TqvxHTML, IqvxHTML>,
                       public automation::IStreamedContents {
public:
    HRESULT QueryInterface(automation::REFIID iid, void** object) override;
    automation::ULONG AddRef() override { return TqvxAutoObject::AddRef(); }
    automation::ULONG Release() override { return TqvxAutoObject::Release(); }
    HRESULT WriteTo(automation::ISequentialStream* stream) override;

    HRESULT AddBox(int32_t Left, int32_t Top, int32_t Width, int32_t Height,
                   int32_t* Value) override;
    HRESULT Clear() override;
    HRESULT InsertTable(BSTR Properties) override;
    HRESULT SetFont(int32_t Index, BSTR FontName, int32_t FontSize, BSTR FontStyle, int32_t Color,
                    int32_t Alignment, VARIANT_BOOL WordWrap) override;
    HRESULT get_Title(BSTR* Value) override;
    HRESULT put_Title(BSTR Value) override;
    HRESULT get_Generator(BSTR* Value) override;
    HRESULT put_Generator(BSTR Value) override;
    HRESULT get_Image(int32_t Index, BSTR* Value) override;
    HRESULT put_Image(int32_t Index, BSTR Value) override;
    HRESULT get_Text(int32_t Index, BSTR* Value) override;
    HRESULT put_Text(int32_t Index, BSTR Value) override;
    HRESULT get_Html(BSTR* Value) override;
    HRESULT BmpToJpg(BSTR BmpFileName, BSTR JpgFileName, uint8_t Compression,
                     VARIANT_BOOL* Value) override;
    HRESULT get_Tag(int32_t Index, BSTR* Value) override;
    HRESULT put_Tag(int32_t Index, BSTR Value) override;
    HRESULT get_BoxProperties(int32_t Index, BSTR* Value) override;
    HRESULT put_BoxProperties(int32_t Index, BSTR Value) override;
    HRESULT SetBody(BSTR Properties) override;
    HRESULT InsertTags(BSTR Tags) override;
    HRESULT StrToLatin1(BSTR Text, BSTR* Value) override;
    HRESULT InsertLayer(BSTR Properties, BSTR ClassName) override;
    HRESULT get_Version(BSTR* Value) override;
    HRESULT SetBox(int32_t Index, int32_t BorderType, int32_t BorderColor, int32_t BorderStyle,
                   int32_t BorderWidth, int32_t BackColor, BSTR BoxStyle) override;
    HRESULT get_DocType(BSTR* Value) override;
    HRESULT put_DocType(BSTR Value) override;

private:
    friend class TqvxAutoObject;
    TqvxHTML();

    html::HtmlDocument m_document;
};

} // namespace qof::server
