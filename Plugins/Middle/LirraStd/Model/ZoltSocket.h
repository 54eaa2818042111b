#pragma once

#include "ZoltNetObjBase.h"

#include <string>
#include <vector>

template <class M> struct NetAppKey;
struct TalXmlFlatElement;

namespace Lirra {
namespace Standard {

#define LIRRA_SOCKET_FIELDS(F)                                                                               \
    F(TEXT, socid, "ID_SOC")                                                                                 \
    F(TEXT, bindif, "")                                                                                      \
    F(INT, ipver, 0)                                                                                         \
    F(INT, proto, 6)                                                                                         \
    F(INT, port, 0)                                                                                          \
    F(INT, sndbuf, 1024)                                                                                     \
    F(INT, rcvbuf, 1024)                                                                                     \
    F(INT, sndtmo, -1)                                                                                       \
    F(INT, rcvtmo, -1)                                                                                       \
    F(INT, contmo, -1)                                                                                       \
    F(INT, clstmo, -1)

// One socket: socid names its ID in the generated configuration, bindif the
// device name of its interface (empty: not bound); protocol 255 carries
// Ethernet types. Time-outs in milliseconds, -1 waits forever.
class CZoltSocket : public CZoltNetObjBase {
public:
    // Most Ethernet types one socket keeps; a larger stored count is cut.
    static constexpr uint32_t kMaxEtherTypes = 65536;
    static constexpr int32_t kProtoTcp = 6;
    static constexpr int32_t kProtoUdp = 17;
    static constexpr int32_t kProtoEtherTypes = 255;
    // The keys the Ethernet types are stored under, after the table's: their
    // count, then type n (1..count) under the prefix and n.
    static constexpr const char kEtherTypeCountKey[] = "CFG_LIRRA_ETYPE_NUM";
    static constexpr const char kEtherTypeKeyPrefix[] = "CFG_LIRRA_ETYPE_NO";
    static std::string EtherTypeKey(size_t n) { return kEtherTypeKeyPrefix + std::to_string(n); }

    CZoltSocket() = default;
    CZoltSocket(const CZoltSocket& other) : CZoltNetObjBase() { Copy(other); }
    CZoltSocket& operator=(const CZoltSocket& other) {
        Copy(other);
        return *this;
    }

    // userinf is kept.
    void Reset() override;
    virtual void Copy(const CZoltSocket& other);
    // Reads a `Socket` node over the values held: the ID and the external
    // use take their defaults when missing, any other key missing leaves its
    // value, a key written twice gives its last.
    void Load(const boost::property_tree::ptree& node);
    // The same from a description's flat element.
    void Load(const TalXmlFlatElement& element);
    // Fills a `Socket` node.
    void Save(boost::property_tree::ptree& node) const;

    // The stored values: key, field, default, the socket dialog's description
    // control (Model/LirraNetAppKeys.h).
    static const std::vector<NetAppKey<CZoltSocket>>& Keys();

    // Sockets are the same socket when their socid texts are equal.
    bool IsSameSocket(const CZoltSocket& other) const { return m_socid == other.m_socid; }

    const std::vector<int32_t>& ethertypes() const { return m_ethertypes; }
    // Takes the types in order, dropping repeats.
    void set_ethertypes(const std::vector<int32_t>& types);

    LIRRA_SOCKET_FIELDS(ZOLT_FIELD_ACCESSORS)
    // Named by the key table's entries and the dialog's rows.
    LIRRA_SOCKET_FIELDS(ZOLT_FIELD_MEMBER)

private:
    template <class Source> void LoadFrom(const Source& source);

    std::vector<int32_t> m_ethertypes;
};

} // namespace Standard
} // namespace Lirra
