/*
 * Adds up byte counts from the project's object lists: a fixed cost per object, plus what the
 * object's own settings ask for. The work area total already contains the priority queues of the
 * mailboxes, so that partial result must not be added to it again. Stacks and pool memory are
 * separate sums. The results are computed afresh from the configs on each call and hold no state.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdMemSize.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdConfigs.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdTotals.h"

namespace {

uint32_t RoundUp8(uint32_t value) {
    return (value + 7u) & ~7u;
}

// The ID table of a kind: nothing for at most one ID.
uint32_t IdTable(uint32_t ids) {
    // Three IDs give 4 * 3 + 4 = 16 bytes, one word more than there are IDs.
    return ids <= 1 ? 0 : 4 * ids + 4;
}

template <class T, class Attr>
uint32_t Blocks(const std::vector<T>& list, uint32_t perObject, uint32_t queue, Attr attr) {
    // Bit 0 of the attribute gives the object a full set of queue headers. With a queue of 256
    // bytes, two semaphores of which one has the bit take 24 + 24 + 256 = 304.
    uint32_t total = 0;
    for (const T& obj : list)
        total += perObject + ((attr(obj) & 0x01) ? queue : 0);
    return total;
}

} // namespace

uint32_t KernelStdCalcSystemMemSize(const CKernelStdConfigs& c) {
    using namespace Kernel::Standard;
    const CZoltKernelStdGeneral& g = c.general;
    // A highest priority of 31 gives 32 headers of 8 bytes, 256 in all.
    const uint32_t queue = (uint32_t(g.tskpri_max()) + 1) * 8;
    uint32_t tables = 0;
    for (const KernelStdIdKind& kind : kKernelStdIdKind)
        tables += IdTable(uint32_t(kind.Total(c)));
    // Only the ID tables can leave the sum off an 8-byte boundary. What is added below is a
    // multiple of 8, so this one rounding keeps the total aligned; a new term of another size
    // would need its own.
    uint32_t size = RoundUp8(tables + queue + 40 * uint32_t(g.ssb_num()));
    size += 120 * uint32_t(c.tasks.size());
    size += Blocks(c.semaphores, 24, queue, [](const CZoltSemaphore& o) { return o.sematr(); });
    size += Blocks(c.eventFlags, 24, queue, [](const CZoltEventFlag& o) { return o.flgatr(); });
    size += Blocks(c.dataQueues, 40, queue, [](const CZoltDataQueue& o) { return o.dtqatr(); });
    size += Blocks(c.messageBuffers, 48, queue, [](const CZoltMessageBuffer& o) { return o.mbfatr(); });
    size += Blocks(c.mutexes, 24, queue, [](const CZoltMutex& o) { return o.mtxatr(); });
    size += Blocks(c.rendezvousPorts, 32, queue, [](const CZoltRendezvous& o) { return o.poratr(); });
    size += Blocks(c.mailboxes, 24, queue, [](const CZoltMailbox& o) { return o.mbxatr(); });
    size += KernelStdCalcMailboxPriorityMemSize(c);
    size += Blocks(c.fixedMemPools, 40, queue, [](const CZoltFixedMemPool& o) { return o.mpfatr(); });
    size += Blocks(c.variableMemPools, 40, queue, [](const CZoltVariableMemPool& o) { return o.mplatr(); });
    size += 16 * uint32_t(c.devs.size());
    size += 24 * uint32_t(c.isrs.size());
    size += 48 * uint32_t(c.cyclicHandlers.size());
    size += 40 * uint32_t(c.alarmHandlers.size());
    return size;
}

uint32_t KernelStdCalcMailboxPriorityMemSize(const CKernelStdConfigs& c) {
    uint32_t size = 0;
    for (const auto& mbx : c.mailboxes)
        if (mbx.mbxatr() & 0x02)
            size += 8 * mbx.mbxmpri();
    return size;
}

uint32_t KernelStdCalcTaskStackSize(const CKernelStdConfigs& c) {
    uint32_t size = 0;
    for (const auto& task : c.tasks)
        size += task.stksz();
    // The sum is rounded, not the single stacks: two of 100 bytes give 200, not 208.
    return RoundUp8(size);
}

uint32_t KernelStdCalcMemPoolSize(const CKernelStdConfigs& c) {
    uint32_t size = 0;
    for (const auto& dtq : c.dataQueues)
        size += 4 * dtq.dtqcnt();
    for (const auto& mbf : c.messageBuffers)
        size += mbf.mbfsz();
    // Here each pool is rounded by itself: 3 blocks of 5 bytes take 16, not 15.
    for (const auto& mpf : c.fixedMemPools)
        if (mpf.direct()) // a pool given by an expression is not counted
            size += RoundUp8(mpf.blksz() * mpf.blkcnt());
    for (const auto& mpl : c.variableMemPools)
        size += mpl.mplsz();
    return RoundUp8(size);
}
