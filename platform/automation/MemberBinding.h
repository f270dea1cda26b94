// Binds the members of a type-information table to an early-bound interface's methods, so that
// IDispatch::Invoke reaches the same code as a vtable call.
//
//   constexpr MemberBinding bindings[] = {
//       bind<&IqvxHTML::AddBox>(1, MemberKind::Method), ...};
//
// A method's parameters map to the table's in order; a trailing pointer parameter is the retval.
#pragma once

#include "platform/automation/Interfaces.h"
#include "platform/automation/TypeData.h"

#include <span>
#include <type_traits>
#include <utility>

namespace qof::automation {

// `args` holds the coerced arguments in declaration order; `result` receives the retval.
using MemberCall = HRESULT (*)(void* self, VARIANT* args, VARIANT* result);

struct MemberBinding {
    DISPID id;
    MemberKind kind;
    MemberCall call;
    // The variant types the method takes, retval included, for checking against the table.
    std::span<const VARTYPE> signature;
};

namespace binding {

template <typename T> constexpr VARTYPE typeOf() {
    if constexpr (std::is_same_v<T, int32_t>) {
        return VT_I4;
    } else if constexpr (std::is_same_v<T, VARIANT_BOOL>) {
        return VT_BOOL;
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        return VT_UI1;
    } else if constexpr (std::is_same_v<T, double>) {
        return VT_R8;
    } else if constexpr (std::is_same_v<T, BSTR>) {
        return VT_BSTR;
    } else if constexpr (std::is_same_v<T, IDispatch*>) {
        return VT_DISPATCH;
    } else if constexpr (std::is_same_v<T, VARIANT>) {
        return VT_VARIANT;
    } else {
        static_assert(sizeof(T) == 0, "no variant type for this parameter type");
    }
}

// Reads an input argument out of its coerced variant.
template <typename T> T argument(VARIANT& v) {
    if constexpr (std::is_same_v<T, int32_t>) {
        return v.lVal;
    } else if constexpr (std::is_same_v<T, VARIANT_BOOL>) {
        return v.boolVal;
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        return v.bVal;
    } else if constexpr (std::is_same_v<T, double>) {
        return v.dblVal;
    } else if constexpr (std::is_same_v<T, BSTR>) {
        return v.bstrVal;
    } else if constexpr (std::is_same_v<T, IDispatch*>) {
        return v.pdispVal;
    } else {
        return v;
    }
}

// Points a retval parameter at the result variant's field and sets its type.
template <typename P> P retval(VARIANT* result) {
    using T = std::remove_pointer_t<P>;
    if constexpr (std::is_same_v<T, VARIANT>) {
        return result;
    } else {
        result->vt = typeOf<T>();
        if constexpr (std::is_same_v<T, int32_t>) {
            return &result->lVal;
        } else if constexpr (std::is_same_v<T, VARIANT_BOOL>) {
            return &result->boolVal;
        } else if constexpr (std::is_same_v<T, uint8_t>) {
            return &result->bVal;
        } else if constexpr (std::is_same_v<T, double>) {
            return &result->dblVal;
        } else if constexpr (std::is_same_v<T, BSTR>) {
            result->bstrVal = nullptr;
            return &result->bstrVal;
        } else {
            result->pdispVal = nullptr;
            return &result->pdispVal;
        }
    }
}

template <typename A> decltype(auto) pass(VARIANT* args, size_t index, VARIANT* result) {
    if constexpr (std::is_pointer_v<A> && !std::is_same_v<A, BSTR> &&
                  !std::is_same_v<A, IDispatch*>) {
        return retval<A>(result);
    } else {
        return argument<A>(args[index]);
    }
}

template <typename A> constexpr VARTYPE signatureType() {
    if constexpr (std::is_pointer_v<A> && !std::is_same_v<A, BSTR> &&
                  !std::is_same_v<A, IDispatch*>) {
        return typeOf<std::remove_pointer_t<A>>();
    } else {
        return typeOf<A>();
    }
}

template <auto Method> struct Thunk;

template <typename C, typename... A, HRESULT (C::*Method)(A...)> struct Thunk<Method> {
    static HRESULT call(void* self, VARIANT* args, VARIANT* result) {
        return invoke(static_cast<C*>(self), args, result, std::index_sequence_for<A...>{});
    }
    template <size_t... I>
    static HRESULT invoke(C* object, [[maybe_unused]] VARIANT* args,
                          [[maybe_unused]] VARIANT* result, std::index_sequence<I...>) {
        return (object->*Method)(pass<A>(args, I, result)...);
    }
    static constexpr VARTYPE signature[sizeof...(A) + 1] = {signatureType<A>()..., VT_EMPTY};
    static constexpr size_t arity = sizeof...(A);
};

} // namespace binding

// `self` handed to the call must be a pointer to the interface that declares Method.
template <auto Method> constexpr MemberBinding bind(DISPID id, MemberKind kind) {
    using T = binding::Thunk<Method>;
    return {id, kind, &T::call, std::span<const VARTYPE>(T::signature, T::arity)};
}

// True when every table member has one binding whose signature is the member's parameters plus
// its retval.
bool bindingsMatch(const TypeData& type, std::span<const MemberBinding> bindings);

} // namespace qof::automation
