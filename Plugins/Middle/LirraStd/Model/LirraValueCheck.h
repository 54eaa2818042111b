#pragma once

#include "PluginFramework/ZoltDexmlElement.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CLirraSeenNames;

// The section every line of the stack names.
extern const char kLirraSection[];

// The checks of validation on the values the stack's generators write into
// C: each number against the limits its description control gives (spin
// bounds, combo item data, radio data), else against the range of the C
// type it is written as; texts, addresses and names against what the
// generators accept. A failed check is one line in the one format of every
// plug-in (ZoltpSettingLine): section, object, key, the value as the
// project holds it, what is wrong.
//
// A value the reading could not take (a finding of the read log) is
// reported by the check of its key with the key's own limits, in place of
// checking the default the model holds meanwhile.
class CLirraValueCheck {
public:
    // The longest text a generator receives: the value queries answer at most
    // 254 bytes, so a longer text would reach the target cut.
    static constexpr size_t kTextMax = 254;

    // findings: the reading's findings still to report, taken by the checks
    // of their keys; may be null.
    explicit CLirraValueCheck(std::vector<std::string>& errors, CZoltReadLog* findings = nullptr)
        : m_errors(errors), m_findings(findings) {}

    // The object the next lines name, as the reading names it ("NetIf
    // ID_NETIF_DEV1", "NetApplication HTTPd").
    void SetObject(const std::string& object) { m_object = object; }
    const std::string& GetObject() const { return m_object; }

    // A number within its limits.
    void Number(const char* key, int64_t value, const ZoltSettingLimits& limits);
    // How a control's data bound a number: as they are, as exponents of 2
    // (a spin box), or as flags any of which may be set (a combo box).
    enum class Rule { kPlain, kPowerOfTwo, kFlags };

    // A number within the limits of its description control in scope, else within fallback.
    void Number(const char* key, int64_t value, const DEXML::CZoltDexmlElement* scope, const char* parameter,
                const char* control, const ZoltSettingLimits& fallback, Rule rule = Rule::kPlain);
    // A flag: true and false are its only values, so only a text the reading could not take fails.
    void Flag(const char* key);
    // At most max bytes.
    void Length(const char* key, const std::string& text, size_t max = kTextMax);
    // One of the texts (a combo box's item data that the project stores as text).
    void TextChoice(const char* key, const std::string& text, const std::vector<std::string>& choices);
    // A dotted quad (an empty text when empty is allowed).
    void IPv4(const char* key, const std::string& text, bool emptyAllowed);
    void IPv6(const char* key, const std::string& text, bool emptyAllowed);
    // Six pairs of hexadecimal digits joined by hyphens.
    void Mac(const char* key, const std::string& text);
    // A C identifier; an empty text when empty is allowed (a function the
    // generator writes as NULL).
    void Identifier(const char* key, const std::string& text, bool emptyAllowed);
    // The names the C around a function's name already gives a meaning to
    // (macros of the headers the generated files include): what a name
    // stands for in a line, none when it is not taken; empty: none is known.
    using TakenNames = std::function<std::optional<std::string>(const std::string&)>;
    void SetTakenNames(TakenNames taken) { m_taken = std::move(taken); }
    // What the generated files see that a function or table cannot be named
    // as; null: nothing is known.
    void SetSeenNames(const CLirraSeenNames* seen) { m_seen = seen; }
    // A function's name: a C name, none of the taken names; an empty text is none.
    void FunctionName(const char* key, const std::string& text);
    // A name that is none of the taken names and none the generated files
    // declare it beside (a text that is no C name is another check's).
    void NotTaken(const char* key, const std::string& text);
    // The number of lines so far.
    size_t LineCount() const { return m_errors.size(); }
    // Whether a line of the object names the key.
    bool HasLine(const char* key) const;
    // One of the names; problem is the line's problem text of that id.
    void Name(const char* key, const std::string& text, const std::vector<std::string>& names,
              unsigned problem);
    // A line of its own about the object: its keys with their values, what is wrong.
    void Line(const std::vector<ZoltKeyValue>& keys, const std::string& problem);

    // The limits a description control gives a number: a spin box's bounds
    // (the powers of 2 of its bounds by kPowerOfTwo), a combo box's item
    // data (every combination of them by kFlags), the data of a parameter's
    // radio buttons. None when there is no such control: the caller takes
    // the C type's range.
    static std::optional<ZoltSettingLimits> ControlLimits(const DEXML::CZoltDexmlElement* scope,
                                                          const char* parameter, const char* control,
                                                          Rule rule = Rule::kPlain);

private:
    // The finding of the object's key, if the reading left one.
    std::optional<ZoltReadFinding> TakeFinding(const char* key);

    std::vector<std::string>& m_errors;
    CZoltReadLog* m_findings;
    std::string m_object;
    TakenNames m_taken;
    const CLirraSeenNames* m_seen = nullptr;
};

// The line of the stack's section.
std::string LirraLine(const std::string& object, const std::vector<ZoltKeyValue>& keys,
                      const std::string& problem);

// Strict address texts: an IPv4 dotted quad of four decimal numbers up to
// 255 ("1.2.3" and "999.1.1.1" are none); an IPv6 address of eight groups,
// or fewer around one "::", the last two may be a dotted quad.
bool IsIPv4Text(const std::string& text);
bool IsIPv6Text(const std::string& text);
