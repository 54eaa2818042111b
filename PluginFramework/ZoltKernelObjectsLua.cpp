#include "PluginFramework/ZoltKernelObjectsLua.h"

#include "PluginFramework/ZoltKernelObjects.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

using namespace Kernel;
using namespace Kernel::Standard;

// A kernel object class with the accessors of its field list as methods.
#define ZOLT_LUA_KERNEL_OBJECT(Name, FIELDS)                                                                 \
    do {                                                                                                     \
        using Bound = Name;                                                                                  \
        module.Class<Bound, CZoltKernelObjBase>(#Name) FIELDS(ZOLT_FIELD_LUA_METHOD);                        \
    } while (false)

// Each class binds its field list: the methods of a script are the accessors.
void RegisterKernelObjectClasses(LuaBind::CModule& module) {
    {
        using Bound = CZoltKernelObjBase;
        module.Class<Bound>("CZoltKernelObjBase") ZOLT_KOBJ_BASE_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }
    ZOLT_LUA_KERNEL_OBJECT(CZoltTask, ZOLT_TASK_FIELDS);
    ZOLT_LUA_KERNEL_OBJECT(CZoltSemaphore, ZOLT_SEMAPHORE_FIELDS);
    {
        using Bound = CZoltEventFlag;
        module.Class<Bound, CZoltKernelObjBase>("CZoltEventFlag") ZOLT_EVENTFLAG_FIELDS(ZOLT_FIELD_LUA_METHOD)
            .Method("iflgptn_by_str", &Bound::iflgptn_by_str);
    }
    ZOLT_LUA_KERNEL_OBJECT(CZoltDataQueue, ZOLT_DATAQUEUE_FIELDS);
    ZOLT_LUA_KERNEL_OBJECT(CZoltMailbox, ZOLT_MAILBOX_FIELDS);
    ZOLT_LUA_KERNEL_OBJECT(CZoltMutex, ZOLT_MUTEX_FIELDS);
    ZOLT_LUA_KERNEL_OBJECT(CZoltMessageBuffer, ZOLT_MESSAGEBUFFER_FIELDS);
    ZOLT_LUA_KERNEL_OBJECT(CZoltRendezvous, ZOLT_RENDEZVOUS_FIELDS);
    ZOLT_LUA_KERNEL_OBJECT(CZoltFixedMemPool, ZOLT_FIXEDMEMPOOL_FIELDS);
    ZOLT_LUA_KERNEL_OBJECT(CZoltVariableMemPool, ZOLT_VARIABLEMEMPOOL_FIELDS);
    ZOLT_LUA_KERNEL_OBJECT(CZoltCyclicHandler, ZOLT_CYCLICHANDLER_FIELDS);
    ZOLT_LUA_KERNEL_OBJECT(CZoltAlarmHandler, ZOLT_ALARMHANDLER_FIELDS);
    ZOLT_LUA_KERNEL_OBJECT(CZoltOverrunHandler, ZOLT_OVERRUNHANDLER_FIELDS);
    ZOLT_LUA_KERNEL_OBJECT(CZoltIntHandler, ZOLT_INTHANDLER_FIELDS);
    ZOLT_LUA_KERNEL_OBJECT(CZoltIsr, ZOLT_ISR_FIELDS);
    ZOLT_LUA_KERNEL_OBJECT(CZoltExc, ZOLT_EXC_FIELDS);
    ZOLT_LUA_KERNEL_OBJECT(CZoltDev, ZOLT_DEV_FIELDS);
#undef ZOLT_LUA_KERNEL_OBJECT
}

namespace {

void PushField(lua_State* L, const std::string& text) {
    lua_pushlstring(L, text.data(), text.size());
}
void PushField(lua_State* L, uint32_t number) {
    lua_pushnumber(L, lua_Number(number));
}
void PushField(lua_State* L, bool flag) {
    lua_pushboolean(L, flag ? 1 : 0);
}

// One field of a kind: its name and what makes its array.
template <class T> struct Column {
    const char* name;
    void (*push)(lua_State* L, const std::vector<T>& list);
};

template <class T, class Get> void PushColumn(lua_State* L, const std::vector<T>& list, Get get) {
    lua_createtable(L, int(list.size()), 0);
    int position = 0;
    for (const T& object : list) {
        PushField(L, get(object));
        lua_rawseti(L, -2, ++position);
    }
}

template <class T> struct Columns;

#define ZOLT_FIELD_LUA_COLUMN(type, field, init)                                                             \
    {#field, [](lua_State* L, const std::vector<Bound>& list) {                                              \
         PushColumn(L, list, [](const Bound& object) -> decltype(auto) { return object.field(); });          \
     }},

// The columns of a kind: those of the base, then its own.
#define ZOLT_LUA_KERNEL_COLUMNS(Name, FIELDS)                                                                \
    template <> struct Columns<Name> {                                                                       \
        using Bound = Name;                                                                                  \
        static constexpr const char* kClass = #Name;                                                         \
        static constexpr Column<Bound> kAll[] = {ZOLT_KOBJ_BASE_FIELDS(ZOLT_FIELD_LUA_COLUMN)                \
                                                     FIELDS(ZOLT_FIELD_LUA_COLUMN)};                         \
    };

ZOLT_LUA_KERNEL_COLUMNS(CZoltTask, ZOLT_TASK_FIELDS)
ZOLT_LUA_KERNEL_COLUMNS(CZoltSemaphore, ZOLT_SEMAPHORE_FIELDS)
ZOLT_LUA_KERNEL_COLUMNS(CZoltEventFlag, ZOLT_EVENTFLAG_FIELDS)
ZOLT_LUA_KERNEL_COLUMNS(CZoltDataQueue, ZOLT_DATAQUEUE_FIELDS)
ZOLT_LUA_KERNEL_COLUMNS(CZoltMailbox, ZOLT_MAILBOX_FIELDS)
ZOLT_LUA_KERNEL_COLUMNS(CZoltMutex, ZOLT_MUTEX_FIELDS)
ZOLT_LUA_KERNEL_COLUMNS(CZoltMessageBuffer, ZOLT_MESSAGEBUFFER_FIELDS)
ZOLT_LUA_KERNEL_COLUMNS(CZoltRendezvous, ZOLT_RENDEZVOUS_FIELDS)
ZOLT_LUA_KERNEL_COLUMNS(CZoltFixedMemPool, ZOLT_FIXEDMEMPOOL_FIELDS)
ZOLT_LUA_KERNEL_COLUMNS(CZoltVariableMemPool, ZOLT_VARIABLEMEMPOOL_FIELDS)
ZOLT_LUA_KERNEL_COLUMNS(CZoltCyclicHandler, ZOLT_CYCLICHANDLER_FIELDS)
ZOLT_LUA_KERNEL_COLUMNS(CZoltAlarmHandler, ZOLT_ALARMHANDLER_FIELDS)
ZOLT_LUA_KERNEL_COLUMNS(CZoltOverrunHandler, ZOLT_OVERRUNHANDLER_FIELDS)
ZOLT_LUA_KERNEL_COLUMNS(CZoltIntHandler, ZOLT_INTHANDLER_FIELDS)
ZOLT_LUA_KERNEL_COLUMNS(CZoltIsr, ZOLT_ISR_FIELDS)
ZOLT_LUA_KERNEL_COLUMNS(CZoltExc, ZOLT_EXC_FIELDS)
ZOLT_LUA_KERNEL_COLUMNS(CZoltDev, ZOLT_DEV_FIELDS)
#undef ZOLT_LUA_KERNEL_COLUMNS
#undef ZOLT_FIELD_LUA_COLUMN

} // namespace

// Raises its errors before it pushes anything: no C++ object lives here.
template <class T> int PushKernelObjectColumns(lua_State* L, const std::vector<T>& list, int first) {
    using Kind = Columns<T>;
    const int last = lua_gettop(L);
    for (int arg = first; arg <= last; ++arg) {
        const char* name = luaL_checkstring(L, arg);
        bool known = false;
        for (const Column<T>& column : Kind::kAll)
            known = known || std::strcmp(column.name, name) == 0;
        if (!known)
            return luaL_argerror(L, arg, lua_pushfstring(L, "%s has no field '%s'", Kind::kClass, name));
    }
    luaL_checkstack(L, last - first + 2, "too many fields");
    lua_pushnumber(L, lua_Number(list.size()));
    for (int arg = first; arg <= last; ++arg) {
        const char* name = lua_tostring(L, arg);
        for (const Column<T>& column : Kind::kAll)
            if (std::strcmp(column.name, name) == 0) {
                column.push(L, list);
                break;
            }
    }
    return last - first + 2;
}

#define ZOLT_LUA_KERNEL_COLUMNS_OF(Name)                                                                     \
    template int PushKernelObjectColumns<Name>(lua_State*, const std::vector<Name>&, int);
ZOLT_LUA_KERNEL_COLUMNS_OF(CZoltTask)
ZOLT_LUA_KERNEL_COLUMNS_OF(CZoltSemaphore)
ZOLT_LUA_KERNEL_COLUMNS_OF(CZoltEventFlag)
ZOLT_LUA_KERNEL_COLUMNS_OF(CZoltDataQueue)
ZOLT_LUA_KERNEL_COLUMNS_OF(CZoltMailbox)
ZOLT_LUA_KERNEL_COLUMNS_OF(CZoltMutex)
ZOLT_LUA_KERNEL_COLUMNS_OF(CZoltMessageBuffer)
ZOLT_LUA_KERNEL_COLUMNS_OF(CZoltRendezvous)
ZOLT_LUA_KERNEL_COLUMNS_OF(CZoltFixedMemPool)
ZOLT_LUA_KERNEL_COLUMNS_OF(CZoltVariableMemPool)
ZOLT_LUA_KERNEL_COLUMNS_OF(CZoltCyclicHandler)
ZOLT_LUA_KERNEL_COLUMNS_OF(CZoltAlarmHandler)
ZOLT_LUA_KERNEL_COLUMNS_OF(CZoltOverrunHandler)
ZOLT_LUA_KERNEL_COLUMNS_OF(CZoltIntHandler)
ZOLT_LUA_KERNEL_COLUMNS_OF(CZoltIsr)
ZOLT_LUA_KERNEL_COLUMNS_OF(CZoltExc)
ZOLT_LUA_KERNEL_COLUMNS_OF(CZoltDev)
#undef ZOLT_LUA_KERNEL_COLUMNS_OF
