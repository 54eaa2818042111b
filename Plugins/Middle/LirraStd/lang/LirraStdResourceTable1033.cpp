// The TCP/IP plug-in's English language library: LirraStd.1033.so.

#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"

#include "Platform/Gui/Resources.h"

namespace {

const Platform::ResourceTable kEnglish = [] {
    Platform::ResourceTable table;
    table.language = 1033;
    table.strings = {
        {IDS_LIRRA_FWD_GLOBAL_IF_MISSING, "The global interface selected for forwarding no longer exists: a "
                                          "network interface was deleted. (%s)"},
        {IDS_LIRRA_FWD_ROUTE_IF_MISSING,
         "The interface of a forwarding route no longer exists: a network interface was deleted. (%s)"},
        {IDS_LIRRA_SSL_VERSION_RANGE, "The SSL version in use is below the lowest SSL version accepted."},
        {IDS_LIRRA_FILE_NODE_MISSING, "Error: File \"%s\": no %s element."},
    };
    return table;
}();

} // namespace

extern "C" __attribute__((visibility("default"))) const Platform::ResourceTable* KuvoResourceTable() {
    return &kEnglish;
}
