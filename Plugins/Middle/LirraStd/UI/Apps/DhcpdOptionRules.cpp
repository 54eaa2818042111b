#include "Plugins/Middle/LirraStd/UI/Apps/DhcpdOptionRules.h"

#include "Plugins/Middle/LirraStd/UI/Apps/AppsUiIds.h"

#include "PluginFramework/Gui/ZoltpText.h"

#include <cctype>

namespace {

constexpr const char* kDecimalChars = "0123456789";
constexpr const char* kHexChars = "0123456789ABCDEF";
constexpr const char* kAddressChars = ".0123456789";
constexpr const char* kCallbackChars = "abcdefghijklmnopqrstuvwxyz1234567890_ABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool OnlyOf(const std::string& text, const char* allowed) {
    return text.find_first_not_of(allowed) == std::string::npos;
}

} // namespace

DhcpdOptionResult MakeDhcpdOption(const DhcpdOptionInput& input) {
    DhcpdOptionResult result;
    if (input.format < kDhcpdBinary || input.format > kDhcpdString) {
        result.error = {IDS_APP_OPT_NO_FORMAT, ""};
        return result;
    }
    int32_t unit = 0;
    if (input.decimal) {
        if (input.unit != 1 && input.unit != 2 && input.unit != 4 && input.unit != 8) {
            result.error = {IDS_APP_OPT_NO_OCTET, ""};
            return result;
        }
        unit = input.unit;
    }
    DhcpdOption option;
    option.format = input.format;
    option.octet = unit;
    option.code = input.code;
    option.endian = input.format == kDhcpdBinary ? (input.littleEndian ? 1 : 0) : -1;
    for (const std::string& item : input.items) {
        const std::string text = GUI::Trim(item);
        const uint64_t value = GUI::ReadLeadingUnsigned(text);
        if ((unit == 1 && value > 0xFF) || (unit == 2 && value > 0xFFFF) ||
            (unit == 4 && value > 0xFFFFFFFFull)) {
            result.error = {IDS_APP_OPT_ABOVE_UNIT, ""};
            return result;
        }
        if (input.format == kDhcpdBinary) {
            const char* allowed = input.decimal ? kDecimalChars : kHexChars;
            if (!OnlyOf(text, allowed)) {
                result.error = {IDS_APP_OPT_BAD_CHARS, allowed};
                return result;
            }
        } else if (input.format == kDhcpdAddress) {
            if (!OnlyOf(text, kAddressChars)) {
                result.error = {IDS_APP_OPT_BAD_CHARS, kAddressChars};
                return result;
            }
            if (!ParseDottedQuad(text)) {
                result.error = {IDS_APP_OPT_BAD_ADDRESS, text};
                return result;
            }
        }
        option.data.push_back(text);
    }
    uint32_t length = 0;
    for (const std::string& text : option.data)
        switch (option.format) {
        case kDhcpdBinary:
            length += unit == 0 ? uint32_t(text.size() / 2) : uint32_t(unit);
            break;
        case kDhcpdAddress:
            length += 4;
            break;
        default:
            length += uint32_t(text.size());
            break;
        }
    option.length = length;
    result.option = option;
    return result;
}

std::string CleanCallbackName(const std::string& text) {
    std::string clean = GUI::Trim(text);
    for (;;) {
        std::string next = clean;
        if (!next.empty() && std::isdigit(static_cast<unsigned char>(next.front())))
            next.erase(0, 1);
        std::string kept;
        for (char c : next)
            if (c && std::string(kCallbackChars).find(c) != std::string::npos)
                kept += c;
        if (kept == clean)
            return clean;
        clean = kept;
    }
}

std::optional<std::array<uint8_t, 4>> ParseDottedQuad(const std::string& text) {
    std::array<uint8_t, 4> bytes{};
    size_t at = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (at >= text.size() || text[at] != '.')
                return std::nullopt;
            ++at;
        }
        const size_t start = at;
        unsigned value = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at - start < 3)
            value = value * 10 + unsigned(text[at++] - '0');
        const size_t digits = at - start;
        if (digits == 0 || value > 255 || (digits > 1 && text[start] == '0'))
            return std::nullopt;
        bytes[size_t(part)] = uint8_t(value);
    }
    if (at != text.size())
        return std::nullopt;
    return bytes;
}
