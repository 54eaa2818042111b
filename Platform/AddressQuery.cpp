/*
 * Asks the local networks for the IPv4 address that belongs to a MAC address. QueryTargetIpAddress
 * opens a UDP socket, allows broadcast, reads the local address table, then sends a 12-byte
 * request to each network's broadcast address until a 12-byte reply brings the answer. Its socket
 * work goes through the IAddressQuerySockets object that AddressQuerySockets returns, either the
 * system one here or one set in its place. Progress and failures reach the caller through a
 * callback, with socket errors translated from errno to Winsock numbers that FormatSocketError
 * turns into text.
 */
#include "Platform/AddressQuery.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>

namespace Platform {

namespace {

// Null selects the system implementation. The pointer is not owned, so an object set here must
// live until it is replaced.
IAddressQuerySockets* g_sockets = nullptr;

// FormatSocketError searches these entries by halves, so a new one must go in at its numeric place
// or lookups can miss.
struct SocketErrorText {
    int code;
    const char* text;
};

// Sorted by code.
const SocketErrorText kSocketErrors[] = {
    {0, "No error"},
    {10004, "Interrupted system call"},
    {10009, "Bad file number"},
    {10013, "Permission denied"},
    {10014, "Bad address"},
    {10022, "Invalid argument"},
    {10024, "Too many open sockets"},
    {10035, "Operation would block"},
    {10036, "Operation now in progress"},
    {10037, "Operation already in progress"},
    {10038, "Socket operation on non-socket"},
    {10039, "Destination address required"},
    {10040, "Message too long"},
    {10041, "Protocol wrong type for socket"},
    {10042, "Bad protocol option"},
    {10043, "Protocol not supported"},
    {10044, "Socket type not supported"},
    {10045, "Operation not supported on socket"},
    {10046, "Protocol family not supported"},
    {10047, "Address family not supported"},
    {10048, "Address already in use"},
    {10049, "Can't assign requested address"},
    {10050, "Network is down"},
    {10051, "Network is unreachable"},
    {10052, "Net connection reset"},
    {10053, "Software caused connection abort"},
    {10054, "Connection reset by peer"},
    {10055, "No buffer space available"},
    {10056, "Socket is already connected"},
    {10057, "Socket is not connected"},
    {10058, "Can't send after socket shutdown"},
    {10059, "Too many references, can't splice"},
    {10060, "Connection timed out"},
    {10061, "Connection refused"},
    {10062, "Too many levels of symbolic links"},
    {10063, "File name too long"},
    {10064, "Host is down"},
    {10065, "No route to host"},
    {10066, "Directory not empty"},
    {10067, "Too many processes"},
    {10068, "Too many users"},
    {10069, "Disc quota exceeded"},
    {10070, "Stale NFS file handle"},
    {10071, "Too many levels of remote in path"},
    {10091, "Network system is unavailable"},
    {10092, "Winsock version out of range"},
    {10093, "WSAStartup not yet called"},
    {10101, "Graceful shutdown in progress"},
    {11001, "Host not found"},
    {11004, "No host data of that type was found"},
};

struct ErrnoCode {
    int errnoValue;
    int code;
};

// Searched from the front, so the order is free. Two errno values may share a code, as EACCES and
// EPERM do with 10013.
const ErrnoCode kErrnoCodes[] = {
    {EINTR, 10004},           {EBADF, 10009},         {EACCES, 10013},       {EPERM, 10013},
    {EFAULT, 10014},          {EINVAL, 10022},        {EMFILE, 10024},       {EWOULDBLOCK, 10035},
    {EINPROGRESS, 10036},     {EALREADY, 10037},      {ENOTSOCK, 10038},     {EDESTADDRREQ, 10039},
    {EMSGSIZE, 10040},        {EPROTOTYPE, 10041},    {ENOPROTOOPT, 10042},  {EPROTONOSUPPORT, 10043},
    {ESOCKTNOSUPPORT, 10044}, {EOPNOTSUPP, 10045},    {EPFNOSUPPORT, 10046}, {EAFNOSUPPORT, 10047},
    {EADDRINUSE, 10048},      {EADDRNOTAVAIL, 10049}, {ENETDOWN, 10050},     {ENETUNREACH, 10051},
    {ENETRESET, 10052},       {ECONNABORTED, 10053},  {ECONNRESET, 10054},   {ENOBUFS, 10055},
    {EISCONN, 10056},         {ENOTCONN, 10057},      {ESHUTDOWN, 10058},    {ETOOMANYREFS, 10059},
    {ETIMEDOUT, 10060},       {ECONNREFUSED, 10061},  {ELOOP, 10062},        {ENAMETOOLONG, 10063},
    {EHOSTDOWN, 10064},       {EHOSTUNREACH, 10065},  {ENOTEMPTY, 10066},    {EUSERS, 10068},
    {EDQUOT, 10069},          {ESTALE, 10070},        {EREMOTE, 10071},
};

// In host byte order, like the addresses that AddressTable stores.
constexpr uint32_t kLocalHost = 0x7F000001; // 127.0.0.1
constexpr size_t kReplySize = 12;
// With kWaitMilliseconds this bounds a silent network to about 5 x 1000 ms, five seconds for each
// table entry.
constexpr int kAttempts = 5;
constexpr int kWaitMilliseconds = 1000;

// Call this straight after the failed call, before anything else can overwrite errno.
int LastSocketError() {
    return SocketErrorCode(errno);
}

// The interface's MTU; false when it cannot be read.
bool InterfaceMtu(const std::string& name, int& mtu) {
    // The socket is only a handle for the ioctl; the interface is picked by the name in the
    // request.
    const int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    ifreq request{};
    // Copies at most IFNAMSIZ - 1 characters into a zeroed struct, so the name stays terminated.
    std::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
    const bool read = ::ioctl(probe, SIOCGIFMTU, &request) == 0;
    ::close(probe);
    // On failure the caller's mtu keeps its earlier value.
    if (read)
        mtu = request.ifr_mtu;
    return read;
}

// The link speed the system reports (Mb/s in sysfs); 0 when it has none.
uint64_t InterfaceSpeed(const std::string& name) {
    std::ifstream file("/sys/class/net/" + name + "/speed");
    long long megabits = 0;
    // Covers a file that is missing or cannot be read as well as the -1 that Linux gives for an
    // unknown speed.
    if (!(file >> megabits) || megabits <= 0)
        return 0;
    // Bits per second: 1000 in the file becomes 1000000000. The cast comes first so that the
    // product is computed in 64 bits.
    return uint64_t(megabits) * 1000000u;
}

} // namespace

IAddressQuerySockets::~IAddressQuerySockets() = default;

int CSystemAddressQuerySockets::Open() {
    return ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
}

// Linux refuses to send to a broadcast address with EACCES unless this option is set.
bool CSystemAddressQuerySockets::EnableBroadcast(int socket) {
    const int on = 1;
    return ::setsockopt(socket, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) == 0;
}

long CSystemAddressQuerySockets::SendTo(int socket, const uint8_t* data, size_t size, uint32_t address,
                                        uint16_t port) {
    // Address and port arrive in host byte order and are turned to network order here.
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(address);
    return long(::sendto(socket, data, size, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to));
}

int CSystemAddressQuerySockets::WaitReadable(int socket, int milliseconds) {
    pollfd entry{socket, POLLIN, 0};
    int result;
    // A signal restarts the poll with the full timeout, so the whole wait can exceed the time
    // asked for.
    do
        result = ::poll(&entry, 1, milliseconds);
    while (result < 0 && errno == EINTR);
    if (result < 0)
        return -1;
    // A pending socket error also makes poll return a positive count; the Receive that follows
    // then reports it.
    return result > 0 ? 1 : 0;
}

long CSystemAddressQuerySockets::Receive(int socket, uint8_t* buffer, size_t size) {
    sockaddr_in from{};
    socklen_t length = sizeof from;
    // MSG_TRUNC: the datagram's whole length, so that a longer one is seen.
    return long(::recvfrom(socket, buffer, size, MSG_TRUNC, reinterpret_cast<sockaddr*>(&from), &length));
}

void CSystemAddressQuerySockets::Close(int socket) {
    ::close(socket);
}

// On failure the table is left empty, failed names the stage, and errno still holds the cause for
// the caller to read.
bool CSystemAddressQuerySockets::AddressTable(std::vector<LocalIPv4Entry>& table, AddressTableStage& failed) {
    table.clear();
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        failed = errno == ENOMEM || errno == ENOBUFS ? AddressTableStage::Memory : AddressTableStage::Read;
        return false;
    }
    // The MAC is listed in an AF_PACKET entry apart from the interface's IPv4 entries, so a first
    // pass gathers MACs by name and the second joins them, whatever the list order.
    std::map<std::string, std::array<uint8_t, 6>> macs;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next)
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_PACKET && entry->ifa_name) {
            const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
            std::array<uint8_t, 6> mac{};
            // A hardware address shorter than six bytes is padded with zeros, a longer one is cut.
            std::copy(link->sll_addr, link->sll_addr + std::min<size_t>(link->sll_halen, 6), mac.begin());
            macs[entry->ifa_name] = mac;
        }
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // getifaddrs may give entries without an address, and without a mask no broadcast address
        // can be worked out.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !entry->ifa_netmask)
            continue;
        LocalIPv4Entry local;
        // Host byte order lets callers combine address and mask with plain integer operations.
        local.address = ntohl(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr);
        local.mask = ntohl(reinterpret_cast<const sockaddr_in*>(entry->ifa_netmask)->sin_addr.s_addr);
        if (entry->ifa_name) {
            local.interfaceName = entry->ifa_name;
            // hasInterface records that the MTU could be read; the name stays set even when it is
            // false.
            local.hasInterface = InterfaceMtu(local.interfaceName, local.mtu);
            if (const auto mac = macs.find(local.interfaceName); mac != macs.end())
                local.mac = mac->second;
            local.speed = InterfaceSpeed(local.interfaceName);
        }
        // An interface with two IPv4 addresses gives two entries.
        table.push_back(local);
    }
    ::freeifaddrs(list);
    return true;
}

IAddressQuerySockets& AddressQuerySockets() {
    static CSystemAddressQuerySockets system;
    return g_sockets ? *g_sockets : system;
}

// Returns the earlier pointer so that a caller can put it back; null brings back the system
// implementation.
IAddressQuerySockets* SetAddressQuerySockets(IAddressQuerySockets* sockets) {
    IAddressQuerySockets* previous = g_sockets;
    g_sockets = sockets;
    return previous;
}

// Bytes 0-1 are the fixed 0x43 0x21, bytes 2-7 the MAC, and bytes 8-11 stay zero. The reply
// carries the address in those last four places.
std::array<uint8_t, 12> AddressRequest(const std::array<uint8_t, 6>& mac) {
    std::array<uint8_t, 12> request{};
    request[0] = 0x43;
    request[1] = 0x21;
    std::copy(mac.begin(), mac.end(), request.begin() + 2);
    return request;
}

// Returns true at the first reply of the right length. On false, address is untouched. Each return
// path closes an opened socket, and report may be empty.
bool QueryTargetIpAddress(const std::array<uint8_t, 6>& mac, IPv4Bytes& address,
                          const std::function<void(const AddressQueryReport&)>& report) {
    auto tell = [&](AddressQueryReport::Kind kind, int code = 0, const LocalIPv4Entry* entry = nullptr) {
        AddressQueryReport line;
        line.kind = kind;
        line.code = code;
        // Points into the query's own table, so a callback must copy what it wants to keep beyond
        // the query.
        line.entry = entry;
        if (report)
            report(line);
    };
    IAddressQuerySockets& sockets = AddressQuerySockets();
    const int socket = sockets.Open();
    if (socket < 0) {
        tell(AddressQueryReport::SocketError, LastSocketError());
        return false;
    }
    if (!sockets.EnableBroadcast(socket)) {
        // Read before Close, which may change errno.
        const int code = LastSocketError();
        sockets.Close(socket);
        tell(AddressQueryReport::SocketError, code);
        return false;
    }
    std::vector<LocalIPv4Entry> table;
    AddressTableStage stage = AddressTableStage::Read;
    if (!sockets.AddressTable(table, stage)) {
        AddressQueryReport line;
        line.kind = AddressQueryReport::TableError;
        // Also saved ahead of Close. Unlike the socket errors, this is the plain errno value,
        // reported together with the stage.
        line.code = errno;
        line.stage = stage;
        sockets.Close(socket);
        if (report)
            report(line);
        return false;
    }
    const std::array<uint8_t, 12> request = AddressRequest(mac);
    for (const LocalIPv4Entry& entry : table) {
        if (entry.address == kLocalHost)
            continue;
        // The network's directed broadcast address.
        const uint32_t destination = entry.address | ~entry.mask;
        tell(AddressQueryReport::Target, 0, &entry);
        // Silence or a short reply leads to the next attempt, which sends again. A socket error
        // ends the attempts for this entry only, and the next entry is still tried.
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            if (sockets.SendTo(socket, request.data(), request.size(), destination, sockets.Port()) < 0) {
                tell(AddressQueryReport::SocketError, LastSocketError());
                break;
            }
            const int readable = sockets.WaitReadable(socket, kWaitMilliseconds);
            if (readable < 0) {
                tell(AddressQueryReport::SocketError, LastSocketError());
                break;
            }
            if (readable == 0)
                continue;
            uint8_t reply[kReplySize] = {};
            const long length = sockets.Receive(socket, reply, sizeof reply);
            if (length < 0) {
                tell(AddressQueryReport::SocketError, LastSocketError());
                break;
            }
            // Receive gives the datagram's full length even when the buffer held only part of it.
            // No call has failed, so errno is not set and EMSGSIZE is passed by hand, giving
            // 10040.
            if (size_t(length) > kReplySize) {
                tell(AddressQueryReport::SocketError, SocketErrorCode(EMSGSIZE));
                break;
            }
            if (size_t(length) == kReplySize) {
                std::copy(reply + 8, reply + 12, address.begin());
                sockets.Close(socket);
                return true;
            }
        }
        tell(AddressQueryReport::TimedOut, 0, &entry);
    }
    sockets.Close(socket);
    return false;
}

// Values without an entry come back unchanged: ECONNREFUSED becomes 10061, while ENOENT stays as
// it is.
int SocketErrorCode(int errnoValue) {
    if (errnoValue == 0)
        return 0;
    for (const ErrnoCode& entry : kErrnoCodes)
        if (entry.errnoValue == errnoValue)
            return entry.code;
    return errnoValue;
}

// A code of 0 stands for the last socket error, so "No error" appears only when errno is 0 too.
std::string FormatSocketError(int code) {
    if (code == 0)
        code = LastSocketError();
    // Finds the first entry not below the code. For 10023 that is 10024, hence the equality check
    // before its text is used.
    const auto found =
        std::lower_bound(std::begin(kSocketErrors), std::end(kSocketErrors), code,
                         [](const SocketErrorText& entry, int value) { return entry.code < value; });
    const char* text =
        found != std::end(kSocketErrors) && found->code == code ? found->text : "unknown error";
    // Code 10061 gives ": Connection refused (10061)", ready to be appended to a message.
    std::string line = std::string(": ") + text + " (" + std::to_string(code) + ")";
    if (line.size() > 255)
        line.resize(255);
    return line;
}

} // namespace Platform
