#pragma once

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <string>
#include <vector>

template <class M> struct NetAppKey;

// The stack-wide socket limits (sockets the program creates, dynamic, and
// those the configuration creates, static) and the default TCP buffers. A
// plain value: the configs set and reset it.
class CLirraSocketBasic {
public:
    virtual ~CLirraSocketBasic() = default;
    // Each key with its default when missing.
    virtual void Load(const boost::property_tree::ptree& node);
    virtual void Save(boost::property_tree::ptree& node) const;
    virtual void Validate(unsigned version, std::vector<std::string>& errors) const;

    // Key, field, default, and the control of the description's `Socket`
    // category that bounds it (Model/LirraNetAppKeys.h).
    static const std::vector<NetAppKey<CLirraSocketBasic>>& Keys();

    uint32_t dynamic_tcp_max = 0;
    uint32_t dynamic_udp_max = 0;
    uint32_t static_tcp_max = 0;
    uint32_t static_udp_max = 0;
    uint32_t default_sndbuf = 1024;
    uint32_t default_rcvbuf = 1024;
};
