/*
 * Names the concrete plug-in class for export and its base for the pages.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KuvoStdKnlCortexA.h"

#include "PluginFramework/ZoltpPluginExports.h"

ZOLTP_PLUGIN_EXPORTS(CKuvoStdKnlCortexA)
ZOLTP_PLUGIN_PAGES(CKuvoStdKnlBase)
