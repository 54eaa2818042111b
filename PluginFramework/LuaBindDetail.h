#pragma once

// The machinery behind LuaBind.h: how a C++ callable is called from Lua and
// how values cross. Nothing here is used by a binder directly.

#include <lua.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <new>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace LuaBind {

// A result handed to Lua as an iterator function for the generic for: each
// call gives the next text, nil after the last. The texts are the ones the
// result held when it was handed over.
struct TextSequence {
    std::vector<std::string> texts;
};

namespace Detail {

// One address per C++ class: the key of its class in the state.
template <class T> struct TypeTag { static const char id; };
template <class T> const char TypeTag<T>::id = 0;

template <class T> const void* KeyOf() {
    return &TypeTag<std::remove_cv_t<T>>::id;
}

// What a Lua value of a bound class holds: a reference to an object that
// lives elsewhere, and the class it was pushed as.
struct ObjectRef {
    void* object;
    const void* key;
};

// Turns a pointer to a derived object into a pointer to one of its bases.
struct Caster {
    void* (*cast)(void*);
};
template <class D, class B> void* UpCast(void* p) {
    return static_cast<B*>(static_cast<D*>(p));
}
template <class D, class B> struct CasterOf { static const Caster value; };
template <class D, class B> const Caster CasterOf<D, B>::value = {&UpCast<D, B>};

struct BaseInfo {
    const void* key;
    const Caster* caster;
};

enum CallFailure { kCallOk, kCallBadArgument, kCallException, kCallUnregisteredResult };

// Why a call failed, kept in plain data so that the error can be raised after
// every C++ object of the call is gone (lua_error jumps over C++ frames).
struct CallStatus {
    int failure;
    int argument;         // stack index of the bad argument
    const char* expected; // the type expected, or null for a class
    const void* classKey; // the class expected (bad argument) or returned (unregistered result)
    const char* detail;   // replaces "X expected, got Y" when set
    char message[256];    // the exception's text
};

void SetException(CallStatus& status, const char* what);
// Raises the Lua error that status describes; never returns.
int RaiseCallError(lua_State* L, const CallStatus& status);

// A new reference to object as the class of key on the stack; false (nothing
// pushed) when no class is registered for key. A null object pushes nil.
bool PushObject(lua_State* L, void* object, const void* key);
// The object at idx as a pointer to the class of key, through the bases of
// its own class; false when idx holds no object of that class or one derived from it.
bool ToObject(lua_State* L, int idx, const void* key, void** out);

// Registration steps (the pieces of LuaBind.h's builders).
void RegisterClass(lua_State* L, const char* name, const void* key, const BaseInfo* bases, size_t count);
// Pops the function on the top into the class's methods (or its read-only properties).
void SetMember(lua_State* L, const void* key, const char* name, bool property);
// Pushes the table that holds the constants of the enumeration or class name (made global when new).
void PushConstantTable(lua_State* L, const char* name);
void PushClassTable(lua_State* L, const void* key);
void SetDestructor(lua_State* L, lua_CFunction gc);
void RecordError(lua_State* L, const char* message);

template <class T> using Bare = std::remove_cv_t<std::remove_reference_t<T>>;

template <class T> struct DependentFalse : std::false_type {};

template <class T>
constexpr bool kIsNumber = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

template <class T> constexpr bool kIsString = std::is_same_v<T, std::string>;

template <class T> constexpr bool kIsCString = std::is_same_v<T, const char*> || std::is_same_v<T, char*>;

template <class T> constexpr bool kIsClass = std::is_class_v<T> && !kIsString<std::remove_cv_t<T>>;

template <class T> lua_Number ToLuaNumber(T value) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<lua_Number>(static_cast<std::underlying_type_t<T>>(value));
    else
        return static_cast<lua_Number>(value);
}

inline bool Fail(CallStatus& status, int idx, const char* expected, const void* classKey = nullptr,
                 const char* detail = nullptr) {
    status.failure = kCallBadArgument;
    status.argument = idx;
    status.expected = expected;
    status.classKey = classKey;
    status.detail = detail;
    return false;
}

// Reading one parameter of type P from the stack slot idx.
template <class P, class Enable = void> struct Arg {
    static_assert(DependentFalse<P>::value,
                  "LuaBind: this parameter type cannot be passed from Lua; objects of "
                  "bound classes are passed by reference or pointer");
};

template <class P> struct Arg<P, std::enable_if_t<kIsNumber<Bare<P>>>> {
    using T = Bare<P>;
    using Holder = T;
    static bool Read(lua_State* L, int idx, Holder& out, CallStatus& status) {
        if (!lua_isnumber(L, idx))
            return Fail(status, idx, "number");
        const lua_Number number = lua_tonumber(L, idx);
        if constexpr (std::is_floating_point_v<T>) {
            out = static_cast<T>(number);
        } else {
            // Cut toward zero; a value of no 64-bit integer is refused, others wrap into T.
            const lua_Number cut = std::trunc(number);
            if (!(cut >= -9223372036854775808.0 && cut < 18446744073709551616.0))
                return Fail(status, idx, "number", nullptr, "number has no integer representation");
            using Int = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::common_type<T>>;
            using I = typename Int::type;
            const I value = cut < 0 ? static_cast<I>(static_cast<int64_t>(cut))
                                    : static_cast<I>(static_cast<uint64_t>(cut));
            out = static_cast<T>(value);
        }
        return true;
    }
    static Holder& Get(Holder& holder) { return holder; }
};

// Only a Lua boolean: a missing argument is an error, not false.
template <class P> struct Arg<P, std::enable_if_t<std::is_same_v<Bare<P>, bool>>> {
    using Holder = bool;
    static bool Read(lua_State* L, int idx, Holder& out, CallStatus& status) {
        if (lua_type(L, idx) != LUA_TBOOLEAN)
            return Fail(status, idx, "boolean");
        out = lua_toboolean(L, idx) != 0;
        return true;
    }
    static Holder& Get(Holder& holder) { return holder; }
};

template <class P> struct Arg<P, std::enable_if_t<kIsString<Bare<P>>>> {
    using Holder = std::string;
    static bool Read(lua_State* L, int idx, Holder& out, CallStatus& status) {
        const int type = lua_type(L, idx);
        if (type != LUA_TSTRING && type != LUA_TNUMBER)
            return Fail(status, idx, "string");
        size_t length = 0;
        const char* text = lua_tolstring(L, idx, &length);
        out.assign(text, length);
        return true;
    }
    static Holder& Get(Holder& holder) { return holder; }
};

template <class P> struct Arg<P, std::enable_if_t<std::is_same_v<Bare<P>, const char*>>> {
    using Holder = const char*;
    static bool Read(lua_State* L, int idx, Holder& out, CallStatus& status) {
        const int type = lua_type(L, idx);
        if (type != LUA_TSTRING && type != LUA_TNUMBER)
            return Fail(status, idx, "string");
        out = lua_tostring(L, idx); // stays valid: the argument stays on the stack
        return true;
    }
    static Holder Get(Holder holder) { return holder; }
};

// A pointer to an object of a bound class: nil gives null.
template <class P>
struct Arg<P, std::enable_if_t<std::is_pointer_v<Bare<P>> && kIsClass<std::remove_pointer_t<Bare<P>>>>> {
    using T = std::remove_pointer_t<Bare<P>>;
    using Holder = T*;
    static bool Read(lua_State* L, int idx, Holder& out, CallStatus& status) {
        if (lua_isnil(L, idx)) {
            out = nullptr;
            return true;
        }
        void* object = nullptr;
        if (!ToObject(L, idx, KeyOf<T>(), &object))
            return Fail(status, idx, nullptr, KeyOf<T>());
        out = static_cast<T*>(object);
        return true;
    }
    static Holder Get(Holder holder) { return holder; }
};

// A reference to an object of a bound class (the self of a method, too).
template <class P> struct Arg<P, std::enable_if_t<std::is_reference_v<P> && kIsClass<Bare<P>>>> {
    using T = std::remove_reference_t<P>;
    using Holder = T*;
    static bool Read(lua_State* L, int idx, Holder& out, CallStatus& status) {
        void* object = nullptr;
        if (!ToObject(L, idx, KeyOf<T>(), &object))
            return Fail(status, idx, nullptr, KeyOf<T>());
        out = static_cast<T*>(object);
        return true;
    }
    static T& Get(Holder holder) { return *holder; }
};

// Pushing one result of type R.
template <class R, class Enable = void> struct Result {
    static_assert(DependentFalse<R>::value,
                  "LuaBind: this result type cannot be handed to Lua; objects of bound "
                  "classes are returned by reference or pointer");
};

template <class R> struct Result<R, std::enable_if_t<kIsNumber<Bare<R>>>> {
    static int Push(lua_State* L, Bare<R> value, CallStatus&) {
        lua_pushnumber(L, ToLuaNumber(value));
        return 1;
    }
};

template <class R> struct Result<R, std::enable_if_t<std::is_same_v<Bare<R>, bool>>> {
    static int Push(lua_State* L, bool value, CallStatus&) {
        lua_pushboolean(L, value ? 1 : 0);
        return 1;
    }
};

template <class R> struct Result<R, std::enable_if_t<kIsString<Bare<R>>>> {
    static int Push(lua_State* L, const std::string& value, CallStatus&) {
        lua_pushlstring(L, value.data(), value.size());
        return 1;
    }
};

template <class R> struct Result<R, std::enable_if_t<kIsCString<Bare<R>>>> {
    static int Push(lua_State* L, const char* value, CallStatus&) {
        if (value)
            lua_pushstring(L, value);
        else
            lua_pushnil(L);
        return 1;
    }
};

// Pushes an iterator function over a copy of texts.
int PushTextIterator(lua_State* L, const std::vector<std::string>& texts);

template <class R> struct Result<R, std::enable_if_t<std::is_same_v<Bare<R>, TextSequence>>> {
    static int Push(lua_State* L, const TextSequence& value, CallStatus&) {
        return PushTextIterator(L, value.texts);
    }
};

inline int PushResultObject(lua_State* L, const void* object, const void* key, CallStatus& status) {
    if (PushObject(L, const_cast<void*>(object), key))
        return 1;
    status.failure = kCallUnregisteredResult;
    status.classKey = key;
    return -1;
}

template <class R>
struct Result<R, std::enable_if_t<std::is_pointer_v<Bare<R>> && kIsClass<std::remove_pointer_t<Bare<R>>>>> {
    using T = std::remove_pointer_t<Bare<R>>;
    static int Push(lua_State* L, T* value, CallStatus& status) {
        return PushResultObject(L, value, KeyOf<T>(), status);
    }
};

template <class R> struct Result<R, std::enable_if_t<std::is_reference_v<R> && kIsClass<Bare<R>>>> {
    using T = std::remove_reference_t<R>;
    static int Push(lua_State* L, T& value, CallStatus& status) {
        return PushResultObject(L, &value, KeyOf<T>(), status);
    }
};

// The parameters and result of a callable; a member function or a data
// member takes its object as the first parameter.
template <class R, class... A> struct SignatureOf {
    using ResultType = R;
    using Params = std::tuple<A...>;
    static constexpr size_t kArity = sizeof...(A);
};

template <class F> struct FunctorSignature;
template <class R, class C, class... A> struct FunctorSignature<R (C::*)(A...)> : SignatureOf<R, A...> {};
template <class R, class C, class... A>
struct FunctorSignature<R (C::*)(A...) const> : SignatureOf<R, A...> {};
template <class R, class C, class... A>
struct FunctorSignature<R (C::*)(A...) noexcept> : SignatureOf<R, A...> {};
template <class R, class C, class... A>
struct FunctorSignature<R (C::*)(A...) const noexcept> : SignatureOf<R, A...> {};

template <class F, class Enable = void> struct Signature {
    static_assert(DependentFalse<F>::value,
                  "LuaBind: not a function, member function, data member or functor");
};
template <class R, class... A> struct Signature<R (*)(A...)> : SignatureOf<R, A...> {};
template <class R, class... A> struct Signature<R (*)(A...) noexcept> : SignatureOf<R, A...> {};
template <class R, class C, class... A> struct Signature<R (C::*)(A...)> : SignatureOf<R, C&, A...> {};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const> : SignatureOf<R, const C&, A...> {};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) noexcept> : SignatureOf<R, C&, A...> {};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const noexcept> : SignatureOf<R, const C&, A...> {};
template <class M, class C>
struct Signature<M C::*, std::enable_if_t<!std::is_function_v<M>>> : SignatureOf<const M&, const C&> {};
template <class F>
struct Signature<F, std::void_t<decltype(&F::operator())>> : FunctorSignature<decltype(&F::operator())> {};

template <class F, size_t... I>
int CallWith(lua_State* L, F& f, CallStatus& status, std::index_sequence<I...>) {
    using Sig = Signature<F>;
    using Params = typename Sig::Params;
    std::tuple<typename Arg<std::tuple_element_t<I, Params>>::Holder...> holders{};
    const bool read = (true && ... &&
                       Arg<std::tuple_element_t<I, Params>>::Read(L, static_cast<int>(I) + 1,
                                                                  std::get<I>(holders), status));
    if (!read)
        return -1;
    if constexpr (std::is_void_v<typename Sig::ResultType>) {
        std::invoke(f, Arg<std::tuple_element_t<I, Params>>::Get(std::get<I>(holders))...);
        return 0;
    } else {
        return Result<typename Sig::ResultType>::Push(
            L, std::invoke(f, Arg<std::tuple_element_t<I, Params>>::Get(std::get<I>(holders))...), status);
    }
}

// Every C++ object of a call lives in this frame; it returns the number of
// results, or -1 with status filled.
template <class F> int Call(lua_State* L, CallStatus& status) noexcept {
    try {
        F& f = *static_cast<F*>(lua_touserdata(L, lua_upvalueindex(1)));
        return CallWith(L, f, status, std::make_index_sequence<Signature<F>::kArity>());
    } catch (const std::exception& e) {
        SetException(status, e.what());
    } catch (...) {
        SetException(status, "unknown exception");
    }
    return -1;
}

// The Lua C function of a bound callable. Upvalues: the callable, its name,
// whether it is a method (argument numbers then leave out the object).
// The class a method's callable takes its object as.
template <class F> const void* SelfKeyOf() {
    if constexpr (Signature<F>::kArity == 0) {
        return nullptr;
    } else {
        using First = std::tuple_element_t<0, typename Signature<F>::Params>;
        return KeyOf<std::remove_pointer_t<Bare<First>>>();
    }
}

template <class F> int Thunk(lua_State* L) {
    CallStatus status;
    status.failure = kCallOk;
    // A method is never called on nil, also when its callable takes the object by pointer.
    if (lua_toboolean(L, lua_upvalueindex(3)) && lua_isnil(L, 1)) {
        Fail(status, 1, nullptr, SelfKeyOf<F>());
        return RaiseCallError(L, status);
    }
    const int results = Call<F>(L, status);
    if (results < 0)
        return RaiseCallError(L, status);
    return results;
}

template <class F> int Destroy(lua_State* L) {
    static_cast<F*>(lua_touserdata(L, 1))->~F();
    return 0;
}

// Pushes the Lua function calling f.
template <class F> void PushFunction(lua_State* L, F f, const char* name, bool method) {
    static_assert(alignof(F) <= alignof(double) && alignof(F) <= alignof(void*) * 2,
                  "LuaBind: callable over-aligned for a Lua userdata");
    void* memory = lua_newuserdata(L, sizeof(F));
    new (memory) F(std::move(f));
    if constexpr (!std::is_trivially_destructible_v<F>)
        SetDestructor(L, &Destroy<F>);
    lua_pushstring(L, name);
    lua_pushboolean(L, method ? 1 : 0);
    lua_pushcclosure(L, &Thunk<F>, 3);
}

// Whether the first parameter of F is an object of T (or of a base of T).
template <class T, class F> constexpr bool TakesObjectOf() {
    using Sig = Signature<F>;
    if constexpr (Sig::kArity == 0) {
        return false;
    } else {
        using First = std::tuple_element_t<0, typename Sig::Params>;
        using Self = std::remove_cv_t<std::remove_pointer_t<std::remove_reference_t<First>>>;
        return (std::is_reference_v<First> || std::is_pointer_v<Bare<First>>)&&kIsClass<Self> &&
               (std::is_same_v<Self, T> || std::is_base_of_v<Self, T>);
    }
}

} // namespace Detail
} // namespace LuaBind
