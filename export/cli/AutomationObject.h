// An export object of QorvHTM.so driven late-bound by member name, as qorvexport drives it, and
// the box members both objects share on top of it.
#pragma once

#include "export/cli/BoxCalls.h"
#include "platform/automation/LateBound.h"

#include <initializer_list>
#include <string>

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

private:
    automation::LateBound m_object;
};

template <typename Calls> class AutomationBoxCalls : public Calls {
public:
    std::int32_t AddBox(std::int32_t Left, std::int32_t Top, std::int32_t Width,
                        std::int32_t Height) override {
        return m_object.call(u"AddBox", {Left, Top, Width, Height}).toInt();
    }
    void Clear() override { m_object.call(u"Clear"); }
    void PutImage(std::int32_t Index, const std::u16string& Image) override {
        m_object.put(u"Image", {Index}, Image);
    }
    void PutText(std::int32_t Index, const std::u16string& Text) override {
        m_object.put(u"Text", {Index}, Text);
    }
    void PutBoxProperties(std::int32_t Index, const std::u16string& BoxProperties) override {
        m_object.put(u"BoxProperties", {Index}, BoxProperties);
    }
    void SetBox(std::int32_t Index, std::int32_t BorderType, std::int32_t BorderColor,
                std::int32_t BorderStyle, std::int32_t BorderWidth, std::int32_t BackColor,
                const std::u16string& BoxStyle) override {
        m_object.call(u"SetBox", {Index, BorderType, BorderColor, BorderStyle, BorderWidth,
                                  BackColor, BoxStyle});
    }

protected:
    explicit AutomationBoxCalls(AutomationObject object) : m_object(std::move(object)) {}

    AutomationObject m_object;
};

} // namespace qof::exportcli
