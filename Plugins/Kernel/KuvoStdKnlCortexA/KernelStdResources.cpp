/*
 * Writes the kernel configuration as a set of JSON files, one for each kind of object.
 * OutputResource goes through a table that pairs a file name with a function building its text.
 * That function, FormatKind, turns each object of a list into an Item: the Members overload for
 * the type supplies the kind's own entries, Common appends the shared ones, and
 * KernelStdJson::Format makes the text. WriteFileText then stores it, and the first failure ends
 * the run. The document must have its configuration before this is called.
 */
#include "KernelStdDocument.h"
#include "KernelStdJsonWriter.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"

#include <fstream>
#include <functional>

using namespace Kernel;
using namespace Kernel::Standard;
using KernelStdJson::Item;

namespace {

// Numbers travel as decimal text, so an Item carries them in the same form as its strings. An
// attribute of 0x10 becomes "16".
std::string Number(uint32_t value) {
    return std::to_string(value);
}

// Gives the JSON words; std::to_string would turn a bool into 1 or 0.
std::string Bool(bool value) {
    return value ? "true" : "false";
}

// The members every item ends with.
void Common(Item& item, const CZoltKernelObjBase& o) {
    // These entries are appended, so they follow the kind's own members in the Item.
    item.emplace_back("output", Bool(o.output()));
    item.emplace_back("editable", Bool(o.editable()));
    item.emplace_back("externaluse", Bool(o.externaluse()));
    item.emplace_back("userinf", o.userinf());
    item.emplace_back("name", o.name());
}

// The keys are the names readers of the files look for, and some differ from the getters: tskid
// goes out as "taskid", itskpri as "itaskpri" and usesysmem as "stksysmem". Renaming a getter must
// not change its key.
Item Members(const CZoltTask& o) {
    return {{"taskid", o.tskid()},
            {"task", o.task()},
            {"itaskpri", Number(o.itskpri())},
            {"exinf", o.exinf()},
            {"tskatr1", Number(o.tskatr1())},
            {"tskatr2", Number(o.tskatr2())},
            {"stksz", Number(o.stksz())},
            {"stksysmem", Bool(o.usesysmem())}};
}
Item Members(const CZoltSemaphore& o) {
    return {{"semid", o.semid()},
            {"isemcnt", Number(o.isemcnt())},
            {"maxsem", Number(o.maxsem())},
            {"sematr", Number(o.sematr())}};
}
Item Members(const CZoltEventFlag& o) {
    return {{"flgid", o.flgid()}, {"flgatr", Number(o.flgatr())}, {"iflgptn", Number(o.iflgptn())}};
}
Item Members(const CZoltDataQueue& o) {
    return {{"dtqid", o.dtqid()}, {"dtqatr", Number(o.dtqatr())}, {"dtqcnt", Number(o.dtqcnt())}};
}
Item Members(const CZoltMailbox& o) {
    return {{"mbxid", o.mbxid()},
            {"mbxatr", Number(o.mbxatr())},
            {"mbxmpri", Number(o.mbxmpri())},
            {"mprihd", Number(o.mprihd())}};
}
Item Members(const CZoltMutex& o) {
    return {{"mtxid", o.mtxid()}, {"mtxatr", Number(o.mtxatr())}, {"ceilpri", Number(o.ceilpri())}};
}
Item Members(const CZoltMessageBuffer& o) {
    return {{"mbfid", o.mbfid()},
            {"mbfatr", Number(o.mbfatr())},
            {"maxmsz", Number(o.maxmsz())},
            {"mbfsz", Number(o.mbfsz())}};
}
Item Members(const CZoltRendezvous& o) {
    return {{"porid", o.porid()},
            {"poratr", Number(o.poratr())},
            {"maxcmsz", Number(o.maxcmsz())},
            {"maxrmsz", Number(o.maxrmsz())}};
}
// Both "mpf" and "expression" are written whatever "direct" says; a reader needs "direct" to know
// whether the expression counts.
Item Members(const CZoltFixedMemPool& o) {
    return {{"mpfid", o.mpfid()},          {"mpfatr", Number(o.mpfatr())}, {"blkcnt", Number(o.blkcnt())},
            {"blksz", Number(o.blksz())},  {"mpf", Number(o.mpf())},       {"direct", Bool(o.direct())},
            {"expression", o.expression()}};
}
Item Members(const CZoltVariableMemPool& o) {
    return {{"mplid", o.mplid()}, {"mplatr", Number(o.mplatr())}, {"mplsz", Number(o.mplsz())}};
}
Item Members(const CZoltCyclicHandler& o) {
    return {{"cycid", o.cycid()},   {"cycatr", Number(o.cycatr())}, {"exinf", o.exinf()},
            {"cychdr", o.cychdr()}, {"cyctim", Number(o.cyctim())}, {"cycphs", Number(o.cycphs())}};
}
Item Members(const CZoltAlarmHandler& o) {
    return {
        {"almid", o.almid()}, {"almatr", Number(o.almatr())}, {"exinf", o.exinf()}, {"almhdr", o.almhdr()}};
}
// An interrupt handler has no ID entry; its function name and number identify it.
Item Members(const CZoltIntHandler& o) {
    return {{"inthdr", o.inthdr()},
            {"inhatr", Number(o.inhatr())},
            {"inhno", Number(o.inhno())},
            {"imask", Number(o.imask())}};
}
Item Members(const CZoltIsr& o) {
    return {{"isrid", o.isrid()}, {"isratr", Number(o.isratr())},
            {"exinf", o.exinf()}, {"intno", Number(o.intno())},
            {"isr", o.isr()},     {"imask", Number(o.imask())}};
}
Item Members(const CZoltDev& o) {
    return {{"devid", o.devid()}, {"devhdr", o.devhdr()}, {"ctrblk", o.ctrblk()}};
}

// The overload of Members is picked at compile time from T. It is found by ordinary lookup where
// this template is defined, so the overload for a new kind must be declared above it. An empty
// list still goes through Format, so its file is written as well.
template <class T> std::string FormatKind(const char* prefix, const std::vector<T>& list) {
    std::vector<Item> items;
    items.reserve(list.size());
    for (const T& obj : list) {
        items.push_back(Members(obj));
        // items.back() is the Item just pushed, so the shared entries land on the same object.
        Common(items.back(), obj);
    }
    return KernelStdJson::Format(prefix, items);
}

// A new file with the text; false with the reason when it cannot be written.
bool WriteFileText(const std::string& path, const std::string& text, std::string& error) {
    // Binary mode keeps line ends as they are in the text on every platform, and trunc discards
    // what an earlier run left in the file.
    std::ofstream out(ToNativePath(path), std::ios::binary | std::ios::trunc);
    if (!out) {
        error = path + ": cannot open file";
        return false;
    }
    out.write(text.data(), std::streamsize(text.size()));
    // Closing flushes the buffer, so the check after it also catches errors that appear only then,
    // such as a full disk.
    out.close();
    if (!out) {
        error = path + ": write error";
        return false;
    }
    return true;
}

} // namespace

// Returns 0 when all files are written, else kGenerateFailed. Without a configuration it fails
// before touching any file and logs nothing; a null outputDir is taken as an empty path.
int CKernelStdDocument::OutputResource(const char* outputDir, LogCallback cb) {
    if (!m_configs)
        return kGenerateFailed;
    const CKernelStdConfigs& c = *m_configs;
    const std::string dir = outputDir ? outputDir : "";
    // Each file is complete before the next one is built.
    const struct {
        // The lambdas hold a reference to the configuration and run only inside this call, so
        // nothing is copied.
        const char* file;
        std::function<std::string()> text;
    } files[] = {
        {"tasksinfo.json", [&] { return FormatKind("tasks", c.tasks); }},
        {"semsinfo.json", [&] { return FormatKind("sems", c.semaphores); }},
        {"flgsinfo.json", [&] { return FormatKind("flgs", c.eventFlags); }},
        {"dtqsinfo.json", [&] { return FormatKind("dtqs", c.dataQueues); }},
        {"mbxsinfo.json", [&] { return FormatKind("mbxs", c.mailboxes); }},
        {"mtxsinfo.json", [&] { return FormatKind("mtxs", c.mutexes); }},
        {"mbfsinfo.json", [&] { return FormatKind("mbfs", c.messageBuffers); }},
        {"porsinfo.json", [&] { return FormatKind("pors", c.rendezvousPorts); }},
        {"mpfsinfo.json", [&] { return FormatKind("mpfs", c.fixedMemPools); }},
        {"mplsinfo.json", [&] { return FormatKind("mpls", c.variableMemPools); }},
        {"cycsinfo.json", [&] { return FormatKind("cycs", c.cyclicHandlers); }},
        {"almsinfo.json", [&] { return FormatKind("alms", c.alarmHandlers); }},
        {"inhsinfo.json", [&] { return FormatKind("inhs", c.intHandlers); }},
        {"isrsinfo.json", [&] { return FormatKind("isrs", c.isrs); }},
        {"devsinfo.json", [&] { return FormatKind("devs", c.devs); }},
    };
    for (const auto& file : files) {
        std::string error;
        // The text is an argument, so it is complete before WriteFileText opens and truncates the
        // file.
        if (!WriteFileText(JoinPath(dir, file.file), file.text(), error)) {
            // The files after it are not written; the program goes on.
            if (cb)
                LogLine(cb, error, ZOLTP_LOG_ERROR);
            // Files already written stay in place: if semsinfo.json fails, tasksinfo.json remains.
            return kGenerateFailed;
        }
    }
    return 0;
}
