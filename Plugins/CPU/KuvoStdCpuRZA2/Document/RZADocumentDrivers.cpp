// The document's side of the drivers' kernel objects: what the pages and a
// new project send to the kernel plug-in through the host, and what the
// validation reads back from it (the objects themselves: Model/RZADriverObjects).

#include "Plugins/CPU/KuvoStdCpuRZA2/Document/RZADocument.h"

#include "PluginFramework/ZoltpApp.h"

#include <algorithm>
#include <variant>

using namespace Kernel::Standard;

namespace {

// The message for a switch: add when the driver is used, remove when not.
UINT SyncMessage(bool use) {
    return use ? UM_ADD_KERNEL_OBJECT : UM_REMOVE_KERNEL_OBJECT;
}

} // namespace

void CRZADocument::SyncTimerIsr(int channel, int ipl, bool use) {
    if (const CRZASettings* settings = GetRZASettings())
        RZASendDriverObjects(SyncMessage(use), RZATimerObjects(*settings, channel, ipl), HostSender());
}

void CRZADocument::UpdateTimerIsr(int channel, int ipl) {
    if (const CRZASettings* settings = GetRZASettings())
        RZASendDriverObjects(UM_UPDATE_KERNEL_OBJECT, RZATimerObjects(*settings, channel, ipl), HostSender());
}

// Only channels the project holds: a file may list fewer than the chip has.
void CRZADocument::SyncUartObjects(int channel, int ipl, bool use) {
    CRZAConfigs* configs = GetRZAConfigs();
    if (const CRZASettings* settings = GetRZASettings(); settings && configs && configs->GetUart(channel))
        RZASendDriverObjects(SyncMessage(use), RZAUartObjects(*settings, channel, ipl), HostSender());
}

void CRZADocument::UpdateUartObjects(int channel, int ipl) {
    CRZAConfigs* configs = GetRZAConfigs();
    if (const CRZASettings* settings = GetRZASettings(); settings && configs && configs->GetUart(channel))
        RZASendDriverObjects(UM_UPDATE_KERNEL_OBJECT, RZAUartObjects(*settings, channel, ipl), HostSender());
}

// The routines take the channel's level when they are added, as when they are
// updated: whatever switches the channel on, the kernel gets the level the
// channel's table is generated with.
void CRZADocument::SyncEtherObjects(int channel, bool use) {
    CRZAConfigs* configs = GetRZAConfigs();
    const CEther* ether = configs ? configs->GetEther(channel) : nullptr;
    if (const CRZASettings* settings = GetRZASettings(); settings && ether)
        RZASendDriverObjects(SyncMessage(use), RZAEtherObjects(*settings, channel, ether->intlvl),
                             HostSender());
}

void CRZADocument::UpdateEtherIsrs(int channel, const CEther& ether) {
    CRZAConfigs* configs = GetRZAConfigs();
    const CRZASettings* settings = GetRZASettings();
    if (!settings || !configs || !configs->GetEther(channel))
        return;
    std::vector<CRZADriverObject> isrs = RZAEtherObjects(*settings, channel, ether.intlvl);
    isrs.erase(std::remove_if(isrs.begin(), isrs.end(),
                              [](const CRZADriverObject& made) {
                                  return !std::holds_alternative<CZoltIsr>(made.object);
                              }),
               isrs.end());
    RZASendDriverObjects(UM_UPDATE_KERNEL_OBJECT, isrs, HostSender());
}

bool CRZADocument::ReadKernelDriverObjects(const CRZADriverObjects& objects,
                                           std::vector<RZAKernelObject>& kernel) {
    return RZAReadKernelObjects(objects, kernel, HostSender());
}

void CRZADocument::SyncDriverObjects() {
    const CRZASettings* settings = GetRZASettings();
    const CRZAConfigs* configs = GetRZAConfigs();
    if (!settings || !configs)
        return;
    CRZADriverObjects objects = RZADriverObjects(*settings, *configs);
    const auto used = [&](const CRZADriverObject& made) {
        return std::any_of(objects.used.begin(), objects.used.end(), [&](const CRZADriverObject& u) {
            return RZASameKernelObject(u.object, made.object);
        });
    };
    objects.unused.erase(std::remove_if(objects.unused.begin(), objects.unused.end(), used),
                         objects.unused.end());
    RZASendDriverObjects(UM_REMOVE_KERNEL_OBJECT, objects.unused, HostSender());
    RZASendDriverObjects(UM_ADD_KERNEL_OBJECT, objects.used, HostSender());
}
