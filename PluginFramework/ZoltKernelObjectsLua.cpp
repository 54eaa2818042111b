#include "PluginFramework/ZoltKernelObjectsLua.h"

#include "PluginFramework/ZoltKernelObjects.h"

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
