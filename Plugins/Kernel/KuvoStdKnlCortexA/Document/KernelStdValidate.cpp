#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdGeneralFields.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdKeys.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdLimits.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdRoleChecks.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdTotals.h"

#include "Common/PathUtils.h"
#include "PluginFramework/ZoltCRole.h"
#include "PluginFramework/ZoltKernelAttributes.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

using namespace Kernel::Standard;
using namespace KernelStdKeys;

namespace {

// One line of a failed check: the object and its keys, then the check's text
// (of the string table, or said in the UI language).
struct Failure {
    std::string object;
    std::vector<ZoltKeyValue> keys;
    unsigned text = 0;
    std::string said;

    bool Failed() const { return text || !said.empty(); }
};

// Collects at most one line per check, in check order, and the object and
// key each line names first.
class CMessages {
public:
    void Add(const Failure& failure) {
        if (failure.Failed())
            Add(failure.object, failure.keys, failure.text ? ZoltpLoadString(failure.text) : failure.said);
    }
    void Add(const std::string& object, const std::vector<ZoltKeyValue>& keys, const std::string& text) {
        m_texts.push_back(ZoltpSettingLine("Kernel", object, keys, text));
        if (!keys.empty())
            m_named.insert(object + "\n" + keys.front().key);
    }
    void AddAll(std::vector<std::string> lines) {
        for (std::string& line : lines)
            m_texts.push_back(std::move(line));
    }
    const std::vector<std::string>& Texts() const { return m_texts; }
    const std::unordered_set<std::string>& Named() const { return m_named; }

private:
    std::vector<std::string> m_texts;
    std::unordered_set<std::string> m_named;
};

std::string Number(uint32_t value) {
    return std::to_string(value);
}

// The failure of an object whose key holds an empty text.
template <class T> Failure Empty(const T& object, const char* key, unsigned text) {
    return {object.GetObjectName(), {{key, ""}}, text, {}};
}

// The failure of the first object of the list for which check gives one
// (a failure without text: the object passes); only that one is added.
template <class T, class Check>
void FirstFailing(const std::vector<T>& list, CMessages& messages, Check check) {
    for (const T& obj : list) {
        const Failure failure = check(obj);
        if (failure.Failed()) {
            messages.Add(failure);
            return;
        }
    }
}

// The line of an object the reading left out, naming both objects.
std::string DroppedLine(const ZoltDroppedObject& dropped) {
    std::string which;
    if (!dropped.detailKey.empty() && dropped.keptDetail != dropped.droppedDetail)
        which = dropped.detailKey + " = \"" + ZoltpShownValue(dropped.keptDetail) +
                ZoltpSaid("\" と \"", "\" and \"") + ZoltpShownValue(dropped.droppedDetail) + "\"";
    else
        which = dropped.element + ZoltpSaid(" 要素の ", " elements ") + std::to_string(dropped.kept) +
                ZoltpSaid(" 番目と ", " and ") + std::to_string(dropped.dropped) + ZoltpSaid(" 番目", "");
    return ZoltpSettingLine(
        "Kernel", dropped.object, {{dropped.key, dropped.value}},
        ZoltpSaid("この値の ", "two ") + dropped.element +
            ZoltpSaid(" 要素が 2 つあります (", " elements have this value (") + which +
            ZoltpSaid(")。2 つ目は読み込まれていません。", "); the second was not loaded."));
}

} // namespace

bool CKernelStdDocument::Validate(LogCallback cb) {
    if (!m_configs || !m_settings)
        return false;
    // The project is not at fault when the description is: generation says so.
    if (m_descriptionUnusable)
        return true;
    const CKernelStdConfigs& c = *m_configs;
    const CZoltKernelStdGeneral& g = c.general;
    // A general setting's value, as its field is declared.
    const auto setting = [&g](const KernelStdKey& entry) { return KernelStdGeneralFieldOf(entry).Number(g); };
    CMessages messages;
    {
        CZoltpModuleResource resources;
        messages.AddAll(KernelStdCheckValues(m_settings.get(), c));

        FirstFailing(c.tasks, messages, [](const CZoltTask& o) {
            return o.tskid().empty()  ? Empty(o, kTskid.key, IDS_CHECK_TSKID_EMPTY)
                   : o.task().empty() ? Empty(o, kTask.key, IDS_CHECK_TASK_EMPTY)
                                      : Failure{};
        });
        FirstFailing(c.semaphores, messages, [](const CZoltSemaphore& o) {
            return o.semid().empty() ? Empty(o, kSemid.key, IDS_CHECK_SEMID_EMPTY) : Failure{};
        });
        FirstFailing(c.eventFlags, messages, [](const CZoltEventFlag& o) {
            return o.flgid().empty() ? Empty(o, kFlgid.key, IDS_CHECK_FLGID_EMPTY) : Failure{};
        });
        FirstFailing(c.dataQueues, messages, [](const CZoltDataQueue& o) {
            return o.dtqid().empty() ? Empty(o, kDtqid.key, IDS_CHECK_DTQID_EMPTY) : Failure{};
        });
        FirstFailing(c.mailboxes, messages, [](const CZoltMailbox& o) {
            return o.mbxid().empty() ? Empty(o, kMbxid.key, IDS_CHECK_MBXID_EMPTY) : Failure{};
        });
        FirstFailing(c.mutexes, messages, [](const CZoltMutex& o) {
            return o.mtxid().empty() ? Empty(o, kMtxid.key, IDS_CHECK_MTXID_EMPTY) : Failure{};
        });
        FirstFailing(c.messageBuffers, messages, [](const CZoltMessageBuffer& o) {
            return o.mbfid().empty() ? Empty(o, kMbfid.key, IDS_CHECK_MBFID_EMPTY) : Failure{};
        });
        FirstFailing(c.rendezvousPorts, messages, [](const CZoltRendezvous& o) {
            return o.porid().empty() ? Empty(o, kPorid.key, IDS_CHECK_PORID_EMPTY) : Failure{};
        });
        FirstFailing(c.fixedMemPools, messages, [](const CZoltFixedMemPool& o) {
            // A pool sized by an expression needs one.
            return o.mpfid().empty()                       ? Empty(o, kMpfid.key, IDS_CHECK_MPFID_EMPTY)
                   : !o.direct() && o.expression().empty() ? Empty(o, kMpfexp.key, IDS_CHECK_MPFEXP_EMPTY)
                                                           : Failure{};
        });
        FirstFailing(c.variableMemPools, messages, [](const CZoltVariableMemPool& o) {
            return o.mplid().empty() ? Empty(o, kMplid.key, IDS_CHECK_MPLID_EMPTY) : Failure{};
        });
        FirstFailing(c.cyclicHandlers, messages, [](const CZoltCyclicHandler& o) {
            return o.cycid().empty()    ? Empty(o, kCycid.key, IDS_CHECK_CYCID_EMPTY)
                   : o.cychdr().empty() ? Empty(o, kCychdr.key, IDS_CHECK_CYCHDR_EMPTY)
                                        : Failure{};
        });
        FirstFailing(c.alarmHandlers, messages, [](const CZoltAlarmHandler& o) {
            return o.almid().empty()    ? Empty(o, kAlmid.key, IDS_CHECK_ALMID_EMPTY)
                   : o.almhdr().empty() ? Empty(o, kAlmhdr.key, IDS_CHECK_ALMHDR_EMPTY)
                                        : Failure{};
        });
        // Overrun handlers in use need a handler: an empty list has none.
        if (setting(kOvrEna) && (c.overrunHandlers.empty() || c.overrunHandlers.front().ovrhdr().empty()))
            messages.Add({CZoltOverrunHandler::kElement, {{kOvrhdr.key, ""}}, IDS_CHECK_OVRHDR_EMPTY, {}});
        FirstFailing(c.intHandlers, messages, [](const CZoltIntHandler& o) {
            return o.inthdr().empty() ? Empty(o, kInthdr.key, IDS_CHECK_INTHDR_EMPTY) : Failure{};
        });
        FirstFailing(c.isrs, messages, [](const CZoltIsr& o) {
            return o.isr().empty() ? Empty(o, kIsr.key, IDS_CHECK_ISR_EMPTY) : Failure{};
        });

        FirstFailing(c.semaphores, messages, [](const CZoltSemaphore& o) {
            return o.isemcnt() > o.maxsem()
                       ? Failure{o.GetObjectName(),
                                 {{kIsemcnt.key, Number(o.isemcnt())}, {kMaxsem.key, Number(o.maxsem())}},
                                 IDS_CHECK_ISEMCNT_OVER_MAXSEM,
                                 {}}
                       : Failure{};
        });
        const uint32_t tskpriMax = setting(kMaxtskpri);
        FirstFailing(c.tasks, messages, [tskpriMax](const CZoltTask& o) {
            return o.itskpri() > tskpriMax
                       ? Failure{o.GetObjectName(),
                                 {{kItskpri.key, Number(o.itskpri())}, {kMaxtskpri.key, Number(tskpriMax)}},
                                 IDS_CHECK_ITSKPRI_OVER_MAX,
                                 {}}
                       : Failure{};
        });
        // A mutex's ceiling is a task priority.
        FirstFailing(c.mutexes, messages, [tskpriMax](const CZoltMutex& o) {
            return ZoltKernelAttributes::kCeiling.HeldBy(o.mtxatr()) && o.ceilpri() > tskpriMax
                       ? Failure{o.GetObjectName(),
                                 {{kCeilpri.key, Number(o.ceilpri())}, {kMaxtskpri.key, Number(tskpriMax)}},
                                 0,
                                 ZoltpSaid("上限優先度がカーネルの優先度数を超えています。",
                                           "The ceiling priority exceeds the kernel's number of priorities.")}
                       : Failure{};
        });
        const uint32_t tick = setting(kTick);
        FirstFailing(c.cyclicHandlers, messages, [tick](const CZoltCyclicHandler& o) {
            return o.cyctim() < tick ? Failure{o.GetObjectName(),
                                               {{kCyctim.key, Number(o.cyctim())}, {kTick.key, Number(tick)}},
                                               IDS_CHECK_CYCTIM_BELOW_TICK,
                                               {}}
                                     : Failure{};
        });

        // The kinds' checks run in the order of their texts.
        const KernelStdIdKind* byCheck[kKernelStdIdKinds];
        for (int k = 0; k < kKernelStdIdKinds; ++k)
            byCheck[k] = &kKernelStdIdKind[k];
        std::sort(
            std::begin(byCheck), std::end(byCheck),
            [](const KernelStdIdKind* a, const KernelStdIdKind* b) { return a->countCheck < b->countCheck; });
        for (const KernelStdIdKind* kind : byCheck) {
            const KernelStdIdRange range = m_settings->GetKernelRange(kind->range.key);
            if (uint64_t(range.upper) < kind->Total(c))
                messages.Add(kIdMaxElement, {{kind->maximum.key, Number(setting(kind->maximum))}},
                             ZoltpFormatText(ZoltpLoadString(kind->countCheck), {Number(range.upper)}));
        }

        // Objects the project holds that the model could not take.
        std::vector<std::string> more;
        for (const ZoltDroppedObject& dropped : c.GetReadLog().GetDropped())
            more.push_back(DroppedLine(dropped));
        // What the generators write into C, in its role. The header the
        // project adds to kernel_cfg.c declares what its expressions may name
        // besides the kernel's headers: read where the project lies (or where
        // its absolute path says); one not there is on the user's include
        // path, and may declare any name; so may the headers of a description
        // that copies none this check reads, and a file one of them includes
        // that the check cannot find.
        // Without such a header the expressions meet the kernel's names alone:
        // they are not copied.
        std::optional<CKernelStdNames> withHeader;
        bool undeclaredTaken = !m_names.HeadersRead();
        const std::string& header = KernelStdGeneralFieldOf(kAddheader).Text(g);
        if (!header.empty() && ZoltCRoleProblem(kAddheader.CRole(), header).empty()) {
            const bool absolute = header.front() == '/' || header.front() == '\\';
            withHeader = m_names;
            undeclaredTaken = undeclaredTaken || (!absolute && m_projectPath.empty()) ||
                              !withHeader->ReadHeader(
                                  absolute ? header : JoinPath(GetDirectoryName(m_projectPath), header));
        }
        const CKernelStdNames& expressionNames = withHeader ? *withHeader : m_names;
        undeclaredTaken = undeclaredTaken || !expressionNames.IncludesRead();
        for (std::string& line :
             KernelStdCheckRoles(c, m_names, messages.Named(), &expressionNames, undeclaredTaken))
            more.push_back(std::move(line));
        messages.AddAll(std::move(more));
    }
    if (cb)
        for (const std::string& text : messages.Texts())
            LogLine(cb, text, ZOLTP_LOG_ERROR);
    return messages.Texts().empty();
}
