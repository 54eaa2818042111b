#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One DHCP option of a server. format: 0 binary numbers, 1 addresses, 2
// character string; octet: the data unit in bytes.
struct DhcpdOption {
    int32_t format = 0;
    int32_t octet = 0;
    uint8_t code = 0;
    uint32_t length = 0;
    int32_t endian = 0;
    std::vector<std::string> data;
};

// One DHCPv4 server, bound to an interface; the kernel-object names at the
// end are written back by the document when it registers the server's objects.
struct DhcpdServer {
    int32_t leasePeriod = 86400; // seconds
    int32_t leaseCount = 10;
    std::string bindIf; // the interface's ID
    std::string ifDev;  // its device name
    std::string ipaddr; // first address handed out
    std::string subnet;
    std::string gateway;
    std::vector<std::string> reservedMacs; // "XX-XX-XX-XX-XX-XX"
    std::string callback;
    bool optionsUsed = false;
    std::vector<DhcpdOption> options;
    std::string socketId;
    std::string taskId;
    std::string taskName;
    std::string receiveTaskId;
    std::string receiveTaskName;
    std::string mailboxId;
    std::string memPoolId;
};

// Appends a copy of the option unless one of the same code is listed; true when it appended.
bool AppendDhcpdOptionIfNew(std::vector<DhcpdOption>& options, const DhcpdOption& option);
