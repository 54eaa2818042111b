#pragma once

// The texts of the kernel's object edit dialogs, which are declared as rows
// (KernelStdEditDialogs.cpp), both languages side by side. Pure data: the
// English language library builds its own.

#include "PluginFramework/Gui/ZoltpPageResources.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdFormTexts.h"

#include <vector>

// The ids and texts of the rows are the model's (KernelStdFormTexts.h), so that
// a setting's entry can name its label.

// Appends the texts in the table's language.
void KernelStdAddDialogResources(Platform::ResourceTable& table);
