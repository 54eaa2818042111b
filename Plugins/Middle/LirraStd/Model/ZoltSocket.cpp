#include "ZoltSocket.h"

#include "PluginFramework/PtreeValue.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using boost::property_tree::ptree;

namespace Lirra {
namespace Standard {

namespace {

const char kEtherTypePrefix[] = "CFG_LIRRA_ETYPE_NO";

// n of a key "CFG_LIRRA_ETYPE_NO<n>" (decimal digits only); 0 for any other
// name, and for an n past the most types a socket keeps.
uint32_t EtherTypeKeyNumber(const std::string& name) {
    const size_t prefix = sizeof kEtherTypePrefix - 1;
    if (name.size() <= prefix || name.compare(0, prefix, kEtherTypePrefix) != 0)
        return 0;
    uint64_t n = 0;
    for (size_t i = prefix; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return 0;
        n = n * 10 + uint64_t(name[i] - '0');
        if (n > CZoltSocket::kMaxEtherTypes)
            n = CZoltSocket::kMaxEtherTypes + 1; // out of every list, and no overflow
    }
    return n > CZoltSocket::kMaxEtherTypes ? 0 : uint32_t(n);
}

// The default when the text is no 32-bit number (reported to the read log in force).
int32_t ReadInt(const std::string& key, const ptree& node, int32_t defaultValue) {
    int32_t value = defaultValue;
    return ZoltReadSetting(key, node.data(), value) ? value : defaultValue;
}

} // namespace

void CZoltSocket::Reset() {
    CZoltNetObjBase::Reset();
    LIRRA_SOCKET_FIELDS(ZOLT_FIELD_RESET)
    m_ethertypes.clear();
}

void CZoltSocket::Copy(const CZoltSocket& other) {
    if (this == &other)
        return;
    CopyBase(other);
    LIRRA_SOCKET_FIELDS(ZOLT_FIELD_COPY)
    m_ethertypes = other.m_ethertypes;
}

void CZoltSocket::set_ethertypes(const std::vector<int32_t>& types) {
    m_ethertypes.clear();
    for (int32_t type : types)
        if (std::find(m_ethertypes.begin(), m_ethertypes.end(), type) == m_ethertypes.end())
            m_ethertypes.push_back(type);
}

void CZoltSocket::Load(const ptree& node) {
    m_socid = ReadPtreeText(node, "<xmlattr>.CFG_LIRRA_SOCID", "ID_SOC");
    const CZoltReadObject object("Socket " + m_socid);
    m_externaluse = ReadPtreeBool(node, "<xmlattr>.externaluse", false);
    struct IntKey {
        const char* key;
        int32_t* field;
        int32_t defaultValue;
    };
    const IntKey intKeys[] = {
        {"CFG_LIRRA_SOC_IPVER", &m_ipver, 0},      {"CFG_LIRRA_SOCPROTO", &m_proto, 6},
        {"CFG_LIRRA_SOCPORT", &m_port, 0},         {"CFG_LIRRA_SOC_SNDBUF", &m_sndbuf, 1024},
        {"CFG_LIRRA_SOC_RCVBUF", &m_rcvbuf, 1024}, {"CFG_LIRRA_SOC_SNDTMO", &m_sndtmo, -1},
        {"CFG_LIRRA_SOC_RCVTMO", &m_rcvtmo, -1},   {"CFG_LIRRA_SOC_CONTMO", &m_contmo, -1},
        {"CFG_LIRRA_SOC_CLSTMO", &m_clstmo, -1},
    };
    std::vector<int32_t> types;
    for (const auto& child : node) {
        const std::string& name = child.first;
        if (name == "CFG_LIRRA_SOC_BINDIF") {
            m_bindif = child.second.data();
            continue;
        }
        const IntKey* intKey = std::find_if(std::begin(intKeys), std::end(intKeys),
                                            [&](const IntKey& k) { return name == k.key; });
        if (intKey != std::end(intKeys)) {
            *intKey->field = ReadInt(name, child.second, intKey->defaultValue);
        } else if (name == "CFG_LIRRA_ETYPE_NUM") {
            uint32_t count = 1;
            if (!ZoltReadSetting(name, child.second.data(), count))
                count = 1;
            types.resize(std::min(count, kMaxEtherTypes), 0);
        } else if (const uint32_t n = EtherTypeKeyNumber(name)) {
            // Only the numbers 1..count that the count before announced.
            if (n <= types.size())
                types[n - 1] = ReadInt(name, child.second, -1);
        }
    }
    if (!types.empty())
        set_ethertypes(types);
}

void CZoltSocket::Save(ptree& node) const {
    node.put("<xmlattr>.CFG_LIRRA_SOCID", m_socid);
    node.put("<xmlattr>.externaluse", FormatPtreeBool(m_externaluse));
    node.add("CFG_LIRRA_SOC_BINDIF", m_bindif);
    const std::pair<const char*, int32_t> values[] = {
        {"CFG_LIRRA_SOC_IPVER", m_ipver},   {"CFG_LIRRA_SOCPROTO", m_proto},
        {"CFG_LIRRA_SOCPORT", m_port},      {"CFG_LIRRA_SOC_SNDBUF", m_sndbuf},
        {"CFG_LIRRA_SOC_RCVBUF", m_rcvbuf}, {"CFG_LIRRA_SOC_SNDTMO", m_sndtmo},
        {"CFG_LIRRA_SOC_RCVTMO", m_rcvtmo}, {"CFG_LIRRA_SOC_CONTMO", m_contmo},
        {"CFG_LIRRA_SOC_CLSTMO", m_clstmo},
    };
    for (const auto& value : values)
        node.add(value.first, std::to_string(value.second));
    if (m_proto != kProtoEtherTypes)
        return;
    node.add("CFG_LIRRA_ETYPE_NUM", std::to_string(m_ethertypes.size()));
    for (size_t i = 0; i < m_ethertypes.size(); ++i)
        node.add(kEtherTypePrefix + std::to_string(i + 1), std::to_string(m_ethertypes[i]));
}

} // namespace Standard
} // namespace Lirra
