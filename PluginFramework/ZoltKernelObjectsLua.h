#pragma once

#include "PluginFramework/LuaBind.h"
#include "PluginFramework/ZoltKernelObjBase.h"
#include "PluginFramework/ZoltKeyRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The kernel object model as every plug-in's generator scripts see it: the
// common base CZoltKernelObjBase and the seventeen kinds derived from it, in
// the kind order (task ... exception handler, device), each field as a method.
// While keys are recorded (ZoltKeyRecording), each method records the read of
// its field and hands its value through ZoltRecordHanded; otherwise the
// methods are the accessors themselves.
void RegisterKernelObjectClasses(LuaBind::CModule& module);

// Whether name is the name of one of those classes.
bool IsKernelObjectClass(std::string_view name);

// The one class of that name (and CZoltKernelObjBase before it), for a state
// that makes the classes as its scripts come to need them: each is made once
// in a state, however often it is asked for. False for no class of the
// model. A state uses this or RegisterKernelObjectClasses, never both.
bool RegisterKernelObjectClass(lua_State* L, std::string_view name);

// Makes the state's globals come as its scripts name them: a class of the
// model through RegisterKernelObjectClass, any other name through
// make(L, name, context), which makes it a global (a function handing
// objects over after their class) and answers whether it did. What is made
// is a plain global from then on; any other name is nil.
using ZoltMakeGlobal = bool (*)(lua_State* L, std::string_view name, void* context);
void MakeGlobalsOnDemand(lua_State* L, ZoltMakeGlobal make, void* context);

// A value handed to a script, checked against its field's role (recorded as
// "bad" when the role does not take it).
inline void ZoltHandField(const Kernel::ZoltKernelField& field, const std::string& text) {
    ZoltRecordHanded(field.key, field.role, text);
}
template <class V, std::enable_if_t<std::is_integral_v<V> || std::is_enum_v<V>, int> = 0>
void ZoltHandField(const Kernel::ZoltKernelField& field, V value) {
    ZoltRecordHanded(field.key, field.role, int64_t(value));
}

// The accessor get of a field as a script's method that records its read
// ("field <key> <role>") and hands its value: what a binder registers in
// place of the accessor while keys are recorded.
template <class Bound, class R>
auto ZoltRecordedAccessor(const Kernel::ZoltKernelField& field, R (Bound::*get)() const) {
    return [&field, get](const Bound& object) -> std::decay_t<R> {
        std::decay_t<R> value = (object.*get)();
        ZoltRecordField(field.key, &field.role);
        ZoltHandField(field, value);
        return value;
    };
}

// The accessor itself, or with kRecorded its recording method.
template <bool kRecorded, class Bound, class R>
auto ZoltFieldAccessor(const Kernel::ZoltKernelField& field, R (Bound::*get)() const) {
    if constexpr (kRecorded)
        return ZoltRecordedAccessor(field, get);
    else
        return get;
}

// A whole list of one kind at once, for scripts that walk every object: the
// body of a Lua function whose arguments from `first` on name fields of the
// kind (those of CZoltKernelObjBase included). Pushes the number of objects,
// then for each name an array of that field of every object, in list order
// from 1 (texts as strings, numbers, booleans). One crossing per field
// instead of an object and a call per field and object. A name that is no
// field of the kind raises a Lua error naming the class; nothing else is
// raised. While keys are recorded, each field named is recorded and its
// values handed. T is one of the seventeen kind classes.
template <class T> int PushKernelObjectColumns(lua_State* L, const std::vector<T>& list, int first);

// A whole list of one kind as text, one row per object, for scripts that
// write a line per object: the body of a Lua function whose argument `format`
// is the row (the script's own layout) and the next one, optional, a table
// of options. Pushes the rows joined by line breaks (none after the last) and
// their number. The row is text in which
//   $(f)           is the value of the field f (a text as it is, a number in
//                  decimal, a flag as true or false); # is the object's
//                  position from 1; f|g|... is the fields' numbers or'ed
//   $(f:x)         is the number in lower-case hexadecimal digits
//   $(f:c)         is what the script's function options.convert.c answers
//                  for the value (asked once per distinct value)
//   $(f?yes:no)    is the row text yes where f holds something (a text with
//                  more than blanks, a number not 0, a flag set), else no
//                  (":no" may be left out); both may hold $(...) and
//                  balanced parentheses
//   $c             is the character c itself, c being no '(' ($$, $:, $))
// A name is a field of the kind (those of CZoltKernelObjBase included), else
// an array of options.columns (the script's own values by position: texts,
// numbers, flags; nil for nothing). options.only = f leaves out the rows
// where f holds nothing; options.unique = f those whose text f is empty or
// met before, in this list or as a key of the table options.seen, which
// takes every text written. Nothing of the format is a conversion of
// printf's. A format or an option that does not fit, or a conversion that
// fails, raises a Lua error naming the class; nothing is pushed then. While
// keys are recorded, each field the format or the options name is recorded,
// and each value a row writes is handed.
template <class T> int PushKernelObjectRows(lua_State* L, const std::vector<T>& list, int format);
