// What every object of the application shares: reference counting, IDispatch served from the
// object's type information, the apartment rule, error information, and the failure handler
// around every member. A member that refuses a call throws (SheetError from the model, with its
// plain-words message); the handler turns that into DISP_E_EXCEPTION whose description is the
// message. Derived objects implement `member` for the members of their type.
#pragma once

#include "hosts/spreadsheet/automation/Session.h"
#include "platform/automation/Interfaces.h"
#include "platform/automation/RefCount.h"
#include "platform/automation/TypeData.h"
#include "platform/automation/TypeDispatch.h"

#include <memory>
#include <string>

namespace qof::sheethost {

using automation::DISPID;
using automation::IDispatch;
using automation::MemberKind;
using automation::VARIANT;

struct HostTypeTable;

// The coerced arguments of one call, in the member's parameter order.
class Arguments {
public:
    explicit Arguments(VARIANT* args) : m_args(args) {}

    // Parameters declared VT_I4, VT_R8, VT_BOOL, VT_BSTR (as UTF-8).
    std::int32_t integer(std::size_t i) const { return m_args[i].lVal; }
    double number(std::size_t i) const { return m_args[i].dblVal; }
    bool flag(std::size_t i) const { return m_args[i].boolVal != automation::VARIANT_FALSE; }
    std::string text(std::size_t i) const;
    // Parameters declared VT_VARIANT.
    const VARIANT& variant(std::size_t i) const { return m_args[i]; }
    bool isMissing(std::size_t i) const;
    // A VT_VARIANT argument as a whole number; throws naming `what` when it is none.
    int indexOf(std::size_t i, const char* what) const;

private:
    VARIANT* m_args;
};

void setResult(VARIANT* result, std::int32_t value);
void setResult(VARIANT* result, double value);
void setResultFlag(VARIANT* result, bool value);
void setResult(VARIANT* result, const std::string& utf8);
// Hands the new object's first reference to the caller.
void setResult(VARIANT* result, IDispatch* object);

class HostObject : public IDispatch, public automation::ISupportErrorInfo {
public:
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

    automation::HRESULT QueryInterface(automation::REFIID iid, void** object) override;
    automation::ULONG AddRef() override { return m_refs.add(); }
    automation::ULONG Release() override;

    automation::HRESULT GetTypeInfoCount(automation::UINT* count) override;
    automation::HRESULT GetTypeInfo(automation::UINT index, automation::LCID,
                                    automation::ITypeInfo** info) override;
    automation::HRESULT GetIDsOfNames(automation::REFIID iid, automation::OLECHAR** names,
                                      automation::UINT count, automation::LCID,
                                      DISPID* ids) override;
    automation::HRESULT Invoke(DISPID id, automation::REFIID iid, automation::LCID,
                               automation::WORD flags, automation::DISPPARAMS* params,
                               VARIANT* result, automation::EXCEPINFO* exception,
                               automation::UINT* argError) override;
    automation::HRESULT InterfaceSupportsErrorInfo(automation::REFIID iid) override;

    // Runs member `index` of the type's table inside the failure handler.
    automation::HRESULT run(std::size_t index, VARIANT* args, VARIANT* result);

    // The host object behind `object` when it is one of this session's objects of `type`
    // made in its current generation; else null.
    template <typename T> T* peer(const VARIANT& value, const automation::TypeData& type) const {
        return static_cast<T*>(findPeer(value, type));
    }

    // True when only the one reference of the object's owner is left: nobody else can see a
    // change of what the object stands for.
    bool isHeldOnlyByOwner() const { return m_refs.isSole(); }

protected:
    HostObject(const automation::TypeData& type, std::shared_ptr<Session> session);
    virtual ~HostObject();

    virtual void member(DISPID id, MemberKind kind, const Arguments& args, VARIANT* result) = 0;

    Session& session() const { return *m_session; }
    const std::shared_ptr<Session>& sharedSession() const { return m_session; }

private:
    HostObject* findPeer(const VARIANT& value, const automation::TypeData& type) const;

    automation::RefCount m_refs;
    automation::CountedObject m_counted;
    automation::ApartmentBound m_apartment;
    const automation::TypeData& m_type;
    const HostTypeTable& m_table;
    std::shared_ptr<Session> m_session;
    std::uint64_t m_generation;
};

// A child object that its parent keeps and hands out again, one reference held by the slot.
// Objects are views that hold nothing but what they stand for, so giving the same object to
// every caller, or giving one that nobody else holds a new target, is the same to a client as a
// new object each time, without the allocation and set-up of one per call.
template <typename T> class ChildSlot {
public:
    ChildSlot() = default;
    ChildSlot(const ChildSlot&) = delete;
    ChildSlot& operator=(const ChildSlot&) = delete;
    ~ChildSlot() { reset(); }

    // The kept object with a reference for the caller, made by `make` (a new T*, its first
    // reference the slot's) when there is none yet.
    template <typename Make> IDispatch* get(Make&& make) {
        if (m_object == nullptr) {
            m_object = make();
        }
        m_object->AddRef();
        return m_object;
    }
    // The kept object when only the slot holds it, else null (the caller then makes one and
    // keeps it with `keep`).
    T* spare() const {
        return m_object != nullptr && m_object->isHeldOnlyByOwner() ? m_object : nullptr;
    }
    void keep(T* object) {
        reset();
        m_object = object;
    }
    T* object() const { return m_object; }
    void reset() {
        if (m_object != nullptr) {
            m_object->Release();
            m_object = nullptr;
        }
    }

private:
    T* m_object = nullptr;
};

// Thrown for a member a type lists but its object does not serve (a table and code mismatch).
[[noreturn]] void noSuchMember(DISPID id);

} // namespace qof::sheethost
