// The kernel objects of the CPU's drivers, kept in the kernel plug-in
// through the host.

#include "Plugins/CPU/KuvoStdCpuRZA2/RZADocument.h"

namespace {

// The message for a switch: add when the driver is used, remove when not.
UINT SyncMessage(bool use) {
    return use ? UM_ADD_KERNEL_OBJECT : UM_REMOVE_KERNEL_OBJECT;
}

template <class T> void SendObject(UINT message, T object, LRESULT (*send)(UINT, WPARAM, LPARAM)) {
    object.set_externaluse(true);
    send(message, WPARAM(T::kKind),
         reinterpret_cast<LPARAM>(static_cast<const Kernel::CZoltKernelObjBase*>(&object)));
}

} // namespace

namespace {

// The timer's routine for a channel; a channel without its routine in the
// description has nothing to send.
void SendTimerIsr(const CRZASettings* settings, int channel, int ipl, UINT message,
                  LRESULT (*send)(UINT, WPARAM, LPARAM)) {
    const DEXML::CZoltDexmlStdTimer* timer = settings ? settings->GetTimer() : nullptr;
    const Kernel::Standard::CZoltIsr* routine = timer ? timer->FindIsr(channel) : nullptr;
    if (!routine)
        return;
    Kernel::Standard::CZoltIsr isr = *routine;
    isr.set_imask(uint32_t(ipl));
    SendObject(message, isr, send);
}

// The Ethernet channel's objects, for a channel the project holds.
const DEXML::CZoltDexmlEther* EtherChannel(const CRZASettings* settings, CRZAConfigs* configs, int channel) {
    if (!settings || !configs || !configs->GetEther(channel))
        return nullptr;
    return settings->ether.GetChannel(channel);
}

} // namespace

void CRZADocument::SyncTimerIsr(int channel, int ipl, bool use) {
    SendTimerIsr(GetRZASettings(), channel, ipl, SyncMessage(use), &SendToHost);
}

void CRZADocument::UpdateTimerIsr(int channel, int ipl) {
    SendTimerIsr(GetRZASettings(), channel, ipl, UM_UPDATE_KERNEL_OBJECT, &SendToHost);
}

namespace {

const DEXML::CZoltDexmlStdUart::Channel* UartChannel(const CRZASettings* settings, CRZAConfigs* configs,
                                                     int channel) {
    // Only channels the project holds: a file may list fewer than the chip has.
    if (!settings || !configs || !configs->GetUart(channel))
        return nullptr;
    const DEXML::CZoltDexmlStdUart* uart = settings->GetUART();
    return uart ? uart->GetChannel(channel) : nullptr;
}

void SendUartObjects(const DEXML::CZoltDexmlStdUart::Channel& channel, UINT message, int ipl,
                     LRESULT (*send)(UINT, WPARAM, LPARAM)) {
    SendObject(message, channel.dev, send);
    SendObject(message, channel.eventFlag, send);
    for (Kernel::Standard::CZoltIsr isr : channel.isrs) {
        isr.set_imask(uint32_t(ipl));
        SendObject(message, isr, send);
    }
}

} // namespace

void CRZADocument::SyncUartObjects(int channel, int ipl, bool use) {
    if (const auto* objects = UartChannel(GetRZASettings(), GetRZAConfigs(), channel))
        SendUartObjects(*objects, SyncMessage(use), ipl, &SendToHost);
}

void CRZADocument::UpdateUartObjects(int channel, int ipl) {
    if (const auto* objects = UartChannel(GetRZASettings(), GetRZAConfigs(), channel))
        SendUartObjects(*objects, UM_UPDATE_KERNEL_OBJECT, ipl, &SendToHost);
}

void CRZADocument::SyncEtherObjects(int channel, bool use) {
    const DEXML::CZoltDexmlEther* objects = EtherChannel(GetRZASettings(), GetRZAConfigs(), channel);
    if (!objects)
        return;
    const UINT message = SyncMessage(use);
    for (const auto& isr : objects->isrs)
        SendObject(message, isr, &SendToHost);
    for (const auto& task : objects->tasks)
        SendObject(message, task, &SendToHost);
    for (const auto& flag : objects->eventFlags)
        SendObject(message, flag, &SendToHost);
    for (const auto& mailbox : objects->mailboxes)
        SendObject(message, mailbox, &SendToHost);
}

void CRZADocument::UpdateEtherIsrs(int channel, const CEther& ether) {
    const DEXML::CZoltDexmlEther* objects = EtherChannel(GetRZASettings(), GetRZAConfigs(), channel);
    if (!objects)
        return;
    for (Kernel::Standard::CZoltIsr isr : objects->isrs) {
        isr.set_imask(uint32_t(ether.intlvl));
        SendObject(UM_UPDATE_KERNEL_OBJECT, isr, &SendToHost);
    }
}
