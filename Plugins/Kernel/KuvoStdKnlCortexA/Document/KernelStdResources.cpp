/*
 * Writes the project's kernel objects as a set of JSON files, one per kind, into an output
 * directory. OutputResource walks a table of writers in step with the list of file names; each
 * entry runs WriteKind on one list of the project. WriteKind opens the file, feeds each object
 * through the Members overload of its type and then Common, and lets the JSON writer hand pieces
 * of text to the file. A single text buffer is shared by all the files, so they are written one
 * after another. A file that fails does not stop the rest, but it decides the status returned.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdJsonWriter.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "PluginFramework/ZoltOutputFile.h"
#include "PluginFramework/ZoltpDocument.h"

#include <functional>
#include <iterator>

using namespace Kernel;
using namespace Kernel::Standard;
using KernelStdJson::CKindWriter;

namespace {

// The task's members carry names of their own.
void Members(CKindWriter& w, const CZoltTask& o) {
    // The literals are the names in the file and differ from some accessors: itskpri() goes out as
    // itaskpri, usesysmem() as stksysmem.
    w.Text("taskid", o.tskid());
    w.Text("task", o.task());
    // Numbers are quoted too: a priority of 5 becomes "itaskpri": "5".
    w.Number("itaskpri", o.itskpri());
    w.Text("exinf", o.exinf());
    w.Number("tskatr1", o.tskatr1());
    w.Number("tskatr2", o.tskatr2());
    w.Number("stksz", o.stksz());
    w.Flag("stksysmem", o.usesysmem());
}
// The other kinds write their fields under their own names, in their order,
// each as its type says.
void Member(CKindWriter& w, const char* name, std::string_view value) {
    w.Text(name, value);
}
// Overloads are chosen by the accessor's return type. A const char* would convert to bool ahead of
// string_view and be written as "true", so text accessors have to answer a string type.
void Member(CKindWriter& w, const char* name, bool value) {
    w.Flag(name, value);
}
void Member(CKindWriter& w, const char* name, uint32_t value) {
    w.Number(name, value);
}
// #field makes the accessor's name the JSON name as well, so renaming a field in its list changes
// the file's format. type and init are not used here.
#define KERNEL_RESOURCE_MEMBER(type, field, init) Member(w, #field, o.field());
#define KERNEL_RESOURCE_MEMBERS(Class, FIELDS)                                                               \
    void Members(CKindWriter& w, const Class& o) {                                                           \
        FIELDS(KERNEL_RESOURCE_MEMBER)                                                                       \
    }
// The members every item ends with.
#define KERNEL_RESOURCE_COMMON(Class, FIELDS)                                                                \
    void Common(CKindWriter& w, const Class& o) {                                                            \
        FIELDS(KERNEL_RESOURCE_MEMBER)                                                                       \
    }
// Taking the base by reference lets one function serve every kind, the task included.
KERNEL_RESOURCE_COMMON(CZoltKernelObjBase, ZOLT_KOBJ_BASE_FIELDS)
#undef KERNEL_RESOURCE_COMMON
KERNEL_RESOURCE_MEMBERS(CZoltSemaphore, ZOLT_SEMAPHORE_FIELDS)
KERNEL_RESOURCE_MEMBERS(CZoltEventFlag, ZOLT_EVENTFLAG_FIELDS)
KERNEL_RESOURCE_MEMBERS(CZoltDataQueue, ZOLT_DATAQUEUE_FIELDS)
KERNEL_RESOURCE_MEMBERS(CZoltMailbox, ZOLT_MAILBOX_FIELDS)
KERNEL_RESOURCE_MEMBERS(CZoltMutex, ZOLT_MUTEX_FIELDS)
KERNEL_RESOURCE_MEMBERS(CZoltMessageBuffer, ZOLT_MESSAGEBUFFER_FIELDS)
KERNEL_RESOURCE_MEMBERS(CZoltRendezvous, ZOLT_RENDEZVOUS_FIELDS)
KERNEL_RESOURCE_MEMBERS(CZoltFixedMemPool, ZOLT_FIXEDMEMPOOL_FIELDS)
KERNEL_RESOURCE_MEMBERS(CZoltVariableMemPool, ZOLT_VARIABLEMEMPOOL_FIELDS)
KERNEL_RESOURCE_MEMBERS(CZoltCyclicHandler, ZOLT_CYCLICHANDLER_FIELDS)
KERNEL_RESOURCE_MEMBERS(CZoltAlarmHandler, ZOLT_ALARMHANDLER_FIELDS)
KERNEL_RESOURCE_MEMBERS(CZoltIntHandler, ZOLT_INTHANDLER_FIELDS)
KERNEL_RESOURCE_MEMBERS(CZoltIsr, ZOLT_ISR_FIELDS)
KERNEL_RESOURCE_MEMBERS(CZoltDev, ZOLT_DEV_FIELDS)
#undef KERNEL_RESOURCE_MEMBERS
#undef KERNEL_RESOURCE_MEMBER

// The file of a kind written as it is made, through the buffer.
template <class T>
bool WriteKind(const std::string& path, const char* prefix, const std::vector<T>& list, std::string& buffer,
               std::string& errorText) {
    return ZoltWriteOutputFile(
        path,
        [&](CZoltOutputFile& file, int& error) {
            // The count goes into the head of the text before any item, so it must equal the
            // number of BeginItem calls below. The writer starts again at the front of the buffer,
            // over what the previous file left there.
            CKindWriter writer(prefix, list.size(), buffer,
                               [&](std::string_view text) { return file.Write(text.data(), text.size(), error); });
            for (const T& obj : list) {
                // Closes the item before, if there is one, and may hand a full piece to the file;
                // it has to come before the object's members.
                writer.BeginItem();
                Members(writer, obj);
                Common(writer, obj);
            }
            // Closes the last item and hands over what remains. A Write that failed earlier also
            // gives false here, though the loop ran to its end.
            return writer.FinishToSink();
        },
        errorText);
}

} // namespace

// The position is the link to the writers in OutputResource: a new kind needs its name here and
// its writer there at the same index.
const std::vector<std::string>& CKernelStdDocument::ResourceFileNames() {
    static const std::vector<std::string> names = {
        "tasksinfo.json", "semsinfo.json", "flgsinfo.json", "dtqsinfo.json", "mbxsinfo.json",
        "mtxsinfo.json",  "mbfsinfo.json", "porsinfo.json", "mpfsinfo.json", "mplsinfo.json",
        "cycsinfo.json",  "almsinfo.json", "inhsinfo.json", "isrsinfo.json", "devsinfo.json",
    };
    return names;
}

int CKernelStdDocument::OutputResource(const char* outputDir, LogCallback cb) {
    // Without project data it fails before any file is tried, and nothing is logged.
    if (!m_configs)
        return kGenerateFailed;
    const CKernelStdConfigs& c = *m_configs;
    // A std::string must not be built from a null pointer, so a null directory becomes an empty
    // one.
    const std::string dir = outputDir ? outputDir : "";
    // Each file is written as it is made, through one buffer.
    std::string buffer;
    // In the order of ResourceFileNames.
    using Write = std::function<bool(const std::string&, std::string&)>;
    // The entries only capture the lists and the buffer by reference; nothing is written until the
    // loop below calls them.
    const Write writes[] = {
        [&](const std::string& f, std::string& e) { return WriteKind(f, "tasks", c.tasks, buffer, e); },
        [&](const std::string& f, std::string& e) { return WriteKind(f, "sems", c.semaphores, buffer, e); },
        [&](const std::string& f, std::string& e) { return WriteKind(f, "flgs", c.eventFlags, buffer, e); },
        [&](const std::string& f, std::string& e) { return WriteKind(f, "dtqs", c.dataQueues, buffer, e); },
        [&](const std::string& f, std::string& e) { return WriteKind(f, "mbxs", c.mailboxes, buffer, e); },
        [&](const std::string& f, std::string& e) { return WriteKind(f, "mtxs", c.mutexes, buffer, e); },
        [&](const std::string& f, std::string& e) { return WriteKind(f, "mbfs", c.messageBuffers, buffer, e); },
        [&](const std::string& f, std::string& e) { return WriteKind(f, "pors", c.rendezvousPorts, buffer, e); },
        [&](const std::string& f, std::string& e) { return WriteKind(f, "mpfs", c.fixedMemPools, buffer, e); },
        [&](const std::string& f, std::string& e) { return WriteKind(f, "mpls", c.variableMemPools, buffer, e); },
        [&](const std::string& f, std::string& e) { return WriteKind(f, "cycs", c.cyclicHandlers, buffer, e); },
        [&](const std::string& f, std::string& e) { return WriteKind(f, "alms", c.alarmHandlers, buffer, e); },
        [&](const std::string& f, std::string& e) { return WriteKind(f, "inhs", c.intHandlers, buffer, e); },
        [&](const std::string& f, std::string& e) { return WriteKind(f, "isrs", c.isrs, buffer, e); },
        [&](const std::string& f, std::string& e) { return WriteKind(f, "devs", c.devs, buffer, e); },
    };
    // Checks the number of writers only; that names and writers agree in order is up to whoever
    // edits them.
    static_assert(std::size(writes) == 15, "one writer per resource file");
    // Each file on its own line, as the sources are: the run's summary counts
    // the lines, so every file is tried and listed once.
    const ZoltpResultTexts results = ZoltpLoadResultTexts(IDS_GENERATE_SUCCESS, IDS_GENERATE_FAILURE);
    int status = 0;
    for (std::size_t i = 0; i < std::size(writes); ++i) {
        const std::string file = JoinPath(dir, ResourceFileNames()[i]);
        std::string error;
        // The error text is new in each round, so one file's message cannot appear beside the
        // next.
        const bool done = writes[i](file, error);
        LogFileResult(cb, file, done, results.success, results.failure, error);
        // Set on failure and never cleared: if the third file fails, the other twelve are still
        // tried and the result stays kGenerateFailed.
        if (!done)
            status = kGenerateFailed;
    }
    return status;
}
