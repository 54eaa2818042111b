#include "LirraLuaBinder.h"

#include "LirraStdDocument.h"

#include "PluginFramework/LuaBind.h"
#include "PluginFramework/ZoltKernelObjectsLua.h"

#include <lua.hpp>

#include <string>
#include <string_view>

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

// ZoltGetNetStd<X>Count: the number of an element's templates of one kind; 0
// for an element the description lacks.
template <class T> void MakeNetStdCount(LuaBind::CModule& module, const char* name, CLirraStdDocument* document) {
    module.Function(name, [document](const std::string& app) -> int {
        const DEXML::CZoltDexmlNetApp* element = NetAppElement(*document, app);
        return element ? int(element->GetTemplates().Get<T>().size()) : 0;
    });
}

// ZoltGetNetStd<X>: an element's template of one kind at a position; nil for
// an element the description lacks or a position past the list.
template <class T> void MakeNetStdGet(LuaBind::CModule& module, const char* name, CLirraStdDocument* document) {
    module.Function(name, [document](const std::string& app, int index) -> const T* {
        const DEXML::CZoltDexmlNetApp* element = NetAppElement(*document, app);
        if (!element || index < 0 || size_t(index) >= element->GetTemplates().Get<T>().size())
            return nullptr;
        return &element->GetTemplates().Get<T>()[size_t(index)];
    });
}

// ZoltGetKnlStd<X>: the first object of the kernel resources whose key is the argument; nil when none.
template <class T, class Key, auto kField>
void MakeKnlStdGet(LuaBind::CModule& module, const char* name, CLirraStdDocument* document) {
    module.Function(name, [document](Key key) -> const T* {
        for (const T& object : document->GetKernelResource().Get<T>())
            if ((object.*kField)() == key)
                return &object;
        return nullptr;
    });
}

// The functions of a kind of kernel object and the class of its objects.
// They are made in a state one kind at a time, the first time a script names
// one of them: a generation reads a few kinds of the seventeen. A function
// handing objects over is made after their class (and its base), which the
// objects find their methods in.
using MakeFunction = void (*)(LuaBind::CModule&, const char*, CLirraStdDocument*);
struct Kind {
    std::string_view kind; // <X> of the functions' names
    const char* className;
    MakeFunction netCount;
    MakeFunction netGet;
    MakeFunction knlGet;
};

#define LIRRA_KIND(kind, T, Key, field)                                                                        \
    {kind, #T, &MakeNetStdCount<T>, &MakeNetStdGet<T>, &MakeKnlStdGet<T, Key, &T::field>}
const Kind kKinds[] = {
    LIRRA_KIND("Task", CZoltTask, std::string, tskid),
    LIRRA_KIND("Semaphore", CZoltSemaphore, std::string, semid),
    LIRRA_KIND("EventFlag", CZoltEventFlag, std::string, flgid),
    LIRRA_KIND("DataQueue", CZoltDataQueue, std::string, dtqid),
    LIRRA_KIND("Mailbox", CZoltMailbox, std::string, mbxid),
    LIRRA_KIND("Mutex", CZoltMutex, std::string, mtxid),
    LIRRA_KIND("MessageBuffer", CZoltMessageBuffer, std::string, mbfid),
    LIRRA_KIND("Rendezvous", CZoltRendezvous, std::string, porid),
    LIRRA_KIND("FixedMemPool", CZoltFixedMemPool, std::string, mpfid),
    LIRRA_KIND("VariableMemPool", CZoltVariableMemPool, std::string, mplid),
    LIRRA_KIND("CyclicHandler", CZoltCyclicHandler, std::string, cycid),
    LIRRA_KIND("AlarmHandler", CZoltAlarmHandler, std::string, almid),
    LIRRA_KIND("OverrunHandler", CZoltOverrunHandler, std::string, ovrhdr),
    LIRRA_KIND("Inh", CZoltIntHandler, std::string, inthdr),
    LIRRA_KIND("Isr", CZoltIsr, std::string, isrid),
    LIRRA_KIND("Dev", CZoltDev, std::string, devid),
    LIRRA_KIND("Exc", CZoltExc, uint32_t, excno),
};
#undef LIRRA_KIND

constexpr std::string_view kNetStd = "ZoltGetNetStd";
constexpr std::string_view kKnlStd = "ZoltGetKnlStd";
constexpr std::string_view kCount = "Count";
static_assert(kNetStd.size() == kKnlStd.size(), "the kind follows either prefix at one place");

// Makes the global name when it is one of the kinds' functions (a function
// handing objects over with their class); false for any other name.
bool MakeKindFunction(lua_State* L, std::string_view name, void* context) {
    auto* document = static_cast<CLirraStdDocument*>(context);
    const auto starts = [name](std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; };
    const bool net = starts(kNetStd);
    if (!net && !starts(kKnlStd))
        return false;
    std::string_view kind = name.substr(kNetStd.size());
    const bool count = net && kind.size() > kCount.size() && kind.substr(kind.size() - kCount.size()) == kCount;
    if (count)
        kind.remove_suffix(kCount.size());
    for (const Kind& known : kKinds) {
        if (known.kind != kind)
            continue;
        if (!count)
            RegisterKernelObjectClass(L, known.className);
        const std::string global(name);
        LuaBind::CModule module(L);
        (count ? known.netCount : net ? known.netGet : known.knlGet)(module, global.c_str(), document);
        return true;
    }
    return false;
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
    module.Function("ZoltGetNetStdSoc", [document](const std::string& id) -> const CZoltSocket* {
        for (const CZoltSocket& socket : document->GetLirraConfigs().sockets)
            if (socket.socid() == id)
                return &socket;
        return nullptr;
    });

    // The kernel object classes and the functions of their kinds wait until
    // a script names them.
    MakeGlobalsOnDemand(L, &MakeKindFunction, document);
}
