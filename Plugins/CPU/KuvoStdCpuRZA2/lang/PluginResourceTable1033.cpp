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
         "The chip \"%s\": its description \"%s\" cannot be read (%s). No chip files are generated."},
        {IDS_RZA_DESCRIPTION_UNREADABLE,
         "The description \"%s\" cannot be read (%s). No chip files are generated."},
        {IDS_RZA_NO_SETTINGS_ELEMENT, "no Settings element"},
        {IDS_RZA_OBJECT_DIFFERS, "%s needs %s %s%s; the kernel has %s%s"},
        {IDS_RZA_OBJECT_MISSING, "%s needs %s %s%s; the kernel has none"},
        {IDS_RZA_OBJECT_LEFT, "%s is not used; the kernel still has %s %s"},
        {IDS_RZA_SETTING_TIMER, "timer channel %d"},
        {IDS_RZA_KIND_ISR, "ISR"},
        {IDS_RZA_KIND_TASK, "task"},
        {IDS_RZA_KIND_EVENT_FLAG, "event flag"},
        {IDS_RZA_KIND_MAILBOX, "mailbox"},
        {IDS_RZA_KIND_DEVICE, "device"},
        {IDS_RZA_FIELD_INTERRUPT, "interrupt"},
        {IDS_RZA_FIELD_LEVEL, "level"},
        {IDS_RZA_FIELD_ROUTINE, "routine"},
        {IDS_RZA_FIELD_EXINF, "extended information"},
        {IDS_RZA_FIELD_ATTRIBUTE, "attribute"},
        {IDS_RZA_FIELD_PATTERN, "initial pattern"},
        {IDS_RZA_FIELD_MAXMPRI, "maximum message priority"},
        {IDS_RZA_FIELD_CONTROL_BLOCK, "control block"},
        {IDS_RZA_TOO_MANY_CHANNELS, "%s elements: %s, but the chip has %s channels."},
        {IDS_RZA_CONTROL_CHARACTER, "holds a control character."},
        {IDS_RZA_NO_SUCH_PIN, "the chip has no such pin."},
        {IDS_RZA_DEVICE_OF_KERNEL, "%s's device is %s in the kernel."},
        {IDS_RZA_SECTION_KEPT,
         "%s\nTherefore there are no CPU pages. The CPU settings are saved unchanged, as they were read."},
    });
    // The pages' templates and texts in English, from the plug-in's own layout.
    RZAAddPageResources(table);
    return table;
}();

} // namespace

ZOLTP_EXPORT_LANGUAGE_TABLE(kEnglish)
