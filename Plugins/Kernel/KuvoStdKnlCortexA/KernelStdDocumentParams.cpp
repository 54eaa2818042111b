/*
 * Answers keyed queries about the kernel configuration: a key, a value type and an index come in,
 * and an integer, a text or a whole object goes out through the caller's pointer. Each kind of
 * object has a table of rows that pair a key with a way to read it, and a hash map built from
 * these tables names the member function that owns a key. GetParam finds the owner and calls it,
 * and the owner walks its own table to reach the row. A key in no table is passed through the host
 * to the CPU plug-in.
 */
#include "KernelStdDocument.h"

#include "PluginFramework/ZoltpApp.h"

#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>

using namespace Kernel::Standard;

namespace {

// How a key answers.
enum class Form {
    kCount,  // the number of objects of the kind (integer)
    kInt,    // an integer written to the caller's int
    kText,   // a text copied into the caller's 256-byte buffer
    kObject, // a full copy into the caller's object of the kind's class
};

// Text answers: at most 254 bytes and the NUL, never half a character.
constexpr size_t kTextCapacity = ZOLTP_PARAM_TEXT_SIZE - 1;

// One key and the way to answer it. The form decides which reader may be called: number is set
// only for kInt and text only for kText, and calling an empty std::function throws
// std::bad_function_call. The key must point to characters that live until the program ends,
// because KeyOwners keeps views of them.
template <class T> struct Row {
    const char* key;
    Form form;
    std::function<uint32_t(const T&)> number;
    std::function<std::string(const T&)> text;
};

// Both readers stay empty, because AnswerListKey takes the size of the list and asks no object.
template <class T> Row<T> Count(const char* key) {
    return {key, Form::kCount, nullptr, nullptr};
}

// Needs no reader either: AnswerListKey hands the object over with T::Copy.
template <class T> Row<T> Object(const char* key) {
    return {key, Form::kObject, nullptr, nullptr};
}

template <class T> Row<T> Int(const char* key, std::function<uint32_t(const T&)> number) {
    return {key, Form::kInt, std::move(number), nullptr};
}

template <class T> Row<T> Text(const char* key, std::function<std::string(const T&)> text) {
    return {key, Form::kText, nullptr, std::move(text)};
}

// Both macros need an alias T where they are used, and expr must call the object o. The cast
// brings flags, enumerations and sizes to one type; a negative value wraps, so -1 becomes
// 0xFFFFFFFF here and WriteInt turns it back into -1.
#define KINT(key, expr) Int<T>(key, [](const T& o) { return uint32_t(expr); })
// The reader returns a string of its own, so the text no longer depends on the object once the
// reader is done.
#define KTEXT(key, expr) Text<T>(key, [](const T& o) { return std::string(expr); })
// The keys every kind with an ID answers alike: name and outside use.
#define KNAME(key) KTEXT(key, o.name())
#define KEXTNL(key) KINT(key, o.externaluse() ? 1 : 0)

// Declared without a body, so using AnswerListKey or AddKeys with a class that has no table stops
// the build instead of failing at run time.
template <class T> struct Keys;

// This table has no ID, name or outside-use rows. Whether overrun handling is enabled is a general
// setting, which GetOverrunHandlerParam answers before it looks here.
template <> struct Keys<CZoltOverrunHandler> {
    using T = CZoltOverrunHandler;
    // The table is built on the first call and kept until the program ends, so references to its
    // rows and the key pointers in them stay valid. The Get functions of the other kinds work the
    // same way.
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {Count<T>("CFG_OVR_COUNT"), KTEXT("CFG_OVRHDR", o.ovrhdr()),
                                                 KINT("CFG_OVRATR", o.ovratr()), Object<T>("CFG_OVR_OBJECT")};
        return rows;
    }
};

// CFG_TSKATR joins two stored attribute words with a bitwise OR: 0x02 and 0x100 are reported as
// 0x102, and the caller cannot tell which word a bit came from.
template <> struct Keys<CZoltTask> {
    using T = CZoltTask;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>("CFG_TSK_COUNT"),        KTEXT("CFG_TSKID", o.tskid()),
            KTEXT("CFG_TASK", o.task()),      KINT("CFG_ITSKPRI", o.itskpri()),
            KTEXT("CFG_TSKEXINF", o.exinf()), KINT("CFG_TSKATR", o.tskatr1() | o.tskatr2()),
            KINT("CFG_STKSZ", o.stksz()),     KNAME("CFG_TSKNAME"),
            KEXTNL("CFG_TSKEXTNL"),           Object<T>("CFG_TSK_OBJECT")};
        return rows;
    }
};

// The order of the rows does not change an answer as long as no key appears twice, since the
// search stops at the first row that matches.
template <> struct Keys<CZoltSemaphore> {
    using T = CZoltSemaphore;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>("CFG_SEM_COUNT"),      KTEXT("CFG_SEMID", o.semid()),  KINT("CFG_ISEMCNT", o.isemcnt()),
            KINT("CFG_MAXSEM", o.maxsem()), KINT("CFG_SEMATR", o.sematr()), KNAME("CFG_SEMNAME"),
            KEXTNL("CFG_SEMEXTNL"),         Object<T>("CFG_SEM_OBJECT")};
        return rows;
    }
};

template <> struct Keys<CZoltEventFlag> {
    using T = CZoltEventFlag;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>("CFG_FLG_COUNT"),      KTEXT("CFG_FLGID", o.flgid()), KINT("CFG_IFLGPTN", o.iflgptn()),
            KINT("CFG_FLGATR", o.flgatr()), KNAME("CFG_FLGNAME"),          KEXTNL("CFG_FLGEXTNL"),
            Object<T>("CFG_FLG_OBJECT")};
        return rows;
    }
};

template <> struct Keys<CZoltDataQueue> {
    using T = CZoltDataQueue;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>("CFG_DTQ_COUNT"),      KTEXT("CFG_DTQID", o.dtqid()), KINT("CFG_DTQCNT", o.dtqcnt()),
            KINT("CFG_DTQATR", o.dtqatr()), KNAME("CFG_DTQNAME"),          KEXTNL("CFG_DTQEXTNL"),
            Object<T>("CFG_DTQ_OBJECT")};
        return rows;
    }
};

// A key need not resemble the accessor behind it: CFG_MAXMPRI reads mbxmpri(). Callers depend on
// the key's spelling, so an accessor can be renamed freely but a key cannot.
template <> struct Keys<CZoltMailbox> {
    using T = CZoltMailbox;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>("CFG_MBX_COUNT"),      KTEXT("CFG_MBXID", o.mbxid()), KINT("CFG_MAXMPRI", o.mbxmpri()),
            KINT("CFG_MBXATR", o.mbxatr()), KNAME("CFG_MBXNAME"),          KEXTNL("CFG_MBXEXTNL"),
            Object<T>("CFG_MBX_OBJECT")};
        return rows;
    }
};

template <> struct Keys<CZoltMutex> {
    using T = CZoltMutex;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>("CFG_MTX_COUNT"),      KTEXT("CFG_MTXID", o.mtxid()), KINT("CFG_CEILPRI", o.ceilpri()),
            KINT("CFG_MTXATR", o.mtxatr()), KNAME("CFG_MTXNAME"),          KEXTNL("CFG_MTXEXTNL"),
            Object<T>("CFG_MTX_OBJECT")};
        return rows;
    }
};

template <> struct Keys<CZoltMessageBuffer> {
    using T = CZoltMessageBuffer;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>("CFG_MBF_COUNT"),    KTEXT("CFG_MBFID", o.mbfid()),  KINT("CFG_MAXMSZ", o.maxmsz()),
            KINT("CFG_MBFSZ", o.mbfsz()), KINT("CFG_MBFATR", o.mbfatr()), KNAME("CFG_MBFNAME"),
            KEXTNL("CFG_MBFEXTNL"),       Object<T>("CFG_MBF_OBJECT")};
        return rows;
    }
};

template <> struct Keys<CZoltRendezvous> {
    using T = CZoltRendezvous;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>("CFG_POR_COUNT"),        KTEXT("CFG_PORID", o.porid()),
            KINT("CFG_MAXCMSZ", o.maxcmsz()), KINT("CFG_MAXRMSZ", o.maxrmsz()),
            KINT("CFG_PORATR", o.poratr()),   KNAME("CFG_PORNAME"),
            KEXTNL("CFG_POREXTNL"),           Object<T>("CFG_POR_OBJECT")};
        return rows;
    }
};

// Each row reads its field without regard to the others: CFG_BLKSZ and CFG_MPFEXP are both
// answered whatever CFG_MPFDIRECT says, so a caller that has to choose between them must ask for
// the flag too.
template <> struct Keys<CZoltFixedMemPool> {
    using T = CZoltFixedMemPool;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {Count<T>("CFG_MPF_COUNT"),
                                                 KTEXT("CFG_MPFID", o.mpfid()),
                                                 KINT("CFG_BLKCNT", o.blkcnt()),
                                                 KINT("CFG_BLKSZ", o.blksz()),
                                                 KINT("CFG_MPFDIRECT", o.direct() ? 1 : 0),
                                                 KTEXT("CFG_MPFEXP", o.expression()),
                                                 KINT("CFG_MPFATR", o.mpfatr()),
                                                 KNAME("CFG_MPFNAME"),
                                                 KEXTNL("CFG_MPFEXTNL"),
                                                 Object<T>("CFG_MPF_OBJECT")};
        return rows;
    }
};

template <> struct Keys<CZoltVariableMemPool> {
    using T = CZoltVariableMemPool;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {Count<T>("CFG_MPL_COUNT"),    KTEXT("CFG_MPLID", o.mplid()),
                                                 KINT("CFG_MPLSZ", o.mplsz()), KINT("CFG_MPLATR", o.mplatr()),
                                                 KNAME("CFG_MPLNAME"),         KEXTNL("CFG_MPLEXTNL"),
                                                 Object<T>("CFG_MPL_OBJECT")};
        return rows;
    }
};

// The form belongs to the key: CFG_CYCHDR is a text and CFG_CYCTIM an integer, and a query with
// the other value type gets 0 rather than a conversion.
template <> struct Keys<CZoltCyclicHandler> {
    using T = CZoltCyclicHandler;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>("CFG_CYC_COUNT"),        KTEXT("CFG_CYCID", o.cycid()),  KTEXT("CFG_CYCHDR", o.cychdr()),
            KTEXT("CFG_CYCEXINF", o.exinf()), KINT("CFG_CYCTIM", o.cyctim()), KINT("CFG_CYCPHS", o.cycphs()),
            KINT("CFG_CYCATR", o.cycatr()),   KNAME("CFG_CYCNAME"),           KEXTNL("CFG_CYCEXTNL"),
            Object<T>("CFG_CYC_OBJECT")};
        return rows;
    }
};

template <> struct Keys<CZoltAlarmHandler> {
    using T = CZoltAlarmHandler;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>("CFG_ALM_COUNT"),        KTEXT("CFG_ALMID", o.almid()),  KTEXT("CFG_ALMHDR", o.almhdr()),
            KTEXT("CFG_ALMEXINF", o.exinf()), KINT("CFG_ALMATR", o.almatr()), KNAME("CFG_ALMNAME"),
            KEXTNL("CFG_ALMEXTNL"),           Object<T>("CFG_ALM_OBJECT")};
        return rows;
    }
};

// Objects of this kind are told apart by a number, so CFG_INHNO is an integer where most other
// kinds answer an ID as text, and there is no name row.
template <> struct Keys<CZoltIntHandler> {
    using T = CZoltIntHandler;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>("CFG_INH_COUNT"),       KINT("CFG_INHNO", o.inhno()),   KTEXT("CFG_INTHDR", o.inthdr()),
            KINT("CFG_INHIMASK", o.imask()), KINT("CFG_INHATR", o.inhatr()), KEXTNL("CFG_INHEXTNL"),
            Object<T>("CFG_INH_OBJECT")};
        return rows;
    }
};

template <> struct Keys<CZoltIsr> {
    using T = CZoltIsr;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>("CFG_ISR_COUNT"),      KTEXT("CFG_ISRID", o.isrid()),    KINT("CFG_ISRINTNO", o.intno()),
            KTEXT("CFG_ISR", o.isr()),      KTEXT("CFG_ISREXINF", o.exinf()), KINT("CFG_ISRIMASK", o.imask()),
            KINT("CFG_ISRATR", o.isratr()), KEXTNL("CFG_ISREXTNL"),           Object<T>("CFG_ISR_OBJECT")};
        return rows;
    }
};

// There is no attribute row here. A key that no table lists, such as CFG_DEVATR, has no owner, and
// GetParam passes it on to the CPU plug-in.
template <> struct Keys<CZoltDev> {
    using T = CZoltDev;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>("CFG_DEV_COUNT"),       KTEXT("CFG_DEVID", o.devid()), KTEXT("CFG_CTRBLK", o.ctrblk()),
            KTEXT("CFG_DEVHDR", o.devhdr()), KNAME("CFG_DEVNAME"),          KEXTNL("CFG_DEVEXTNL"),
            Object<T>("CFG_DEV_OBJECT")};
        return rows;
    }
};

// The only list kind besides the overrun handler without an outside-use row; its objects answer a
// number in place of an ID.
template <> struct Keys<CZoltExc> {
    using T = CZoltExc;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>("CFG_EXC_COUNT"),        KINT("CFG_EXCNO", o.excno()),    KINT("CFG_EXCATR", o.excatr()),
            KTEXT("CFG_EXCTYP", o.exctype()), KTEXT("CFG_EXCHDR", o.exchdr()), Object<T>("CFG_EXC_OBJECT")};
        return rows;
    }
};

// The general settings' keys, computed from the whole document.
using D = CKernelStdDocument;
// The readers get the document itself instead of an element of a list, so a row can combine
// settings, list sizes and computed memory sizes. Only KINT and KTEXT rows fit here:
// GetGeneralParam takes every row that is not kInt for a text and would call the empty reader of a
// Count or Object row.
template <> struct Keys<D> {
    using T = D;
    static const std::vector<Row<T>>& Get() {
        // Keys ending in _USR return the stored number alone, while their partners add what the
        // configured objects take. With sysmem_size_usr 1024, CalcSystemMemSize 600 and
        // CalcMailboxPriorityMemSize 100, CFG_SYSMEM_SIZE is 1524. The ID limits are sums too:
        // tskid_max_usr 5 and three tasks give a CFG_TSKID_MAX of 8.
        static const std::vector<Row<T>> rows = {
            KINT("CFG_TSKPRI_MAX", G(o).tskpri_max()),
            KINT("CFG_TICK", G(o).tick()),
            KINT("CFG_SSB_NUM", G(o).ssb_num()),
            KINT("CFG_SYSMEM_SIZE",
                 G(o).sysmem_size_usr() + o.CalcSystemMemSize() - o.CalcMailboxPriorityMemSize()),
            KINT("CFG_SYSMEM_SIZE_USR", G(o).sysmem_size_usr()),
            KINT("CFG_STKMEM_SIZE", G(o).stkmem_size_usr() + o.CalcTaskStackSize()),
            KINT("CFG_STKMEM_SIZE_USR", G(o).stkmem_size_usr()),
            KINT("CFG_MPLMEM_SIZE", G(o).mplmem_size_usr() + o.CalcMemPoolSize()),
            KINT("CFG_MPLMEM_SIZE_USR", G(o).mplmem_size_usr()),
            KTEXT("CFG_IDLEFUNC", G(o).sysidl()),
            KTEXT("CFG_INISTK", G(o).inistk()),
            KTEXT("CFG_ADDHEADER", G(o).addheader()),
            KINT("CFG_TSKID_MAX", G(o).tskid_max_usr() + C(o).tasks.size()),
            KINT("CFG_SEMID_MAX", G(o).semid_max_usr() + C(o).semaphores.size()),
            KINT("CFG_FLGID_MAX", G(o).flgid_max_usr() + C(o).eventFlags.size()),
            KINT("CFG_DTQID_MAX", G(o).dtqid_max_usr() + C(o).dataQueues.size()),
            KINT("CFG_MBXID_MAX", G(o).mbxid_max_usr() + C(o).mailboxes.size()),
            KINT("CFG_MTXID_MAX", G(o).mtxid_max_usr() + C(o).mutexes.size()),
            KINT("CFG_MBFID_MAX", G(o).mbfid_max_usr() + C(o).messageBuffers.size()),
            KINT("CFG_PORID_MAX", G(o).porid_max_usr() + C(o).rendezvousPorts.size()),
            KINT("CFG_MPFID_MAX", G(o).mpfid_max_usr() + C(o).fixedMemPools.size()),
            KINT("CFG_MPLID_MAX", G(o).mplid_max_usr() + C(o).variableMemPools.size()),
            KINT("CFG_ALMID_MAX", G(o).almid_max_usr() + C(o).alarmHandlers.size()),
            KINT("CFG_CYCID_MAX", G(o).cycid_max_usr() + C(o).cyclicHandlers.size()),
            KINT("CFG_ISRID_MAX", G(o).isrid_max_usr() + C(o).isrs.size()),
            KINT("CFG_DEVID_MAX", G(o).devid_max_usr() + C(o).devs.size()),
            KTEXT("CFG_TRACE", G(o).trace()),
            KTEXT("CFG_AGENT", G(o).agent()),
            KINT("CFG_KNLVERSION", G(o).version()),
            // Answered among the overrun handler's keys; the index is not used.
            KINT("CFG_OVR_ENA", G(o).enable_ovr() ? 1 : 0),
        };
        return rows;
    }
    // GetConfigs cannot be called on a const document, hence the cast; the result is handed on as
    // const, so readers still cannot change it. The pointer is not tested here: GetGeneralParam
    // checks m_configs before it runs a reader.
    static const CKernelStdConfigs& C(const D& doc) { return *const_cast<D&>(doc).GetConfigs(); }
    static const CZoltKernelStdGeneral& G(const D& doc) { return C(doc).general; }
};

// Writes nothing unless the caller asked for an integer and gave a place for it. Numbers above
// 0x7FFFFFFF keep their bits and arrive negative.
bool WriteInt(int valueType, void* value, uint32_t number) {
    if (valueType != ZOLTP_VALUE_INT || !value)
        return false;
    *static_cast<int*>(value) = int(number);
    return true;
}

bool WriteText(int valueType, void* value, const std::string& text) {
    if (valueType != ZOLTP_VALUE_TEXT || !value)
        return false;
    // A text too long for the buffer still counts as answered: the caller gets its beginning and
    // no sign that it was cut.
    ZoltpCopyText(static_cast<char*>(value), kTextCapacity, text);
    return true;
}

// A key of a kind's list: the count, a field of the object at index, or a
// copy of it.
template <class T>
int AnswerListKey(const std::vector<T>& list, const char* key, int valueType, int index, void* value) {
    // strcmp must not be given a null pointer, and the list providers do not test the key
    // themselves.
    if (!key)
        return 0;
    for (const Row<T>& row : Keys<T>::Get()) {
        if (std::strcmp(row.key, key) != 0)
            continue;
        // Comes before the index check, so the count is available for any index, and an empty list
        // answers 0 with a return of 1.
        if (row.form == Form::kCount)
            return WriteInt(valueType, value, uint32_t(list.size())) ? 1 : 0;
        // In this mode the caller's object is both question and answer: its identity fields must
        // be filled in before the call, and a match overwrites the object. Without a value pointer
        // the query falls through to the check below, which refuses it.
        if (row.form == Form::kObject && index == Kernel::kZoltObjectByIdentity && value) {
            // The object of the identity the caller's object holds.
            T* target = static_cast<T*>(value);
            for (const T& obj : list) {
                if (!obj.HasSameIdentity(*target))
                    continue;
                // The caller may pass the list's own element; it already holds the answer, so it
                // is not copied onto itself. The first match wins when several objects share an
                // identity.
                if (target != &obj)
                    target->Copy(obj);
                return 1;
            }
            return 0;
        }
        // From here on an existing object is needed. In a list of three the indexes 0 to 2 pass,
        // while -1 and 3 return 0 and leave the caller's memory untouched.
        if (index < 0 || size_t(index) >= list.size() || !value)
            return 0;
        const T& obj = list[size_t(index)];
        switch (row.form) {
        case Form::kObject: {
            // The form of an object key does not depend on the value type.
            T* target = static_cast<T*>(value);
            // The cast above cannot be verified at run time: the caller must pass an object of
            // exactly the class that belongs to the key.
            if (target != &obj)
                target->Copy(obj);
            return 1;
        }
        case Form::kInt:
            return WriteInt(valueType, value, row.number(obj)) ? 1 : 0;
        case Form::kText:
            return WriteText(valueType, value, row.text(obj)) ? 1 : 0;
        // Already answered before the index check; the case is listed so that the switch names
        // every Form value.
        case Form::kCount:
            break;
        }
        return 0;
    }
    return 0;
}

using Provider = int (CKernelStdDocument::*)(const char*, int, int, int, void*);

// emplace leaves an existing entry alone, so a key listed in two tables belongs to the provider
// that was added first.
template <class T> void AddKeys(std::unordered_map<std::string_view, Provider>& owners, Provider provider) {
    for (const Row<T>& row : Keys<T>::Get())
        owners.emplace(row.key, provider);
}

// The provider that answers each kernel key: one lookup per query, where a
// script asks thousands.
const std::unordered_map<std::string_view, Provider>& KeyOwners() {
    // Filled once, on the first query, and only read afterwards. The views point at the string
    // literals in the tables, so they do not dangle.
    static const std::unordered_map<std::string_view, Provider> owners = [] {
        std::unordered_map<std::string_view, Provider> all;
        // Answered among the overrun handler's keys, though listed with the general ones.
        all.emplace("CFG_OVR_ENA", &CKernelStdDocument::GetOverrunHandlerParam);
        // Must follow the explicit CFG_OVR_ENA entry. The general table lists that key as well,
        // and if it were added first, GetGeneralParam would own the key, skip its row and return
        // 0.
        AddKeys<D>(all, &CKernelStdDocument::GetGeneralParam);
        AddKeys<CZoltOverrunHandler>(all, &CKernelStdDocument::GetOverrunHandlerParam);
        AddKeys<CZoltTask>(all, &CKernelStdDocument::GetTaskParam);
        AddKeys<CZoltSemaphore>(all, &CKernelStdDocument::GetSemaphoreParam);
        AddKeys<CZoltEventFlag>(all, &CKernelStdDocument::GetEventFlagParam);
        AddKeys<CZoltDataQueue>(all, &CKernelStdDocument::GetDataQueueParam);
        AddKeys<CZoltMailbox>(all, &CKernelStdDocument::GetMailboxParam);
        AddKeys<CZoltMutex>(all, &CKernelStdDocument::GetMutexParam);
        AddKeys<CZoltMessageBuffer>(all, &CKernelStdDocument::GetMessageBufferParam);
        AddKeys<CZoltRendezvous>(all, &CKernelStdDocument::GetRendezvousParam);
        AddKeys<CZoltFixedMemPool>(all, &CKernelStdDocument::GetFixedMemPoolParam);
        AddKeys<CZoltVariableMemPool>(all, &CKernelStdDocument::GetVariableMemPoolParam);
        AddKeys<CZoltCyclicHandler>(all, &CKernelStdDocument::GetCyclicHandlerParam);
        AddKeys<CZoltAlarmHandler>(all, &CKernelStdDocument::GetAlarmHandlerParam);
        AddKeys<CZoltIntHandler>(all, &CKernelStdDocument::GetIntHandlerParam);
        AddKeys<CZoltIsr>(all, &CKernelStdDocument::GetIsrParam);
        AddKeys<CZoltDev>(all, &CKernelStdDocument::GetDevParam);
        AddKeys<CZoltExc>(all, &CKernelStdDocument::GetExcParam);
        return all;
    }();
    return owners;
}

} // namespace

// Returns 0 when there is no answer. The self-request test comes first: a key this plug-in sent to
// the host must not be sent again, or the query would circle between the two.
int CKernelStdDocument::GetParam(const char* key, int valueType, int index, int mode, void* value,
                                 CZoltpApp* requester) {
    // A query the kernel relayed itself does not come back to it.
    if (requester && IsSelfRequest(requester, GetPluginApp()))
        return 0;
    if (!key || !m_configs)
        return 0;
    // A kernel key asked in the wrong form or for a missing object is not the
    // CPU plug-in's to answer.
    const auto owner = KeyOwners().find(key);
    // The owner's result is final even when it is 0. The mode is handed over too, but no provider
    // reads it.
    if (owner != KeyOwners().end())
        return (this->*owner->second)(key, valueType, index, mode, value);
    CZoltpApp* app = GetPluginApp();
    if (!app)
        return 0;
    // The plug-in names itself as the requester, which is what lets the test at the top recognise
    // the query if it comes back. The mode sent is a plain query, whatever mode the caller passed.
    ZoltpParamRequest request{key, valueType, index, ZOLTP_MODE_QUERY, value, app};
    // The message carries the address of a local variable, so the receiver has to be finished with
    // the request before SendHostMessage returns and must not keep the pointer.
    return int(app->SendHostMessage(UM_GET_PLUGIN_VALUE, ZOLTP_KIND_CPU, reinterpret_cast<LPARAM>(&request)));
}

// The index and the mode are ignored, since there is one set of general settings.
int CKernelStdDocument::GetGeneralParam(const char* key, int valueType, int, int, void* value) {
    if (!key || !m_configs)
        return 0;
    for (const Row<D>& row : Keys<D>::Get()) {
        // CFG_OVR_ENA is stepped over even though it has a row, so asking for it here directly
        // returns 0.
        if (std::strcmp(row.key, key) != 0 || std::strcmp(key, "CFG_OVR_ENA") == 0)
            continue;
        if (row.form == Form::kInt)
            return WriteInt(valueType, value, row.number(*this)) ? 1 : 0;
        return WriteText(valueType, value, row.text(*this)) ? 1 : 0;
    }
    return 0;
}

// CFG_OVR_ENA is read from the general settings before the list is touched, so it is answered for
// any index and also when no overrun handler exists. All other keys go through the list.
int CKernelStdDocument::GetOverrunHandlerParam(const char* key, int valueType, int index, int, void* value) {
    if (!key || !m_configs)
        return 0;
    if (std::strcmp(key, "CFG_OVR_ENA") == 0)
        return WriteInt(valueType, value, m_configs->general.enable_ovr() ? 1 : 0) ? 1 : 0;
    return AnswerListKey(m_configs->overrunHandlers, key, valueType, index, value);
}

// Defines one provider per kind; each returns 0 while there is no configuration. The overrun
// handler is written out above because of its extra key.
#define KERNEL_STD_PROVIDER(Name, Class)                                                                     \
    int CKernelStdDocument::Get##Name##Param(const char* key, int valueType, int index, int, void* value) {  \
        return m_configs ? AnswerListKey(m_configs->List<Class>(), key, valueType, index, value) : 0;        \
    }

// A new kind needs a line here, a Keys table, and an AddKeys call in KeyOwners; without that call
// GetParam would send its keys to the CPU plug-in.
KERNEL_STD_PROVIDER(Task, CZoltTask)
KERNEL_STD_PROVIDER(Semaphore, CZoltSemaphore)
KERNEL_STD_PROVIDER(EventFlag, CZoltEventFlag)
KERNEL_STD_PROVIDER(DataQueue, CZoltDataQueue)
KERNEL_STD_PROVIDER(Mailbox, CZoltMailbox)
KERNEL_STD_PROVIDER(Mutex, CZoltMutex)
KERNEL_STD_PROVIDER(MessageBuffer, CZoltMessageBuffer)
KERNEL_STD_PROVIDER(Rendezvous, CZoltRendezvous)
KERNEL_STD_PROVIDER(FixedMemPool, CZoltFixedMemPool)
KERNEL_STD_PROVIDER(VariableMemPool, CZoltVariableMemPool)
KERNEL_STD_PROVIDER(CyclicHandler, CZoltCyclicHandler)
KERNEL_STD_PROVIDER(AlarmHandler, CZoltAlarmHandler)
KERNEL_STD_PROVIDER(IntHandler, CZoltIntHandler)
KERNEL_STD_PROVIDER(Isr, CZoltIsr)
KERNEL_STD_PROVIDER(Dev, CZoltDev)
KERNEL_STD_PROVIDER(Exc, CZoltExc)

bool CKernelStdDocument::IsKernelParamKey(const char* key) {
    // Asks only whether a table lists the key, so it works without a configuration and says
    // nothing about whether a query would succeed.
    return key && KeyOwners().count(key) != 0;
}
