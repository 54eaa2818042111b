#include "ZoltSocket.h"

#include "LirraNetAppKeys.h"

#include "PluginFramework/PtreeValue.h"
#include "PluginFramework/ZoltSettingReading.h"

#include "Common/TalXmlReader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using boost::property_tree::ptree;

namespace Lirra {
namespace Standard {

namespace {

// n of a key "<prefix><n>" (decimal digits only); 0 for any other
// name, and for an n past the most types a socket keeps.
uint32_t EtherTypeKeyNumber(std::string_view name) {
    const size_t prefix = sizeof CZoltSocket::kEtherTypeKeyPrefix - 1;
    if (name.size() <= prefix || name.compare(0, prefix, CZoltSocket::kEtherTypeKeyPrefix) != 0)
        return 0;
    // The number's digits alone: the reader takes a sign and blanks, a name does not.
    const std::string_view digits = name.substr(prefix);
    int64_t n = 0;
    if (digits.find_first_not_of("0123456789") != std::string_view::npos ||
        !ZoltParseInteger(digits, 1, CZoltSocket::kMaxEtherTypes, n))
        return 0;
    return uint32_t(n);
}

// The default when the text is no 32-bit number (reported to the read log in force).
int32_t ReadInt(std::string_view key, std::string_view text, int32_t defaultValue) {
    int32_t value = defaultValue;
    return ZoltReadSetting(key, text, value) ? value : defaultValue;
}

// The two forms a Socket element is read from, a project's tree and a
// description's flat element: each child element's name and text, in order
// (a tree's attributes are no row's key).
template <class Visit> void ForEachChild(const ptree& node, const Visit& visit) {
    for (const auto& child : node)
        visit(std::string_view(child.first), std::string_view(child.second.data()));
}

template <class Visit> void ForEachChild(const TalXmlFlatElement& element, const Visit& visit) {
    for (const TalXmlFlatElement::Entry& child : element.children)
        visit(child.first, child.second);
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

const std::vector<NetAppKey<CZoltSocket>>& CZoltSocket::Keys() {
    using S = CZoltSocket;
    static const std::vector<NetAppKey<S>> keys = {
        // The ID first: it names the socket in what the reading reports.
        {"<xmlattr>.CFG_LIRRA_SOCID",
         &S::m_socid,
         "ID_SOC",
         {"CFG_LIRRA_SOCID", "IDC_ED_SOCID"},
         kKeyAnswered | kKeyCId},
        {"<xmlattr>.externaluse", &S::m_externaluse, false},
        // Stored as the device's name, asked as the interface's ID ("": every interface).
        {"CFG_LIRRA_SOC_BINDIF", &S::m_bindif, "", {}, kKeyCId | kKeyCOptional},
        {"CFG_LIRRA_SOC_IPVER", &S::m_ipver, 0, {}, kKeyAnswered | kKeyWrittenUB},
        {"CFG_LIRRA_SOCPROTO",
         &S::m_proto,
         kProtoTcp,
         {"CFG_LIRRA_SOCPROTO", "IDC_CMB_SOCPROTO"},
         kKeyAnswered},
        {"CFG_LIRRA_SOCPORT",
         &S::m_port,
         0,
         {"CFG_LIRRA_SOCPORT", "IDC_ED_SOCPORT"},
         kKeyAnswered | kKeyWrittenUH},
        {"CFG_LIRRA_SOC_SNDBUF",
         &S::m_sndbuf,
         1024,
         {"CFG_LIRRA_SOC_SNDBUF", "IDC_ED_SOC_SNDBUF"},
         kKeyAnswered},
        {"CFG_LIRRA_SOC_RCVBUF",
         &S::m_rcvbuf,
         1024,
         {"CFG_LIRRA_SOC_RCVBUF", "IDC_ED_SOC_RCVBUF"},
         kKeyAnswered},
        {"CFG_LIRRA_SOC_SNDTMO",
         &S::m_sndtmo,
         -1,
         {"CFG_LIRRA_SOC_SNDTMO", "IDC_ED_SOC_SNDTMO"},
         kKeyAnswered | kKeyWrittenW},
        {"CFG_LIRRA_SOC_RCVTMO",
         &S::m_rcvtmo,
         -1,
         {"CFG_LIRRA_SOC_RCVTMO", "IDC_ED_SOC_RCVTMO"},
         kKeyAnswered | kKeyWrittenW},
        {"CFG_LIRRA_SOC_CONTMO",
         &S::m_contmo,
         -1,
         {"CFG_LIRRA_SOC_CONTMO", "IDC_ED_SOC_CONTMO"},
         kKeyAnswered | kKeyWrittenW},
        {"CFG_LIRRA_SOC_CLSTMO",
         &S::m_clstmo,
         -1,
         {"CFG_LIRRA_SOC_CLSTMO", "IDC_ED_SOC_CLSTMO"},
         kKeyAnswered | kKeyWrittenW},
        // Where the description has them, the buffers are set by their exponents.
        {nullptr,
         &S::m_sndbuf,
         1024,
         {"CFG_LIRRA_SOC_SNDPOW", "IDC_ED_SOC_SNDPOW"},
         kKeyWindowOnly | kKeyPowerOfTwo},
        {nullptr,
         &S::m_rcvbuf,
         1024,
         {"CFG_LIRRA_SOC_RCVPOW", "IDC_ED_SOC_RCVPOW"},
         kKeyWindowOnly | kKeyPowerOfTwo},
    };
    return keys;
}

template <class Source> void CZoltSocket::LoadFrom(const Source& source) {
    const std::vector<NetAppKey<CZoltSocket>>& keys = Keys();
    LoadNetAppKey(*this, keys.front(), source);
    const CZoltReadObject object("Socket " + m_socid);
    for (size_t i = 1; i < keys.size() && keys[i].key && NetAppKeyDetail::IsAttributeKey(keys[i].key); ++i)
        LoadNetAppKey(*this, keys[i], source);
    // The elements in their order: a key written twice keeps its last value,
    // and a key missing leaves the value held.
    std::vector<int32_t> types;
    ForEachChild(source, [&](std::string_view name, std::string_view text) {
        const auto row = std::find_if(keys.begin(), keys.end(), [&](const NetAppKey<CZoltSocket>& k) {
            return k.key && name == k.key;
        });
        if (row != keys.end()) {
            std::visit(
                [&](auto member) {
                    using T = std::decay_t<decltype(this->*member)>;
                    if constexpr (std::is_same_v<T, std::string>)
                        this->*member = std::string(text);
                    else if constexpr (std::is_same_v<T, int32_t>)
                        this->*member = ReadInt(name, text, std::get<T>(row->whenMissing));
                },
                row->field);
        } else if (name == kEtherTypeCountKey) {
            uint32_t count = 1;
            if (!ZoltReadSetting(name, text, count))
                count = 1;
            types.resize(std::min(count, kMaxEtherTypes), 0);
        } else if (const uint32_t n = EtherTypeKeyNumber(name)) {
            // Only the numbers 1..count that the count before announced.
            if (n <= types.size())
                types[n - 1] = ReadInt(name, text, -1);
        }
    });
    if (!types.empty())
        set_ethertypes(types);
}

void CZoltSocket::Load(const ptree& node) {
    LoadFrom(node);
}

void CZoltSocket::Load(const TalXmlFlatElement& element) {
    LoadFrom(element);
}

void CZoltSocket::Save(ptree& node) const {
    SaveNetAppKeys(*this, Keys(), node, false);
    if (m_proto != kProtoEtherTypes)
        return;
    node.add(kEtherTypeCountKey, std::to_string(m_ethertypes.size()));
    for (size_t i = 0; i < m_ethertypes.size(); ++i)
        node.add(EtherTypeKey(i + 1), std::to_string(m_ethertypes[i]));
}

} // namespace Standard
} // namespace Lirra
