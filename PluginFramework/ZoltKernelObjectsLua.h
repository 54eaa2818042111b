#pragma once

#include "PluginFramework/LuaBind.h"

// The kernel object model as every plug-in's generator scripts see it: the
// common base CZoltKernelObjBase and the seventeen kinds derived from it, in
// the kind order (task ... exception handler, device), each field as a method.
void RegisterKernelObjectClasses(LuaBind::CModule& module);
