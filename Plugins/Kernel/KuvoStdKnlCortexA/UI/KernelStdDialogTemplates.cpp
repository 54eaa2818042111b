#include "KernelStdDialogTemplates.h"

void KernelStdAddDialogResources(Platform::ResourceTable& table) {
    ZoltpAddTexts(table, KernelStdDialogTexts());
}
