/*
 * Builds a DHCP option, or a refusal, from plain editor values, and cleans a callback name, all
 * without a window. MakeDhcpdOption checks the format, then the unit, then the items in order, and
 * returns at the first fault, so its result holds either an option or a message.
 */
#include "Plugins/Middle/LirraStd/UI/Apps/DhcpdOptionRules.h"

#include "Plugins/Middle/LirraStd/UI/Apps/AppsUiIds.h"

#include "PluginFramework/Gui/ZoltpText.h"

#include <cctype>

namespace {

constexpr const char* kCallbackChars = "abcdefghijklmnopqrstuvwxyz1234567890_ABCDEFGHIJKLMNOPQRSTUVWXYZ";

} // namespace

DhcpdOptionResult MakeDhcpdOption(const DhcpdOptionInput& input) {
    DhcpdOptionResult result;
    if (input.format < kDhcpdBinary || input.format > kDhcpdString) {
        result.error = {IDS_APP_OPT_NO_FORMAT, ""};
        return result;
    }
    // Stays 0 for data that is not decimal, whatever input.unit holds, so a leftover unit choice
    // does not reach the item check or the length.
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
    // Byte order exists for binary data alone: 1 little endian, 0 big endian, -1 for the other
    // formats.
    option.endian = input.format == kDhcpdBinary ? (input.littleEndian ? 1 : 0) : -1;
    for (const std::string& item : input.items) {
        const std::string text = GUI::Trim(item);
        switch (DhcpdItemFaultOf(input.format, unit, text)) {
        case DhcpdItemFault::kAboveUnit:
            result.error = {IDS_APP_OPT_ABOVE_UNIT, ""};
            return result;
        case DhcpdItemFault::kCharacters:
            result.error = {IDS_APP_OPT_BAD_CHARS, DhcpdItemCharacters(input.format, unit)};
            return result;
        case DhcpdItemFault::kAddress:
            result.error = {IDS_APP_OPT_BAD_ADDRESS, text};
            return result;
        case DhcpdItemFault::kNone:
            break;
        }
        option.data.push_back(text);
    }
    option.length = DhcpdDataLength(option.format, unit, option.data);
    result.option = option;
    return result;
}

std::string CleanCallbackName(const std::string& text) {
    std::string clean = GUI::Trim(text);
    // One pass is not enough, since removing characters can bring a new digit to the front: "1-2x"
    // becomes "2x", then "x". Every pass that does not return shortens the text, so the loop ends.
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
