/*
 * Expands the framework's plug-in export macro for the CKuvoStdKnlCortexA class.
 */
#include "KuvoStdKnlCortexA.h"

#include "PluginFramework/ZoltpPluginExports.h"

ZOLTP_PLUGIN_EXPORTS(CKuvoStdKnlCortexA)
