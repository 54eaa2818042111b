/*
 * Ties the six socket fields to their project keys through one table that both Load and Save use,
 * so an entry added there is read and written with no other change.
 */
#include "LirraSocketBasic.h"

#include "LirraNetAppKeys.h"

const std::vector<NetAppKey<CLirraSocketBasic>>& CLirraSocketBasic::Keys() {
    using B = CLirraSocketBasic;
    // Built on the first call and shared from then on. The defaults here repeat the member
    // initialisers in the header and must be changed together with them, or a new object would
    // differ from one loaded from a node without the keys.
    static const std::vector<NetAppKey<B>> keys = {
        {"CFG_LIRRA_DYNAMIC_TCP_MAX",
         &B::dynamic_tcp_max,
         0u,
         {"CFG_LIRRA_DYNAMIC_TCP_MAX", "IDC_ED_DYNAMIC_NET_TCP_MAX"},
         kKeyAnswered},
        {"CFG_LIRRA_DYNAMIC_UDP_MAX",
         &B::dynamic_udp_max,
         0u,
         {"CFG_LIRRA_DYNAMIC_UDP_MAX", "IDC_ED_DYNAMIC_NET_UDP_MAX"},
         kKeyAnswered},
        {"CFG_LIRRA_STATIC_TCP_MAX",
         &B::static_tcp_max,
         0u,
         {"CFG_LIRRA_STATIC_TCP_MAX", "IDC_ED_STATIC_NET_TCP_MAX"},
         kKeyAnswered},
        {"CFG_LIRRA_STATIC_UDP_MAX",
         &B::static_udp_max,
         0u,
         {"CFG_LIRRA_STATIC_UDP_MAX", "IDC_ED_STATIC_NET_UDP_MAX"},
         kKeyAnswered},
        {"CFG_LIRRA_SOC_DEFAULT_SNDBUF",
         &B::default_sndbuf,
         1024u,
         {"CFG_LIRRA_SOC_DEFAULT_SNDBUF", "IDC_ED_SOC_DEFAULT_SNDBUF"},
         kKeyAnswered},
        {"CFG_LIRRA_SOC_DEFAULT_RCVBUF",
         &B::default_rcvbuf,
         1024u,
         {"CFG_LIRRA_SOC_DEFAULT_RCVBUF", "IDC_ED_SOC_DEFAULT_RCVBUF"},
         kKeyAnswered},
    };
    return keys;
}

void CLirraSocketBasic::Load(const boost::property_tree::ptree& node) {
    LoadNetAppKeys(*this, Keys(), node);
}

void CLirraSocketBasic::Save(boost::property_tree::ptree& node) const {
    SaveNetAppKeys(*this, Keys(), node, false);
}

// Adds no errors, whatever the version.
void CLirraSocketBasic::Validate(unsigned, std::vector<std::string>&) const {}
