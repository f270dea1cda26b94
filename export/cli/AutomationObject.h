// An export object of QorvHTM.so driven by member name, as qorvexport drives it, and the box
// members both objects share on top of it, called through the object's dual interface (its
// virtual table) where it has one: the same members with the same values, without the name
// lookup and the argument list of a late-bound call.
#pragma once

#include "export/cli/BoxCalls.h"
#include "platform/automation/LateBound.h"
#include "platform/automation/StreamedContents.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace qof::exportcli {

class AutomationObject {
public:
    // From the component registry, or, when the registry has no such class, from the server
    // library given (the one installed beside the program). Throws ExportCallError.
    AutomationObject(std::u16string_view progId, const automation::GUID& clsid,
                     const std::string& fallbackLibrary);
    // An object already made, for example one created in this process.
    explicit AutomationObject(automation::LateBound object) : m_object(std::move(object)) {}

    // A member's failure becomes an ExportCallError with the object's description.
    automation::Variant call(std::u16string_view name,
                             std::initializer_list<automation::Variant> args = {});
    void put(std::u16string_view name, std::initializer_list<automation::Variant> args,
             const automation::Variant& value);

    // The object's contents through `write` (automation::writeStreamedContents); its failure is
    // an ExportCallError as a member's is.
    automation::StreamedContents
    writeStreamedContents(const std::function<bool(std::string_view)>& write);

    // The object's interface `iid` (a reference the caller releases), null when it has none.
    automation::IUnknown* query(const automation::IID& iid) const;
    // A failed result of a call through the interface as the ExportCallError a late-bound call
    // of the member gives: the description of the object's error information.
    static void check(automation::HRESULT hr);

private:
    automation::LateBound m_object;
};

// `Interface` is the object's dual interface (identified by `Iid`); its box members have the same
// slots' names and arguments in both objects.
template <typename Calls, typename Interface, const automation::IID& Iid>
class AutomationBoxCalls : public Calls {
public:
    std::int32_t AddBox(std::int32_t Left, std::int32_t Top, std::int32_t Width,
                        std::int32_t Height) override {
        if (m_dual) {
            std::int32_t Value = 0;
            AutomationObject::check(m_dual->AddBox(Left, Top, Width, Height, &Value));
            return Value;
        }
        return m_object.call(u"AddBox", {Left, Top, Width, Height}).toInt();
    }
    void Clear() override {
        if (m_dual) {
            return AutomationObject::check(m_dual->Clear());
        }
        m_object.call(u"Clear");
    }
    void PutImage(std::int32_t Index, const std::u16string& Image) override {
        if (m_dual) {
            return AutomationObject::check(m_dual->put_Image(Index, m_image.of(Image)));
        }
        m_object.put(u"Image", {Index}, Image);
    }
    void PutText(std::int32_t Index, const std::u16string& Text) override {
        if (m_dual) {
            return AutomationObject::check(m_dual->put_Text(Index, m_text.of(Text)));
        }
        m_object.put(u"Text", {Index}, Text);
    }
    void PutBoxProperties(std::int32_t Index, const std::u16string& BoxProperties) override {
        if (m_dual) {
            return AutomationObject::check(
                m_dual->put_BoxProperties(Index, m_boxProperties.of(BoxProperties)));
        }
        m_object.put(u"BoxProperties", {Index}, BoxProperties);
    }
    void SetBox(std::int32_t Index, std::int32_t BorderType, std::int32_t BorderColor,
                std::int32_t BorderStyle, std::int32_t BorderWidth, std::int32_t BackColor,
                const std::u16string& BoxStyle) override {
        if (m_dual) {
            return AutomationObject::check(m_dual->SetBox(Index, BorderType, BorderColor,
                                                          BorderStyle, BorderWidth, BackColor,
                                                          m_boxStyle.of(BoxStyle)));
        }
        m_object.call(u"SetBox", {Index, BorderType, BorderColor, BorderStyle, BorderWidth,
                                  BackColor, BoxStyle});
    }

protected:
    explicit AutomationBoxCalls(AutomationObject object)
        : m_object(std::move(object)), m_dual(static_cast<Interface*>(m_object.query(Iid))) {}

    struct Release {
        void operator()(Interface* object) const { object->Release(); }
    };

    AutomationObject m_object;
    std::unique_ptr<Interface, Release> m_dual; // null: every call by name
    // The string arguments of the calls through m_dual, each kept while its text repeats.
    automation::ReusedBstr m_image, m_text, m_boxProperties, m_boxStyle, m_fontName, m_fontStyle;
};

} // namespace qof::exportcli
