#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The formats of an option's data.
enum DhcpdOptionFormat : int32_t { kDhcpdBinary = 0, kDhcpdAddress = 1, kDhcpdString = 2 };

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

// The rules an option's data follow, the server window's and validation's.
// unit: the bytes of a decimal number of binary data (1, 2, 4 or 8), 0 for
// hexadecimal digits (and for the other formats).

// What is wrong with one data item of an option.
enum class DhcpdItemFault {
    kNone,
    kAboveUnit,  // a decimal number the unit cannot hold
    kCharacters, // a character the format does not take (DhcpdItemCharacters)
    kAddress,    // no IPv4 address
};
// The fault of an item (trimmed) of the format and unit: the number its
// leading digits make is held first, then the characters, then an address.
DhcpdItemFault DhcpdItemFaultOf(int32_t format, int32_t unit, const std::string& item);
// The characters an item of the format takes; null where any is taken.
const char* DhcpdItemCharacters(int32_t format, int32_t unit);
// The data length of the items: half of each hexadecimal item's digits,
// the unit for each decimal number, four bytes an address, a text's bytes.
uint32_t DhcpdDataLength(int32_t format, int32_t unit, const std::vector<std::string>& items);
// The most data items an option holds: its answers number them in one byte.
constexpr size_t kDhcpdMaxItems = 255;

// "a.b.c.d", each a decimal number 0-255 without leading zeros, nothing
// else: the four bytes; none for anything else ("1.2.3", "1.2.3.4.5").
std::optional<std::array<uint8_t, 4>> ParseDottedQuad(const std::string& text);
