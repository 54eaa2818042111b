// The TCP/IP plug-in's English language library: LirraStd.1033.so.

#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"

#include "Plugins/Middle/LirraStd/UI/LirraUiTexts.h"

#include "PluginFramework/ZoltpResourceTable.h"

namespace {

const Platform::ResourceTable kPluginTexts = ZoltpEnglishTable(LirraStdModelStringsIn(1033));

// With the windows' texts.
const Platform::ResourceTable kEnglish = [] {
    Platform::ResourceTable table = kPluginTexts;
    LirraAddUiTexts(table);
    return table;
}();

} // namespace

ZOLTP_EXPORT_LANGUAGE_TABLE(kEnglish)
