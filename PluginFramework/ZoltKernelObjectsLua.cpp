#include "PluginFramework/ZoltKernelObjectsLua.h"

#include "PluginFramework/ZoltKernelObjects.h"

using namespace Kernel;
using namespace Kernel::Standard;

// Each class binds its field list: the methods of a script are the accessors.
void RegisterKernelObjectClasses(LuaBind::CModule& module) {
    {
        using Bound = CZoltKernelObjBase;
        module.Class<Bound>("CZoltKernelObjBase") ZOLT_KOBJ_BASE_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }
    {
        using Bound = CZoltTask;
        module.Class<Bound, CZoltKernelObjBase>("CZoltTask") ZOLT_TASK_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }
    {
        using Bound = CZoltSemaphore;
        module.Class<Bound, CZoltKernelObjBase>("CZoltSemaphore")
            ZOLT_SEMAPHORE_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }
    {
        using Bound = CZoltEventFlag;
        module.Class<Bound, CZoltKernelObjBase>("CZoltEventFlag") ZOLT_EVENTFLAG_FIELDS(ZOLT_FIELD_LUA_METHOD)
            .Method("iflgptn_by_str", &Bound::iflgptn_by_str);
    }
    {
        using Bound = CZoltDataQueue;
        module.Class<Bound, CZoltKernelObjBase>("CZoltDataQueue")
            ZOLT_DATAQUEUE_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }
    {
        using Bound = CZoltMailbox;
        module.Class<Bound, CZoltKernelObjBase>("CZoltMailbox") ZOLT_MAILBOX_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }
    {
        using Bound = CZoltMutex;
        module.Class<Bound, CZoltKernelObjBase>("CZoltMutex") ZOLT_MUTEX_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }
    {
        using Bound = CZoltMessageBuffer;
        module.Class<Bound, CZoltKernelObjBase>("CZoltMessageBuffer")
            ZOLT_MESSAGEBUFFER_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }
    {
        using Bound = CZoltRendezvous;
        module.Class<Bound, CZoltKernelObjBase>("CZoltRendezvous")
            ZOLT_RENDEZVOUS_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }
    {
        using Bound = CZoltFixedMemPool;
        module.Class<Bound, CZoltKernelObjBase>("CZoltFixedMemPool")
            ZOLT_FIXEDMEMPOOL_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }
    {
        using Bound = CZoltVariableMemPool;
        module.Class<Bound, CZoltKernelObjBase>("CZoltVariableMemPool")
            ZOLT_VARIABLEMEMPOOL_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }
    {
        using Bound = CZoltCyclicHandler;
        module.Class<Bound, CZoltKernelObjBase>("CZoltCyclicHandler")
            ZOLT_CYCLICHANDLER_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }
    {
        using Bound = CZoltAlarmHandler;
        module.Class<Bound, CZoltKernelObjBase>("CZoltAlarmHandler")
            ZOLT_ALARMHANDLER_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }
    {
        using Bound = CZoltOverrunHandler;
        module.Class<Bound, CZoltKernelObjBase>("CZoltOverrunHandler")
            ZOLT_OVERRUNHANDLER_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }
    {
        using Bound = CZoltIntHandler;
        module.Class<Bound, CZoltKernelObjBase>("CZoltIntHandler")
            ZOLT_INTHANDLER_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }
    {
        using Bound = CZoltIsr;
        module.Class<Bound, CZoltKernelObjBase>("CZoltIsr") ZOLT_ISR_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }
    {
        using Bound = CZoltExc;
        module.Class<Bound, CZoltKernelObjBase>("CZoltExc") ZOLT_EXC_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }
    {
        using Bound = CZoltDev;
        module.Class<Bound, CZoltKernelObjBase>("CZoltDev") ZOLT_DEV_FIELDS(ZOLT_FIELD_LUA_METHOD);
    }
}
