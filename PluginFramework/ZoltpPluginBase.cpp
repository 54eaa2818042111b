/*
 * Turns the kind queries of a plug-in object into one kind number, the first non-null answer
 * deciding; a null object gives 0.
 */
#include "PluginFramework/ZoltpPluginBase.h"

CZoltpPluginBase::~CZoltpPluginBase() = default;

int ZoltpPluginKindOf(CZoltpPluginBase* plugin) {
    if (!plugin)
        return 0;
    if (plugin->ToKernelPlugin())
        return ZOLTP_KIND_KERNEL;
    if (plugin->ToCpuPlugin())
        return ZOLTP_KIND_CPU;
    if (plugin->ToDevicePlugin())
        return ZOLTP_KIND_DEVICE;
    if (plugin->ToMiddlePlugin())
        return ZOLTP_KIND_MIDDLE;
    return 0;
}
