/*
 * Copies the first network adapter the host lists into a plain record whose addresses sit in fixed
 * 16-byte fields.
 */
#include "PluginFramework/AdapterInfo.h"

#include "Platform/HostNetwork.h"

#include <cstring>

namespace {

// Text of 16 characters or more is dropped whole, so the field keeps its zero bytes; shorter text
// is copied together with its NUL.
void copyAddress(char (&field)[16], const std::string& text) {
    // A dotted quad has at most 15 characters; anything longer is not one.
    if (text.size() < sizeof field)
        std::memcpy(field, text.c_str(), text.size() + 1);
}

} // namespace

AdapterInfo GetFirstAdapterInfo() {
    AdapterInfo info;
    const std::vector<Platform::HostAdapter> adapters = Platform::HostNetwork().Adapters();
    if (adapters.empty())
        return info;
    const Platform::HostAdapter& first = adapters.front();
    info.index = first.index;
    info.adapterName = first.name;
    info.description = first.description;
    copyAddress(info.ipAddress, first.address);
    copyAddress(info.subnetMask, first.mask);
    copyAddress(info.gateway, first.gateway);
    info.dhcpEnabled = first.dhcpEnabled;
    if (info.dhcpEnabled)
        copyAddress(info.dhcpServer, first.dhcpServer);
    return info;
}
