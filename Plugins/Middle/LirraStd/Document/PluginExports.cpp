// The three exports of the TCP/IP plug-in library.
#include "LirraStd.h"

#include "PluginFramework/ZoltpPluginExports.h"

ZOLTP_PLUGIN_EXPORTS(CLirraStd)
ZOLTP_PLUGIN_PAGES(CLirraStd)
