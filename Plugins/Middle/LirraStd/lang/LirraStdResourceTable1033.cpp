// The TCP/IP plug-in's English language library: LirraStd.1033.so.

#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"

#include "Platform/Gui/Resources.h"

namespace {

const Platform::ResourceTable kEnglish = [] {
    Platform::ResourceTable table;
    table.language = 1033;
    table.strings = {
        {IDS_LIRRA_PLUGIN_NAME, "TCP/IP"},
        {IDS_LIRRA_PLUGIN_FILE_ERROR, "Error: File %s\nMessage: %s"},
        {IDS_LIRRA_GENERATE_SUCCESS, "Success"},
        {IDS_LIRRA_GENERATE_FAILURE, "Failure"},
        {IDS_LIRRA_PPP_UART_INVALID,
         "The UART device ID assigned to %s is not valid. ( UART device ID: %s )"},
        {IDS_LIRRA_PPP_UART_SHARED, "A UART device ID cannot be assigned to more than one PPP device. ( UART "
                                    "device ID: %s )"},
        {IDS_LIRRA_PPP_USER_EMPTY, "%s : The user name is empty."},
        {IDS_LIRRA_PPP_PASSWORD_EMPTY, "%s : The password is empty."},
        {IDS_LIRRA_PPP_DIAL_EMPTY, "%s : The dial string is empty."},
        {IDS_LIRRA_RAW_NEEDS_INTERFACE,
         "A RAW socket needs an interface and an Ethernet type. ( Socket ID: %s )"},
        {IDS_LIRRA_RAW_ONE_PER_DEVICE, "Create one RAW socket per device. ( %s )"},
        {IDS_LIRRA_FWD_GLOBAL_IF_MISSING, "The global interface selected for forwarding no longer exists: a "
                                          "network interface was deleted. (%s)"},
        {IDS_LIRRA_FWD_ROUTE_IF_MISSING,
         "The interface of a forwarding route no longer exists: a network interface was deleted. (%s)"},
        {IDS_LIRRA_SSL_VERSION_RANGE, "The SSL version in use is below the lowest SSL version accepted."},
        {IDS_LIRRA_FILE_NODE_MISSING, "Error: File \"%s\": no %s element."},
        {IDS_LIRRA_PROJECT_UNREADABLE,
         "Error: the TCP/IP settings of the project file \"%s\" cannot be read."},
    };
    return table;
}();

} // namespace

extern "C" __attribute__((visibility("default"))) const Platform::ResourceTable* KuvoResourceTable() {
    return &kEnglish;
}
