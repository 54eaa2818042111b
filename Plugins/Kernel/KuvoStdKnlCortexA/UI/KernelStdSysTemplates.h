#pragma once

// The resources of the kernel's system view: its dialog, the profile menu,
// the General page's tool tips and the texts of the pages, which are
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
    // General.
    IDS_SYS_GENERAL,
    IDS_SYS_TSKPRI_MAX,
    IDS_SYS_TICK,
    IDS_SYS_SSB_NUM,
    IDS_SYS_SYSMEM_SIZE,
    IDS_SYS_SYSMEM_NEEDED,
    IDS_SYS_STKMEM_SIZE,
    IDS_SYS_MPLMEM_SIZE,
    IDS_SYS_IDLEFUNC,
    IDS_SYS_INISTK,
    IDS_SYS_ADD_HEADER,
    // ID maximum: the caption, the columns' headings, then one text per row.
    IDS_SYS_IDMAX,
    IDS_SYS_USER_COUNT,
    IDS_SYS_CONFIGURATOR_COUNT,
    IDS_SYS_TOTAL,
    IDS_SYS_IDMAX_ROW, // + the row, up to kIdMaxRows
    // Overrun handler.
    IDS_SYS_OVERRUN = IDS_SYS_IDMAX_ROW + 14,
    IDS_SYS_OVR_USE,
    IDS_SYS_OVR_ATTRIBUTES,
    IDS_SYS_OVR_FPU,
    IDS_SYS_OVR_LANGUAGE,
    IDS_SYS_OVR_HLNG,
    IDS_SYS_OVR_ASM,
    IDS_SYS_OVR_HANDLER,
};
const std::vector<Platform::TextPair>& KernelStdSysTexts();

// A page of the view declared as rows: as large as the pages were when
// placed by hand (cy: 0 for the pages' height), with their groups and tab stops.
GUI::ZoltpFormSpec KernelStdSysPageSpec(UINT id, UINT caption, short cy = 0);

// Appends the templates and the texts in the table's language.
void KernelStdAddSysResources(Platform::ResourceTable& table);
