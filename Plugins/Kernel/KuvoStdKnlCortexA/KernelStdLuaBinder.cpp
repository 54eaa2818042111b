#include "KernelStdLuaBinder.h"

#include "KernelStdDocument.h"

#include "PluginFramework/LuaBind.h"

#include <stdexcept>
#include <string>

using namespace Kernel;
using namespace Kernel::Standard;

namespace {

// The object at a 0-based position; a position outside the list is a Lua
// error of the calling script, never a read past the list.
template <class T> T& At(CKernelStdDocument* document, int index, const char* what) {
    CKernelStdConfigs* configs = document ? document->GetConfigs() : nullptr;
    if (!configs)
        throw std::runtime_error("no kernel project is open");
    std::vector<T>& list = configs->List<T>();
    if (index < 0 || size_t(index) >= list.size())
        throw std::out_of_range("position " + std::to_string(index) + " is outside the list of " +
                                std::to_string(list.size()) + " " + what);
    return list[size_t(index)];
}

template <class T>
void KindFunction(LuaBind::CModule& module, const char* name, CKernelStdDocument* document,
                  const char* what) {
    module.Function(name, [document, what](int index) -> T& { return At<T>(document, index, what); });
}

} // namespace

void CKernelStdLuaBinder::Register(lua_State* L) {
    using G = CZoltKernelStdGeneral;
    LuaBind::CModule module(L);

    module.Enumeration("ZoltKernelStdProfile",
                       {{"kNormal", kNormal}, {"kCompactCompatible", kCompactCompatible}});

    module.Class<G>("CZoltKernelStdGeneral")
        .Method("version", &G::version)
        .Method("tskpri_max", &G::tskpri_max)
        .Method("tskid_max_usr", &G::tskid_max_usr)
        .Method("semid_max_usr", &G::semid_max_usr)
        .Method("flgid_max_usr", &G::flgid_max_usr)
        .Method("dtqid_max_usr", &G::dtqid_max_usr)
        .Method("mbxid_max_usr", &G::mbxid_max_usr)
        .Method("mtxid_max_usr", &G::mtxid_max_usr)
        .Method("mbfid_max_usr", &G::mbfid_max_usr)
        .Method("porid_max_usr", &G::porid_max_usr)
        .Method("mpfid_max_usr", &G::mpfid_max_usr)
        .Method("mplid_max_usr", &G::mplid_max_usr)
        .Method("almid_max_usr", &G::almid_max_usr)
        .Method("cycid_max_usr", &G::cycid_max_usr)
        .Method("isrid_max_usr", &G::isrid_max_usr)
        .Method("devid_max_usr", &G::devid_max_usr)
        .Method("tick", &G::tick)
        .Method("ssb_num", &G::ssb_num)
        .Method("sysmem_size_usr", &G::sysmem_size_usr)
        .Method("stkmem_size_usr", &G::stkmem_size_usr)
        .Method("mplmem_size_usr", &G::mplmem_size_usr)
        .Method("ctrtim", &G::ctrtim)
        .Method("sysidl", &G::sysidl)
        .Method("inistk", &G::inistk)
        .Method("trace", &G::trace)
        .Method("agent", &G::agent)
        .Method("addheader", &G::addheader)
        .Method("CompatibleMode", &G::CompatibleMode)
        .Method("enable_ovr", &G::enable_ovr);

    module.Class<CZoltKernelObjBase>("CZoltKernelObjBase")
        .Method("output", &CZoltKernelObjBase::output)
        .Method("editable", &CZoltKernelObjBase::editable)
        .Method("externaluse", &CZoltKernelObjBase::externaluse)
        .Method("userinf", &CZoltKernelObjBase::userinf)
        .Method("name", &CZoltKernelObjBase::name);

    module.Class<CZoltTask, CZoltKernelObjBase>("CZoltTask")
        .Method("tskid", &CZoltTask::tskid)
        .Method("task", &CZoltTask::task)
        .Method("itskpri", &CZoltTask::itskpri)
        .Method("exinf", &CZoltTask::exinf)
        .Method("tskatr1", &CZoltTask::tskatr1)
        .Method("tskatr2", &CZoltTask::tskatr2)
        .Method("stksz", &CZoltTask::stksz)
        .Method("usesysmem", &CZoltTask::usesysmem);
    module.Class<CZoltSemaphore, CZoltKernelObjBase>("CZoltSemaphore")
        .Method("semid", &CZoltSemaphore::semid)
        .Method("isemcnt", &CZoltSemaphore::isemcnt)
        .Method("maxsem", &CZoltSemaphore::maxsem)
        .Method("sematr", &CZoltSemaphore::sematr);
    module.Class<CZoltEventFlag, CZoltKernelObjBase>("CZoltEventFlag")
        .Method("flgid", &CZoltEventFlag::flgid)
        .Method("flgatr", &CZoltEventFlag::flgatr)
        .Method("iflgptn", &CZoltEventFlag::iflgptn)
        .Method("iflgptn_by_str", &CZoltEventFlag::iflgptn_by_str);
    module.Class<CZoltDataQueue, CZoltKernelObjBase>("CZoltDataQueue")
        .Method("dtqid", &CZoltDataQueue::dtqid)
        .Method("dtqatr", &CZoltDataQueue::dtqatr)
        .Method("dtqcnt", &CZoltDataQueue::dtqcnt);
    module.Class<CZoltMailbox, CZoltKernelObjBase>("CZoltMailbox")
        .Method("mbxid", &CZoltMailbox::mbxid)
        .Method("mbxatr", &CZoltMailbox::mbxatr)
        .Method("mbxmpri", &CZoltMailbox::mbxmpri)
        .Method("mprihd", &CZoltMailbox::mprihd);
    module.Class<CZoltMutex, CZoltKernelObjBase>("CZoltMutex")
        .Method("mtxid", &CZoltMutex::mtxid)
        .Method("mtxatr", &CZoltMutex::mtxatr)
        .Method("ceilpri", &CZoltMutex::ceilpri);
    module.Class<CZoltMessageBuffer, CZoltKernelObjBase>("CZoltMessageBuffer")
        .Method("mbfid", &CZoltMessageBuffer::mbfid)
        .Method("mbfatr", &CZoltMessageBuffer::mbfatr)
        .Method("maxmsz", &CZoltMessageBuffer::maxmsz)
        .Method("mbfsz", &CZoltMessageBuffer::mbfsz);
    module.Class<CZoltRendezvous, CZoltKernelObjBase>("CZoltRendezvous")
        .Method("porid", &CZoltRendezvous::porid)
        .Method("poratr", &CZoltRendezvous::poratr)
        .Method("maxcmsz", &CZoltRendezvous::maxcmsz)
        .Method("maxrmsz", &CZoltRendezvous::maxrmsz);
    module.Class<CZoltFixedMemPool, CZoltKernelObjBase>("CZoltFixedMemPool")
        .Method("mpfid", &CZoltFixedMemPool::mpfid)
        .Method("mpfatr", &CZoltFixedMemPool::mpfatr)
        .Method("blkcnt", &CZoltFixedMemPool::blkcnt)
        .Method("blksz", &CZoltFixedMemPool::blksz)
        .Method("mpf", &CZoltFixedMemPool::mpf)
        .Method("direct", &CZoltFixedMemPool::direct)
        .Method("expression", &CZoltFixedMemPool::expression);
    module.Class<CZoltVariableMemPool, CZoltKernelObjBase>("CZoltVariableMemPool")
        .Method("mplid", &CZoltVariableMemPool::mplid)
        .Method("mplatr", &CZoltVariableMemPool::mplatr)
        .Method("mplsz", &CZoltVariableMemPool::mplsz);
    module.Class<CZoltCyclicHandler, CZoltKernelObjBase>("CZoltCyclicHandler")
        .Method("cycid", &CZoltCyclicHandler::cycid)
        .Method("cycatr", &CZoltCyclicHandler::cycatr)
        .Method("exinf", &CZoltCyclicHandler::exinf)
        .Method("cychdr", &CZoltCyclicHandler::cychdr)
        .Method("cyctim", &CZoltCyclicHandler::cyctim)
        .Method("cycphs", &CZoltCyclicHandler::cycphs);
    module.Class<CZoltAlarmHandler, CZoltKernelObjBase>("CZoltAlarmHandler")
        .Method("almid", &CZoltAlarmHandler::almid)
        .Method("almatr", &CZoltAlarmHandler::almatr)
        .Method("exinf", &CZoltAlarmHandler::exinf)
        .Method("almhdr", &CZoltAlarmHandler::almhdr);
    module.Class<CZoltOverrunHandler, CZoltKernelObjBase>("CZoltOverrunHandler")
        .Method("ovratr", &CZoltOverrunHandler::ovratr)
        .Method("ovrhdr", &CZoltOverrunHandler::ovrhdr);
    module.Class<CZoltIntHandler, CZoltKernelObjBase>("CZoltIntHandler")
        .Method("inthdr", &CZoltIntHandler::inthdr)
        .Method("inhatr", &CZoltIntHandler::inhatr)
        .Method("inhno", &CZoltIntHandler::inhno)
        .Method("imask", &CZoltIntHandler::imask);
    module.Class<CZoltIsr, CZoltKernelObjBase>("CZoltIsr")
        .Method("isrid", &CZoltIsr::isrid)
        .Method("isr", &CZoltIsr::isr)
        .Method("isratr", &CZoltIsr::isratr)
        .Method("exinf", &CZoltIsr::exinf)
        .Method("intno", &CZoltIsr::intno)
        .Method("imask", &CZoltIsr::imask);
    module.Class<CZoltExc, CZoltKernelObjBase>("CZoltExc")
        .Method("excno", &CZoltExc::excno)
        .Method("excatr", &CZoltExc::excatr)
        .Method("exchdr", &CZoltExc::exchdr)
        .Method("exctype", &CZoltExc::exctype);
    module.Class<CZoltDev, CZoltKernelObjBase>("CZoltDev")
        .Method("devid", &CZoltDev::devid)
        .Method("devhdr", &CZoltDev::devhdr)
        .Method("ctrblk", &CZoltDev::ctrblk);

    CKernelStdDocument* document = m_document;
    module.Function("ZoltGetKernelStdCfg", [document]() -> G& {
        CKernelStdConfigs* configs = document ? document->GetConfigs() : nullptr;
        if (!configs)
            throw std::runtime_error("no kernel project is open");
        return configs->general;
    });
    KindFunction<CZoltTask>(module, "ZoltGetKernelStdTask", document, "tasks");
    KindFunction<CZoltSemaphore>(module, "ZoltGetKernelStdSemaphore", document, "semaphores");
    // The name ends in "Flage": scripts call it so.
    KindFunction<CZoltEventFlag>(module, "ZoltGetKernelStdEventFlage", document, "event flags");
    KindFunction<CZoltDataQueue>(module, "ZoltGetKernelStdDataQueue", document, "data queues");
    KindFunction<CZoltMailbox>(module, "ZoltGetKernelStdMailbox", document, "mailboxes");
    KindFunction<CZoltMutex>(module, "ZoltGetKernelStdMutex", document, "mutexes");
    KindFunction<CZoltMessageBuffer>(module, "ZoltGetKernelStdMessageBuffer", document, "message buffers");
    KindFunction<CZoltRendezvous>(module, "ZoltGetKernelStdRendezvous", document, "rendezvous ports");
    KindFunction<CZoltFixedMemPool>(module, "ZoltGetKernelStdFixedMemPool", document,
                                    "fixed-size memory pools");
    KindFunction<CZoltVariableMemPool>(module, "ZoltGetKernelStdVariableMemPool", document,
                                       "variable-size memory pools");
    KindFunction<CZoltCyclicHandler>(module, "ZoltGetKernelStdCyclicHandler", document, "cyclic handlers");
    KindFunction<CZoltAlarmHandler>(module, "ZoltGetKernelStdAlarmHandler", document, "alarm handlers");
    KindFunction<CZoltOverrunHandler>(module, "ZoltGetKernelStdOverrunHandler", document, "overrun handlers");
    KindFunction<CZoltIntHandler>(module, "ZoltGetKernelStdInh", document, "interrupt handlers");
    KindFunction<CZoltIsr>(module, "ZoltGetKernelStdIsr", document, "interrupt service routines");
    KindFunction<CZoltDev>(module, "ZoltGetKernelStdDev", document, "device drivers");
    KindFunction<CZoltExc>(module, "ZoltGetKernelStdExc", document, "exception handlers");
}
