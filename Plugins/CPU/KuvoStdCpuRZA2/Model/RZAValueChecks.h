#pragma once

// The checks of what the CPU's generators write into C, before they write
// it: values against what the description allows (or what the C type holds
// where the description says nothing), names against C's identifiers, pins
// against the chip's. Lines name the section "CPU", the object, the key and
// the value (ZoltpSettingLine).

#include "PluginFramework/ZoltDexmlElement.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CRZASettings;
class CRZAConfigs;

// What a description control allows: a spin box its bounds, a combo box the
// data of its items, a parameter of radio buttons their data; fallback for
// anything else (no control at all included).
ZoltSettingLimits RZAAllowedBy(const DEXML::CZoltDexmlElement* control, const ZoltSettingLimits& fallback);
// Whether ZoltSettingLimits::Choices(choices) allows the value, without making the limits.
bool RZAChoicesAllow(const std::vector<int64_t>& choices, int64_t value);

// The object and the key of every line reported so far.
using RZAReported = std::set<std::pair<std::string, std::string>>;
void RZANoteReported(RZAReported& reported, const std::string& object, const std::vector<ZoltKeyValue>& keys);

// One line per finding (the plug-in's texts loaded), in the order of the
// section: the counts of channel elements, the clock, the timer, each UART
// and Ethernet channel in use, the pins, the cores' exception routines. A
// key whose value could not be read (its finding in log, taken out of it) is
// reported with what the setting allows; the findings of other keys stay in
// log. The interrupt levels, empty device IDs and flow-control levels are the
// document's own checks. Pins are checked only against a GPIO description
// that was read (gpioRead). The object and the key of every line go to
// reported, when given.
std::vector<std::string> RZACheckValues(const CRZASettings& settings, const CRZAConfigs& configs,
                                        bool gpioRead, CZoltReadLog& log, RZAReported* reported = nullptr);

// One line per value a generator writes that is no value of the C it
// becomes there (its role, RZADocument::RoleOf), for the keys no line of
// reported named: the derived clocks, the timer's and each UART and Ethernet
// channel's numbers in use, the UART device IDs, the Ethernet buffers (one
// array each, at most what the target's arrays hold) and the cores'
// exception routines (a name the table declares or an address, never a name
// of the CPU's files).
std::vector<std::string> RZACheckRoles(const CRZASettings& settings, const CRZAConfigs& configs,
                                       const RZAReported& reported);

// Whether a routine of the exception table names a routine (an ASCII C
// identifier) rather than an address; blanks around it are not part of it.
bool RZAIsRoutineName(const std::string& routine);
// The routine without the blanks around it, as the generator takes it.
std::string RZATrimmedRoutine(const std::string& routine);
