// The kernel plug-in's English language library: KuvoStdKnlCortexA.1033.so,
// made of the plug-in's own texts and templates in English.

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"

#include "PluginFramework/ZoltpResourceTable.h"

namespace {

const Platform::ResourceTable kEnglish = KernelStdTableIn(1033);

} // namespace

ZOLTP_EXPORT_LANGUAGE_TABLE(kEnglish)
