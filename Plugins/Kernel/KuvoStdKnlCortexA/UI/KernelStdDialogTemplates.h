#pragma once

// The templates of the kernel's object edit dialogs, in Japanese. Pure data:
// the English language library builds its own copies from them, so both
// languages share one layout. The dialogs declared as rows take their texts
// from the string table instead, both languages side by side here.

#include "Platform/Gui/Resources.h"

#include <vector>

const std::vector<const Platform::DialogTemplate*>& KernelStdDialogTemplates();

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

// Appends them in the table's language.
void KernelStdAddDialogTexts(Platform::ResourceTable& table);
