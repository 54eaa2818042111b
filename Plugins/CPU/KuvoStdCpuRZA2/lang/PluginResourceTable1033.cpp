// The RZ/A2 plug-in's English language library: KuvoStdCpuRZA2.1033.so.

#include "Plugins/CPU/KuvoStdCpuRZA2/PluginResourceTable.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageResources.h"

#include "PluginFramework/ZoltpResourceTable.h"

namespace {

const Platform::ResourceTable kEnglish = [] {
    Platform::ResourceTable table = ZoltpEnglishTable({
        {IDS_RZA_PLUGIN_FILE_ERROR, "Error: File %s\nMessage: %s"},
        {IDS_RZA_SUCCESS, "Success"},
        {IDS_RZA_FAILURE, "Failure"},
        {IDS_RZA_DEVICE_ID_EMPTY, "The device ID is empty."},
        {IDS_RZA_FLOW_LEVELS, "Receive buffer size > XOFF level > XON level does not hold."},
        {IDS_RZA_IPL_RANGE, "Set the interrupt level between %d and %d in steps of %d."},
        {IDS_RZA_CHIP_NOT_LISTED,
         "The chip \"%s\" is not in the chip catalogue. No chip files are generated."},
        {IDS_RZA_CHIP_DESCRIPTION_UNREADABLE,
         "The chip \"%s\": its description \"%s\" cannot be read. No chip files are generated."},
        {IDS_RZA_SECTION_KEPT,
         "%s\nTherefore there are no CPU pages. The CPU settings are saved unchanged, as they were read."},
    });
    // The pages' templates and texts in English, from the plug-in's own layout.
    RZAAddPageResources(table);
    return table;
}();

} // namespace

ZOLTP_EXPORT_LANGUAGE_TABLE(kEnglish)
