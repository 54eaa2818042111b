// The plug-in's table in one language: the model's texts with the windows'
// templates. Made here, on the windows' side, so that the model's texts need
// not know the windows; the built-in table (Document/KernelStdResourceTable.cpp)
// and the English language library are both made of it.

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdDialogTemplates.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdListPageTemplates.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSysTemplates.h"

#include "Platform/Gui/TextPairs.h"
#include "PluginFramework/ZoltpResourceTable.h"

Platform::ResourceTable KernelStdTableIn(LANGID language) {
    Platform::ResourceTable table =
        ZoltpStringTable(language, Platform::StringsIn(language, KernelStdTexts()));
    // The object edit dialogs and the texts of those declared as rows.
    KernelStdAddDialogResources(table);
    // The system view: its dialog, pages, profile menu and tool tips.
    KernelStdAddSysResources(table);
    // The object list pages.
    ZoltpAddPageResources(table, KernelStdListPageResourcesFor(language));
    return table;
}
