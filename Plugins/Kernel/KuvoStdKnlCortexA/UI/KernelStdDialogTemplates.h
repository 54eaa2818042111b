#pragma once

// The templates of the kernel's object edit dialogs placed by hand, made in
// either language from one layout with both texts side by side; the dialogs
// declared as rows take their texts from the string table instead, both
// languages side by side here too. Pure data: the English language library
// builds its own.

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
    IDS_DLG_TA_FPU,
    IDS_DLG_LANGUAGE,
    IDS_DLG_TA_HLNG,
    IDS_DLG_TA_ASM,
    IDS_DLG_HANDLER_FUNCTION,
    IDS_DLG_EXINF,
    IDS_DLG_FUNCTION,
    IDS_DLG_INTNO,
    IDS_DLG_IMASK,
    IDS_DLG_TASK,
    IDS_DLG_TASK_ATTRIBUTES,
    IDS_DLG_TA_ACT,
    IDS_DLG_TA_USR,
    IDS_DLG_TASK_FUNCTION,
    IDS_DLG_ITSKPRI,
    IDS_DLG_STKSZ,
    IDS_DLG_TASK_NAME,
    IDS_DLG_MBF,
    IDS_DLG_MBF_ATTRIBUTES,
    IDS_DLG_MAXMSZ,
    IDS_DLG_MBFSZ,
    IDS_DLG_MBF_NAME,
    IDS_DLG_POR,
    IDS_DLG_POR_ATTRIBUTES,
    IDS_DLG_MAXCMSZ,
    IDS_DLG_MAXRMSZ,
    IDS_DLG_POR_NAME,
    IDS_DLG_MPF,
    IDS_DLG_MPF_ATTRIBUTES,
    IDS_DLG_BLKCNT,
    IDS_DLG_MPF_NAME,
    IDS_DLG_BLKSZ,
    IDS_DLG_BLKSZ_DIRECT,
    IDS_DLG_BLKSZ_OTHER,
    IDS_DLG_BLKSZ_HELP,
    IDS_DLG_BLKSZ_EXP,
    IDS_DLG_MPL,
    IDS_DLG_MPL_ATTRIBUTES,
    IDS_DLG_MPLSZ,
    IDS_DLG_MPL_NAME,
    IDS_DLG_CYC,
    IDS_DLG_CYC_ATTRIBUTES,
    IDS_DLG_TA_STA,
    IDS_DLG_TA_PHS,
    IDS_DLG_CYCTIM,
    IDS_DLG_CYCPHS,
    IDS_DLG_CYC_NAME,
    IDS_DLG_ALM,
    IDS_DLG_ALM_ATTRIBUTES,
    IDS_DLG_ALM_NAME,
    IDS_DLG_INH,
    IDS_DLG_INH_ATTRIBUTES,
    IDS_DLG_ISR,
    IDS_DLG_ISR_ATTRIBUTES,
    IDS_DLG_DEV,
    IDS_DLG_CTRBLK,
    IDS_DLG_DEV_NAME,
};
const std::vector<Platform::TextPair>& KernelStdDialogTexts();

// Appends the templates and the texts in the table's language.
void KernelStdAddDialogResources(Platform::ResourceTable& table);
