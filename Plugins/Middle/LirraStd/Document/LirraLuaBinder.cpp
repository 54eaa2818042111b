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
const DEXML::CZoltDexmlNetApp* NetAppElement(const std::string& name) {
    const CLirraStdDocument* document = GetLirraDocument();
    const DEXML::CZoltDexmlNetAppList* list =
        document ? document->GetLirraSettings().GetNetAppList() : nullptr;
    return list ? list->FindNetApp("", name) : nullptr;
}

// ZoltGetNetStd<X>Count and ZoltGetNetStd<X>: an element's templates of one
// kind; 0 and nil for an element the description lacks or a position past the list.
template <class T> void NetStdFunctions(LuaBind::CModule& module, const std::string& kind) {
    module.Function(("ZoltGetNetStd" + kind + "Count").c_str(), [](const std::string& name) -> int {
        const DEXML::CZoltDexmlNetApp* element = NetAppElement(name);
        return element ? int(element->GetTemplates().Get<T>().size()) : 0;
    });
    module.Function(("ZoltGetNetStd" + kind).c_str(), [](const std::string& name, int index) -> const T* {
        const DEXML::CZoltDexmlNetApp* element = NetAppElement(name);
        if (!element || index < 0 || size_t(index) >= element->GetTemplates().Get<T>().size())
            return nullptr;
        return &element->GetTemplates().Get<T>()[size_t(index)];
    });
}

// ZoltGetKnlStd<X>: the first object of the kernel resources whose key is the argument; nil when none.
template <class T, class Key, class Field>
void KnlStdFunction(LuaBind::CModule& module, const std::string& kind, Field field) {
    module.Function(("ZoltGetKnlStd" + kind).c_str(), [field](Key key) -> const T* {
        CLirraStdDocument* document = GetLirraDocument();
        if (!document)
            return nullptr;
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

    module.Function("ZoltGetEtherDirver", [](int index) -> CZoltDriverOps& {
        CZoltDriverOps& operations = SharedDriverOps();
        const CLirraStdDocument* document = GetLirraDocument();
        operations.operations = document ? document->GetEtherDriverOps(index) : std::vector<std::string>();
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

    module.Function("ZoltGetNetStdSoc", [](const std::string& id) -> const CZoltSocket* {
        const CLirraStdDocument* document = GetLirraDocument();
        if (!document)
            return nullptr;
        for (const CZoltSocket& socket : document->GetLirraConfigs().sockets)
            if (socket.socid() == id)
                return &socket;
        return nullptr;
    });

    NetStdFunctions<CZoltTask>(module, "Task");
    NetStdFunctions<CZoltSemaphore>(module, "Semaphore");
    NetStdFunctions<CZoltEventFlag>(module, "EventFlag");
    NetStdFunctions<CZoltDataQueue>(module, "DataQueue");
    NetStdFunctions<CZoltMailbox>(module, "Mailbox");
    NetStdFunctions<CZoltMutex>(module, "Mutex");
    NetStdFunctions<CZoltMessageBuffer>(module, "MessageBuffer");
    NetStdFunctions<CZoltRendezvous>(module, "Rendezvous");
    NetStdFunctions<CZoltFixedMemPool>(module, "FixedMemPool");
    NetStdFunctions<CZoltVariableMemPool>(module, "VariableMemPool");
    NetStdFunctions<CZoltCyclicHandler>(module, "CyclicHandler");
    NetStdFunctions<CZoltAlarmHandler>(module, "AlarmHandler");
    NetStdFunctions<CZoltOverrunHandler>(module, "OverrunHandler");
    NetStdFunctions<CZoltIntHandler>(module, "Inh");
    NetStdFunctions<CZoltIsr>(module, "Isr");
    NetStdFunctions<CZoltDev>(module, "Dev");
    NetStdFunctions<CZoltExc>(module, "Exc");

    KnlStdFunction<CZoltTask, std::string>(module, "Task", &CZoltTask::tskid);
    KnlStdFunction<CZoltSemaphore, std::string>(module, "Semaphore", &CZoltSemaphore::semid);
    KnlStdFunction<CZoltEventFlag, std::string>(module, "EventFlag", &CZoltEventFlag::flgid);
    KnlStdFunction<CZoltDataQueue, std::string>(module, "DataQueue", &CZoltDataQueue::dtqid);
    KnlStdFunction<CZoltMailbox, std::string>(module, "Mailbox", &CZoltMailbox::mbxid);
    KnlStdFunction<CZoltMutex, std::string>(module, "Mutex", &CZoltMutex::mtxid);
    KnlStdFunction<CZoltMessageBuffer, std::string>(module, "MessageBuffer", &CZoltMessageBuffer::mbfid);
    KnlStdFunction<CZoltRendezvous, std::string>(module, "Rendezvous", &CZoltRendezvous::porid);
    KnlStdFunction<CZoltFixedMemPool, std::string>(module, "FixedMemPool", &CZoltFixedMemPool::mpfid);
    KnlStdFunction<CZoltVariableMemPool, std::string>(module, "VariableMemPool",
                                                      &CZoltVariableMemPool::mplid);
    KnlStdFunction<CZoltCyclicHandler, std::string>(module, "CyclicHandler", &CZoltCyclicHandler::cycid);
    KnlStdFunction<CZoltAlarmHandler, std::string>(module, "AlarmHandler", &CZoltAlarmHandler::almid);
    KnlStdFunction<CZoltOverrunHandler, std::string>(module, "OverrunHandler", &CZoltOverrunHandler::ovrhdr);
    KnlStdFunction<CZoltIntHandler, std::string>(module, "Inh", &CZoltIntHandler::inthdr);
    KnlStdFunction<CZoltIsr, std::string>(module, "Isr", &CZoltIsr::isrid);
    KnlStdFunction<CZoltDev, std::string>(module, "Dev", &CZoltDev::devid);
    KnlStdFunction<CZoltExc, uint32_t>(module, "Exc", &CZoltExc::excno);
}
