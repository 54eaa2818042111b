#pragma once

// The templates of the kernel's object edit dialogs, made in either language
// from one layout with both texts side by side; the dialogs declared as rows
// take their texts from the string table instead, both languages side by
// side here too. Pure data: the English language library builds its own.

#include "PluginFramework/Gui/ZoltpPageResources.h"

#include <vector>

// 1041 (the plug-in's own) or 1033.
const ZoltpPageResources& KernelStdDialogResourcesFor(LANGID language);

// Texts of the dialogs declared as rows.
enum KernelStdDialogStringId : UINT {
    IDS_DLG_SEMAPHORE = 1500,
    IDS_DLG_ID_NAME,
    IDS_DLG_SEM_ATTRIBUTES,
    IDS_DLG_WAIT_QUEUE,
    IDS_DLG_TA_TFIFO,
    IDS_DLG_TA_TPRI,
    IDS_DLG_ISEMCNT,
    IDS_DLG_MAXSEM,
    IDS_DLG_SEM_NAME,
};
const std::vector<Platform::TextPair>& KernelStdDialogTexts();

// Appends the templates and the texts in the table's language.
void KernelStdAddDialogResources(Platform::ResourceTable& table);
