// SheetHost.so registered by qcomreg in a registry file of the test's own, and the calls a
// late-bound client makes: objects from results, default members, raw calls that keep the
// HRESULT and the error description.
#pragma once

#include "platform/automation/LateBound.h"
#include "testsupport/ScratchDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qof::sheethost {

using automation::LateBound;
using automation::Variant;

class SheetHostTest : public testsupport::ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        m_registry = m_dir / "registry.json";
        setenv("QOF_AUTOMATION_REGISTRY", m_registry.c_str(), 1);
        ASSERT_EQ(qcomreg(""), 0);
    }
    void TearDown() override {
        unsetenv("QOF_AUTOMATION_REGISTRY");
        ScratchDirTest::TearDown();
    }

    static int qcomreg(const std::string& options) {
        const std::string command =
            std::string(QCOMREG_PATH) + " " + options + " " SHEETHOST_PATH " > /dev/null";
        return std::system(command.c_str());
    }

    std::filesystem::path m_registry;
};

// The object a call returned, as a late-bound object of its own.
inline LateBound objectOf(const Variant& value) {
    if (value.vt != automation::VT_DISPATCH || value.pdispVal == nullptr) {
        throw std::runtime_error("the call returned no object");
    }
    value.pdispVal->AddRef();
    return LateBound(value.pdispVal);
}

inline LateBound objectGet(LateBound object, std::u16string_view name,
                           std::initializer_list<Variant> args = {}) {
    return objectOf(object.get(name, args));
}

// What one raw Invoke gave: its result code, the exception's description and the result.
struct RawCall {
    automation::HRESULT hr = automation::S_OK;
    std::u16string description;
    Variant result;
};

// `args` in the member's order; a put passes `args.back()` as the assigned value.
inline RawCall invokeRaw(automation::IDispatch* object, automation::DISPID id,
                         automation::WORD flags, std::vector<Variant> args) {
    using namespace automation;
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPID put = DISPID_PROPERTYPUT;
    const bool isPut = flags == DISPATCH_PROPERTYPUT;
    DISPPARAMS params{reversed.data(), isPut ? &put : nullptr, UINT(reversed.size()),
                      isPut ? 1u : 0u};
    RawCall call;
    EXCEPINFO info{};
    UINT argError = 0;
    call.hr = object->Invoke(id, IID_NULL, 0, flags, &params, isPut ? nullptr : &call.result, &info,
                             &argError);
    call.description = bstrView(info.bstrDescription);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrHelpFile);
    return call;
}

inline RawCall invokeByName(LateBound& object, std::u16string_view name, automation::WORD flags,
                            std::vector<Variant> args) {
    return invokeRaw(object.object(), object.idOf(name), flags, std::move(args));
}

// The default member (DISPID_VALUE) called with `args`, as Workbooks(1) or Cells(2, 3) do.
inline LateBound defaultMember(const LateBound& object, std::vector<Variant> args) {
    RawCall call =
        invokeRaw(object.object(), automation::DISPID_VALUE,
                  automation::DISPATCH_METHOD | automation::DISPATCH_PROPERTYGET, std::move(args));
    if (automation::failed(call.hr)) {
        throw automation::AutomationError(call.hr, {}, call.description);
    }
    return objectOf(call.result);
}

} // namespace qof::sheethost
