#pragma once

#include "Common/CommandLineInfo.h"

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

// Collects the switches of the command line with their values: "-name value"
// maps name to value; a switch without a value (followed by another switch
// or last) maps to "TRUE". Names are case-sensitive; a repeated switch keeps
// its last value.
class CTalCommandLineInfo : public CCommandLineInfo {
public:
    using SwitchMap = std::unordered_map<std::string, std::string>;

    CTalCommandLineInfo();
    ~CTalCommandLineInfo() override;

    void ParseParam(const char* param, BOOL flag, BOOL last) override;

    // True and the value when the switch was given.
    bool Lookup(const std::string& name, std::string& value) const;
    const SwitchMap& GetSwitches() const { return m_switches; }
    // Whether the switch was given and its last occurrence took the next
    // argument as its value (rather than standing last or before a switch).
    bool HasValue(const std::string& name) const { return m_valued.count(name) != 0; }
    // Every switch as given, in order, repeated ones too (names without the
    // leading '-': "--help" is "-help").
    const std::vector<std::string>& GetSwitchOrder() const { return m_order; }

private:
    std::vector<std::string> m_order;
    SwitchMap m_switches;
    std::set<std::string> m_valued;
    std::string m_pendingSwitch; // the last switch still waiting for its value
};
