/*
 * Validates setting values and appends a line for each failed check to an error list the caller
 * owns, so the checks return nothing and the lines stand in the order of the calls. Each line
 * names the object set last, so SetObject must come before the checks of that object. Number and
 * Flag first ask the read log for a finding on their key and report that instead of the value; the
 * text checks judge only the text they are given. Limits come from the description control where
 * ControlLimits finds one, else from the caller's fallback.
 */
#include "LirraValueCheck.h"

#include "DhcpdServer.h"
#include "LirraNetAppChecks.h"
#include "LirraSeenNames.h"
#include "LirraStdResourceTable.h"

#include "PluginFramework/ZoltCRole.h"

#include <algorithm>
#include <cctype>
#include <cstring>

const char kLirraSection[] = "Middle-Lirra";

namespace {

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : ", ") + text;
    return joined;
}

bool IsHexGroup(const std::string& group) {
    if (group.empty() || group.size() > 4)
        return false;
    // The cast is needed because isxdigit is undefined for negative values, which a plain char can
    // hold.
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
        // Empty pieces are kept: "1:" gives "1" and "", so IsHexGroup can refuse the stray colon.
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// The number of 16-bit groups of a colon-separated run; -1 when one is no group.
int Groups(const std::string& run, bool last) {
    // An empty side of a "::" counts as no groups, which lets "::1" and "::" pass.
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

// A reader names a key by the last part of its path.
std::string_view KeyName(const char* key) {
    // The view points into key's own characters, so it must not outlive them. A key without a dot
    // is returned whole.
    std::string_view name = key;
    const size_t dot = name.rfind('.');
    if (dot != std::string_view::npos)
        name.remove_prefix(dot + 1);
    return name;
}

} // namespace

bool IsIPv4Text(const std::string& text) {
    // No leading zero: "010" is octal to some readers.
    return ParseDottedQuad(text).has_value();
}

bool IsIPv6Text(const std::string& text) {
    const size_t gap = text.find("::");
    if (gap == std::string::npos)
        return Groups(text, true) == 8;
    // Searching from gap + 1 rather than gap + 2 also catches overlapping pairs, so ":::" is
    // refused.
    if (text.find("::", gap + 1) != std::string::npos)
        return false;
    const int before = Groups(text.substr(0, gap), false);
    const int after = Groups(text.substr(gap + 2), true);
    // The gap must stand for at least one group, hence 7 and not 8. The signs are tested first
    // because a -1 would otherwise vanish in the sum: -1 + 3 is also below 7.
    return before >= 0 && after >= 0 && before + after <= 7;
}

std::string LirraLine(const std::string& object, const std::vector<ZoltKeyValue>& keys,
                      const std::string& problem) {
    return ZoltpSettingLine(kLirraSection, object, keys, problem);
}

std::optional<ZoltReadFinding> CLirraValueCheck::TakeFinding(const char* key) {
    if (!m_findings)
        return std::nullopt;
    return m_findings->Take(m_object, KeyName(key));
}

// Works on the formatted text, so it depends on the layout ZoltpSettingLine gives a line; a change
// to that layout must be followed here.
bool CLirraValueCheck::HasLine(const char* key) const {
    // The object's part of a line: "[section] object: ".
    const std::string head = LirraLine(m_object, {}, "");
    // Looked for only after the head, so the object's own name cannot be mistaken for a key.
    const std::string named = std::string(key) + " = \"";
    for (const std::string& line : m_errors)
        if (line.compare(0, head.size(), head) == 0 && line.find(named, head.size()) != std::string::npos)
            return true;
    return false;
}

void CLirraValueCheck::Line(const std::vector<ZoltKeyValue>& keys, const std::string& problem) {
    m_errors.push_back(LirraLine(m_object, keys, problem));
}

void CLirraValueCheck::Number(const char* key, int64_t value, const ZoltSettingLimits& limits) {
    if (const std::optional<ZoltReadFinding> finding = TakeFinding(key)) {
        Line({{finding->key, finding->text}}, ZoltpProblemUnreadable(limits));
        return;
    }
    if (limits.Allows(value))
        return;
    // The text the project holds, where the reading took blanks or a sign around the number.
    const std::string* held = m_findings ? m_findings->HeldText(m_object, KeyName(key)) : nullptr;
    Line({{key, held ? *held : std::to_string(value)}}, ZoltpProblemOutside(limits));
}

void CLirraValueCheck::Number(const char* key, int64_t value, const DEXML::CZoltDexmlElement* scope,
                              const char* parameter, const char* control, const ZoltSettingLimits& fallback,
                              Rule rule) {
    // The control's limits replace the fallback; the two are not intersected.
    const std::optional<ZoltSettingLimits> limits = ControlLimits(scope, parameter, control, rule);
    Number(key, value, limits ? *limits : fallback);
}

void CLirraValueCheck::Flag(const char* key) {
    if (const std::optional<ZoltReadFinding> finding = TakeFinding(key))
        Line({{finding->key, finding->text}}, ZoltpProblemUnreadable(ZoltSettingLimits::Boolean()));
}

void CLirraValueCheck::Length(const char* key, const std::string& text, size_t max) {
    // Counts bytes, so multi-byte characters use up max sooner. A text of exactly max bytes
    // passes.
    if (text.size() > max)
        Line({{key, text}}, ZoltpProblemTooLong(text.size(), max));
}

void CLirraValueCheck::TextChoice(const char* key, const std::string& text,
                                  const std::vector<std::string>& choices) {
    // The comparison is exact, including case, and an empty text passes only when it is one of the
    // choices.
    if (std::find(choices.begin(), choices.end(), text) == choices.end())
        Line({{key, text}}, NetAppText(IDS_LIRRA_VALUE_TEXT_CHOICE, {Joined(choices)}));
}

void CLirraValueCheck::IPv4(const char* key, const std::string& text, bool emptyAllowed) {
    if (!(text.empty() && emptyAllowed) && !IsIPv4Text(text))
        Line({{key, text}}, NetAppText(IDS_LIRRA_VALUE_IPV4));
}

void CLirraValueCheck::IPv6(const char* key, const std::string& text, bool emptyAllowed) {
    if (!(text.empty() && emptyAllowed) && !IsIPv6Text(text))
        Line({{key, text}}, NetAppText(IDS_LIRRA_VALUE_IPV6));
}

void CLirraValueCheck::Mac(const char* key, const std::string& text) {
    if (!IsMacAddressText(text))
        Line({{key, text}}, NetAppText(IDS_LIRRA_VALUE_MAC));
}

void CLirraValueCheck::Identifier(const char* key, const std::string& text, bool emptyAllowed) {
    if (text.empty() && emptyAllowed)
        return;
    // Returning here keeps a bad name to one line and hands ZoltCRoleProblem well-formed
    // identifiers only.
    if (!ZoltIsCIdentifier(text)) {
        Line({{key, text}}, ZoltpProblemNotIdentifier());
        return;
    }
    // The names the C implementation defines for itself.
    const std::string problem = ZoltCRoleProblem(ZoltCRole::Name(), text);
    if (!problem.empty())
        Line({{key, text}}, problem);
}

void CLirraValueCheck::FunctionName(const char* key, const std::string& text) {
    // Identifier returns nothing, so an unchanged line count is the sign that it passed. Only then
    // is the name compared with the taken ones, which keeps one name to one line.
    const size_t lines = m_errors.size();
    Identifier(key, text, true);
    if (m_errors.size() == lines)
        NotTaken(key, text);
}

void CLirraValueCheck::NotTaken(const char* key, const std::string& text) {
    if (text.empty())
        return;
    // Calling an empty std::function throws, hence the test. A taken name is reported first and
    // ends the check, so the seen names cannot add a second line.
    if (m_taken)
        if (const std::optional<std::string> meaning = m_taken(text)) {
            Line({{key, text}}, NetAppText(IDS_LIRRA_VALUE_NAME_TAKEN, {*meaning}));
            return;
        }
    if (m_seen && ZoltIsCIdentifier(text))
        if (const std::string problem = m_seen->DeclarationProblem(text); !problem.empty())
            Line({{key, text}}, problem);
}

void CLirraValueCheck::Name(const char* key, const std::string& text, const std::vector<std::string>& names,
                            unsigned problem) {
    if (std::find(names.begin(), names.end(), text) == names.end())
        Line({{key, text}}, NetAppText(problem, {Joined(names)}));
}

std::optional<ZoltSettingLimits> CLirraValueCheck::ControlLimits(const DEXML::CZoltDexmlElement* scope,
                                                                 const char* parameter, const char* control,
                                                                 Rule rule) {
    // A null scope, parameter or control gives no limits, so a caller may pass null to get its
    // fallback.
    DEXML::CZoltDexmlElement* found =
        scope && parameter && control ? scope->FindParameterControl(parameter, control) : nullptr;
    if (!found)
        return std::nullopt;
    std::vector<int64_t> choices;
    if (const DEXML::CZoltDexmlSpinBox* spin = found->ToSpinBox()) {
        // Any rule but kPowerOfTwo takes the bounds as a plain range. With kPowerOfTwo, bounds 1
        // to 4 give the choices 2, 4, 8 and 16; a negative lower bound starts at exponent 0.
        if (rule != Rule::kPowerOfTwo)
            return ZoltSettingLimits::Range(spin->GetLower(), spin->GetUpper());
        // The position is an exponent of a 32-bit number.
        for (int64_t exponent = std::max(spin->GetLower(), 0); exponent <= spin->GetUpper() && exponent < 32;
             ++exponent)
            choices.push_back(int64_t(1) << exponent);
    } else if (const DEXML::CZoltDexmlComboBox* combo = found->ToComboBox()) {
        for (const auto& item : combo->GetItems())
            choices.push_back(ZoltParseDataNumber(item.data));
        if (rule == Rule::kFlags) {
            // Any of the flags, or none: every OR of the items' data (a short list of bits).
            std::vector<int64_t> combinations = {0};
            // Each flag doubles the list by being ORed onto everything held: data 1, 2, 4 grow {0}
            // to {0, 1}, then {0, 1, 2, 3}, then 0 to 7.
            for (int64_t flag : choices) {
                // Bounds that doubling: 1024 entries still grow to 2048, and the next flag ends
                // the loop.
                if (combinations.size() > 1024)
                    break;
                // The size is fixed beforehand because the loop appends to the list it walks and
                // would otherwise never end.
                const size_t held = combinations.size();
                for (size_t i = 0; i < held; ++i)
                    combinations.push_back(combinations[i] | flag);
            }
            choices = std::move(combinations);
        }
    } else if (found->ToRadioButton()) {
        // Every radio button of the parameter is a choice.
        for (const auto& child : scope->FindChild(parameter)->GetChildren())
            if (child.second->ToRadioButton())
                choices.push_back(ZoltParseDataNumber(child.second->GetValue()));
    } else {
        // A control of another kind gives no limits, so Number uses its fallback.
        return std::nullopt;
    }
    return ZoltSettingLimits::Choices(std::move(choices));
}
