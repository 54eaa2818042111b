// The RZ/A2 plug-in's English language library: KuvoStdCpuRZA2.1033.so,
// made of the plug-in's own texts and templates in English.

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/PluginResourceTable.h"

#include "PluginFramework/ZoltpResourceTable.h"

namespace {

const Platform::ResourceTable kEnglish = PluginTableIn(1033);

} // namespace

ZOLTP_EXPORT_LANGUAGE_TABLE(kEnglish)
