/*
 * Gives Lua scripts access to the open kernel configuration. Register adds an enumeration, the
 * classes and a set of global functions to a Lua state; one function returns the general settings
 * and the others return one object of a kind by position. The functions hold the document pointer
 * and look up the configuration anew on every call, so the document must outlive the Lua state's
 * use of them.
 */
#include "KernelStdLuaBinder.h"

#include "KernelStdDocument.h"

#include "PluginFramework/LuaBind.h"
#include "PluginFramework/ZoltKernelObjectsLua.h"

#include <stdexcept>
#include <string>

using namespace Kernel;
using namespace Kernel::Standard;

namespace {

// The object at a 0-based position; a position outside the list is a Lua
// error of the calling script, never a read past the list.
template <class T> T& At(CKernelStdDocument* document, int index, const char* what) {
    // A missing document and a missing configuration end in the same error.
    CKernelStdConfigs* configs = document ? document->GetConfigs() : nullptr;
    if (!configs)
        throw std::runtime_error("no kernel project is open");
    std::vector<T>& list = configs->List<T>();
    // Positions start at 0: with three tasks, 3 is refused with "position 3 is outside the list of
    // 3 tasks".
    if (index < 0 || size_t(index) >= list.size())
        throw std::out_of_range("position " + std::to_string(index) + " is outside the list of " +
                                std::to_string(list.size()) + " " + what);
    // This refers to the element in the vector itself, so it is valid only until the list grows,
    // shrinks or is replaced.
    return list[size_t(index)];
}

template <class T>
void KindFunction(LuaBind::CModule& module, const char* name, CKernelStdDocument* document,
                  const char* what) {
    // The return type is spelled out because a lambda would otherwise return a copy of the object.
    // Only the pointer in what is captured, so it has to be a string literal or live equally long.
    module.Function(name, [document, what](int index) -> T& { return At<T>(document, index, what); });
}

} // namespace

void CKernelStdLuaBinder::Register(lua_State* L) {
    using G = CZoltKernelStdGeneral;
    LuaBind::CModule module(L);

    module.Enumeration("ZoltKernelStdProfile",
                       {{"kNormal", kNormal}, {"kCompactCompatible", kCompactCompatible}});

    {
        using Bound = G;
        module.Class<G>("CZoltKernelStdGeneral") ZOLT_GENERAL_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }

    RegisterKernelObjectClasses(module);

    // A local copy lets the lambdas capture the document pointer instead of this, so they do not
    // depend on the binder staying alive.
    CKernelStdDocument* document = m_document;
    module.Function("ZoltGetKernelStdCfg", [document]() -> G& {
        CKernelStdConfigs* configs = document ? document->GetConfigs() : nullptr;
        if (!configs)
            throw std::runtime_error("no kernel project is open");
        return configs->general;
    });
    // The last argument only serves the error message.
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
