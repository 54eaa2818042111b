#pragma once

// The checks of what the CPU's generators write into C, before they write
// it: values against what the description allows (or what the C type holds
// where the description says nothing), names against C's identifiers, pins
// against the chip's. Lines name the section "CPU", the object, the key and
// the value (ZoltpSettingLine).

#include "PluginFramework/ZoltDexmlElement.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <cstdint>
#include <string>
#include <vector>

class CRZASettings;
class CRZAConfigs;

// What a description control allows: a spin box its bounds, a combo box the
// data of its items, a parameter of radio buttons their data; fallback for
// anything else (no control at all included).
ZoltSettingLimits RZAAllowedBy(const DEXML::CZoltDexmlElement* control, const ZoltSettingLimits& fallback);


// One line per finding (the plug-in's texts loaded), in the order of the
// section: the counts of channel elements, the clock, the timer, each UART
// and Ethernet channel in use, the pins, the cores' exception routines. A
// key whose value could not be read (its finding in log, taken out of it) is
// reported with what the setting allows; the findings of other keys stay in
// log. The interrupt levels, empty device IDs and flow-control levels are the
// document's own checks. Pins are checked only against a GPIO description
// that was read (gpioRead).
std::vector<std::string> RZACheckValues(const CRZASettings& settings, const CRZAConfigs& configs,
                                        bool gpioRead, CZoltReadLog& log);
