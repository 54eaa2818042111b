// Libraries that lack some of the three exports, for the host's binding tests:
// TINY_WITH_API gives GetPluginApi (a table without an object), TINY_WITH_ENTRIES
// gives ZoltpStartPlugin (always -1) and ZoltpFinishPlugin.

#include "PluginFramework/ZoltpPluginExports.h"

#ifdef TINY_WITH_API
ZOLTP_EXPORT_API CZoltpPluginFunctions* GetPluginApi() {
    return ZoltpEntry::GetApi();
}
#endif

#ifdef TINY_WITH_ENTRIES
ZOLTP_EXPORT_API int ZoltpStartPlugin(const ZoltpHostInfo*, const ZoltpChipInfo*, const char*) {
    return -1;
}

ZOLTP_EXPORT_API void ZoltpFinishPlugin() {}
#endif
