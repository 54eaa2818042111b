#pragma once

// The resources of the kernel's system view: its dialog, the profile menu,
// the General page's tool tips and the texts of the pages, which are
// declared as rows. Pure data, built for one language from one layout, so
// the plug-in (Japanese) and its English language library never drift apart.

#include "PluginFramework/Gui/ZoltpForm.h"
#include "PluginFramework/Gui/ZoltpPageResources.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdFormTexts.h"

#include <vector>

using KernelStdSysResources = ZoltpPageResources;

// 1041 (the plug-in's own) or 1033.
const KernelStdSysResources& KernelStdSysResourcesFor(LANGID language);

// A page of the view declared as rows: as large as the pages were when
// placed by hand (cy: 0 for the pages' height), with their groups and tab stops.
GUI::ZoltpFormSpec KernelStdSysPageSpec(UINT id, UINT caption, short cy = 0);

// Appends the templates and the texts in the table's language.
void KernelStdAddSysResources(Platform::ResourceTable& table);
