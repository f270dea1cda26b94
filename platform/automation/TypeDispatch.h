// IDispatch served from a type-information table: names resolved case-blind, arguments taken
// from DISPPARAMS (positional last-first, named by parameter index, DISPID_PROPERTYPUT for the
// assigned value), coerced to the declared types, defaults filled in, and a failing member turned
// into DISP_E_EXCEPTION with EXCEPINFO taken from the thread's error information.
#pragma once

#include "platform/automation/MemberBinding.h"

#include <cstdint>
#include <vector>

namespace qof::automation {

class TypeDispatch {
public:
    TypeDispatch(const TypeData& type, std::span<const MemberBinding> bindings);

    const TypeData& type() const { return m_type; }

    HRESULT getIDsOfNames(OLECHAR** names, UINT count, DISPID* ids) const;
    // `self` is the interface pointer the bindings expect.
    HRESULT invoke(void* self, DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) const;

private:
    // The members of one dispid by invoke kind (Method, PropertyGet, PropertyPut), each with its
    // binding; built once, so that a call finds its member without walking the table.
    struct Entry {
        DISPID id;
        const MemberData* members[3];
        const MemberBinding* bindings[3];
    };
    const Entry* entryOf(DISPID id) const;

    const TypeData& m_type;
    std::vector<Entry> m_entries; // by id
    // Position in m_entries of each id from 0 up to the largest below kDenseIds (-1: none), so
    // that the usual small ids are found without a search.
    static constexpr DISPID kDenseIds = 1024;
    std::vector<int16_t> m_denseIndex;
};

HRESULT getIDsOfNames(const TypeData& type, OLECHAR** names, UINT count, DISPID* ids);

} // namespace qof::automation
