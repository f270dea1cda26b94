#include "platform/automation/TypeInfoObject.h"

#include "platform/automation/AsciiText.h"
#include "platform/automation/ComObject.h"
#include "platform/automation/TypeDispatch.h"

#include <new>

namespace qof::automation {
namespace {

class TypeInfoObject final : public ComObject<TypeInfoObject, ITypeInfo> {
public:
    TypeInfoObject(const TypeData& type, ObjectCounter* counter)
        : m_type(type), m_counter(counter) {
        if (m_counter != nullptr) {
            m_counter->addObject();
        }
    }
    ~TypeInfoObject() {
        if (m_counter != nullptr) {
            m_counter->removeObject();
        }
    }
    bool answers(REFIID iid) const { return iid == IID_ITypeInfo; }

    HRESULT GetTypeData(const TypeData** data) override {
        if (data == nullptr) {
            return E_POINTER;
        }
        *data = &m_type;
        return S_OK;
    }

    HRESULT GetDocumentation(DISPID id, BSTR* name, BSTR* doc) override {
        std::string_view foundName;
        std::string_view foundDoc;
        if (id == DISPID_UNKNOWN) {
            foundName = m_type.name;
            foundDoc = m_type.doc;
        } else {
            const MemberData* member = nullptr;
            for (const MemberData& m : m_type.members) {
                if (m.id == id) {
                    member = &m;
                    break;
                }
            }
            if (member == nullptr) {
                return TYPE_E_ELEMENTNOTFOUND;
            }
            foundName = member->name;
            foundDoc = member->help;
        }
        if (name != nullptr) {
            *name = makeBstr(widenAscii(foundName));
        }
        if (doc != nullptr) {
            *doc = makeBstr(widenAscii(foundDoc));
        }
        return S_OK;
    }

    HRESULT GetIDsOfNames(OLECHAR** names, UINT count, DISPID* ids) override {
        return getIDsOfNames(m_type, names, count, ids);
    }

private:
    const TypeData& m_type;
    ObjectCounter* m_counter;
};

} // namespace

HRESULT createTypeInfo(const TypeData& type, ObjectCounter* counter, ITypeInfo** info) {
    if (info == nullptr) {
        return E_POINTER;
    }
    *info = new (std::nothrow) TypeInfoObject(type, counter);
    return *info == nullptr ? E_OUTOFMEMORY : S_OK;
}

} // namespace qof::automation
