/* The interface header is plain C: a plug-in or host written in C can use it. */
#include "PluginFramework/ZoltpPluginApi.h"

int ZoltpApiFromCTableSize(void)
{
    return (int)(sizeof(CZoltpPluginFunctions) / sizeof(void*));
}
