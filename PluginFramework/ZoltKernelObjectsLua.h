#pragma once

#include "PluginFramework/LuaBind.h"

#include <vector>

// The kernel object model as every plug-in's generator scripts see it: the
// common base CZoltKernelObjBase and the seventeen kinds derived from it, in
// the kind order (task ... exception handler, device), each field as a method.
void RegisterKernelObjectClasses(LuaBind::CModule& module);

// A whole list of one kind at once, for scripts that walk every object: the
// body of a Lua function whose arguments from `first` on name fields of the
// kind (those of CZoltKernelObjBase included). Pushes the number of objects,
// then for each name an array of that field of every object, in list order
// from 1 (texts as strings, numbers, booleans). One crossing per field
// instead of an object and a call per field and object. A name that is no
// field of the kind raises a Lua error naming the class; nothing else is
// raised. T is one of the seventeen kind classes.
template <class T> int PushKernelObjectColumns(lua_State* L, const std::vector<T>& list, int first);
