#include "LirraValueCheck.h"

#include "LirraNetAppChecks.h"
#include "LirraStdResourceTable.h"
#include "NetNumbers.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// A value as the line shows it: control characters as '?', so that the line stays one line.
std::string Shown(const std::string& text) {
    std::string shown = text;
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return shown;
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : ", ") + text;
    return joined;
}

bool IsDecimalByte(const std::string& part) {
    if (part.empty() || part.size() > 3)
        return false;
    for (char c : part)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    // No leading zero: "010" is octal to some readers.
    return (part.size() == 1 || part[0] != '0') && std::stoi(part) <= 255;
}

bool IsHexGroup(const std::string& group) {
    if (group.empty() || group.size() > 4)
        return false;
    for (char c : group)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// The number of 16-bit groups of a colon-separated run; -1 when one is no group.
int Groups(const std::string& run, bool last) {
    if (run.empty())
        return 0;
    const std::vector<std::string> groups = Split(run, ':');
    int count = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (last && i + 1 == groups.size() && groups[i].find('.') != std::string::npos) {
            if (!IsIPv4Text(groups[i]))
                return -1;
            count += 2;
        } else if (IsHexGroup(groups[i])) {
            ++count;
        } else {
            return -1;
        }
    }
    return count;
}

} // namespace

bool IsIPv4Text(const std::string& text) {
    const std::vector<std::string> parts = Split(text, '.');
    if (parts.size() != 4)
        return false;
    for (const std::string& part : parts)
        if (!IsDecimalByte(part))
            return false;
    return true;
}

bool IsIPv6Text(const std::string& text) {
    const size_t gap = text.find("::");
    if (gap == std::string::npos)
        return Groups(text, true) == 8;
    if (text.find("::", gap + 1) != std::string::npos)
        return false;
    const int before = Groups(text.substr(0, gap), false);
    const int after = Groups(text.substr(gap + 2), true);
    return before >= 0 && after >= 0 && before + after <= 7;
}

void CLirraValueCheck::Add(unsigned id, std::vector<std::string> values) {
    values.insert(values.begin(), m_object);
    m_errors.push_back(NetAppText(id, values));
}

void CLirraValueCheck::Range(const char* key, int64_t value, int64_t lowest, int64_t highest) {
    if (value < lowest || value > highest)
        Add(IDS_LIRRA_VALUE_RANGE,
            {key, std::to_string(value), std::to_string(lowest), std::to_string(highest)});
}

void CLirraValueCheck::Choice(const char* key, int64_t value, const std::vector<int64_t>& choices) {
    std::vector<std::string> texts;
    for (int64_t choice : choices) {
        if (choice == value)
            return;
        texts.push_back(std::to_string(choice));
    }
    Add(IDS_LIRRA_VALUE_CHOICE, {key, std::to_string(value), Joined(texts)});
}

void CLirraValueCheck::PowerOfTwo(const char* key, int64_t value, int64_t lowest, int64_t highest) {
    for (int64_t exponent = lowest; exponent <= highest && exponent < 62; ++exponent)
        if (exponent >= 0 && value == (int64_t(1) << exponent))
            return;
    Add(IDS_LIRRA_VALUE_POWER_OF_TWO,
        {key, std::to_string(value), std::to_string(lowest), std::to_string(highest)});
}

void CLirraValueCheck::Length(const char* key, const std::string& text, size_t max) {
    if (text.size() > max)
        Add(IDS_LIRRA_VALUE_TOO_LONG, {key, std::to_string(text.size()), std::to_string(max)});
}

void CLirraValueCheck::IPv4(const char* key, const std::string& text, bool emptyAllowed) {
    if (!(text.empty() && emptyAllowed) && !IsIPv4Text(text))
        Add(IDS_LIRRA_VALUE_IPV4, {key, Shown(text)});
}

void CLirraValueCheck::IPv6(const char* key, const std::string& text, bool emptyAllowed) {
    if (!(text.empty() && emptyAllowed) && !IsIPv6Text(text))
        Add(IDS_LIRRA_VALUE_IPV6, {key, Shown(text)});
}

void CLirraValueCheck::Mac(const char* key, const std::string& text) {
    if (!IsMacAddressText(text))
        Add(IDS_LIRRA_VALUE_MAC, {key, Shown(text)});
}

void CLirraValueCheck::Name(const char* key, const std::string& text, const std::vector<std::string>& names,
                            unsigned message) {
    for (const std::string& name : names)
        if (name == text)
            return;
    Add(message, {key, Shown(text), Joined(names)});
}

bool CLirraValueCheck::Control(const char* key, int64_t value, const DEXML::CZoltDexmlElement* scope,
                               const char* parameter, const char* control, bool powerOfTwo) {
    DEXML::CZoltDexmlElement* found = scope ? scope->FindParameterControl(parameter, control) : nullptr;
    if (!found)
        return false;
    if (const DEXML::CZoltDexmlSpinBox* spin = found->ToSpinBox()) {
        if (powerOfTwo)
            PowerOfTwo(key, value, spin->GetLower(), spin->GetUpper());
        else
            Range(key, value, spin->GetLower(), spin->GetUpper());
        return true;
    }
    std::vector<int64_t> choices;
    if (const DEXML::CZoltDexmlComboBox* combo = found->ToComboBox()) {
        for (const auto& item : combo->GetItems())
            choices.push_back(ParseNumericText(item.data, true));
    } else if (found->ToRadioButton()) {
        // Every radio button of the parameter is a choice.
        const DEXML::CZoltDexmlElement* owner = scope->FindChild(parameter);
        for (const auto& child : owner->GetChildren())
            if (child.second->ToRadioButton())
                choices.push_back(ParseNumericText(child.second->GetValue(), true));
        std::sort(choices.begin(), choices.end());
    } else {
        return false;
    }
    Choice(key, value, choices);
    return true;
}

namespace NetAppKeyDetail {

bool NarrowerCRange(const char* key, int64_t& lowest, int64_t& highest) {
    static const struct {
        const char* key;
        int64_t lowest;
        int64_t highest;
    } ranges[] = {
        // UH ports and UB numbers of the SNMP agent's tables.
        {"CFG_LIRRA_SNMP_MNGR_PORT", 0, 65535},
        {"CFG_LIRRA_SNMP_TRAP_PORT", 0, 65535},
        {"CFG_LIRRA_SNMP_MNGR_IPVER", 0, 255},
        {"CFG_LIRRA_SNMP_TRAP_IPVER", 0, 255},
        {"CFG_LIRRA_SNMP_COM_STS", 0, 255},
        {"CFG_LIRRA_SNMP_TRAP_VER", 0, 255},
        // An INT, written with its sign.
        {"CFG_LIRRA_HTTPD_CONTENT_EXT", INT32_MIN, INT32_MAX},
    };
    for (const auto& range : ranges) {
        if (std::strcmp(range.key, key) == 0) {
            lowest = range.lowest;
            highest = range.highest;
            return true;
        }
    }
    return false;
}

} // namespace NetAppKeyDetail
