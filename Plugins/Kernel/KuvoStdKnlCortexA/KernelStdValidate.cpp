/*
 * Checks the kernel configuration for missing names, values out of bounds and too many IDs, and
 * reports what it finds through the log callback. Validate runs the checks in a fixed order and
 * gathers their texts in a CMessages. FirstFailing and FirstOverLimit stop at the first bad object
 * of a list, so one check gives one message at most. The texts are loaded while a resource guard
 * is active and logged after it has ended. The configuration passes when no message was gathered.
 */
#include "KernelStdDocument.h"
#include "KernelStdResourceTable.h"

#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <string>
#include <vector>

using namespace Kernel::Standard;

namespace {

// Collects at most one message per check, in check order.
class CMessages {
public:
    void Add(unsigned id) { m_texts.push_back(ZoltpLoadString(id)); }
    // The failing object's ID in front of the text.
    void Add(const std::string& id, unsigned text) { m_texts.push_back(id + " : " + ZoltpLoadString(text)); }
    // The text with the range's upper bound in place of its %ld.
    void AddLimit(unsigned id, uint32_t upper) {
        // The text's %ld is filled from a string already made with std::to_string. With upper 255
        // the task message contains "[255]".
        m_texts.push_back(ZoltpFormatText(ZoltpLoadString(id), {std::to_string(upper)}));
    }
    const std::vector<std::string>& Texts() const { return m_texts; }

private:
    // Holds finished texts, not ids, so they can still be logged after the resource guard is gone.
    std::vector<std::string> m_texts;
};

// The message of the first condition that holds, else 0.
unsigned Either(bool first, unsigned firstId, bool second, unsigned secondId) {
    return first ? firstId : second ? secondId : 0;
}

// The first object of the list for which check gives a message id (0: the
// object passes); that message is added. Only the first failing object counts.
template <class T, class Check>
void FirstFailing(const std::vector<T>& list, CMessages& messages, Check check) {
    // List order decides before the order of conditions. If the first task lacks its function name
    // and the second lacks its ID, the message is the one about the function name.
    for (const T& obj : list) {
        if (const unsigned id = check(obj)) {
            messages.Add(id);
            return;
        }
    }
}

// Like FirstFailing, but with one fixed text and the object's ID in front, so the user can find
// the object. fails decides what counts as out of bounds, which may also be a value that is too
// small, as with the cyclic handlers.
template <class T, class Fails, class Id>
void FirstOverLimit(const std::vector<T>& list, CMessages& messages, unsigned text, Fails fails, Id id) {
    for (const T& obj : list) {
        if (fails(obj)) {
            messages.Add(id(obj), text);
            return;
        }
    }
}

} // namespace

// Returns true only if every check passes. Without a configuration or settings it returns false
// and logs nothing, as there is nothing to check.
bool CKernelStdDocument::Validate(LogCallback cb) {
    if (!m_configs || !m_settings)
        return false;
    const CKernelStdConfigs& c = *m_configs;
    const CZoltKernelStdGeneral& g = c.general;
    CMessages messages;
    {
        // ZoltpLoadString needs this guard to find the plug-in's texts. The block ends it before
        // the callback is called.
        CZoltpModuleResource resources;
        FirstFailing(c.tasks, messages, [](const CZoltTask& o) -> unsigned {
            // A task with neither ID nor function name is reported for its ID alone, because
            // Either takes the first condition that holds.
            return Either(o.tskid().empty(), IDS_CHECK_TSKID_EMPTY, o.task().empty(), IDS_CHECK_TASK_EMPTY);
        });
        FirstFailing(c.semaphores, messages,
                     [](const CZoltSemaphore& o) { return o.semid().empty() ? IDS_CHECK_SEMID_EMPTY : 0u; });
        FirstFailing(c.eventFlags, messages,
                     [](const CZoltEventFlag& o) { return o.flgid().empty() ? IDS_CHECK_FLGID_EMPTY : 0u; });
        FirstFailing(c.dataQueues, messages,
                     [](const CZoltDataQueue& o) { return o.dtqid().empty() ? IDS_CHECK_DTQID_EMPTY : 0u; });
        FirstFailing(c.mailboxes, messages,
                     [](const CZoltMailbox& o) { return o.mbxid().empty() ? IDS_CHECK_MBXID_EMPTY : 0u; });
        FirstFailing(c.mutexes, messages,
                     [](const CZoltMutex& o) { return o.mtxid().empty() ? IDS_CHECK_MTXID_EMPTY : 0u; });
        FirstFailing(c.messageBuffers, messages, [](const CZoltMessageBuffer& o) {
            return o.mbfid().empty() ? IDS_CHECK_MBFID_EMPTY : 0u;
        });
        FirstFailing(c.rendezvousPorts, messages,
                     [](const CZoltRendezvous& o) { return o.porid().empty() ? IDS_CHECK_PORID_EMPTY : 0u; });
        FirstFailing(c.fixedMemPools, messages, [](const CZoltFixedMemPool& o) -> unsigned {
            // A pool sized by an expression needs one.
            return Either(o.mpfid().empty(), IDS_CHECK_MPFID_EMPTY, !o.direct() && o.expression().empty(),
                          IDS_CHECK_MPFEXP_EMPTY);
        });
        FirstFailing(c.variableMemPools, messages, [](const CZoltVariableMemPool& o) {
            return o.mplid().empty() ? IDS_CHECK_MPLID_EMPTY : 0u;
        });
        // A cyclic handler needs both an ID and a function; the ID is tested first, as for tasks.
        FirstFailing(c.cyclicHandlers, messages, [](const CZoltCyclicHandler& o) -> unsigned {
            return Either(o.cycid().empty(), IDS_CHECK_CYCID_EMPTY, o.cychdr().empty(),
                          IDS_CHECK_CYCHDR_EMPTY);
        });
        FirstFailing(c.alarmHandlers, messages, [](const CZoltAlarmHandler& o) -> unsigned {
            return Either(o.almid().empty(), IDS_CHECK_ALMID_EMPTY, o.almhdr().empty(),
                          IDS_CHECK_ALMHDR_EMPTY);
        });
        // Overrun handlers in use need a handler: an empty list has none.
        if (g.enable_ovr() && (c.overrunHandlers.empty() || c.overrunHandlers.front().ovrhdr().empty()))
            messages.Add(IDS_CHECK_OVRHDR_EMPTY);
        // Interrupt handlers carry no ID, so the function name is the one text tested here.
        FirstFailing(c.intHandlers, messages, [](const CZoltIntHandler& o) {
            return o.inthdr().empty() ? IDS_CHECK_INTHDR_EMPTY : 0u;
        });
        FirstFailing(c.isrs, messages,
                     [](const CZoltIsr& o) { return o.isr().empty() ? IDS_CHECK_ISR_EMPTY : 0u; });

        // Equal values pass: a count of 2 with a maximum of 2 is accepted, 3 with a maximum of 2
        // is reported.
        FirstOverLimit(
            c.semaphores, messages, IDS_CHECK_ISEMCNT_OVER_MAXSEM,
            [](const CZoltSemaphore& o) { return o.isemcnt() > o.maxsem(); },
            [](const CZoltSemaphore& o) { return o.semid(); });
        // The highest priority number itself is allowed. With tskpri_max 32, a task at 32 passes
        // and one at 33 is reported.
        const uint32_t tskpriMax = g.tskpri_max();
        FirstOverLimit(
            c.tasks, messages, IDS_CHECK_ITSKPRI_OVER_MAX,
            [tskpriMax](const CZoltTask& o) { return o.itskpri() > tskpriMax; },
            [](const CZoltTask& o) { return o.tskid(); });
        // A period equal to the tick passes. With a tick of 10, a period of 10 is accepted and 5
        // is reported.
        const uint32_t tick = g.tick();
        FirstOverLimit(
            c.cyclicHandlers, messages, IDS_CHECK_CYCTIM_BELOW_TICK,
            [tick](const CZoltCyclicHandler& o) { return o.cyctim() < tick; },
            [](const CZoltCyclicHandler& o) { return o.cycid(); });

        CKernelStdSettings& s = *m_settings;
        // Each total is the general setting for the kind plus the number of objects in its list. A
        // setting of 10 with 5 tasks gives 15, which passes with an upper bound of 15 and fails
        // with 14. The sizes are cast because a sum of type size_t would be a narrowing
        // conversion, which brace initialization rejects on 64-bit targets.
        const struct {
            unsigned text;
            KernelStdIdRange range;
            uint32_t total;
        } counts[] = {
            {IDS_CHECK_TSKID_COUNT, s.GetTaskIdRange(), g.tskid_max_usr() + uint32_t(c.tasks.size())},
            {IDS_CHECK_SEMID_COUNT, s.GetSemaphoreIdRange(),
             g.semid_max_usr() + uint32_t(c.semaphores.size())},
            {IDS_CHECK_FLGID_COUNT, s.GetEventFlagIdRange(),
             g.flgid_max_usr() + uint32_t(c.eventFlags.size())},
            {IDS_CHECK_DTQID_COUNT, s.GetDataQueueIdRange(),
             g.dtqid_max_usr() + uint32_t(c.dataQueues.size())},
            {IDS_CHECK_MBXID_COUNT, s.GetMailboxIdRange(), g.mbxid_max_usr() + uint32_t(c.mailboxes.size())},
            {IDS_CHECK_MTXID_COUNT, s.GetMutexIdRange(), g.mtxid_max_usr() + uint32_t(c.mutexes.size())},
            {IDS_CHECK_MBFID_COUNT, s.GetMessageBufferIdRange(),
             g.mbfid_max_usr() + uint32_t(c.messageBuffers.size())},
            {IDS_CHECK_PORID_COUNT, s.GetRendezvousIdRange(),
             g.porid_max_usr() + uint32_t(c.rendezvousPorts.size())},
            {IDS_CHECK_MPFID_COUNT, s.GetFixedMemPoolIdRange(),
             g.mpfid_max_usr() + uint32_t(c.fixedMemPools.size())},
            {IDS_CHECK_MPLID_COUNT, s.GetVariableMemPoolIdRange(),
             g.mplid_max_usr() + uint32_t(c.variableMemPools.size())},
            {IDS_CHECK_CYCID_COUNT, s.GetCyclicHandlerIdRange(),
             g.cycid_max_usr() + uint32_t(c.cyclicHandlers.size())},
            {IDS_CHECK_ALMID_COUNT, s.GetAlarmHandlerIdRange(),
             g.almid_max_usr() + uint32_t(c.alarmHandlers.size())},
            {IDS_CHECK_ISRID_COUNT, s.GetIsrIdRange(), g.isrid_max_usr() + uint32_t(c.isrs.size())},
            {IDS_CHECK_DEVID_COUNT, s.GetDevIdRange(), g.devid_max_usr() + uint32_t(c.devs.size())},
        };
        // Kinds are judged independently here, so several can be reported in one run. Only the
        // upper end of the range is compared.
        for (const auto& count : counts)
            if (count.range.upper < count.total)
                messages.AddLimit(count.text, count.range.upper);
    }
    // The callback is optional; without it the result is the same but the reasons are not shown.
    if (cb)
        for (const std::string& text : messages.Texts())
            LogLine(cb, text, ZOLTP_LOG_ERROR);
    return messages.Texts().empty();
}
