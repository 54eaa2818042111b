#pragma once

// The query that asks a target on the local network for the IPv4 address it
// took: a 12-byte UDP request ("C!", the target's MAC, four zero bytes)
// broadcast to port 5000 on every local IPv4 network of this machine, the
// answer 12 bytes whose last four are the address. The socket calls and the
// table of local addresses go through a service that tests replace, so that
// they send only to loopback addresses or to a namespace of their own.

#include "Platform/HostNetwork.h"
#include "Platform/PlatformApi.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Platform {

// One local IPv4 address with its network's mask (host byte order) and, when
// it could be read, its interface.
struct LocalIPv4Entry {
    uint32_t address = 0;
    uint32_t mask = 0;
    bool hasInterface = false;
    std::string interfaceName;
    std::array<uint8_t, 6> mac{};
    int mtu = 0;
    uint64_t speed = 0; // bits per second; 0 when unknown
};

// Where reading the address table failed.
enum class AddressTableStage { Size, Memory, Read };

// The calls the query makes; a test derives from the system's and replaces
// what it must. Failing calls leave their cause in errno.
class PLATFORM_API IAddressQuerySockets {
public:
    virtual ~IAddressQuerySockets();
    // A UDP socket; -1 on failure.
    virtual int Open() = 0;
    virtual bool EnableBroadcast(int socket) = 0;
    virtual long SendTo(int socket, const uint8_t* data, size_t size, uint32_t address, uint16_t port) = 0;
    // 1 readable, 0 time-out, -1 error.
    virtual int WaitReadable(int socket, int milliseconds) = 0;
    // One datagram: its whole length even when longer than size; -1 on error.
    virtual long Receive(int socket, uint8_t* buffer, size_t size) = 0;
    virtual void Close(int socket) = 0;
    // The local IPv4 addresses in the system's order; false with the stage
    // that failed (errno holds the cause).
    virtual bool AddressTable(std::vector<LocalIPv4Entry>& table, AddressTableStage& failed) = 0;
    // The port the request goes to.
    virtual uint16_t Port() const { return 5000; }
};

// The system's calls: sockets, poll, recvfrom with MSG_TRUNC, getifaddrs.
class PLATFORM_API CSystemAddressQuerySockets : public IAddressQuerySockets {
public:
    int Open() override;
    bool EnableBroadcast(int socket) override;
    long SendTo(int socket, const uint8_t* data, size_t size, uint32_t address, uint16_t port) override;
    int WaitReadable(int socket, int milliseconds) override;
    long Receive(int socket, uint8_t* buffer, size_t size) override;
    void Close(int socket) override;
    bool AddressTable(std::vector<LocalIPv4Entry>& table, AddressTableStage& failed) override;
};

// The service in use: the system's unless a test replaced it.
PLATFORM_API IAddressQuerySockets& AddressQuerySockets();
// Installs sockets (null: the system's again) and returns the one it replaces.
PLATFORM_API IAddressQuerySockets* SetAddressQuerySockets(IAddressQuerySockets* sockets);

// What the query reports while it runs, in order.
struct AddressQueryReport {
    enum Kind {
        SocketError, // code: the socket error (Winsock numbering)
        TableError,  // stage and code (errno)
        Target,      // entry: the network asked next, with its interface
        TimedOut,    // no answer on that network
    };
    Kind kind = SocketError;
    int code = 0;
    AddressTableStage stage = AddressTableStage::Read;
    const LocalIPv4Entry* entry = nullptr;
};

// The 12 bytes of the request for mac.
PLATFORM_API std::array<uint8_t, 12> AddressRequest(const std::array<uint8_t, 6>& mac);

// Asks every local network but 127.0.0.1, at most 5 times each, waiting up to
// a second for an answer; true with the address of the first 12-byte answer.
PLATFORM_API bool QueryTargetIpAddress(const std::array<uint8_t, 6>& mac, IPv4Bytes& address,
                                       const std::function<void(const AddressQueryReport&)>& report);

// The socket error (Winsock numbering) of an errno value; the value itself
// when the table has no such error.
PLATFORM_API int SocketErrorCode(int errnoValue);
// ": <text> (<code>)" of a socket error; "unknown error" for a code the
// table lacks; 0 takes the error of the last failing call. At most 255
// characters.
PLATFORM_API std::string FormatSocketError(int code);

} // namespace Platform
