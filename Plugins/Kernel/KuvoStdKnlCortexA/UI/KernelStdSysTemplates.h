#pragma once

// The resources of the kernel's system view: its dialog, the pages placed by
// hand, the profile menu, the pages' tool tips and the texts of the pages
// declared as rows. Pure data, built for one language from one layout, so
// the plug-in (Japanese) and its English language library never drift apart.

#include "PluginFramework/Gui/ZoltpForm.h"
#include "PluginFramework/Gui/ZoltpPageResources.h"

#include <vector>

using KernelStdSysResources = ZoltpPageResources;

// 1041 (the plug-in's own) or 1033.
const KernelStdSysResources& KernelStdSysResourcesFor(LANGID language);

// Texts of the pages declared as rows.
enum KernelStdSysTextId : UINT {
    IDS_SYS_MISC = 1600,
    IDS_SYS_TRACE,
    IDS_SYS_AGENT,
};
const std::vector<Platform::TextPair>& KernelStdSysTexts();

// A page of the view declared as rows: as large as the pages placed by
// hand, with their groups and tab stops.
GUI::ZoltpFormSpec KernelStdSysPageSpec(UINT id, UINT caption);

// Appends the templates and the texts in the table's language.
void KernelStdAddSysResources(Platform::ResourceTable& table);
