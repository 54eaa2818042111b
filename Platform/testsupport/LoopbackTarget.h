#pragma once

// A fake target of the IP address query on 127.0.0.2, and the system's
// socket calls on a table of the test's own ({127.0.0.2, 255.255.255.255}
// unless changed): every request the query sends there is served by the
// target at once, so that its reply is waiting when the query looks. Nothing
// is ever sent outside the loopback range. Header only.

#include "Platform/AddressQuery.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Test {

inline constexpr uint32_t kTarget = 0x7F000002; // 127.0.0.2

// A local network of the table without its interface.
inline LocalIPv4Entry Network(uint32_t address, uint32_t mask) {
    LocalIPv4Entry entry;
    entry.address = address;
    entry.mask = mask;
    return entry;
}

// A UDP socket on 127.0.0.2 that answers the requests it receives, one
// scripted reply each ("" none).
class CFakeTarget {
public:
    CFakeTarget() {
        m_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(kTarget);
        EXPECT_EQ(::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        socklen_t length = sizeof address;
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        timeval wait{5, 0};
        ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    ~CFakeTarget() { ::close(m_socket); }

    // Receives the request just sent and answers it.
    void Serve() {
        uint8_t buffer[64];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t got =
            ::recvfrom(m_socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        ASSERT_GT(got, 0);
        requests.emplace_back(buffer, buffer + got);
        if (replies.empty())
            return;
        const std::string reply = replies.front();
        replies.pop_front();
        if (!reply.empty())
            ::sendto(m_socket, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
    }

    // What is still waiting, without waiting.
    size_t Pending() {
        uint8_t buffer[64];
        size_t count = 0;
        while (::recv(m_socket, buffer, sizeof buffer, MSG_DONTWAIT) >= 0)
            ++count;
        return count;
    }

    uint16_t port = 0;
    std::deque<std::string> replies;
    std::vector<std::vector<uint8_t>> requests;

private:
    int m_socket = -1;
};

// The system's calls on the test's table, each request served by the target.
class CLoopbackSockets : public CSystemAddressQuerySockets {
public:
    explicit CLoopbackSockets(CFakeTarget& target) : m_target(target) {
        m_previous = SetAddressQuerySockets(this);
    }
    ~CLoopbackSockets() override { SetAddressQuerySockets(m_previous); }

    long SendTo(int socket, const uint8_t* data, size_t size, uint32_t address, uint16_t port) override {
        destinations.push_back(address);
        const long sent = CSystemAddressQuerySockets::SendTo(socket, data, size, address, port);
        if (sent >= 0 && address == kTarget)
            m_target.Serve();
        return sent;
    }
    int WaitReadable(int socket, int milliseconds) override {
        return CSystemAddressQuerySockets::WaitReadable(socket, silent ? 0 : milliseconds);
    }
    bool AddressTable(std::vector<LocalIPv4Entry>& out, AddressTableStage& failed) override {
        if (failure) {
            failed = *failure;
            errno = ENOMEM;
            return false;
        }
        out = table;
        return true;
    }
    uint16_t Port() const override { return m_target.port; }

    std::vector<LocalIPv4Entry> table{Network(kTarget, 0xFFFFFFFF)};
    std::optional<AddressTableStage> failure;
    bool silent = false; // the target never answers: no need to wait
    std::vector<uint32_t> destinations;

private:
    CFakeTarget& m_target;
    IAddressQuerySockets* m_previous;
};

// A reply of size bytes whose bytes 8 to 11 (those it has) are 192.168.1.10.
inline std::string TargetReply(size_t size) {
    std::string reply(size, '\0');
    const char address[] = {'\xC0', '\xA8', '\x01', '\x0A'};
    for (size_t i = 8; i < size && i < 12; ++i)
        reply[i] = address[i - 8];
    return reply;
}

} // namespace Platform::Test
