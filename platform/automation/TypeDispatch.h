// IDispatch served from a type-information table: names resolved case-blind, arguments taken
// from DISPPARAMS (positional last-first, named by parameter index, DISPID_PROPERTYPUT for the
// assigned value), coerced to the declared types, defaults filled in, and a failing member turned
// into DISP_E_EXCEPTION with EXCEPINFO taken from the thread's error information.
#pragma once

#include "platform/automation/MemberBinding.h"

namespace qof::automation {

class TypeDispatch {
public:
    TypeDispatch(const TypeData& type, std::span<const MemberBinding> bindings)
        : m_type(type), m_bindings(bindings) {}

    const TypeData& type() const { return m_type; }

    HRESULT getIDsOfNames(OLECHAR** names, UINT count, DISPID* ids) const;
    // `self` is the interface pointer the bindings expect.
    HRESULT invoke(void* self, DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) const;

private:
    const TypeData& m_type;
    std::span<const MemberBinding> m_bindings;
};

HRESULT getIDsOfNames(const TypeData& type, OLECHAR** names, UINT count, DISPID* ids);

} // namespace qof::automation
