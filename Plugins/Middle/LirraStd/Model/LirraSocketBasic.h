#pragma once

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <string>
#include <vector>

#define LIRRA_SOCKET_BASIC_FIELDS(F)                                                                         \
    F(UINT, CFG_LIRRA_DYNAMIC_TCP_MAX, dynamic_tcp_max, 0, IDC_ED_DYNAMIC_NET_TCP_MAX)                       \
    F(UINT, CFG_LIRRA_DYNAMIC_UDP_MAX, dynamic_udp_max, 0, IDC_ED_DYNAMIC_NET_UDP_MAX)                       \
    F(UINT, CFG_LIRRA_STATIC_TCP_MAX, static_tcp_max, 0, IDC_ED_STATIC_NET_TCP_MAX)                          \
    F(UINT, CFG_LIRRA_STATIC_UDP_MAX, static_udp_max, 0, IDC_ED_STATIC_NET_UDP_MAX)                          \
    F(UINT, CFG_LIRRA_SOC_DEFAULT_SNDBUF, default_sndbuf, 1024, IDC_ED_SOC_DEFAULT_SNDBUF)                   \
    F(UINT, CFG_LIRRA_SOC_DEFAULT_RCVBUF, default_rcvbuf, 1024, IDC_ED_SOC_DEFAULT_RCVBUF)

// The stack-wide socket limits (sockets the program creates, dynamic, and
// those the configuration creates, static) and the default TCP buffers:
// (type, key, field, default, the control of the description's `Socket`
// category that bounds it). A plain value: the configs set and reset it.
class CLirraSocketBasic {
public:
    virtual ~CLirraSocketBasic() = default;
    // Each key with its default when missing.
    virtual void Load(const boost::property_tree::ptree& node);
    virtual void Save(boost::property_tree::ptree& node) const;
    virtual void Validate(unsigned version, std::vector<std::string>& errors) const;

#define LIRRA_SOCKET_BASIC_MEMBER(type, key, field, init, control) uint32_t field = init;
    LIRRA_SOCKET_BASIC_FIELDS(LIRRA_SOCKET_BASIC_MEMBER)
#undef LIRRA_SOCKET_BASIC_MEMBER
};
