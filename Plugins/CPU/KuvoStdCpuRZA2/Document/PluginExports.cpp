// The three exports of the RZ/A2 plug-in library.
#include "Plugins/CPU/KuvoStdCpuRZA2/Document/KuvoStdCpuRZA.h"

#include "PluginFramework/ZoltpPluginExports.h"

ZOLTP_PLUGIN_EXPORTS(CKuvoStdCpuRZA)
ZOLTP_PLUGIN_PAGES(CKuvoStdCpuRZA)
