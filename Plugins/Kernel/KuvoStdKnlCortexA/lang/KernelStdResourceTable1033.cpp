// The kernel plug-in's English language library: KuvoStdKnlCortexA.1033.so.

#include "Plugins/Kernel/KuvoStdKnlCortexA/KernelStdResourceTable.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSysTemplates.h"

#include "Platform/Gui/Resources.h"

namespace {

const Platform::ResourceTable kEnglish = [] {
    Platform::ResourceTable table;
    table.language = 1033;
    table.strings = {
        {IDS_KERNEL_PLUGIN_NAME, "Kernel"},
        {IDS_PAGE_KERNEL, "Kernel"},
        {IDS_PAGE_TASK, "Tasks"},
        {IDS_PAGE_SEMAPHORE, "Semaphores"},
        {IDS_PAGE_EVENTFLAG, "Event flags"},
        {IDS_PAGE_DATAQUEUE, "Data queues"},
        {IDS_PAGE_MAILBOX, "Mailboxes"},
        {IDS_PAGE_MUTEX, "Mutexes"},
        {IDS_PAGE_MESSAGEBUFFER, "Message buffers"},
        {IDS_PAGE_RENDEZVOUS, "Rendezvous ports"},
        {IDS_PAGE_FIXEDMEMPOOL, "Fixed-size memory pools"},
        {IDS_PAGE_VARIABLEMEMPOOL, "Variable-size memory pools"},
        {IDS_PAGE_CYCLICHANDLER, "Cyclic handlers"},
        {IDS_PAGE_ALARMHANDLER, "Alarm handlers"},
        {IDS_PAGE_INTHANDLER, "Interrupt handlers"},
        {IDS_PAGE_ISR, "Interrupt service routines"},
        {IDS_PLUGIN_FILE_ERROR, "Error: File %s\nMessage: %s"},
        {IDS_GENERATE_SUCCESS, "Success"},
        {IDS_GENERATE_FAILURE, "Failure"},
        {IDS_CHECK_CYCTIM_BELOW_TICK, "The cycle time is below the kernel's tick."},
        {IDS_PAGE_DEV, "Device drivers"},
        {IDS_MEM_SYSTEM, "System"},
        {IDS_MEM_STACK, "Stack"},
        {IDS_MEM_MEMPOOL, "Memory pool"},
        {IDS_CHECK_TSKID_EMPTY, "A task has an empty ID name."},
        {IDS_CHECK_TASK_EMPTY, "A task has an empty function name."},
        {IDS_CHECK_SEMID_EMPTY, "A semaphore has an empty ID name."},
        {IDS_CHECK_FLGID_EMPTY, "An event flag has an empty ID name."},
        {IDS_CHECK_DTQID_EMPTY, "A data queue has an empty ID name."},
        {IDS_CHECK_MBXID_EMPTY, "A mailbox has an empty ID name."},
        {IDS_CHECK_MTXID_EMPTY, "A mutex has an empty ID name."},
        {IDS_CHECK_MBFID_EMPTY, "A message buffer has an empty ID name."},
        {IDS_CHECK_PORID_EMPTY, "A rendezvous port has an empty ID name."},
        {IDS_CHECK_MPFID_EMPTY, "A fixed-size memory pool has an empty ID name."},
        {IDS_CHECK_MPFEXP_EMPTY, "A fixed-size memory pool has an empty expression."},
        {IDS_CHECK_MPLID_EMPTY, "A variable-size memory pool has an empty ID name."},
        {IDS_CHECK_CYCID_EMPTY, "A cyclic handler has an empty ID name."},
        {IDS_CHECK_CYCHDR_EMPTY, "A cyclic handler has an empty function name."},
        {IDS_CHECK_ALMID_EMPTY, "An alarm handler has an empty ID name."},
        {IDS_CHECK_ALMHDR_EMPTY, "An alarm handler has an empty function name."},
        {IDS_CHECK_OVRHDR_EMPTY, "The overrun handler has an empty function name."},
        {IDS_CHECK_INTHDR_EMPTY, "An interrupt handler has an empty function name."},
        {IDS_CHECK_ISR_EMPTY, "An interrupt service routine has an empty function name."},
        {IDS_CHECK_ISEMCNT_OVER_MAXSEM, "The initial count exceeds the maximum count."},
        {IDS_CHECK_ITSKPRI_OVER_MAX, "The initial priority exceeds the kernel's number of priorities."},
        {IDS_CHECK_TSKID_COUNT, "There are more task IDs than the limit [%ld]."},
        {IDS_CHECK_SEMID_COUNT, "There are more semaphore IDs than the limit [%ld]."},
        {IDS_CHECK_FLGID_COUNT, "There are more event flag IDs than the limit [%ld]."},
        {IDS_CHECK_DTQID_COUNT, "There are more data queue IDs than the limit [%ld]."},
        {IDS_CHECK_MBXID_COUNT, "There are more mailbox IDs than the limit [%ld]."},
        {IDS_CHECK_MTXID_COUNT, "There are more mutex IDs than the limit [%ld]."},
        {IDS_CHECK_MBFID_COUNT, "There are more message buffer IDs than the limit [%ld]."},
        {IDS_CHECK_PORID_COUNT, "There are more rendezvous port IDs than the limit [%ld]."},
        {IDS_CHECK_MPFID_COUNT, "There are more fixed-size memory pool IDs than the limit [%ld]."},
        {IDS_CHECK_MPLID_COUNT, "There are more variable-size memory pool IDs than the limit [%ld]."},
        {IDS_CHECK_CYCID_COUNT, "There are more cyclic handler IDs than the limit [%ld]."},
        {IDS_CHECK_ALMID_COUNT, "There are more alarm handler IDs than the limit [%ld]."},
        {IDS_CHECK_ISRID_COUNT, "There are more interrupt service routine IDs than the limit [%ld]."},
        {IDS_CHECK_DEVID_COUNT, "There are more device driver IDs than the limit [%ld]."},
    };
    // The system view: its dialog, pages, profile menu and tool tips.
    KernelStdAddSysResources(table);
    return table;
}();

} // namespace

extern "C" __attribute__((visibility("default"))) const Platform::ResourceTable* KuvoResourceTable() {
    return &kEnglish;
}
