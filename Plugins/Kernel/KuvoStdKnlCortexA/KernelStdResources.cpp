#include "KernelStdDocument.h"
#include "KernelStdJsonWriter.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"

#include <fstream>
#include <functional>

using namespace Kernel;
using namespace Kernel::Standard;
using KernelStdJson::CKindWriter;

namespace {

// The members every item ends with.
void Common(CKindWriter& w, const CZoltKernelObjBase& o) {
    w.Flag("output", o.output());
    w.Flag("editable", o.editable());
    w.Flag("externaluse", o.externaluse());
    w.Text("userinf", o.userinf());
    w.Text("name", o.name());
}

void Members(CKindWriter& w, const CZoltTask& o) {
    w.Text("taskid", o.tskid());
    w.Text("task", o.task());
    w.Number("itaskpri", o.itskpri());
    w.Text("exinf", o.exinf());
    w.Number("tskatr1", o.tskatr1());
    w.Number("tskatr2", o.tskatr2());
    w.Number("stksz", o.stksz());
    w.Flag("stksysmem", o.usesysmem());
}
void Members(CKindWriter& w, const CZoltSemaphore& o) {
    w.Text("semid", o.semid());
    w.Number("isemcnt", o.isemcnt());
    w.Number("maxsem", o.maxsem());
    w.Number("sematr", o.sematr());
}
void Members(CKindWriter& w, const CZoltEventFlag& o) {
    w.Text("flgid", o.flgid());
    w.Number("flgatr", o.flgatr());
    w.Number("iflgptn", o.iflgptn());
}
void Members(CKindWriter& w, const CZoltDataQueue& o) {
    w.Text("dtqid", o.dtqid());
    w.Number("dtqatr", o.dtqatr());
    w.Number("dtqcnt", o.dtqcnt());
}
void Members(CKindWriter& w, const CZoltMailbox& o) {
    w.Text("mbxid", o.mbxid());
    w.Number("mbxatr", o.mbxatr());
    w.Number("mbxmpri", o.mbxmpri());
    w.Number("mprihd", o.mprihd());
}
void Members(CKindWriter& w, const CZoltMutex& o) {
    w.Text("mtxid", o.mtxid());
    w.Number("mtxatr", o.mtxatr());
    w.Number("ceilpri", o.ceilpri());
}
void Members(CKindWriter& w, const CZoltMessageBuffer& o) {
    w.Text("mbfid", o.mbfid());
    w.Number("mbfatr", o.mbfatr());
    w.Number("maxmsz", o.maxmsz());
    w.Number("mbfsz", o.mbfsz());
}
void Members(CKindWriter& w, const CZoltRendezvous& o) {
    w.Text("porid", o.porid());
    w.Number("poratr", o.poratr());
    w.Number("maxcmsz", o.maxcmsz());
    w.Number("maxrmsz", o.maxrmsz());
}
void Members(CKindWriter& w, const CZoltFixedMemPool& o) {
    w.Text("mpfid", o.mpfid());
    w.Number("mpfatr", o.mpfatr());
    w.Number("blkcnt", o.blkcnt());
    w.Number("blksz", o.blksz());
    w.Number("mpf", o.mpf());
    w.Flag("direct", o.direct());
    w.Text("expression", o.expression());
}
void Members(CKindWriter& w, const CZoltVariableMemPool& o) {
    w.Text("mplid", o.mplid());
    w.Number("mplatr", o.mplatr());
    w.Number("mplsz", o.mplsz());
}
void Members(CKindWriter& w, const CZoltCyclicHandler& o) {
    w.Text("cycid", o.cycid());
    w.Number("cycatr", o.cycatr());
    w.Text("exinf", o.exinf());
    w.Text("cychdr", o.cychdr());
    w.Number("cyctim", o.cyctim());
    w.Number("cycphs", o.cycphs());
}
void Members(CKindWriter& w, const CZoltAlarmHandler& o) {
    w.Text("almid", o.almid());
    w.Number("almatr", o.almatr());
    w.Text("exinf", o.exinf());
    w.Text("almhdr", o.almhdr());
}
void Members(CKindWriter& w, const CZoltIntHandler& o) {
    w.Text("inthdr", o.inthdr());
    w.Number("inhatr", o.inhatr());
    w.Number("inhno", o.inhno());
    w.Number("imask", o.imask());
}
void Members(CKindWriter& w, const CZoltIsr& o) {
    w.Text("isrid", o.isrid());
    w.Number("isratr", o.isratr());
    w.Text("exinf", o.exinf());
    w.Number("intno", o.intno());
    w.Text("isr", o.isr());
    w.Number("imask", o.imask());
}
void Members(CKindWriter& w, const CZoltDev& o) {
    w.Text("devid", o.devid());
    w.Text("devhdr", o.devhdr());
    w.Text("ctrblk", o.ctrblk());
}

template <class T> std::string FormatKind(const char* prefix, const std::vector<T>& list) {
    CKindWriter writer(prefix, list.size());
    for (const T& obj : list) {
        writer.BeginItem();
        Members(writer, obj);
        Common(writer, obj);
    }
    return writer.Finish();
}

// A new file with the text; false with the reason when it cannot be written.
bool WriteFileText(const std::string& path, const std::string& text, std::string& error) {
    std::ofstream out(ToNativePath(path), std::ios::binary | std::ios::trunc);
    if (!out) {
        error = path + ": cannot open file";
        return false;
    }
    out.write(text.data(), std::streamsize(text.size()));
    out.close();
    if (!out) {
        error = path + ": write error";
        return false;
    }
    return true;
}

} // namespace

int CKernelStdDocument::OutputResource(const char* outputDir, LogCallback cb) {
    if (!m_configs)
        return kGenerateFailed;
    const CKernelStdConfigs& c = *m_configs;
    const std::string dir = outputDir ? outputDir : "";
    // Each file is complete before the next one is built.
    const struct {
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
        if (!WriteFileText(JoinPath(dir, file.file), file.text(), error)) {
            // The files after it are not written; the program goes on.
            if (cb)
                LogLine(cb, error, ZOLTP_LOG_ERROR);
            return kGenerateFailed;
        }
    }
    return 0;
}
