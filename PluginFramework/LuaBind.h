#pragma once

// A small binding library on the Lua C API: what a plug-in's Lua binder
// (CZoltpLuaBinder::Register) uses to hand its classes, functions and
// enumerations to the generator scripts.
//
//     void CMyBinder::Register(lua_State* L) {
//         LuaBind::CModule module(L);
//         module.Enumeration("Mode", {{"kOff", 0}, {"kOn", 1}});
//         module.Class<CBase>("CBase").Method("name", &CBase::name);
//         module.Class<CDerived, CBase>("CDerived")
//             .Method("size", &CDerived::size)
//             .Method("size_text", [](const CDerived& d, bool hex) { return Format(d.size(), hex); })
//             .Property("id", &CDerived::id);
//         module.Function("GetDerived", [](int index) -> CDerived& { return Items().at(index); });
//     }
//
// In Lua: local d = GetDerived(0); d:name(); d:size(); d:size_text(true); d.id; Mode.kOn.
//
// - Objects of bound classes cross by reference, never by copy: a function
//   returning T* or T& hands the script that object itself (nil for null), and
//   a parameter T*, T& or const T& receives the object the script passes. The
//   object must outlive the script's use of it.
// - A class is a global table of its methods and constants; its instances are
//   userdata that find methods in their class and then in its bases (which are
//   registered before it). Properties are read-only.
// - Values: numbers (integers are cut toward zero and wrapped into the
//   parameter's type), enumerations as numbers, bool (only a Lua boolean),
//   std::string and const char* (code page 932 bytes as they stand).
// - A missing or wrong argument, or an exception thrown by the C++ side,
//   becomes a Lua error ("bad argument #1 to 'size_text' (boolean expected,
//   got no value)"); extra arguments are ignored.
// - Callables: function pointers, member function pointers, data member
//   pointers (as getters) and functors or lambdas (kept in the state and
//   destroyed with it). A method's callable takes the object first.

#include "PluginFramework/LuaBindDetail.h"

#include <initializer_list>
#include <string>

namespace LuaBind {

// A named constant of an enumeration or class.
struct Constant {
    template <class V, std::enable_if_t<std::is_arithmetic_v<V> || std::is_enum_v<V>, int> = 0>
    Constant(const char* constantName, V constantValue)
        : name(constantName), value(Detail::ToLuaNumber(constantValue)) {}
    const char* name;
    lua_Number value;
};

// Adds members to the bound class T.
template <class T> class CClass {
public:
    explicit CClass(lua_State* L) : m_L(L) {}

    // obj:name(args...): f is a member function or data member of T (or of a
    // base of T), or a callable taking T (or a base) by reference or pointer first.
    template <class F> CClass& Method(const char* name, F f) {
        static_assert(Detail::TakesObjectOf<T, F>(), "LuaBind: a method takes its object first");
        Detail::PushFunction(m_L, std::move(f), name, true);
        Detail::SetMember(m_L, Detail::KeyOf<T>(), name, false);
        return *this;
    }

    // obj.name, read-only: getter is as for Method, without further parameters.
    template <class F> CClass& Property(const char* name, F getter) {
        static_assert(Detail::TakesObjectOf<T, F>() && Detail::Signature<F>::kArity == 1,
                      "LuaBind: a property's getter takes its object only");
        Detail::PushFunction(m_L, std::move(getter), name, true);
        Detail::SetMember(m_L, Detail::KeyOf<T>(), name, true);
        return *this;
    }

    // Constants of the class (an enumeration declared inside it): T.name.
    CClass& Enumeration(std::initializer_list<Constant> constants) {
        Detail::PushClassTable(m_L, Detail::KeyOf<T>());
        for (const Constant& constant : constants) {
            lua_pushnumber(m_L, constant.value);
            lua_setfield(m_L, -2, constant.name);
        }
        lua_pop(m_L, 1);
        return *this;
    }

private:
    lua_State* m_L;
};

// Registers into the global table of one state.
class CModule {
public:
    explicit CModule(lua_State* L) : m_L(L) {}

    // The class T under name, derived from Bases (each registered before).
    template <class T, class... Bases> CClass<T> Class(const char* name) {
        static_assert((std::is_base_of_v<Bases, T> && ...), "LuaBind: not a base class");
        const Detail::BaseInfo bases[] = {{Detail::KeyOf<Bases>(), &Detail::CasterOf<T, Bases>::value}...,
                                          {nullptr, nullptr}};
        Detail::RegisterClass(m_L, name, Detail::KeyOf<T>(), bases, sizeof...(Bases));
        return CClass<T>(m_L);
    }

    // A global function.
    template <class F> CModule& Function(const char* name, F f) {
        Detail::PushFunction(m_L, std::move(f), name, false);
        lua_setglobal(m_L, name);
        return *this;
    }

    // An enumeration: a global table named after it holding its constants.
    CModule& Enumeration(const char* name, std::initializer_list<Constant> constants) {
        Detail::PushConstantTable(m_L, name);
        for (const Constant& constant : constants) {
            lua_pushnumber(m_L, constant.value);
            lua_setfield(m_L, -2, constant.name);
        }
        lua_pop(m_L, 1);
        return *this;
    }

private:
    lua_State* m_L;
};

// The first registration mistake made in the state (such as a base class not
// registered before its derived class), which is then cleared; false when there was none.
bool TakeRegistrationError(lua_State* L, std::string& message);

} // namespace LuaBind
