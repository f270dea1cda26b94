#include "export/server/TqvxHTML.h"

#include "export/html/BmpToJpg.h"
#include "export/html/HtmlText.h"
#include "export/server/QorvHTMTypeLib.h"
#include "platform/automation/MemberBinding.h"

#include <new>
#include <string_view>
#include <vector>

namespace qof::server {

using namespace automation;

namespace {

constexpr MemberKind Method = MemberKind::Method;
constexpr MemberKind Get = MemberKind::PropertyGet;
constexpr MemberKind Put = MemberKind::PropertyPut;

constexpr MemberBinding bindings[] = {
    bind<&IqvxHTML::AddBox>(1, Method),          bind<&IqvxHTML::Clear>(2, Method),
    bind<&IqvxHTML::InsertTable>(3, Method),     bind<&IqvxHTML::SetFont>(4, Method),
    bind<&IqvxHTML::get_Title>(5, Get),          bind<&IqvxHTML::put_Title>(5, Put),
    bind<&IqvxHTML::get_Generator>(6, Get),      bind<&IqvxHTML::put_Generator>(6, Put),
    bind<&IqvxHTML::get_Image>(7, Get),          bind<&IqvxHTML::put_Image>(7, Put),
    bind<&IqvxHTML::get_Text>(8, Get),           bind<&IqvxHTML::put_Text>(8, Put),
    bind<&IqvxHTML::get_Html>(9, Get),           bind<&IqvxHTML::BmpToJpg>(10, Method),
    bind<&IqvxHTML::get_Tag>(11, Get),           bind<&IqvxHTML::put_Tag>(11, Put),
    bind<&IqvxHTML::get_BoxProperties>(12, Get), bind<&IqvxHTML::put_BoxProperties>(12, Put),
    bind<&IqvxHTML::SetBody>(13, Method),        bind<&IqvxHTML::InsertTags>(14, Method),
    bind<&IqvxHTML::StrToLatin1>(15, Method),    bind<&IqvxHTML::InsertLayer>(16, Method),
    bind<&IqvxHTML::get_Version>(17, Get),       bind<&IqvxHTML::SetBox>(18, Method),
    bind<&IqvxHTML::get_DocType>(19, Get),       bind<&IqvxHTML::put_DocType>(19, Put),
};

const TypeDispatch dispatch(IqvxHTMLType, bindings);

} // namespace

TqvxHTML::TqvxHTML() : TqvxAutoObject(qvxHTMLClass, dispatch) {}

HRESULT TqvxHTML::QueryInterface(REFIID iid, void** object) {
    if (object != nullptr && iid == IID_IStreamedContents) {
        *object = static_cast<IStreamedContents*>(this);
        AddRef();
        return S_OK;
    }
    return TqvxAutoObject::QueryInterface(iid, object);
}

HRESULT TqvxHTML::WriteTo(ISequentialStream* stream) {
    if (stream == nullptr) {
        return E_POINTER;
    }
    return member([&] {
        const auto write = [stream](std::string_view piece) {
            // A stream takes at most 4 GiB at a time.
            constexpr std::size_t kMostAtOnce = std::size_t(1) << 30;
            while (!piece.empty()) {
                const std::string_view part = piece.substr(0, kMostAtOnce);
                ULONG written = 0;
                const HRESULT hr =
                    stream->Write(part.data(), static_cast<ULONG>(part.size()), &written);
                if (failed(hr) || written != part.size()) {
                    throw ComFailure(failed(hr) ? hr : STG_E_CANTSAVE,
                                     "The document could not be written");
                }
                piece.remove_prefix(part.size());
            }
        };
        const html::HtmlDocument::Frame frame = m_document.frame();
        write(frame.before);
        for (const std::string& block : m_document.body()) {
            write(block);
        }
        write(frame.after);
    });
}

HRESULT TqvxHTML::AddBox(int32_t Left, int32_t Top, int32_t Width, int32_t Height, int32_t* Value) {
    if (Value == nullptr) {
        return E_POINTER;
    }
    return localMember([&] { *Value = m_document.addBox(Left, Top, Width, Height).Id; });
}

HRESULT TqvxHTML::Clear() {
    return localMember([&] { m_document.clear(); });
}

HRESULT TqvxHTML::InsertTable(BSTR Properties) {
    return member([&] {
        relayProgressWhileConnected(m_document.writer());
        m_document.insertTable(toAnsi(Properties));
    });
}

HRESULT TqvxHTML::SetFont(int32_t Index, BSTR FontName, int32_t FontSize, BSTR FontStyle,
                          int32_t Color, int32_t Alignment, VARIANT_BOOL WordWrap) {
    return localMember([&] {
        m_document.setFont(Index, toUtf8(FontName), FontSize, toAnsi(FontStyle), Color, Alignment,
                           WordWrap != 0, 0);
    });
}

HRESULT TqvxHTML::get_Title(BSTR* Value) {
    return utf8Member(Value, [&] { return m_document.writer().Title; });
}

HRESULT TqvxHTML::put_Title(BSTR Value) {
    return localMember([&] { m_document.writer().Title = toUtf8(Value); });
}

HRESULT TqvxHTML::get_Generator(BSTR* Value) {
    return utf8Member(Value, [&] { return m_document.writer().Generator; });
}

HRESULT TqvxHTML::put_Generator(BSTR Value) {
    return localMember([&] { m_document.writer().Generator = toUtf8(Value); });
}

HRESULT TqvxHTML::get_Image(int32_t Index, BSTR* Value) {
    return stringMember(Value, [&] { return m_document.imageFile(Index); });
}

HRESULT TqvxHTML::put_Image(int32_t Index, BSTR Value) {
    return localMember([&] { m_document.box(Index).setImage(toAnsi(Value)); });
}

HRESULT TqvxHTML::get_Text(int32_t Index, BSTR* Value) {
    return utf8Member(Value, [&] { return m_document.text(Index); });
}

HRESULT TqvxHTML::put_Text(int32_t Index, BSTR Value) {
    return localMember([&] { m_document.box(Index).setText(toUtf8(Value)); });
}

HRESULT TqvxHTML::get_Html(BSTR* Value) {
    if (Value == nullptr) {
        return E_POINTER;
    }
    *Value = nullptr;
    // The body can be the size of a large document: it goes into the string without a copy.
    return member([&] {
        const html::HtmlDocument::Frame frame = m_document.frame();
        std::vector<std::string_view> parts{frame.before};
        parts.insert(parts.end(), m_document.body().begin(), m_document.body().end());
        parts.push_back(frame.after);
        *Value = toBstr(parts);
    });
}

HRESULT TqvxHTML::BmpToJpg(BSTR BmpFileName, BSTR JpgFileName, uint8_t Compression,
                           VARIANT_BOOL* Value) {
    if (Value == nullptr) {
        return E_POINTER;
    }
    *Value = VARIANT_FALSE;
    return member([&] {
        const bool written = html::BmpToJpg(toAnsi(BmpFileName), toAnsi(JpgFileName), Compression);
        *Value = written ? VARIANT_TRUE : VARIANT_FALSE;
    });
}

HRESULT TqvxHTML::get_Tag(int32_t Index, BSTR* Value) {
    return stringMember(Value, [&] { return m_document.box(Index).Tag; });
}

HRESULT TqvxHTML::put_Tag(int32_t Index, BSTR Value) {
    return localMember([&] { m_document.box(Index).Tag = toAnsi(Value); });
}

HRESULT TqvxHTML::get_BoxProperties(int32_t Index, BSTR* Value) {
    return stringMember(Value, [&] { return m_document.box(Index).BoxProperties; });
}

HRESULT TqvxHTML::put_BoxProperties(int32_t Index, BSTR Value) {
    return localMember([&] { m_document.box(Index).BoxProperties = toAnsi(Value); });
}

HRESULT TqvxHTML::SetBody(BSTR Properties) {
    return localMember([&] { m_document.writer().SetBody(toAnsi(Properties)); });
}

HRESULT TqvxHTML::InsertTags(BSTR Tags) {
    return localMember([&] { m_document.insertTags(toAnsi(Tags)); });
}

HRESULT TqvxHTML::StrToLatin1(BSTR Text, BSTR* Value) {
    return stringMember(Value, [&] { return html::htmlText(toUtf8(Text)); });
}

HRESULT TqvxHTML::InsertLayer(BSTR Properties, BSTR ClassName) {
    return member([&] {
        relayProgressWhileConnected(m_document.writer());
        m_document.insertLayer(toAnsi(Properties), toAnsi(ClassName));
    });
}

HRESULT TqvxHTML::get_Version(BSTR* Value) {
    return stringMember(Value, [] { return std::string("1.1"); });
}

HRESULT TqvxHTML::SetBox(int32_t Index, int32_t BorderType, int32_t BorderColor,
                         int32_t BorderStyle, int32_t BorderWidth, int32_t BackColor, BSTR) {
    return localMember([&] {
        m_document.setBox(Index, BorderType, BorderColor, BorderStyle, BorderWidth, BackColor);
    });
}

HRESULT TqvxHTML::get_DocType(BSTR* Value) {
    return stringMember(Value, [&] { return m_document.writer().DocType; });
}

HRESULT TqvxHTML::put_DocType(BSTR Value) {
    return localMember([&] { m_document.writer().DocType = toAnsi(Value); });
}

} // namespace qof::server
