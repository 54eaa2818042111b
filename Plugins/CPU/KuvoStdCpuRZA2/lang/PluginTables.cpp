// The RZ/A2 plug-in's table in one language: its own texts and the pages'
// templates and texts. The built-in table (Japanese) and the English language
// library are both made of it, so the two never drift apart.

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/PluginResourceTable.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageResources.h"

#include "Platform/Gui/TextPairs.h"
#include "PluginFramework/ZoltpResourceTable.h"

Platform::ResourceTable PluginTableIn(LANGID language) {
    Platform::ResourceTable table = ZoltpStringTable(language, Platform::StringsIn(language, PluginTexts()));
    // The pages' templates and texts, a block of their own.
    RZAAddPageResources(table);
    return table;
}
