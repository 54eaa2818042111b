#pragma once

// The checks of what the CPU's generators write into C, before they write
// it: values against what the description allows (or what the C type holds
// where the description says nothing), names against C's identifiers, pins
// against the chip's.

#include "PluginFramework/ZoltDexmlElement.h"

#include <cstdint>
#include <string>
#include <vector>

class CRZASettings;
class CRZAConfigs;

// The values a setting may take: a range, or the values of a list.
struct CRZAAllowed {
    int64_t lower = 0;
    int64_t upper = 0;
    std::vector<int64_t> values; // a list when not empty

    bool Allows(int64_t value) const;
    // "16 - 65536", or the list's values "0, 1, 2".
    std::string Text() const;
};

// What a description control allows: a spin box its bounds, a combo box the
// data of its items, a parameter of radio buttons their data; fallback for
// anything else (no control at all included).
CRZAAllowed RZAAllowedBy(const DEXML::CZoltDexmlElement* control, const CRZAAllowed& fallback);

// A C identifier that is no keyword of C99: a name a generator may write as a
// macro's value or a declaration.
bool RZAIsCIdentifier(const std::string& text);
// A text as a line may show it: control characters as "\n", "\t", "\xNN".
std::string RZAVisibleText(const std::string& text);

// One line per finding (the plug-in's texts loaded), in the order of the
// section: the counts of channel elements, the clock, the timer, each UART
// and Ethernet channel in use, the pins, the cores' exception routines. The
// interrupt levels, empty device IDs and flow-control levels are the
// document's own checks. Pins are checked only against a GPIO description
// that was read (gpioRead).
std::vector<std::string> RZACheckValues(const CRZASettings& settings, const CRZAConfigs& configs,
                                        bool gpioRead);
