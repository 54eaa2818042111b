#include "LirraSocketBasic.h"

#include "PluginFramework/PtreeValue.h"

void CLirraSocketBasic::Load(const boost::property_tree::ptree& node) {
#define LIRRA_SOCKET_BASIC_LOAD(type, key, field, init, control)                                             \
    field = ReadPtreeNumber<uint32_t>(node, #key, init);
    LIRRA_SOCKET_BASIC_FIELDS(LIRRA_SOCKET_BASIC_LOAD)
#undef LIRRA_SOCKET_BASIC_LOAD
}

void CLirraSocketBasic::Save(boost::property_tree::ptree& node) const {
#define LIRRA_SOCKET_BASIC_SAVE(type, key, field, init, control) node.add(#key, std::to_string(field));
    LIRRA_SOCKET_BASIC_FIELDS(LIRRA_SOCKET_BASIC_SAVE)
#undef LIRRA_SOCKET_BASIC_SAVE
}

void CLirraSocketBasic::Validate(unsigned, std::vector<std::string>&) const {}
