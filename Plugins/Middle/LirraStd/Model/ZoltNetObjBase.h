#pragma once

#include "PluginFramework/ZoltFields.h"

#include <boost/property_tree/ptree.hpp>

#include <string>
#include <vector>

template <class M> struct NetAppKey;

// The network objects of the stack: interfaces with their devices and IP
// settings, sockets, net-device descriptions.
namespace Lirra {
namespace Standard {

class CZoltNetObjBase {
public:
    CZoltNetObjBase() = default;
    CZoltNetObjBase(const CZoltNetObjBase&) = default;
    CZoltNetObjBase& operator=(const CZoltNetObjBase&) = default;
    virtual ~CZoltNetObjBase() = default;

    // userinf is kept: it belongs to whoever made the object.
    virtual void Reset() { m_externaluse = false; }
    virtual void CopyBase(const CZoltNetObjBase& other) {
        m_externaluse = other.m_externaluse;
        m_userinf = other.m_userinf;
    }

    // Added by the system for a network application, not by the user.
    bool externaluse() const { return m_externaluse; }
    void set_externaluse(bool value) { m_externaluse = value; }
    // Free text kept in memory only.
    const std::string& userinf() const { return m_userinf; }
    void set_userinf(const std::string& value) { m_userinf = value; }

protected:
    bool m_externaluse = false;
    std::string m_userinf;
};

class CZoltNetIpVer4;
class CZoltNetIpVer6;

class CZoltNetIpVer : public CZoltNetObjBase {
public:
    virtual CZoltNetIpVer4* ToIpVer4() = 0;
    virtual CZoltNetIpVer6* ToIpVer6() = 0;
};

// The DNS servers and the duplicate-detection callback are kept in memory
// only; no node stores them.
#define LIRRA_IPVER4_FIELDS(F)                                                                               \
    F(BOOL, dhcp, true)                                                                                      \
    F(TEXT, ipaddr, "")                                                                                      \
    F(TEXT, subnet, "")                                                                                      \
    F(TEXT, gateway, "")                                                                                     \
    F(TEXT, dns_primary, "")                                                                                 \
    F(TEXT, dns_secondary, "")                                                                               \
    F(BOOL, checkdup, false)                                                                                 \
    F(TEXT, checkdup_callback, "")

// IPv4 settings of an Ethernet-like device; addresses are dotted texts, empty when not set.
class CZoltNetIpVer4 : public CZoltNetIpVer {
public:
    CZoltNetIpVer4* ToIpVer4() override { return this; }
    CZoltNetIpVer6* ToIpVer6() override { return nullptr; }
    void Reset() override;
    virtual void Copy(const CZoltNetIpVer4& other);
    // The node `IPv4` of an interface.
    void Load(const boost::property_tree::ptree& node);
    void Save(boost::property_tree::ptree& node) const;

    LIRRA_IPVER4_FIELDS(ZOLT_FIELD_ACCESSORS)
    // The stored values (Model/LirraNetAppKeys.h); the entries and the
    // address page's rows name the fields.
    static const std::vector<NetAppKey<CZoltNetIpVer4>>& Keys();
    LIRRA_IPVER4_FIELDS(ZOLT_FIELD_MEMBER)
};

#define LIRRA_IPVER6_FIELDS(F)                                                                               \
    F(BOOL, ip6static, false)                                                                                \
    F(TEXT, ip6addr, "")                                                                                     \
    F(INT, prefixlen, 64)                                                                                    \
    F(TEXT, router, "")

class CZoltNetIpVer6 : public CZoltNetIpVer {
public:
    CZoltNetIpVer4* ToIpVer4() override { return nullptr; }
    CZoltNetIpVer6* ToIpVer6() override { return this; }
    void Reset() override;
    virtual void Copy(const CZoltNetIpVer6& other);
    // The node `IPv6` of an interface.
    void Load(const boost::property_tree::ptree& node);
    void Save(boost::property_tree::ptree& node) const;

    LIRRA_IPVER6_FIELDS(ZOLT_FIELD_ACCESSORS)
    // The stored values (Model/LirraNetAppKeys.h); the entries and the
    // address page's rows name the fields.
    static const std::vector<NetAppKey<CZoltNetIpVer6>>& Keys();
    LIRRA_IPVER6_FIELDS(ZOLT_FIELD_MEMBER)
};

} // namespace Standard
} // namespace Lirra
