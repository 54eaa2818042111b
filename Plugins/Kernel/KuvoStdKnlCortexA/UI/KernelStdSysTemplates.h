#pragma once

// The resources of the kernel's system view: its dialog, the four pages, the
// profile menu and the pages' tool tips. Pure data, built for one language
// from one layout, so the plug-in (Japanese) and its English language
// library never drift apart.

#include "PluginFramework/Gui/ZoltpPageResources.h"

using KernelStdSysResources = ZoltpPageResources;

// 1041 (the plug-in's own) or 1033.
const KernelStdSysResources& KernelStdSysResourcesFor(LANGID language);

// Appends them to a module's table.
void KernelStdAddSysResources(Platform::ResourceTable& table);
