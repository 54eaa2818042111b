#pragma once

#include "PluginFramework/ZoltDexmlElement.h"

#include <cstdint>
#include <string>
#include <vector>

// The checks of validation on the values the stack's generators write into
// C: each value against the description's range where its control gives
// one, else against the range of the C type it is written as. A failed
// check is one line naming the section, the object, the key, the value and
// the range.
class CLirraValueCheck {
public:
    // The longest text a generator receives: the value queries answer at most
    // 254 bytes, so a longer text would reach the target cut.
    static constexpr size_t kTextMax = 254;

    explicit CLirraValueCheck(std::vector<std::string>& errors) : m_errors(errors) {}

    // The object the next lines name, as the project file names it ("NetIf
    // ID_NETIF_DEV1", "NetApplication HTTPd").
    void SetObject(const std::string& object) { m_object = object; }
    const std::string& GetObject() const { return m_object; }

    void Range(const char* key, int64_t value, int64_t lowest, int64_t highest);
    void Choice(const char* key, int64_t value, const std::vector<int64_t>& choices);
    // A power of 2 from lowest to highest.
    void PowerOfTwo(const char* key, int64_t value, int64_t lowest, int64_t highest);
    // At most max bytes.
    void Length(const char* key, const std::string& text, size_t max = kTextMax);
    // A dotted quad (an empty text when empty is allowed).
    void IPv4(const char* key, const std::string& text, bool emptyAllowed);
    void IPv6(const char* key, const std::string& text, bool emptyAllowed);
    // Six pairs of hexadecimal digits joined by hyphens.
    void Mac(const char* key, const std::string& text);
    // One of the names.
    void Name(const char* key, const std::string& text, const std::vector<std::string>& names,
              unsigned message);

    // The range a description control gives a number: a spin box's bounds
    // (as exponents of 2 with powerOfTwo), a combo box's item data, the data
    // of a parameter's radio buttons. False, checking nothing, when there is
    // no such control: the caller checks the C type's range.
    bool Control(const char* key, int64_t value, const DEXML::CZoltDexmlElement* scope, const char* parameter,
                 const char* control, bool powerOfTwo = false);

private:
    void Add(unsigned id, std::vector<std::string> values);

    std::vector<std::string>& m_errors;
    std::string m_object;
};

// Strict address texts: an IPv4 dotted quad of four decimal numbers up to
// 255 ("1.2.3" and "999.1.1.1" are none); an IPv6 address of eight groups,
// or fewer around one "::", the last two may be a dotted quad.
bool IsIPv4Text(const std::string& text);
bool IsIPv6Text(const std::string& text);
