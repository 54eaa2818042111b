#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdLuaBinder.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdKeys.h"

#include "PluginFramework/LuaBind.h"
#include "PluginFramework/ZoltKernelObjectsLua.h"

#include <lua.hpp>

#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using namespace Kernel;
using namespace Kernel::Standard;
using namespace KernelStdKeys;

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

// The classes of the kernel objects are made in a state one at a time, the
// first time a script names one of them or a function that hands its objects
// over: a generation that reads the objects by columns and rows never needs
// them, one that reads its overrun handler needs two of the eighteen. Until
// then the globals' __index makes what is named and puts it in place.

template <class T>
void MakeKindFunction(LuaBind::CModule& module, const char* name, CKernelStdDocument* document,
                      const char* what) {
    module.Function(name, [document, what](int index) -> T& { return At<T>(document, index, what); });
}

// A function handing over objects of a kind: its name, its class and what a
// position outside the list names.
struct KindFunction {
    const char* name;
    const char* className;
    const char* what;
    void (*make)(LuaBind::CModule&, const char*, CKernelStdDocument*, const char*);
};

const KindFunction kKindFunctions[] = {
    {"ZoltGetKernelStdTask", "CZoltTask", "tasks", &MakeKindFunction<CZoltTask>},
    {"ZoltGetKernelStdSemaphore", "CZoltSemaphore", "semaphores", &MakeKindFunction<CZoltSemaphore>},
    // The name ends in "Flage": scripts call it so.
    {"ZoltGetKernelStdEventFlage", "CZoltEventFlag", "event flags", &MakeKindFunction<CZoltEventFlag>},
    {"ZoltGetKernelStdDataQueue", "CZoltDataQueue", "data queues", &MakeKindFunction<CZoltDataQueue>},
    {"ZoltGetKernelStdMailbox", "CZoltMailbox", "mailboxes", &MakeKindFunction<CZoltMailbox>},
    {"ZoltGetKernelStdMutex", "CZoltMutex", "mutexes", &MakeKindFunction<CZoltMutex>},
    {"ZoltGetKernelStdMessageBuffer", "CZoltMessageBuffer", "message buffers",
     &MakeKindFunction<CZoltMessageBuffer>},
    {"ZoltGetKernelStdRendezvous", "CZoltRendezvous", "rendezvous ports", &MakeKindFunction<CZoltRendezvous>},
    {"ZoltGetKernelStdFixedMemPool", "CZoltFixedMemPool", "fixed-size memory pools",
     &MakeKindFunction<CZoltFixedMemPool>},
    {"ZoltGetKernelStdVariableMemPool", "CZoltVariableMemPool", "variable-size memory pools",
     &MakeKindFunction<CZoltVariableMemPool>},
    {"ZoltGetKernelStdCyclicHandler", "CZoltCyclicHandler", "cyclic handlers",
     &MakeKindFunction<CZoltCyclicHandler>},
    {"ZoltGetKernelStdAlarmHandler", "CZoltAlarmHandler", "alarm handlers", &MakeKindFunction<CZoltAlarmHandler>},
    {"ZoltGetKernelStdOverrunHandler", "CZoltOverrunHandler", "overrun handlers",
     &MakeKindFunction<CZoltOverrunHandler>},
    {"ZoltGetKernelStdInh", "CZoltIntHandler", "interrupt handlers", &MakeKindFunction<CZoltIntHandler>},
    {"ZoltGetKernelStdIsr", "CZoltIsr", "interrupt service routines", &MakeKindFunction<CZoltIsr>},
    {"ZoltGetKernelStdDev", "CZoltDev", "device drivers", &MakeKindFunction<CZoltDev>},
    {"ZoltGetKernelStdExc", "CZoltExc", "exception handlers", &MakeKindFunction<CZoltExc>},
};

// A function handing over objects of a kind, made with its class when a
// script first names it; false for any other name.
bool MakeKindGlobal(lua_State* L, std::string_view name, void* document) {
    for (const KindFunction& function : kKindFunctions) {
        if (name != function.name)
            continue;
        RegisterKernelObjectClass(L, function.className);
        LuaBind::CModule module(L);
        function.make(module, function.name, static_cast<CKernelStdDocument*>(document), function.what);
        return true;
    }
    return false;
}

// Whether the kind whose objects count is answered by count has the stem:
// its keys' stem is the count key's middle, TSK of the tasks' count.
bool HasStem(const KernelStdKey& count, std::string_view stem) {
    constexpr std::string_view kPrefix = "CFG_";
    constexpr std::string_view kSuffix = "_COUNT";
    const std::string_view key = count.key;
    return key.size() == kPrefix.size() + stem.size() + kSuffix.size() &&
           key.substr(kPrefix.size(), stem.size()) == stem;
}

// The declaration of the kind's identity: the field its identity key holds.
template <class T> const ZoltKernelField* IdentityField() {
    for (const ZoltKernelField& field : T::Fields())
        if (std::strcmp(field.key, T::IdentityKeyName()) == 0)
            return &field;
    return nullptr;
}

// Calls name(id) with the ID name of every object of the kind with IDs whose
// keys have the stem key (TSK, SEM, ...), in list order; false for a key
// of no such kind. The stems are the entries' count keys'. field: the ID
// field's declaration.
template <class Name>
bool ForEachIdName(CKernelStdConfigs& configs, const std::string& key, Name name,
                   const ZoltKernelField*& field) {
    bool found = false;
    const auto each = [&](const auto& list, const KernelStdKey& count, auto id) {
        using T = typename std::decay_t<decltype(list)>::value_type;
        if (found || !HasStem(count, key))
            return;
        found = true;
        field = IdentityField<T>();
        for (const auto& object : list)
            name((object.*id)());
    };
    each(configs.List<CZoltTask>(), kTskCount, &CZoltTask::tskid);
    each(configs.List<CZoltSemaphore>(), kSemCount, &CZoltSemaphore::semid);
    each(configs.List<CZoltEventFlag>(), kFlgCount, &CZoltEventFlag::flgid);
    each(configs.List<CZoltDataQueue>(), kDtqCount, &CZoltDataQueue::dtqid);
    each(configs.List<CZoltMailbox>(), kMbxCount, &CZoltMailbox::mbxid);
    each(configs.List<CZoltMutex>(), kMtxCount, &CZoltMutex::mtxid);
    each(configs.List<CZoltMessageBuffer>(), kMbfCount, &CZoltMessageBuffer::mbfid);
    each(configs.List<CZoltRendezvous>(), kPorCount, &CZoltRendezvous::porid);
    each(configs.List<CZoltFixedMemPool>(), kMpfCount, &CZoltFixedMemPool::mpfid);
    each(configs.List<CZoltVariableMemPool>(), kMplCount, &CZoltVariableMemPool::mplid);
    each(configs.List<CZoltCyclicHandler>(), kCycCount, &CZoltCyclicHandler::cycid);
    each(configs.List<CZoltAlarmHandler>(), kAlmCount, &CZoltAlarmHandler::almid);
    each(configs.List<CZoltIsr>(), kIsrCount, &CZoltIsr::isrid);
    each(configs.List<CZoltDev>(), kDevCount, &CZoltDev::devid);
    return found;
}

// While keys are recorded: the read of the ID names of a kind, each handed.
void RecordIdNames(CKernelStdConfigs& configs, const std::string& key) {
    const ZoltKernelField* field = nullptr;
    std::vector<std::string> names;
    ForEachIdName(
        configs, key, [&](const std::string& name) { names.push_back(name); }, field);
    if (!field)
        return;
    ZoltRecordField(field->key, &field->role);
    for (const std::string& name : names)
        ZoltHandField(*field, name);
}

// The kernel section of the document in the function's upvalue; a Lua error
// when no project is open (called before any C++ object is made: an error
// unwinds past them).
CKernelStdConfigs& OpenConfigs(lua_State* L) {
    auto* document = static_cast<CKernelStdDocument*>(lua_touserdata(L, lua_upvalueindex(1)));
    CKernelStdConfigs* configs = document ? document->GetConfigs() : nullptr;
    if (!configs)
        luaL_error(L, "no kernel project is open");
    return *configs;
}

// ZoltGetKernelStdIdNames(key): the ID names of a kind as one array, in list
// order (key TSK, SEM, ...), for scripts that need every name at once.
int GetIdNames(lua_State* L) {
    const char* key = luaL_checkstring(L, 1);
    CKernelStdConfigs& configs = OpenConfigs(L);
    bool known = true;
    {
        if (ZoltKeyRecording())
            RecordIdNames(configs, key);
        lua_newtable(L);
        int position = 0;
        const ZoltKernelField* field = nullptr;
        known = ForEachIdName(
            configs, key,
            [&](const std::string& name) {
                lua_pushlstring(L, name.data(), name.size());
                lua_rawseti(L, -2, ++position);
            },
            field);
    }
    if (!known)
        return luaL_argerror(L, 1, lua_pushfstring(L, "no kind with IDs has the key %s", key));
    return 1;
}

// Calls f with the list of the kind whose keys have the stem key (TSK,
// SEM, ..., OVR, INH, EXC); false for no such kind.
template <class F> bool WithList(CKernelStdConfigs& configs, const char* key, F f) {
    bool found = false;
    const auto each = [&](auto& list, const KernelStdKey& count) {
        if (!found && HasStem(count, key)) {
            found = true;
            f(list);
        }
    };
    each(configs.List<CZoltTask>(), kTskCount);
    each(configs.List<CZoltSemaphore>(), kSemCount);
    each(configs.List<CZoltEventFlag>(), kFlgCount);
    each(configs.List<CZoltDataQueue>(), kDtqCount);
    each(configs.List<CZoltMailbox>(), kMbxCount);
    each(configs.List<CZoltMutex>(), kMtxCount);
    each(configs.List<CZoltMessageBuffer>(), kMbfCount);
    each(configs.List<CZoltRendezvous>(), kPorCount);
    each(configs.List<CZoltFixedMemPool>(), kMpfCount);
    each(configs.List<CZoltVariableMemPool>(), kMplCount);
    each(configs.List<CZoltCyclicHandler>(), kCycCount);
    each(configs.List<CZoltAlarmHandler>(), kAlmCount);
    each(configs.List<CZoltOverrunHandler>(), kOvrCount);
    each(configs.List<CZoltIntHandler>(), kInhCount);
    each(configs.List<CZoltIsr>(), kIsrCount);
    each(configs.List<CZoltDev>(), kDevCount);
    each(configs.List<CZoltExc>(), kExcCount);
    return found;
}

// What push answers for the list of the kind whose key is argument 1; an
// unknown key is an argument error.
template <class Push> int PushForKind(lua_State* L, Push push) {
    const char* key = luaL_checkstring(L, 1);
    CKernelStdConfigs& configs = OpenConfigs(L);
    int results = 0;
    if (!WithList(configs, key, [&](const auto& list) {
            results = push(list);
            return true;
        }))
        return luaL_argerror(L, 1, lua_pushfstring(L, "no kind of kernel object has the key %s", key));
    return results;
}

// ZoltGetKernelStdColumns(key, field, ...): every object of a kind at once
// (key TSK, SEM, ...): the number of objects, then one array per field
// named, in list order from 1 (PushKernelObjectColumns).
int GetColumns(lua_State* L) {
    return PushForKind(L, [L](const auto& list) { return PushKernelObjectColumns(L, list, 2); });
}

// ZoltGetKernelStdRows(key, format [, options]): one row of text per object
// of a kind, made from the script's format, joined by line breaks, and their
// number (PushKernelObjectRows).
int GetRows(lua_State* L) {
    return PushForKind(L, [L](const auto& list) { return PushKernelObjectRows(L, list, 2); });
}

// ZoltGetKernelStdIdDefines(key): kernel_id.h's lines of a kind with IDs,
// "#define <ID name> <n>" numbered from 1 in list order and joined by line
// breaks (none after the last), and their number; made here in one go,
// without a Lua string per name.
int GetIdDefines(lua_State* L) {
    const char* key = luaL_checkstring(L, 1);
    CKernelStdConfigs& configs = OpenConfigs(L);
    bool known = true;
    {
        if (ZoltKeyRecording())
            RecordIdNames(configs, key);
        std::string text;
        int position = 0;
        const ZoltKernelField* field = nullptr;
        known = ForEachIdName(
            configs, key,
            [&](const std::string& name) {
                if (position > 0)
                    text += '\n';
                text += "#define ";
                text += name;
                text += ' ';
                text += std::to_string(++position);
            },
            field);
        lua_pushlstring(L, text.data(), text.size());
        lua_pushinteger(L, position);
    }
    if (!known)
        return luaL_argerror(L, 1, lua_pushfstring(L, "no kind with IDs has the key %s", key));
    return 2;
}

// The general settings' class: its methods are the accessors, recording
// ones while keys are recorded.
#define ZOLT_GENERAL_LUA_ACCESSOR(type, field, init)                                                         \
    .Method(#field, ZoltFieldAccessor<kRecorded>(*CZoltKernelStdGeneral::FieldNamed(#field),                 \
                                                 &CZoltKernelStdGeneral::field))

template <bool kRecorded> void RegisterGeneral(LuaBind::CModule& module) {
    module.Class<CZoltKernelStdGeneral>("CZoltKernelStdGeneral")
        ZOLT_GENERAL_FIELDS(ZOLT_GENERAL_LUA_ACCESSOR);
}
#undef ZOLT_GENERAL_LUA_ACCESSOR

} // namespace

void CKernelStdLuaBinder::Register(lua_State* L) {
    using G = CZoltKernelStdGeneral;
    LuaBind::CModule module(L);

    module.Enumeration("ZoltKernelStdProfile",
                       {{"kNormal", kNormal}, {"kCompactCompatible", kCompactCompatible}});

    if (ZoltKeyRecording())
        RegisterGeneral<true>(module);
    else
        RegisterGeneral<false>(module);

    CKernelStdDocument* document = m_document;
    module.Function("ZoltGetKernelStdCfg", [document]() -> G& {
        CKernelStdConfigs* configs = document ? document->GetConfigs() : nullptr;
        if (!configs)
            throw std::runtime_error("no kernel project is open");
        return configs->general;
    });
    // The functions handing over objects of a kind, and the classes, wait
    // until a script names them.
    MakeGlobalsOnDemand(L, &MakeKindGlobal, document);

    lua_pushlightuserdata(L, document);
    lua_pushcclosure(L, &GetIdNames, 1);
    lua_setglobal(L, "ZoltGetKernelStdIdNames");
    lua_pushlightuserdata(L, document);
    lua_pushcclosure(L, &GetIdDefines, 1);
    lua_setglobal(L, "ZoltGetKernelStdIdDefines");
    lua_pushlightuserdata(L, document);
    lua_pushcclosure(L, &GetColumns, 1);
    lua_setglobal(L, "ZoltGetKernelStdColumns");
    lua_pushlightuserdata(L, document);
    lua_pushcclosure(L, &GetRows, 1);
    lua_setglobal(L, "ZoltGetKernelStdRows");
}
