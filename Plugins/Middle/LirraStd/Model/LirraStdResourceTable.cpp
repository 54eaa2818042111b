/*
 * Builds the Japanese table of model texts during static initialisation and returns it by
 * reference.
 */
#include "LirraStdResourceTable.h"

#include "PluginFramework/ZoltpResourceTable.h"

namespace {

const Platform::ResourceTable kPluginTexts = ZoltpBuiltInTable(LirraStdModelStringsIn(1041));

} // namespace

const Platform::ResourceTable& LirraStdModelTexts() {
    return kPluginTexts;
}
