/*
 * Works out the ID totals and reserved memory sizes from the project's configuration on each call,
 * storing nothing. A table row per object kind ties the general setting to the matching object
 * list through member and function pointers, so one piece of code can serve all kinds. The memory
 * totals each start from the user's extra size and add what the configured objects need.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdTotals.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdConfigs.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdMemSize.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"

using namespace Kernel::Standard;
using namespace KernelStdKeys;

namespace {

using G = CZoltKernelStdGeneral;

// Instantiated per object type, this gives the table plain function pointers of one common
// signature.
template <class T> size_t CountOf(const CKernelStdConfigs& c) {
    return c.List<T>().size();
}

} // namespace

// Rows are filled by position, and the getters, setters and counters have the same types in each
// row, so the compiler cannot notice a mix-up between kinds. Too many rows, or too few, fail to
// compile, since the reference members must be bound.
const KernelStdIdKind kKernelStdIdKind[kKernelStdIdKinds] = {
    {kTskidMax, kTskidRange, IDS_CHECK_TSKID_COUNT, &G::tskid_max_usr, &G::set_tskid_max_usr,
     &CountOf<CZoltTask>},
    {kSemidMax, kSemidRange, IDS_CHECK_SEMID_COUNT, &G::semid_max_usr, &G::set_semid_max_usr,
     &CountOf<CZoltSemaphore>},
    {kFlgidMax, kFlgidRange, IDS_CHECK_FLGID_COUNT, &G::flgid_max_usr, &G::set_flgid_max_usr,
     &CountOf<CZoltEventFlag>},
    {kDtqidMax, kDtqidRange, IDS_CHECK_DTQID_COUNT, &G::dtqid_max_usr, &G::set_dtqid_max_usr,
     &CountOf<CZoltDataQueue>},
    {kMbxidMax, kMbxidRange, IDS_CHECK_MBXID_COUNT, &G::mbxid_max_usr, &G::set_mbxid_max_usr,
     &CountOf<CZoltMailbox>},
    {kMtxidMax, kMtxidRange, IDS_CHECK_MTXID_COUNT, &G::mtxid_max_usr, &G::set_mtxid_max_usr,
     &CountOf<CZoltMutex>},
    {kMbfidMax, kMbfidRange, IDS_CHECK_MBFID_COUNT, &G::mbfid_max_usr, &G::set_mbfid_max_usr,
     &CountOf<CZoltMessageBuffer>},
    {kPoridMax, kPoridRange, IDS_CHECK_PORID_COUNT, &G::porid_max_usr, &G::set_porid_max_usr,
     &CountOf<CZoltRendezvous>},
    {kMpfidMax, kMpfidRange, IDS_CHECK_MPFID_COUNT, &G::mpfid_max_usr, &G::set_mpfid_max_usr,
     &CountOf<CZoltFixedMemPool>},
    {kMplidMax, kMplidRange, IDS_CHECK_MPLID_COUNT, &G::mplid_max_usr, &G::set_mplid_max_usr,
     &CountOf<CZoltVariableMemPool>},
    {kAlmidMax, kAlmidRange, IDS_CHECK_ALMID_COUNT, &G::almid_max_usr, &G::set_almid_max_usr,
     &CountOf<CZoltAlarmHandler>},
    {kCycidMax, kCycidRange, IDS_CHECK_CYCID_COUNT, &G::cycid_max_usr, &G::set_cycid_max_usr,
     &CountOf<CZoltCyclicHandler>},
    {kIsridMax, kIsridRange, IDS_CHECK_ISRID_COUNT, &G::isrid_max_usr, &G::set_isrid_max_usr,
     &CountOf<CZoltIsr>},
    {kDevidMax, kDevidRange, IDS_CHECK_DEVID_COUNT, &G::devid_max_usr, &G::set_devid_max_usr,
     &CountOf<CZoltDev>},
};

// Reads the saved user count through the row's getter, then adds the configured objects in 64
// bits: 10 saved and 3 configured give 13.
uint64_t KernelStdIdKind::Total(const CKernelStdConfigs& configs) const {
    return Total(configs, (configs.general.*user)());
}

// With 1000 from the user, a work area of 600 and 100 of that for mailbox priority queues, the
// result is 1500.
uint32_t KernelStdSystemMemTotal(const CKernelStdConfigs& c) {
    return c.general.sysmem_size_usr() + KernelStdCalcSystemMemSize(c) -
           KernelStdCalcMailboxPriorityMemSize(c);
}

uint32_t KernelStdStackMemTotal(const CKernelStdConfigs& c) {
    return c.general.stkmem_size_usr() + KernelStdCalcTaskStackSize(c);
}

// Configured pools add to the user's size rather than being taken out of it: 4096 and 1024 give
// 5120.
uint32_t KernelStdPoolMemTotal(const CKernelStdConfigs& c) {
    return c.general.mplmem_size_usr() + KernelStdCalcMemPoolSize(c);
}
