#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The records of the applications' lists. Each list names the field by which
// two records are the same; loading keeps the first of the same records.

// A user who may log in to the FTP or Telnet server; the same by name.
struct LoginUser {
    std::string name;
    std::string password;
};

// A command of the Telnet server's shell; the same by name.
struct ShellCommand {
    std::string name;
    std::string function;
    std::string description;
    std::string usage;
    uint32_t argumentCount = 0;
};

// A header field the HTTP client adds to requests or accepts in responses;
// the same by name.
struct CustomHeader {
    std::string name;
    std::string value;
    bool request = false;
    bool response = false;
};

// A server bound to one interface (TFTP, SNTP); the same by interface ID.
// The tag keeps each application's records a type of their own, with the
// table of their keys.
template <class Application> struct BoundServer {
    std::string bindIf; // the interface's ID
    std::string ifDev;  // its device name
};
using TftpdServer = BoundServer<struct TftpdTag>;
using SntpdServer = BoundServer<struct SntpdTag>;

// A manager that may access the SNMP agent; the same when equal.
struct SnmpManager {
    int32_t port = 0;
    int32_t ipVersion = 0; // the description's CFG_LIRRA_IP_VER of the chosen IP version
    std::string bindIf;    // the interface's ID
    std::string ipaddr;
    bool operator==(const SnmpManager& other) const {
        return port == other.port && ipVersion == other.ipVersion && bindIf == other.bindIf &&
               ipaddr == other.ipaddr;
    }
};

// Equal for equal managers and traps (the lists whose records are the same when equal).
inline size_t NetAppRecordHash(const SnmpManager& manager) {
    return std::hash<std::string>()(manager.ipaddr) * 31 + size_t(manager.port);
}

// A community of the SNMP agent; the same by name.
struct SnmpCommunity {
    std::string name;
    uint32_t accessMode = 2; // the data of the description's access-mode item
};

// A destination of the SNMP agent's standard traps; the same when equal.
struct SnmpTrap {
    std::string community;
    int32_t port = 0;
    int32_t ipVersion = 0;
    std::string bindIf;
    std::string ipaddr;
    uint32_t version = 0; // the data of the description's trap-version item
    bool operator==(const SnmpTrap& other) const {
        return community == other.community && port == other.port && ipVersion == other.ipVersion &&
               bindIf == other.bindIf && ipaddr == other.ipaddr && version == other.version;
    }
};

inline size_t NetAppRecordHash(const SnmpTrap& trap) {
    return std::hash<std::string>()(trap.ipaddr) * 31 + size_t(trap.port);
}

// A buffer of the BSD socket wrapper (no operation fills the list).
struct BSDwrpBuffer {
    std::string id;
    int32_t size = 0;
};
