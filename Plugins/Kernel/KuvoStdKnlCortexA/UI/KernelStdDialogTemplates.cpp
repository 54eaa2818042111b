/*
 * Adds the kernel dialogs' texts to the table it is given.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdDialogTemplates.h"

void KernelStdAddDialogResources(Platform::ResourceTable& table) {
    ZoltpAddTexts(table, KernelStdDialogTexts());
}
