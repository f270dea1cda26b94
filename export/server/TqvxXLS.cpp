#include "export/server/TqvxXLS.h"

#include "export/server/QorvHTMTypeLib.h"
#include "platform/automation/MemberBinding.h"
#include "platform/text/Windows1252.h"

#include <new>

namespace qof::server {

using namespace automation;

namespace {

constexpr MemberKind Method = MemberKind::Method;
constexpr MemberKind Get = MemberKind::PropertyGet;
constexpr MemberKind Put = MemberKind::PropertyPut;

constexpr MemberBinding bindings[] = {
    bind<&IqvxXLS::AddBox>(1, Method),          bind<&IqvxXLS::Clear>(2, Method),
    bind<&IqvxXLS::SetFont>(3, Method),         bind<&IqvxXLS::get_Image>(4, Get),
    bind<&IqvxXLS::put_Image>(4, Put),          bind<&IqvxXLS::get_Text>(5, Get),
    bind<&IqvxXLS::put_Text>(5, Put),           bind<&IqvxXLS::InsertSheet>(6, Method),
    bind<&IqvxXLS::SaveToFile>(7, Method),      bind<&IqvxXLS::get_TableInfo>(8, Get),
    bind<&IqvxXLS::get_Version>(9, Get),        bind<&IqvxXLS::get_App>(10, Get),
    bind<&IqvxXLS::put_App>(10, Put),           bind<&IqvxXLS::SetShape>(11, Method),
    bind<&IqvxXLS::get_BoxProperties>(12, Get), bind<&IqvxXLS::put_BoxProperties>(12, Put),
    bind<&IqvxXLS::get_Error>(13, Get),         bind<&IqvxXLS::SetBox>(14, Method),
};

const TypeDispatch dispatch(IqvxXLSType, bindings);

} // namespace

TqvxXLS::TqvxXLS() : TqvxAutoObject(qvxXLSClass, dispatch) {
    relayProgressOf(m_session.writer());
}

template <typename Work> HRESULT TqvxXLS::boolMember(VARIANT_BOOL* result, Work&& work) {
    if (result == nullptr) {
        return E_POINTER;
    }
    *result = VARIANT_FALSE;
    return member([&] { *result = work() ? VARIANT_TRUE : VARIANT_FALSE; });
}

HRESULT TqvxXLS::AddBox(int32_t Left, int32_t Top, int32_t Width, int32_t Height, int32_t* Value) {
    if (Value == nullptr) {
        return E_POINTER;
    }
    return member([&] { *Value = m_session.addBox(Left, Top, Width, Height).Id; });
}

HRESULT TqvxXLS::Clear() {
    return member([&] { m_session.clear(); });
}

HRESULT TqvxXLS::SetFont(int32_t Index, BSTR FontName, int32_t FontSize, BSTR FontStyle,
                         int32_t Color, int32_t Alignment, VARIANT_BOOL WordWrap, int32_t Angle) {
    return member([&] {
        m_session.setFont(Index, toUtf8(FontName), FontSize, toAnsi(FontStyle), Color, Alignment,
                          WordWrap != 0, Angle);
    });
}

HRESULT TqvxXLS::get_Image(int32_t Index, BSTR* Value) {
    return stringMember(Value, [&] { return m_session.imageFile(Index); });
}

HRESULT TqvxXLS::put_Image(int32_t Index, BSTR Value) {
    return member([&] { m_session.box(Index).setImage(toAnsi(Value)); });
}

HRESULT TqvxXLS::get_Text(int32_t Index, BSTR* Value) {
    return utf8Member(Value, [&] { return m_session.text(Index); });
}

HRESULT TqvxXLS::put_Text(int32_t Index, BSTR Value) {
    return member([&] { m_session.box(Index).setText(toUtf8(Value)); });
}

HRESULT TqvxXLS::InsertSheet(BSTR SheetName, int32_t PageNumber, BSTR Options,
                             VARIANT_BOOL* Value) {
    return boolMember(Value, [&] {
        return m_session.writer().InsertSheet(toUtf8(SheetName), toAnsi(Options), PageNumber);
    });
}

HRESULT TqvxXLS::SaveToFile(BSTR FileName, BSTR Options, VARIANT_BOOL* Value) {
    return boolMember(Value, [&] {
        // A name the code page lacks characters of would be saved under another name: refused,
        // with the workbook left open for a second try.
        if (!text::fitsWindows1252(automation::bstrView(FileName))) {
            m_session.writer().Error = "The file name can only hold characters of Windows-1252";
            return false;
        }
        return m_session.writer().SaveToFile(toAnsi(FileName), toAnsi(Options));
    });
}

HRESULT TqvxXLS::get_TableInfo(BSTR Options, BSTR* Value) {
    return stringMember(Value, [&] { return m_session.writer().TableInfo(toAnsi(Options)); });
}

HRESULT TqvxXLS::get_Version(BSTR* Value) {
    return stringMember(Value, [] { return std::string("1.0"); });
}

HRESULT TqvxXLS::get_App(VARIANT* Value) {
    if (Value == nullptr) {
        return E_POINTER;
    }
    VariantInit(Value);
    return member([&] {
        const HRESULT hr = VariantCopy(Value, &m_session.writer().App);
        if (failed(hr)) {
            throw ComFailure(hr, "App could not be copied: " + resultText(hr));
        }
    });
}

HRESULT TqvxXLS::put_App(VARIANT Value) {
    return member([&] { m_session.writer().App = Variant(Value); });
}

HRESULT TqvxXLS::SetShape(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
    return member([] {});
}

HRESULT TqvxXLS::get_BoxProperties(int32_t Index, BSTR* Value) {
    return stringMember(Value, [&] { return m_session.box(Index).BoxProperties; });
}

HRESULT TqvxXLS::put_BoxProperties(int32_t Index, BSTR Value) {
    return member([&] { m_session.box(Index).BoxProperties = toAnsi(Value); });
}

HRESULT TqvxXLS::get_Error(BSTR* Value) {
    return stringMember(Value, [&] { return m_session.writer().Error; });
}

HRESULT TqvxXLS::SetBox(int32_t Index, int32_t BorderType, int32_t BorderColor, int32_t BorderStyle,
                        int32_t BorderWidth, int32_t BackColor, BSTR) {
    return member([&] {
        m_session.setBox(Index, BorderType, BorderColor, BorderStyle, BorderWidth, BackColor);
    });
}

} // namespace qof::server
