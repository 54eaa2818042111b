/*
 * Records switches and their values as the arguments arrive one by one, then passes each argument
 * on to the base class.
 */
#include "Common/TalCommandLineInfo.h"

CTalCommandLineInfo::CTalCommandLineInfo() {
    m_switches.reserve(10);
}

CTalCommandLineInfo::~CTalCommandLineInfo() = default;

void CTalCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last) {
    if (flag) {
        m_order.push_back(param);
        m_switches[param] = "TRUE";
        // A repeat forgets the earlier value: "-a 1 -a" ends as "TRUE" with HasValue false.
        m_valued.erase(param);
        m_pendingSwitch = param;
    } else if (!m_pendingSwitch.empty()) {
        m_switches[m_pendingSwitch] = param;
        m_valued.insert(m_pendingSwitch);
        // One value per switch; further plain arguments are not recorded here.
        m_pendingSwitch.clear();
    }
    CCommandLineInfo::ParseParam(param, flag, last);
}

bool CTalCommandLineInfo::Lookup(const std::string& name, std::string& value) const {
    const auto it = m_switches.find(name);
    if (it == m_switches.end())
        return false;
    value = it->second;
    return true;
}
