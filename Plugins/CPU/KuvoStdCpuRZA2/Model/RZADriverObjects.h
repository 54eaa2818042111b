#pragma once

// The kernel objects the CPU's drivers need: made once from the descriptions
// and the settings, sent by the pages and compared with the kernel's by the
// validation, so that the two cannot drift apart.

#include "PluginFramework/ZoltKernelObjects.h"
#include "PluginFramework/ZoltSettingReading.h"

#include "Platform/Types.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class CRZASettings;
class CRZAConfigs;

// A kernel object of one of the kinds the drivers use.
using RZAKernelObject =
    std::variant<Kernel::Standard::CZoltIsr, Kernel::Standard::CZoltTask, Kernel::Standard::CZoltEventFlag,
                 Kernel::Standard::CZoltMailbox, Kernel::Standard::CZoltDev>;

// The setting that calls for an object: the OS timer on a channel, a UART
// (SCIF) channel or an Ethernet channel.
struct CRZADriverSetting {
    enum Peripheral { kTimer, kUart, kEther };
    Peripheral peripheral = kTimer;
    int channel = 0;

    // One setting's objects may stand in for another's: the timer's channels
    // are one setting, each UART and Ethernet channel is one of its own.
    bool SameGroup(const CRZADriverSetting& other) const {
        return peripheral == other.peripheral && (peripheral == kTimer || channel == other.channel);
    }
};

struct CRZADriverObject {
    CRZADriverSetting setting;
    RZAKernelObject object;
    // Where validation lines name it (RZADriverObjects fills these): the
    // object of the CPU section ("Timer", "UART1", "Ethernet0") and the keys
    // whose values call for it as it is.
    std::string owner;
    std::vector<ZoltKeyValue> keys;
    // A UART device: the device ID the CPU's files name for the channel
    // (RZAKeys::kUartDevice), which must be the device's ID.
    std::optional<std::string> namedId;
};

// The objects of one driver channel as the pages send them: each marked as
// used by another plug-in, the routines with the channel's interrupt level.
// Nothing for a channel or routine the description does not have.
std::vector<CRZADriverObject> RZATimerObjects(const CRZASettings& settings, int channel, int ipl);
std::vector<CRZADriverObject> RZAUartObjects(const CRZASettings& settings, int channel, int ipl);
std::vector<CRZADriverObject> RZAEtherObjects(const CRZASettings& settings, int channel, int ipl);

// What the settings make in the kernel (used), and what the drivers and
// channels switched off would make there (unused).
struct CRZADriverObjects {
    std::vector<CRZADriverObject> used;
    std::vector<CRZADriverObject> unused;
};
CRZADriverObjects RZADriverObjects(const CRZASettings& settings, const CRZAConfigs& configs);

// The kernel's own ID of an object.
const std::string& RZAKernelObjectId(const RZAKernelObject& object);
// The same kind and ID: the kernel holds one object for both.
bool RZASameKernelObject(const RZAKernelObject& a, const RZAKernelObject& b);

// How the objects reach the kernel plug-in: the host's send function.
using RZASendFunction = std::function<LRESULT(UINT message, WPARAM wParam, LPARAM lParam)>;

// Sends every object of the list with the message (add, remove or update a
// kernel object).
void RZASendDriverObjects(UINT message, const std::vector<CRZADriverObject>& list, RZASendFunction send);

// Appends to kernel the kernel plug-in's objects of the kinds and IDs the
// objects name, each asked once by its ID; false (nothing appended) when the
// kernel does not answer for every kind, so there is nothing to compare with.
bool RZAReadKernelObjects(const CRZADriverObjects& objects, std::vector<RZAKernelObject>& kernel,
                          RZASendFunction send);

// One line per difference between the objects and the kernel's (the
// plug-in's texts loaded), naming the object and the keys that call for it:
// an object the settings need that the kernel lacks or holds with other
// values, a device ID the CPU's files name that is not the device's, and an
// object of a driver switched off that the kernel still holds. Tasks are
// compared by routine and extended information only: their priorities and
// stacks are the kernel's to set. kernel needs to hold only the objects of
// the IDs the objects name.
// The object and the key of a device ID that is not the device's go to
// reported, when given (a value the kernel holds otherwise may still be
// one C cannot take).
std::vector<std::string>
RZACompareDriverObjects(const CRZADriverObjects& objects, const std::vector<RZAKernelObject>& kernel,
                        std::set<std::pair<std::string, std::string>>* reported = nullptr);
