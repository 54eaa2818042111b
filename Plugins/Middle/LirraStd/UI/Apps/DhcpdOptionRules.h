#pragma once

// The rules of the DHCP server dialog that need no window: the option made
// from what the editor holds (by the option rules of DhcpdServer.h) and the
// callback name cleaned as it is typed.

#include "Plugins/Middle/LirraStd/Model/DhcpdServer.h"

#include "Platform/Types.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the option editor holds when Add/Update is clicked.
struct DhcpdOptionInput {
    int32_t format = -1; // none chosen: -1
    bool decimal = false;
    int32_t unit = 0; // octets per item of decimal binary data; 0 none chosen
    bool littleEndian = false;
    uint8_t code = 0;
    std::vector<std::string> items;
};

// A refusal: the message and the text its %s takes ("" without one).
struct DhcpdOptionError {
    UINT message;
    std::string argument;
};

// The option made from the input (items trimmed, length computed), or why not.
struct DhcpdOptionResult {
    std::optional<DhcpdOption> option;
    DhcpdOptionError error{0, ""};
};
DhcpdOptionResult MakeDhcpdOption(const DhcpdOptionInput& input);

// The callback name as the edit keeps it: trimmed, a leading digit dropped,
// every character outside the identifier set removed, until it is clean.
std::string CleanCallbackName(const std::string& text);
