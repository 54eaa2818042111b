#include "LirraLuaBinder.h"

#include "LirraStdDocument.h"

#include "PluginFramework/LuaBind.h"
#include "PluginFramework/ZoltKernelObjectsLua.h"

using namespace Kernel;
using namespace Kernel::Standard;
using Lirra::Standard::CZoltNetObjBase;
using Lirra::Standard::CZoltSocket;

namespace {

// The application element of that name, or null.
const DEXML::CZoltDexmlNetApp* NetAppElement(const CLirraStdDocument& document, const std::string& name) {
    const DEXML::CZoltDexmlNetAppList* list = document.GetLirraSettings().GetNetAppList();
    return list ? list->FindNetApp("", name) : nullptr;
}

// ZoltGetNetStd<X>Count and ZoltGetNetStd<X>: an element's templates of one
// kind; 0 and nil for an element the description lacks or a position past the list.
template <class T>
void NetStdFunctions(LuaBind::CModule& module, const CLirraStdDocument* document, const std::string& kind) {
    module.Function(("ZoltGetNetStd" + kind + "Count").c_str(), [document](const std::string& name) -> int {
        const DEXML::CZoltDexmlNetApp* element = NetAppElement(*document, name);
        return element ? int(element->GetTemplates().Get<T>().size()) : 0;
    });
    module.Function(("ZoltGetNetStd" + kind).c_str(),
                    [document](const std::string& name, int index) -> const T* {
                        const DEXML::CZoltDexmlNetApp* element = NetAppElement(*document, name);
                        if (!element || index < 0 || size_t(index) >= element->GetTemplates().Get<T>().size())
                            return nullptr;
                        return &element->GetTemplates().Get<T>()[size_t(index)];
                    });
}

// ZoltGetKnlStd<X>: the first object of the kernel resources whose key is the argument; nil when none.
template <class T, class Key, class Field>
void KnlStdFunction(LuaBind::CModule& module, CLirraStdDocument* document, const std::string& kind,
                    Field field) {
    module.Function(("ZoltGetKnlStd" + kind).c_str(), [document, field](Key key) -> const T* {
        for (const T& object : document->GetKernelResource().Get<T>())
            if ((object.*field)() == key)
                return &object;
        return nullptr;
    });
}

} // namespace

CZoltDriverOps& SharedDriverOps() {
    static CZoltDriverOps operations;
    return operations;
}

void CLirraLuaBinder::Register(lua_State* L) {
    LuaBind::CModule module(L);
    CLirraStdDocument* document = &m_document;

    module.Function("ZoltGetEtherDirver", [document](int index) -> CZoltDriverOps& {
        CZoltDriverOps& operations = SharedDriverOps();
        operations.operations = document->GetEtherDriverOps(index);
        return operations;
    });

    module.Class<CZoltDriverOps>("CZoltDriverOps").Property("operations", [](const CZoltDriverOps& ops) {
        return LuaBind::TextSequence{ops.operations};
    });
    // The kernel's profiles, as the kernel plug-in numbers them.
    module.Enumeration("ZoltKernelStdProfile", {{"kNormal", 0}, {"kCompactCompatible", 1}});
    module.Class<CZoltNetObjBase>("CZoltNetObjBase")
        .Method("externaluse", &CZoltNetObjBase::externaluse)
        .Method("userinf", &CZoltNetObjBase::userinf);
    {
        using Bound = CZoltSocket;
        module.Class<Bound, CZoltNetObjBase>("CZoltSocket") LIRRA_SOCKET_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }
    RegisterKernelObjectClasses(module);

    module.Function("ZoltGetNetStdSoc", [document](const std::string& id) -> const CZoltSocket* {
        for (const CZoltSocket& socket : document->GetLirraConfigs().sockets)
            if (socket.socid() == id)
                return &socket;
        return nullptr;
    });

    NetStdFunctions<CZoltTask>(module, document, "Task");
    NetStdFunctions<CZoltSemaphore>(module, document, "Semaphore");
    NetStdFunctions<CZoltEventFlag>(module, document, "EventFlag");
    NetStdFunctions<CZoltDataQueue>(module, document, "DataQueue");
    NetStdFunctions<CZoltMailbox>(module, document, "Mailbox");
    NetStdFunctions<CZoltMutex>(module, document, "Mutex");
    NetStdFunctions<CZoltMessageBuffer>(module, document, "MessageBuffer");
    NetStdFunctions<CZoltRendezvous>(module, document, "Rendezvous");
    NetStdFunctions<CZoltFixedMemPool>(module, document, "FixedMemPool");
    NetStdFunctions<CZoltVariableMemPool>(module, document, "VariableMemPool");
    NetStdFunctions<CZoltCyclicHandler>(module, document, "CyclicHandler");
    NetStdFunctions<CZoltAlarmHandler>(module, document, "AlarmHandler");
    NetStdFunctions<CZoltOverrunHandler>(module, document, "OverrunHandler");
    NetStdFunctions<CZoltIntHandler>(module, document, "Inh");
    NetStdFunctions<CZoltIsr>(module, document, "Isr");
    NetStdFunctions<CZoltDev>(module, document, "Dev");
    NetStdFunctions<CZoltExc>(module, document, "Exc");

    KnlStdFunction<CZoltTask, std::string>(module, document, "Task", &CZoltTask::tskid);
    KnlStdFunction<CZoltSemaphore, std::string>(module, document, "Semaphore", &CZoltSemaphore::semid);
    KnlStdFunction<CZoltEventFlag, std::string>(module, document, "EventFlag", &CZoltEventFlag::flgid);
    KnlStdFunction<CZoltDataQueue, std::string>(module, document, "DataQueue", &CZoltDataQueue::dtqid);
    KnlStdFunction<CZoltMailbox, std::string>(module, document, "Mailbox", &CZoltMailbox::mbxid);
    KnlStdFunction<CZoltMutex, std::string>(module, document, "Mutex", &CZoltMutex::mtxid);
    KnlStdFunction<CZoltMessageBuffer, std::string>(module, document, "MessageBuffer",
                                                    &CZoltMessageBuffer::mbfid);
    KnlStdFunction<CZoltRendezvous, std::string>(module, document, "Rendezvous", &CZoltRendezvous::porid);
    KnlStdFunction<CZoltFixedMemPool, std::string>(module, document, "FixedMemPool",
                                                   &CZoltFixedMemPool::mpfid);
    KnlStdFunction<CZoltVariableMemPool, std::string>(module, document, "VariableMemPool",
                                                      &CZoltVariableMemPool::mplid);
    KnlStdFunction<CZoltCyclicHandler, std::string>(module, document, "CyclicHandler",
                                                    &CZoltCyclicHandler::cycid);
    KnlStdFunction<CZoltAlarmHandler, std::string>(module, document, "AlarmHandler",
                                                   &CZoltAlarmHandler::almid);
    KnlStdFunction<CZoltOverrunHandler, std::string>(module, document, "OverrunHandler",
                                                     &CZoltOverrunHandler::ovrhdr);
    KnlStdFunction<CZoltIntHandler, std::string>(module, document, "Inh", &CZoltIntHandler::inthdr);
    KnlStdFunction<CZoltIsr, std::string>(module, document, "Isr", &CZoltIsr::isrid);
    KnlStdFunction<CZoltDev, std::string>(module, document, "Dev", &CZoltDev::devid);
    KnlStdFunction<CZoltExc, uint32_t>(module, document, "Exc", &CZoltExc::excno);
}
