/*
 * Describes the objects of a kernel configuration with one class per kind, each built from a field
 * list that is expanded several times. A list gives the fields of its kind once, as type, name and
 * initial value, and the helper macro passed to it decides whether accessors, members or visitor
 * calls come out. The common macro adds the operations the kinds share, so that other code can
 * handle them alike by kind number, element and Fields(). ZoltVisitFields walks the fields of one
 * object and ForEachKernelObjKind walks the kinds; both depend on the order in which things are
 * listed here.
 */
#pragma once

#include "PluginFramework/ZoltKernelObjBase.h"

#include <string_view>
#include <vector>

namespace Kernel {

// The index an object key (CFG_TSK_OBJECT, ...) is asked with for the object
// of an identity rather than a position: the value passed is an object of the
// key's kind holding the identity (its ID name; an interrupt handler's
// number), which the kernel overwrites with its object of that identity
// (answer 1), or leaves as it is when it holds none (answer 0).
constexpr int kZoltObjectByIdentity = -1;

// The stored keys of a kind, in the order Save writes them (defined with the
// kinds' Save and Load).
template <class T> struct ZoltKernelObjKeys;

// What every kind declares: its kind number, its element in the kernel
// section, the operations of the base, Copy and the identity test.
#define ZOLT_KOBJ_COMMON(Class, KindNo, Element)                                                             \
public:                                                                                                      \
    static constexpr int kKind = KindNo;                                                                     \
    static constexpr const char* kElement = Element;                                                         \
    Class() = default;                                                                                       \
    Class(const Class&) = default;                                                                           \
    Class(Class&&) = default;                                                                                \
    Class& operator=(const Class&) = default;                                                                \
    Class& operator=(Class&&) = default;                                                                     \
    ~Class() override = default;                                                                             \
    void Reset() override;                                                                                   \
    void Save(boost::property_tree::ptree& node, bool symbolic) const override;                              \
    bool Load(const boost::property_tree::ptree& node, bool checkOnly) override;                             \
    void LoadFrom(const CZoltKernelObjSource& source) override;                                              \
    int GetKind() const override {                                                                           \
        return kKind;                                                                                        \
    }                                                                                                        \
    /* Every field, stored or not. */                                                                        \
    virtual void Copy(const Class& other);                                                                   \
    /* Whether both tell the same object: equal ID name (handler name, number). */                           \
    bool HasSameIdentity(const Class& other) const;                                                          \
    /* The object as validation lines name it: its element and its identity, */                              \
    /* "Task ID_MAIN_TASK", "IntHandler 36"; the element alone without one. */                               \
    std::string GetObjectName() const;                                                                       \
    /* The same for an element about to be read, its identity as it stands there. */                         \
    static std::string ObjectNameOf(const CZoltKernelObjSource& element);                                    \
    /* The key of the identity, without "<xmlattr>.": "CFG_TSKID", "CFG_INHNO". */                           \
    static const char* IdentityKeyName();                                                                    \
    /* Every field with its key and C role: those of the base, then the kind's, in field-list order. */      \
    static const std::vector<ZoltKernelField>& Fields();                                                     \
    /* The field of that name, or null. */                                                                   \
    static const ZoltKernelField* FieldNamed(std::string_view field);                                        \
                                                                                                             \
private:                                                                                                     \
    friend struct ZoltKernelObjKeys<Class>;                                                                  \
                                                                                                             \
public:

namespace Standard {

// F is a macro of three arguments: the type tag, the field name and the initial value. The list
// puts no separator between its entries, so the macro passed in has to end its own output; with
// ZOLT_FIELD_VISIT, F(UINT, stksz, 1024) becomes "f(*declared++, object.stksz());". An entry added
// here gains its accessors, its member and its visit together. The position counts too, since
// Fields() has to list the fields in the same order.
#define ZOLT_TASK_FIELDS(F)                                                                                  \
    F(TEXT, tskid, "ID_TASK")                                                                                \
    F(TEXT, task, "Task")                                                                                    \
    F(UINT, itskpri, 1)                                                                                      \
    F(TEXT, exinf, "")                                                                                       \
    F(UINT, tskatr1, 0)                                                                                      \
    F(UINT, tskatr2, 0x02)                                                                                   \
    F(UINT, stksz, 1024)                                                                                     \
    F(BOOL, usesysmem, false)

// A new task starts with the values of the list, for example priority 1, a stack size of 1024 and
// 0x02 in tskatr2. The attributes are split over two separate numbers, so code that copies or
// compares attributes by hand has to handle both.
class CZoltTask : public CZoltKernelObjBase {
    // Has to come before the accessors: it ends with "public:", which makes the accessors that
    // follow public although a class starts out private. It also spells out the default
    // constructor and the moves. Without the first, the declared copy constructor would leave the
    // class with no default constructor, and ForEachKernelObjKind could not build it; without the
    // moves, the declared destructor would suppress them and moving an object would copy its
    // strings.
    ZOLT_KOBJ_COMMON(CZoltTask, kKindTask, "Task")
    ZOLT_TASK_FIELDS(ZOLT_FIELD_ACCESSORS)
private:
    // The same list again, now as data members, kept behind "private:" so that access goes through
    // the accessors. The constructor is defaulted and sets nothing itself, so the initial values
    // have to come in with these member declarations.
    ZOLT_TASK_FIELDS(ZOLT_FIELD_MEMBER)
};

// Each entry knows only its own type, name and initial value, so what is generated from it cannot
// compare two fields. A relation between isemcnt and maxsem, which start as 0 and 1, is therefore
// not kept by the accessors. As the ID name is the identity, two semaphores left at "ID_SEM" count
// as the same object until one is renamed.
#define ZOLT_SEMAPHORE_FIELDS(F)                                                                             \
    F(TEXT, semid, "ID_SEM")                                                                                 \
    F(UINT, isemcnt, 0)                                                                                      \
    F(UINT, maxsem, 1)                                                                                       \
    F(UINT, sematr, 0)

class CZoltSemaphore : public CZoltKernelObjBase {
    ZOLT_KOBJ_COMMON(CZoltSemaphore, kKindSemaphore, "Semaphore")
    ZOLT_SEMAPHORE_FIELDS(ZOLT_FIELD_ACCESSORS)
private:
    ZOLT_SEMAPHORE_FIELDS(ZOLT_FIELD_MEMBER)
};

// The pattern is held as a plain uint32_t; the hexadecimal form exists only as the result of
// iflgptn_by_str. A value of 2882400018 is 0xABCDEF12, so that method gives "0xabcdef12" with the
// prefix and "abcdef12" without it.
#define ZOLT_EVENTFLAG_FIELDS(F)                                                                             \
    F(TEXT, flgid, "ID_FLG")                                                                                 \
    F(UINT, flgatr, 0)                                                                                       \
    F(UINT, iflgptn, 0)

// The one kind here with a method of its own besides the common part and the generated accessors.
// Since iflgptn_by_str is not an entry of the list, neither Fields() nor ZoltVisitFields knows of
// it, and a visitor receives the pattern as a number.
class CZoltEventFlag : public CZoltKernelObjBase {
    ZOLT_KOBJ_COMMON(CZoltEventFlag, kKindEventFlag, "EventFlag")
    ZOLT_EVENTFLAG_FIELDS(ZOLT_FIELD_ACCESSORS)
    // The pattern in lower-case hexadecimal digits, "0x" in front with prefix.
    std::string iflgptn_by_str(bool prefix) const;

private:
    ZOLT_EVENTFLAG_FIELDS(ZOLT_FIELD_MEMBER)
};

// Numbers tagged UINT are unsigned 32-bit values, here as in the other lists. A negative number
// converted to one wraps around instead of failing: -1 would arrive in dtqcnt as 4294967295, so
// input has to be checked before it is converted.
#define ZOLT_DATAQUEUE_FIELDS(F)                                                                             \
    F(TEXT, dtqid, "ID_DTQ")                                                                                 \
    F(UINT, dtqatr, 0)                                                                                       \
    F(UINT, dtqcnt, 10)

class CZoltDataQueue : public CZoltKernelObjBase {
    ZOLT_KOBJ_COMMON(CZoltDataQueue, kKindDataQueue, "DataQueue")
    ZOLT_DATAQUEUE_FIELDS(ZOLT_FIELD_ACCESSORS)
private:
    ZOLT_DATAQUEUE_FIELDS(ZOLT_FIELD_MEMBER)
};

// All three numbers of this kind reach a visitor as uint32_t, so the value's type cannot tell
// mbxatr from mprihd. A visitor that treats them differently has to look at the field declaration
// it is handed along with the value.
#define ZOLT_MAILBOX_FIELDS(F)                                                                               \
    F(TEXT, mbxid, "ID_MBX")                                                                                 \
    F(UINT, mbxatr, 0)                                                                                       \
    F(UINT, mbxmpri, 1)                                                                                      \
    F(UINT, mprihd, 0)

class CZoltMailbox : public CZoltKernelObjBase {
    ZOLT_KOBJ_COMMON(CZoltMailbox, kKindMailbox, "Mailbox")
    ZOLT_MAILBOX_FIELDS(ZOLT_FIELD_ACCESSORS)
private:
    ZOLT_MAILBOX_FIELDS(ZOLT_FIELD_MEMBER)
};

// A short list to follow through the visitor: if the base has n fields, mtxid is paired with entry
// n of Fields(), mtxatr with n + 1 and ceilpri with n + 2, and the vector then has n + 3 entries.
#define ZOLT_MUTEX_FIELDS(F)                                                                                 \
    F(TEXT, mtxid, "ID_MTX")                                                                                 \
    F(UINT, mtxatr, 0)                                                                                       \
    F(UINT, ceilpri, 1)

class CZoltMutex : public CZoltKernelObjBase {
    ZOLT_KOBJ_COMMON(CZoltMutex, kKindMutex, "Mutex")
    ZOLT_MUTEX_FIELDS(ZOLT_FIELD_ACCESSORS)
private:
    ZOLT_MUTEX_FIELDS(ZOLT_FIELD_MEMBER)
};

// The initial maxmsz of 1 and mbfsz of 256 are independent numbers. Changing one through its
// accessor leaves the other as it was, so code that changes both sets each of them.
#define ZOLT_MESSAGEBUFFER_FIELDS(F)                                                                         \
    F(TEXT, mbfid, "ID_MBF")                                                                                 \
    F(UINT, mbfatr, 0)                                                                                       \
    F(UINT, maxmsz, 1)                                                                                       \
    F(UINT, mbfsz, 256)

class CZoltMessageBuffer : public CZoltKernelObjBase {
    ZOLT_KOBJ_COMMON(CZoltMessageBuffer, kKindMessageBuffer, "MessageBuffer")
    ZOLT_MESSAGEBUFFER_FIELDS(ZOLT_FIELD_ACCESSORS)
private:
    ZOLT_MESSAGEBUFFER_FIELDS(ZOLT_FIELD_MEMBER)
};

// The two sizes differ by a single letter, maxcmsz and maxrmsz, and have the same type and initial
// value. Swapping them by mistake compiles and goes unnoticed as long as both still hold 1.
#define ZOLT_RENDEZVOUS_FIELDS(F)                                                                            \
    F(TEXT, porid, "ID_POR")                                                                                 \
    F(UINT, poratr, 0)                                                                                       \
    F(UINT, maxcmsz, 1)                                                                                      \
    F(UINT, maxrmsz, 1)

class CZoltRendezvous : public CZoltKernelObjBase {
    ZOLT_KOBJ_COMMON(CZoltRendezvous, kKindRendezvous, "Rendezvous")
    ZOLT_RENDEZVOUS_FIELDS(ZOLT_FIELD_ACCESSORS)
private:
    ZOLT_RENDEZVOUS_FIELDS(ZOLT_FIELD_MEMBER)
};

// Besides the task, this is the only kind whose own list has a BOOL entry. A visitor with
// overloads for just std::string and uint32_t still compiles for it, because bool converts to
// uint32_t, but it then sees direct as the number 1 instead of true. Add a bool overload where the
// two must be told apart.
#define ZOLT_FIXEDMEMPOOL_FIELDS(F)                                                                          \
    F(TEXT, mpfid, "ID_MPF")                                                                                 \
    F(UINT, mpfatr, 0)                                                                                       \
    F(UINT, blkcnt, 1)                                                                                       \
    F(UINT, blksz, 256)                                                                                      \
    F(UINT, mpf, 0)                                                                                          \
    F(BOOL, direct, true)                                                                                    \
    F(TEXT, expression, "")

class CZoltFixedMemPool : public CZoltKernelObjBase {
    ZOLT_KOBJ_COMMON(CZoltFixedMemPool, kKindFixedMemPool, "FixedMemPool")
    ZOLT_FIXEDMEMPOOL_FIELDS(ZOLT_FIELD_ACCESSORS)
private:
    ZOLT_FIXEDMEMPOOL_FIELDS(ZOLT_FIELD_MEMBER)
};

// The ID prefix differs from that of the fixed-size pool by one letter, "ID_MPL" against "ID_MPF".
// The two pool kinds are unrelated classes with separate lists, so a field added to one does not
// appear in the other.
#define ZOLT_VARIABLEMEMPOOL_FIELDS(F)                                                                       \
    F(TEXT, mplid, "ID_MPL")                                                                                 \
    F(UINT, mplatr, 0)                                                                                       \
    F(UINT, mplsz, 256)

class CZoltVariableMemPool : public CZoltKernelObjBase {
    ZOLT_KOBJ_COMMON(CZoltVariableMemPool, kKindVariableMemPool, "VariableMemPool")
    ZOLT_VARIABLEMEMPOOL_FIELDS(ZOLT_FIELD_ACCESSORS)
private:
    ZOLT_VARIABLEMEMPOOL_FIELDS(ZOLT_FIELD_MEMBER)
};

// The handler function is held by name, as text, and starts as "cyc_func"; nothing in this class
// ties it to an actual function. The ID name cycid is the identity, so two cyclic handlers may
// name the same function and still be different objects.
#define ZOLT_CYCLICHANDLER_FIELDS(F)                                                                         \
    F(TEXT, cycid, "ID_CYC")                                                                                 \
    F(UINT, cycatr, 0)                                                                                       \
    F(TEXT, exinf, "")                                                                                       \
    F(TEXT, cychdr, "cyc_func")                                                                              \
    F(UINT, cyctim, 10)                                                                                      \
    F(UINT, cycphs, 0)

class CZoltCyclicHandler : public CZoltKernelObjBase {
    ZOLT_KOBJ_COMMON(CZoltCyclicHandler, kKindCyclicHandler, "CyclicHandler")
    ZOLT_CYCLICHANDLER_FIELDS(ZOLT_FIELD_ACCESSORS)
private:
    ZOLT_CYCLICHANDLER_FIELDS(ZOLT_FIELD_MEMBER)
};

// The field exinf also occurs in the lists of tasks, cyclic handlers and ISRs, but the classes
// share no declaration of it. Generic code has to ask each class through FieldNamed("exinf") and
// be ready for null from a kind that lacks the field.
#define ZOLT_ALARMHANDLER_FIELDS(F)                                                                          \
    F(TEXT, almid, "ID_ALM")                                                                                 \
    F(UINT, almatr, 0)                                                                                       \
    F(TEXT, exinf, "")                                                                                       \
    F(TEXT, almhdr, "alm_func")

class CZoltAlarmHandler : public CZoltKernelObjBase {
    ZOLT_KOBJ_COMMON(CZoltAlarmHandler, kKindAlarmHandler, "AlarmHandler")
    ZOLT_ALARMHANDLER_FIELDS(ZOLT_FIELD_ACCESSORS)
private:
    ZOLT_ALARMHANDLER_FIELDS(ZOLT_FIELD_MEMBER)
};

// There is no ID field in this list, unlike in those of the neighbouring kinds. Generic code
// should therefore get the identity's key from IdentityKeyName() and not expect a text field
// ending in "id".
#define ZOLT_OVERRUNHANDLER_FIELDS(F)                                                                        \
    F(UINT, ovratr, 0)                                                                                       \
    F(TEXT, ovrhdr, "ovr_func")

class CZoltOverrunHandler : public CZoltKernelObjBase {
    ZOLT_KOBJ_COMMON(CZoltOverrunHandler, kKindOverrunHandler, "OverrunHandler")
    ZOLT_OVERRUNHANDLER_FIELDS(ZOLT_FIELD_ACCESSORS)
private:
    ZOLT_OVERRUNHANDLER_FIELDS(ZOLT_FIELD_MEMBER)
};

// The identity is the number inhno, although the handler name inthdr stands first in the list. Two
// handlers with the number 36 are the same object even if their functions differ, while two that
// both name "inh_func" under the numbers 36 and 37 are different ones.
#define ZOLT_INTHANDLER_FIELDS(F)                                                                            \
    F(TEXT, inthdr, "inh_func")                                                                              \
    F(UINT, inhatr, 0)                                                                                       \
    F(UINT, inhno, 0)                                                                                        \
    F(UINT, imask, 1)

class CZoltIntHandler : public CZoltKernelObjBase {
    ZOLT_KOBJ_COMMON(CZoltIntHandler, kKindIntHandler, "IntHandler")
    ZOLT_INTHANDLER_FIELDS(ZOLT_FIELD_ACCESSORS)
private:
    ZOLT_INTHANDLER_FIELDS(ZOLT_FIELD_MEMBER)
};

// Here intno is an ordinary field and the ID name isrid is the identity, the reverse of an
// interrupt handler. Two ISRs with intno 36 stay different objects as long as their ID names
// differ.
#define ZOLT_ISR_FIELDS(F)                                                                                   \
    F(TEXT, isrid, "ID_ISR")                                                                                 \
    F(UINT, isratr, 0)                                                                                       \
    F(TEXT, exinf, "")                                                                                       \
    F(UINT, intno, 0)                                                                                        \
    F(TEXT, isr, "isr_func")                                                                                 \
    F(UINT, imask, 1)

class CZoltIsr : public CZoltKernelObjBase {
    ZOLT_KOBJ_COMMON(CZoltIsr, kKindIsr, "Isr")
    ZOLT_ISR_FIELDS(ZOLT_FIELD_ACCESSORS)
private:
    ZOLT_ISR_FIELDS(ZOLT_FIELD_MEMBER)
};

// Both texts start empty, whereas the other handler kinds start with a function name such as
// "alm_func". Code that uses exchdr has to expect an empty name on a newly constructed object.
#define ZOLT_EXC_FIELDS(F)                                                                                   \
    F(UINT, excno, 0)                                                                                        \
    F(UINT, excatr, 0)                                                                                       \
    F(TEXT, exchdr, "")                                                                                      \
    F(TEXT, exctype, "")

// CPU exception handlers: given by the CPU plug-in, which stores them in its
// own section; never part of the kernel section.
class CZoltExc : public CZoltKernelObjBase {
    // Takes the same common part as the other kinds, with an element and a kind number of its own.
    // This lets generic code work with its fields, names and identity even though its data is kept
    // elsewhere.
    ZOLT_KOBJ_COMMON(CZoltExc, kKindExc, "Exc")
    ZOLT_EXC_FIELDS(ZOLT_FIELD_ACCESSORS)
private:
    ZOLT_EXC_FIELDS(ZOLT_FIELD_MEMBER)
};

// The whole list is text, so its values reach a visitor as const std::string&. The control block
// ctrblk is likewise held as text and starts empty, while devid and devhdr start with placeholder
// names.
#define ZOLT_DEV_FIELDS(F)                                                                                   \
    F(TEXT, devid, "ID_DEV")                                                                                 \
    F(TEXT, devhdr, "dev_func")                                                                              \
    F(TEXT, ctrblk, "")

class CZoltDev : public CZoltKernelObjBase {
    ZOLT_KOBJ_COMMON(CZoltDev, kKindDev, "Dev")
    ZOLT_DEV_FIELDS(ZOLT_FIELD_ACCESSORS)
private:
    ZOLT_DEV_FIELDS(ZOLT_FIELD_MEMBER)
};

} // namespace Standard

// Calls f(field, value) for every field of an object, in the order of its
// kind's Fields(): the field's declaration and its value (a const
// std::string&, a uint32_t or a bool).
#define ZOLT_FIELD_VISIT(type, field, init) f(*declared++, object.field());
// Generates one ZoltVisitFields overload per kind. The pointer starts at the first entry of
// Fields() and moves on by one with each visited field, base fields first, so entry and value
// match only while Fields() is built in this same order and length. A missing entry would pair
// later values with the wrong declaration and finally read past the end. The functor f is called
// as an lvalue throughout, so state it gathers carries over from field to field, and it has to
// accept each of the three value types that occur.
#define ZOLT_KOBJ_VISITOR(Class, FIELDS)                                                                     \
    template <class F> void ZoltVisitFields(const Standard::Class& object, F&& f) {                          \
        const ZoltKernelField* declared = Standard::Class::Fields().data();                                  \
        ZOLT_KOBJ_BASE_FIELDS(ZOLT_FIELD_VISIT)                                                              \
        FIELDS(ZOLT_FIELD_VISIT)                                                                             \
    }
// The overload is chosen by the object's static type, so a caller holding only a
// CZoltKernelObjBase has to find the concrete class through GetKind() first. Pairing a class with
// another kind's list normally fails to compile, because the accessors are missing: the cyclic
// handler's list would ask an alarm handler for cycid().
ZOLT_KOBJ_VISITOR(CZoltTask, ZOLT_TASK_FIELDS)
ZOLT_KOBJ_VISITOR(CZoltSemaphore, ZOLT_SEMAPHORE_FIELDS)
ZOLT_KOBJ_VISITOR(CZoltEventFlag, ZOLT_EVENTFLAG_FIELDS)
ZOLT_KOBJ_VISITOR(CZoltDataQueue, ZOLT_DATAQUEUE_FIELDS)
ZOLT_KOBJ_VISITOR(CZoltMailbox, ZOLT_MAILBOX_FIELDS)
ZOLT_KOBJ_VISITOR(CZoltMutex, ZOLT_MUTEX_FIELDS)
ZOLT_KOBJ_VISITOR(CZoltMessageBuffer, ZOLT_MESSAGEBUFFER_FIELDS)
ZOLT_KOBJ_VISITOR(CZoltRendezvous, ZOLT_RENDEZVOUS_FIELDS)
ZOLT_KOBJ_VISITOR(CZoltFixedMemPool, ZOLT_FIXEDMEMPOOL_FIELDS)
ZOLT_KOBJ_VISITOR(CZoltVariableMemPool, ZOLT_VARIABLEMEMPOOL_FIELDS)
ZOLT_KOBJ_VISITOR(CZoltCyclicHandler, ZOLT_CYCLICHANDLER_FIELDS)
ZOLT_KOBJ_VISITOR(CZoltAlarmHandler, ZOLT_ALARMHANDLER_FIELDS)
ZOLT_KOBJ_VISITOR(CZoltOverrunHandler, ZOLT_OVERRUNHANDLER_FIELDS)
ZOLT_KOBJ_VISITOR(CZoltIntHandler, ZOLT_INTHANDLER_FIELDS)
ZOLT_KOBJ_VISITOR(CZoltIsr, ZOLT_ISR_FIELDS)
ZOLT_KOBJ_VISITOR(CZoltExc, ZOLT_EXC_FIELDS)
ZOLT_KOBJ_VISITOR(CZoltDev, ZOLT_DEV_FIELDS)
#undef ZOLT_KOBJ_VISITOR
#undef ZOLT_FIELD_VISIT

// Calls f with a default-constructed object of every kind, in kind-number
// order: f(Kernel::Standard::CZoltTask{}), ... Used for table-driven code
// over all seventeen kinds.
template <class F> void ForEachKernelObjKind(F&& f) {
    using namespace Standard;
    // Each call passes a different type, so f has to be generic, such as a lambda taking const
    // auto&; one taking auto& cannot bind to these temporaries. The object is destroyed at the end
    // of its statement, so f must not keep a reference or pointer to it. Results of f are ignored,
    // which means the walk cannot be stopped early.
    f(CZoltTask{});
    f(CZoltSemaphore{});
    f(CZoltEventFlag{});
    f(CZoltDataQueue{});
    f(CZoltMailbox{});
    f(CZoltMutex{});
    f(CZoltMessageBuffer{});
    f(CZoltRendezvous{});
    f(CZoltFixedMemPool{});
    f(CZoltVariableMemPool{});
    f(CZoltCyclicHandler{});
    f(CZoltAlarmHandler{});
    f(CZoltOverrunHandler{});
    f(CZoltIntHandler{});
    f(CZoltIsr{});
    // This kind is part of the walk although it does not belong to the kernel section. A functor
    // that deals with that section alone has to leave it out, for instance by testing kKind
    // against kKindExc.
    f(CZoltExc{});
    // The walk is written out by hand, so the compiler does not notice a kind that is left out. A
    // new kind needs its field list, its class, a ZOLT_KOBJ_VISITOR line and a call here, placed
    // according to its kind number.
    f(CZoltDev{});
}

} // namespace Kernel
