#pragma once

#include <cstdint>
#include <string>

// The settings of one network adapter of the workstation.
struct AdapterInfo {
    uint32_t index = 0;
    std::string adapterName;
    std::string description;
    char ipAddress[16] = {}; // dotted decimal, NUL-terminated
    char subnetMask[16] = {};
    char gateway[16] = {};
    bool dhcpEnabled = false;
    char dhcpServer[16] = {}; // only when DHCP is enabled
};

// The first adapter the system lists; the empty record when there is none. Never fails.
AdapterInfo GetFirstAdapterInfo();
