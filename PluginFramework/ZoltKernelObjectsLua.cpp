/*
 * Binds the kernel object classes to Lua 5.1 and turns whole lists of them into arrays or text for
 * scripts. Classes are registered from one table, all at once or one by one when a script first
 * reads a global by that name; either way their methods are the field accessors. For bulk reads, a
 * per-kind column table generated from the same field lists pushes fields as Lua arrays, or feeds
 * a small compiler that parses a row format into ops and runs them for each object. While keys are
 * recorded, these paths also report which fields are read and which values reach the script.
 */
#include "PluginFramework/ZoltKernelObjectsLua.h"

#include "PluginFramework/ZoltKernelObjects.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace Kernel;
using namespace Kernel::Standard;

namespace {

// The declaration of a field of Bound (a kind, or the base).
template <class Bound> const Kernel::ZoltKernelField& FieldOf(const char* name) {
    // Returned by reference for a name that is not declared, so it has to be static: the caller
    // may keep the reference for as long as the binding exists, as the iflgptn_by_str lambda does.
    static const Kernel::ZoltKernelField undeclared{"", "", ZoltCRole::String()};
    if constexpr (std::is_same_v<Bound, CZoltKernelObjBase>) {
        for (const Kernel::ZoltKernelField& field : CZoltKernelObjBase::BaseFields())
            if (std::strcmp(field.name, name) == 0)
                return field;
        return undeclared;
    } else {
        // FieldNamed answers null for an unknown name; callers of FieldOf get the empty
        // declaration instead and need no check.
        const Kernel::ZoltKernelField* field = Bound::FieldNamed(name);
        return field ? *field : undeclared;
    }
}

// In a class binding: the field's accessor as a method of the same name.
#define ZOLT_FIELD_LUA_ACCESSOR(type, field, init)                                                           \
    .Method(#field, ZoltFieldAccessor<kRecorded>(FieldOf<Bound>(#field), &Bound::field))

template <bool kRecorded> void RegisterBase(LuaBind::CModule& module) {
    using Bound = CZoltKernelObjBase;
    // The field list expands to a chain of .Method calls on the class just made, so the statement
    // ends only after the macro.
    module.Class<Bound>("CZoltKernelObjBase") ZOLT_KOBJ_BASE_FIELDS(ZOLT_FIELD_LUA_ACCESSOR);
}

// A kernel object class with the accessors of its field list as methods.
#define ZOLT_LUA_KERNEL_OBJECT(Name, FIELDS)                                                                 \
    template <bool kRecorded> void Register##Name(LuaBind::CModule& module) {                                \
        using Bound = Name;                                                                                  \
        module.Class<Bound, CZoltKernelObjBase>(#Name) FIELDS(ZOLT_FIELD_LUA_ACCESSOR);                      \
    }

// Each line defines one Register function template. kRecorded picks the accessor type at compile
// time, so the plain variant carries no recording check in its calls.
ZOLT_LUA_KERNEL_OBJECT(CZoltTask, ZOLT_TASK_FIELDS)
ZOLT_LUA_KERNEL_OBJECT(CZoltSemaphore, ZOLT_SEMAPHORE_FIELDS)
ZOLT_LUA_KERNEL_OBJECT(CZoltDataQueue, ZOLT_DATAQUEUE_FIELDS)
ZOLT_LUA_KERNEL_OBJECT(CZoltMailbox, ZOLT_MAILBOX_FIELDS)
ZOLT_LUA_KERNEL_OBJECT(CZoltMutex, ZOLT_MUTEX_FIELDS)
ZOLT_LUA_KERNEL_OBJECT(CZoltMessageBuffer, ZOLT_MESSAGEBUFFER_FIELDS)
ZOLT_LUA_KERNEL_OBJECT(CZoltRendezvous, ZOLT_RENDEZVOUS_FIELDS)
ZOLT_LUA_KERNEL_OBJECT(CZoltFixedMemPool, ZOLT_FIXEDMEMPOOL_FIELDS)
ZOLT_LUA_KERNEL_OBJECT(CZoltVariableMemPool, ZOLT_VARIABLEMEMPOOL_FIELDS)
ZOLT_LUA_KERNEL_OBJECT(CZoltCyclicHandler, ZOLT_CYCLICHANDLER_FIELDS)
ZOLT_LUA_KERNEL_OBJECT(CZoltAlarmHandler, ZOLT_ALARMHANDLER_FIELDS)
ZOLT_LUA_KERNEL_OBJECT(CZoltOverrunHandler, ZOLT_OVERRUNHANDLER_FIELDS)
ZOLT_LUA_KERNEL_OBJECT(CZoltIntHandler, ZOLT_INTHANDLER_FIELDS)
ZOLT_LUA_KERNEL_OBJECT(CZoltIsr, ZOLT_ISR_FIELDS)
ZOLT_LUA_KERNEL_OBJECT(CZoltExc, ZOLT_EXC_FIELDS)
ZOLT_LUA_KERNEL_OBJECT(CZoltDev, ZOLT_DEV_FIELDS)
#undef ZOLT_LUA_KERNEL_OBJECT

template <bool kRecorded> void RegisterCZoltEventFlag(LuaBind::CModule& module) {
    using Bound = CZoltEventFlag;
    // Kept in a variable, unlike the other classes, because one more method that is not a field
    // accessor is added after the chain.
    LuaBind::CClass<Bound> flags =
        module.Class<Bound, CZoltKernelObjBase>("CZoltEventFlag") ZOLT_EVENTFLAG_FIELDS(ZOLT_FIELD_LUA_ACCESSOR);
    if constexpr (kRecorded) {
        // The pattern as text: the read of the pattern.
        const Kernel::ZoltKernelField& pattern = FieldOf<Bound>("iflgptn");
        // Captures the declaration that FieldOf returned, not the local name, so the reference
        // stays good after this function ends. The pattern is reported as a read and its number
        // handed before the text is made, so the text form leaves the same trace as a read of
        // iflgptn.
        flags.Method("iflgptn_by_str", [&pattern](const Bound& flag, bool prefix) {
            ZoltRecordField(pattern.key, &pattern.role);
            ZoltHandField(pattern, flag.iflgptn());
            return flag.iflgptn_by_str(prefix);
        });
    } else {
        flags.Method("iflgptn_by_str", &Bound::iflgptn_by_str);
    }
}
#undef ZOLT_FIELD_LUA_ACCESSOR

// The classes in the order they are registered: the base first.
struct KernelClass {
    // The global name in Lua, compared whole when a class is looked up.
    const char* name;
    // Registers the class with accessors that record nothing.
    void (*plain)(LuaBind::CModule&);
    // Registers the class with accessors that report each read.
    void (*recorded)(LuaBind::CModule&);
};

#define ZOLT_LUA_KERNEL_CLASS(Name) {#Name, &Register##Name<false>, &Register##Name<true>}
// The index in this table is the class's bit under kMadeClasses, and index 0 must stay the base:
// RegisterKernelObjectClass makes that entry before any kind. The bits live only inside a running
// state, so kinds after the base may be reordered.
constexpr KernelClass kClasses[] = {
    {"CZoltKernelObjBase", &RegisterBase<false>, &RegisterBase<true>},
    ZOLT_LUA_KERNEL_CLASS(CZoltTask),
    ZOLT_LUA_KERNEL_CLASS(CZoltSemaphore),
    ZOLT_LUA_KERNEL_CLASS(CZoltEventFlag),
    ZOLT_LUA_KERNEL_CLASS(CZoltDataQueue),
    ZOLT_LUA_KERNEL_CLASS(CZoltMailbox),
    ZOLT_LUA_KERNEL_CLASS(CZoltMutex),
    ZOLT_LUA_KERNEL_CLASS(CZoltMessageBuffer),
    ZOLT_LUA_KERNEL_CLASS(CZoltRendezvous),
    ZOLT_LUA_KERNEL_CLASS(CZoltFixedMemPool),
    ZOLT_LUA_KERNEL_CLASS(CZoltVariableMemPool),
    ZOLT_LUA_KERNEL_CLASS(CZoltCyclicHandler),
    ZOLT_LUA_KERNEL_CLASS(CZoltAlarmHandler),
    ZOLT_LUA_KERNEL_CLASS(CZoltOverrunHandler),
    ZOLT_LUA_KERNEL_CLASS(CZoltIntHandler),
    ZOLT_LUA_KERNEL_CLASS(CZoltIsr),
    ZOLT_LUA_KERNEL_CLASS(CZoltExc),
    ZOLT_LUA_KERNEL_CLASS(CZoltDev),
};
#undef ZOLT_LUA_KERNEL_CLASS
// The bits are held in a uint32_t and stored as a Lua number. A double holds 32 bits exactly, and
// a shift by 32 or more would be undefined.
static_assert(std::size(kClasses) <= 32, "the classes made in a state are bits of one number");

void Register(LuaBind::CModule& module, const KernelClass& kernelClass) {
    // Decided per class as it is made; the same for the whole process.
    if (ZoltKeyRecording())
        kernelClass.recorded(module);
    else
        kernelClass.plain(module);
}

// Its address: the registry's key of the classes made one at a time in a
// state, as the bits of a number (bit i: kClasses[i]).
const char kMadeClasses = 0;

} // namespace

// Each class binds its field list: the methods of a script are the accessors,
// recording ones while keys are recorded.
void RegisterKernelObjectClasses(LuaBind::CModule& module) {
    // Table order puts the base before the kinds that name it as their parent. Nothing is noted
    // under kMadeClasses here; that record is kept by RegisterKernelObjectClass alone.
    for (const KernelClass& kernelClass : kClasses)
        Register(module, kernelClass);
}

// Exact match against the table, the base included. Nothing is registered by asking.
bool IsKernelObjectClass(std::string_view name) {
    for (const KernelClass& kernelClass : kClasses)
        if (name == kernelClass.name)
            return true;
    return false;
}

// Makes one class, and the base if it is still absent, in this state. True means the name is a
// kernel object class, also when it had been made before; false leaves the state untouched.
bool RegisterKernelObjectClass(lua_State* L, std::string_view name) {
    // One past the last index stands for "not found".
    std::size_t wanted = std::size(kClasses);
    for (std::size_t i = 0; i < std::size(kClasses); ++i)
        if (name == kClasses[i].name)
            wanted = i;
    if (wanted == std::size(kClasses))
        return false;
    lua_pushlightuserdata(L, const_cast<char*>(&kMadeClasses));
    lua_rawget(L, LUA_REGISTRYINDEX);
    // On the first call the registry has nil here, which lua_tonumber reads as 0: no class made
    // yet.
    std::uint32_t made = std::uint32_t(lua_tonumber(L, -1));
    lua_pop(L, 1);
    LuaBind::CModule module(L);
    // The base before the kind: its methods are found through it.
    for (std::size_t i : {std::size_t(0), wanted}) {
        // This also covers a request for the base itself: the first round makes index 0 and the
        // second finds its bit set. Example: asking for CZoltSemaphore (index 2) first makes 0 and
        // 2, so made is 1 + 4 = 5; CZoltTask (index 1) later skips the base and gives 7.
        if (made & (std::uint32_t(1) << i))
            continue;
        Register(module, kClasses[i]);
        made |= std::uint32_t(1) << i;
    }
    // Written back after the loop, so the next call in this state sees the classes just made. The
    // key is the address of kMadeClasses, which no other registry user can have by accident.
    lua_pushlightuserdata(L, const_cast<char*>(&kMadeClasses));
    lua_pushnumber(L, lua_Number(made));
    lua_rawset(L, LUA_REGISTRYINDEX);
    return true;
}

namespace {

// __index of the globals (make and its context in the upvalues).
int FindGlobal(lua_State* L) {
    // Lua passes the table as argument 1 and the absent key as argument 2. The type is tested
    // first because lua_tolstring would turn a number key into a string in place.
    if (lua_type(L, 2) != LUA_TSTRING)
        return 0;
    size_t length = 0;
    const char* text = lua_tolstring(L, 2, &length);
    const std::string_view name(text, length);
    // Names that start with CZolt and go on after it are answered by the class table alone; make
    // is never asked for them, even when the table has no such class.
    if (name.size() > 5 && name.compare(0, 5, "CZolt") == 0) {
        if (!RegisterKernelObjectClass(L, name))
            return 0;
    } else {
        // The pointers travel as light userdata, set by MakeGlobalsOnDemand. When make answers
        // false, returning no value gives the script nil, as for an ordinary unset global.
        const auto make = reinterpret_cast<ZoltMakeGlobal>(lua_touserdata(L, lua_upvalueindex(1)));
        if (!make(L, name, lua_touserdata(L, lua_upvalueindex(2))))
            return 0;
    }
    // Drops whatever the registration left above the two arguments. The raw read then fetches the
    // new global without entering __index again, so a maker that set nothing yields nil rather
    // than endless recursion.
    lua_settop(L, 2);
    lua_rawget(L, 1);
    return 1;
}

} // namespace

// Replaces the metatable of the state's globals. context is kept as a bare pointer, so it must
// stay valid for as long as scripts can look up globals in this state.
void MakeGlobalsOnDemand(lua_State* L, ZoltMakeGlobal make, void* context) {
    lua_createtable(L, 0, 1);
    lua_pushlightuserdata(L, reinterpret_cast<void*>(make));
    lua_pushlightuserdata(L, context);
    // Takes both light userdata off the stack as upvalues 1 (make) and 2 (context), the order
    // FindGlobal reads them in.
    lua_pushcclosure(L, &FindGlobal, 2);
    lua_setfield(L, -2, "__index");
    // Lua calls __index only for keys the table lacks, so a global costs this detour until it is
    // set and is then read directly.
    lua_setmetatable(L, LUA_GLOBALSINDEX);
}

namespace {

// The overload follows from the accessor's return type. The length is passed along, so a text with
// a zero byte inside arrives whole.
void PushField(lua_State* L, const std::string& text) {
    lua_pushlstring(L, text.data(), text.size());
}
void PushField(lua_State* L, uint32_t number) {
    lua_pushnumber(L, lua_Number(number));
}
// Without this overload a flag would convert to uint32_t and arrive as 0 or 1, and 0 counts as
// true in a Lua condition.
void PushField(lua_State* L, bool flag) {
    lua_pushboolean(L, flag ? 1 : 0);
}

// A field's value as a row reads it.
struct FieldValue {
    // kNothing is what a nil element of a script's array becomes; ValueOf never makes it for a
    // field.
    enum Type { kNothing, kText, kNumber, kFlag } type = kNothing;
    // A view, not a copy: the object's string or the Lua string behind it must outlive the value.
    std::string_view text;
    double number = 0; // a number, or a flag as 0 or 1
};

FieldValue ValueOf(const std::string& text) {
    // The text is only viewed, so an accessor used for a column has to return a reference to the
    // object's own string, not a temporary.
    return {FieldValue::kText, text, 0};
}
FieldValue ValueOf(uint32_t number) {
    return {FieldValue::kNumber, {}, double(number)};
}
FieldValue ValueOf(bool flag) {
    return {FieldValue::kFlag, {}, flag ? 1.0 : 0.0};
}

// A value of a field handed to a script while keys are recorded.
void Hand(const Kernel::ZoltKernelField& field, const FieldValue& value) {
    // Numbers and flags share one path, a flag arriving as 0 or 1. A value of kNothing is not
    // reported.
    if (value.type == FieldValue::kText)
        ZoltRecordHanded(field.key, field.role, value.text);
    else if (value.type != FieldValue::kNothing)
        ZoltRecordHanded(field.key, field.role, int64_t(value.number));
}

// One field of a kind: its name, what makes its array and what reads it.
template <class T> struct Column {
    const char* name;
    // Pushes one new table with this field of every object, in list order.
    void (*push)(lua_State* L, const std::vector<T>& list);
    // Reads the same field of a single object; used by the rows and by the recording.
    FieldValue (*get)(const T& object);
};

// Leaves exactly one table on the stack. Its size is given up front so that Lua need not grow it,
// and positions count from 1 as Lua arrays do; an empty list gives an empty table.
template <class T, class Get> void PushColumn(lua_State* L, const std::vector<T>& list, Get get) {
    lua_createtable(L, int(list.size()), 0);
    int position = 0;
    for (const T& object : list) {
        PushField(L, get(object));
        lua_rawseti(L, -2, ++position);
    }
}

// Declared without a body, so using a kind that has no column list fails at compile time.
template <class T> struct Columns;

// The lambdas capture nothing and so convert to plain function pointers, which lets kAll be
// constexpr. decltype(auto) passes on the accessor's exact return type: a string returned by
// reference is not copied on its way to PushField.
#define ZOLT_FIELD_LUA_COLUMN(type, field, init)                                                             \
    {#field,                                                                                                 \
     [](lua_State* L, const std::vector<Bound>& list) {                                                      \
         PushColumn(L, list, [](const Bound& object) -> decltype(auto) { return object.field(); });          \
     },                                                                                                      \
     [](const Bound& object) { return ValueOf(object.field()); }},

// The columns of a kind: those of the base, then its own.
#define ZOLT_LUA_KERNEL_COLUMNS(Name, FIELDS)                                                                \
    template <> struct Columns<Name> {                                                                       \
        using Bound = Name;                                                                                  \
        static constexpr const char* kClass = #Name;                                                         \
        static constexpr Column<Bound> kAll[] = {ZOLT_KOBJ_BASE_FIELDS(ZOLT_FIELD_LUA_COLUMN)                \
                                                     FIELDS(ZOLT_FIELD_LUA_COLUMN)};                         \
    };

// kAll lists the base's fields first and the kind's own after them. The recording code uses the
// same index for T::Fields(), so both must keep this order.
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

// The read of a field of every object of a list: its key and role, and its values handed.
template <class T>
void RecordColumn(const Kernel::ZoltKernelField& field, const Column<T>& column, const std::vector<T>& list) {
    // The read is reported once per column, also for an empty list, and then each object's value
    // in list order.
    ZoltRecordField(field.key, &field.role);
    for (const T& object : list)
        Hand(field, column.get(object));
}

} // namespace

// Raises its errors before it pushes anything: no C++ object lives here.
template <class T> int PushKernelObjectColumns(lua_State* L, const std::vector<T>& list, int first) {
    using Kind = Columns<T>;
    // Taken before anything is pushed. The arguments from first to last are the field names, and
    // the loops below must not run into results.
    const int last = lua_gettop(L);
    for (int arg = first; arg <= last; ++arg) {
        // Raises for an argument that is neither string nor number. A number is turned into a
        // string in its slot, so the later lua_tostring calls find the same text.
        const char* name = luaL_checkstring(L, arg);
        bool known = false;
        for (const Column<T>& column : Kind::kAll)
            known = known || std::strcmp(column.name, name) == 0;
        // luaL_argerror does not return. All names are checked before the first array is built and
        // before anything is recorded, so a call with an unknown name does neither.
        if (!known)
            return luaL_argerror(L, arg, lua_pushfstring(L, "%s has no field '%s'", Kind::kClass, name));
    }
    if (ZoltKeyRecording()) {
        // fields[i] and kAll[i] must describe the same field, as the key and role come from one
        // and the values from the other.
        const std::vector<Kernel::ZoltKernelField>& fields = T::Fields();
        for (int arg = first; arg <= last; ++arg) {
            const char* name = lua_tostring(L, arg);
            for (size_t i = 0; i < std::size(Kind::kAll); ++i)
                if (std::strcmp(Kind::kAll[i].name, name) == 0)
                    RecordColumn(fields[i], Kind::kAll[i], list);
        }
    }
    // The script decides how many names it passes, while Lua promises a C function only 20 free
    // slots.
    luaL_checkstack(L, last - first + 2, "too many fields");
    lua_pushnumber(L, lua_Number(list.size()));
    for (int arg = first; arg <= last; ++arg) {
        const char* name = lua_tostring(L, arg);
        // Names were checked above, so each finds its column and pushes exactly one array. A name
        // given twice gives two separate arrays, which keeps results and arguments in step.
        for (const Column<T>& column : Kind::kAll)
            if (std::strcmp(column.name, name) == 0) {
                column.push(L, list);
                break;
            }
    }
    // The count of objects plus one array per name. With first 2 and last 4 there are three names:
    // 4 - 2 + 2 = 4 results. Without names, last is first - 1 and only the count is returned.
    return last - first + 2;
}

namespace {

// Where a value of a row comes from: a field of the kind, an array of the
// script's (at a stack index) or the position.
struct Source {
    enum Kind { kField, kArray, kPosition } kind;
    // For a field, its index in kAll; for an array, its absolute stack index. For a position it is
    // 0, while -1 marks an option that was not given.
    int index;
};

// A compiled row: literal texts, values and the jumps of the conditionals.
struct Op {
    enum Kind { kLiteral, kValue, kJumpUnless, kJump } kind;
    // A run of neighbouring entries. Several sources in one op mean that their numbers are or'ed.
    size_t first = 0, count = 0; // literal: in the pool; value, jump unless: in the sources
    int conversion = -1;         // value: kNone, kHex or a script function's number
    // An index into the ops, at most their count; a target equal to the count ends the row.
    size_t target = 0;           // jumps
};

// Both special conversions are negative, so any value from 0 up is an index into m_conversions.
constexpr int kNone = -1;
constexpr int kHex = -2;

// Formats one kind's rows; every failure is a message, raised by the caller
// once this object is gone.
template <class T> class RowFormatter {
public:
    // options is the stack index of the script's table, or 0 when none was passed. It must be
    // absolute, as the stack grows while the format is compiled.
    RowFormatter(lua_State* L, const std::vector<T>& list, int options)
        : L(L), m_list(list), m_options(options) {}

    bool Compile(std::string_view format) {
        m_format = format;
        m_at = 0;
        // The first failure stops the chain. Arrays, functions and the seen table stay on the
        // stack after success, since the ops refer to them by index; the caller clears them. The
        // last check reserves slots for what Format pushes per row.
        return Pieces(false) && Option("only", m_only) && Option("unique", m_unique) && Seen() &&
               Fail(lua_checkstack(L, 8) != 0, "too many values in the row");
    }

    // Appends the rows to out, joined by newlines with none at the end, and counts them in rows,
    // which the caller starts at 0. On false, out may hold the rows made so far and is not to be
    // used.
    bool Format(std::string& out, int& rows) {
        std::string row;
        std::unordered_set<std::string_view> met;
        for (size_t i = 0; i < m_list.size(); ++i) {
            FieldValue value;
            // The filter runs before the uniqueness test, so an object it drops does not claim its
            // text. If two objects share a text and only the second passes the filter, the second
            // is written.
            if (Given(m_only)) {
                if (!Get(m_only, i, value))
                    return false;
                if (!Holds(value))
                    continue;
            }
            if (Given(m_unique)) {
                if (!Get(m_unique, i, value) ||
                    !Fail(value.type == FieldValue::kText || value.type == FieldValue::kNothing,
                          "the unique field is no text"))
                    return false;
                // An object with empty or absent text is dropped. met catches repeats within this
                // list; SeenBefore is asked last because it also enters the text into the script's
                // table, where later calls given the same table will find it.
                if (value.text.empty() || !met.insert(value.text).second || SeenBefore(value.text))
                    continue;
            }
            row.clear();
            if (!Row(i, row))
                return false;
            // Counts every row, an empty one too, so the newline goes in front of each row but the
            // first.
            if (rows++ > 0)
                out += '\n';
            out += row;
        }
        return true;
    }

    const std::string& Error() const { return m_error; }

    // Records the read of every field the row and the options name; from
    // then on, each value written into a row is handed.
    void Record() {
        // One flag per column, so a field named in both a test and a value is reported once.
        // Fields in a branch that no row ever takes are included, as m_sources comes from the
        // format and not from the rows.
        std::vector<bool> named(std::size(Kind::kAll), false);
        for (const Source& source : m_sources)
            if (source.kind == Source::kField)
                named[size_t(source.index)] = true;
        // The options resolve straight into these members and never enter m_sources, so they are
        // gathered separately.
        for (const Source& option : {m_only, m_unique})
            if (option.kind == Source::kField)
                named[size_t(option.index)] = true;
        const std::vector<Kernel::ZoltKernelField>& fields = T::Fields();
        for (size_t i = 0; i < named.size(); ++i)
            if (named[i])
                ZoltRecordField(fields[i].key, &fields[i].role);
        m_recording = true;
    }

private:
    using Kind = Columns<T>;

    // An option's field; none is (kPosition, -1).
    static bool Given(const Source& source) { return source.kind != Source::kPosition || source.index >= 0; }

    // t[name] without metamethods (no script code runs in between).
    void RawField(int table, const char* name) {
        // table must be an absolute index: the pushed key would shift a relative one.
        lua_pushstring(L, name);
        lua_rawget(L, table);
    }

    // Keeps the first failure's message. message is a text, or a function
    // that makes it: called on a failure only, as checks run for every
    // placeholder and row and nearly all of them pass.
    template <class Message> bool Fail(bool ok, const Message& message) {
        if (!ok && m_error.empty()) {
            if constexpr (std::is_invocable_v<const Message&>)
                m_error = std::string(Kind::kClass) + ": " + message();
            else
                m_error = std::string(Kind::kClass) + ": " + message;
        }
        // Handing ok back lets checks be chained in conditions.
        return ok;
    }

    // Whether c is more than text where pieces are read: a placeholder's '$',
    // and in a branch its parentheses and ':'.
    static bool Special(char c, bool branch) {
        return c == '$' || (branch && (c == ':' || c == '(' || c == ')'));
    }

    // Pieces up to the end of the row, or in a branch up to its ':' or ')'
    // outside parentheses of its own, which is left unread.
    bool Pieces(bool branch) {
        // Counts parentheses open in a branch's own text. In $(a?f(b:c):d) the ':' after b is met
        // at depth 1 and is text, while the one after the inner ')' is met at depth 0 and ends the
        // branch.
        int depth = 0;
        while (m_at < m_format.size()) {
            const char c = m_format[m_at];
            // Tested before the depth is changed, so the ')' that closes an inner '(' is still at
            // depth 1 here and is kept as text.
            if (branch && depth == 0 && (c == ':' || c == ')'))
                return true;
            if (branch && c == '(')
                ++depth;
            if (branch && c == ')')
                --depth;
            if (c != '$') {
                // c (a parenthesis counted above, or text) and the plain
                // text after it, at once.
                size_t end = m_at + 1;
                // The scan starts after c, which is taken even if it is special itself; otherwise
                // a counted parenthesis would never be passed.
                while (end < m_format.size() && !Special(m_format[end], branch))
                    ++end;
                Literal(m_format.substr(m_at, end - m_at));
                m_at = end;
                continue;
            }
            if (!Fail(m_at + 1 < m_format.size(), "a '$' ends the row"))
                return false;
            // A '$' before anything but '(' writes the next character as it is: "$$" gives "$",
            // and in a branch "$:" or "$)" gives the character without ending the branch or
            // changing the depth.
            if (m_format[m_at + 1] != '(') {
                Literal(m_format.substr(m_at + 1, 1));
                m_at += 2;
                continue;
            }
            m_at += 2;
            if (!Placeholder())
                return false;
        }
        // Running out of format is the normal end of a row but an error inside a branch. So after
        // Pieces(true) succeeds, m_at is within the format and on ':' or ')'.
        return Fail(!branch, "a $(...) is not closed");
    }

    void Literal(std::string_view text) {
        // The op after a conditional is a jump's target: it starts anew.
        if (m_ops.size() > m_target && m_ops.back().kind == Op::kLiteral &&
            m_ops.back().first + m_ops.back().count == m_pool.size()) {
            // Joins neighbouring literals: "a$$b" arrives in three parts but becomes one op of 3
            // characters. After $(a?b) this must not happen, or the text that follows would join
            // "b" and vanish whenever the test fails.
            m_ops.back().count += text.size();
        } else {
            Op op;
            op.kind = Op::kLiteral;
            // The pool's size before the append below, which is where this text will start.
            op.first = m_pool.size();
            op.count = text.size();
            m_ops.push_back(op);
        }
        m_pool.append(text);
    }

    // Reads "#" alone, or letters, digits and underscores, and moves m_at past them. It may return
    // an empty name; Resolve reports that as an error.
    std::string_view Name() {
        const size_t start = m_at;
        if (m_at < m_format.size() && m_format[m_at] == '#')
            return m_format.substr(m_at++, 1);
        while (m_at < m_format.size() &&
               (std::isalnum(static_cast<unsigned char>(m_format[m_at])) || m_format[m_at] == '_'))
            ++m_at;
        return m_format.substr(start, m_at - start);
    }

    // $(names[:conversion]) or $(names?then[:else]), after "$(".
    bool Placeholder() {
        Op op;
        // The names separated by '|' go into m_sources side by side, so first and count are enough
        // to find them.
        op.first = m_sources.size();
        do {
            Source source{};
            if (!Resolve(Name(), source))
                return false;
            m_sources.push_back(source);
        } while (m_at < m_format.size() && m_format[m_at] == '|' && ++m_at);
        // Taken before the branches are parsed, as placeholders nested there append sources of
        // their own.
        op.count = m_sources.size() - op.first;
        if (!Fail(m_at < m_format.size(), "a $(...) is not closed"))
            return false;
        if (m_format[m_at] == '?') {
            ++m_at;
            op.kind = Op::kJumpUnless;
            // Ops are remembered by index, as push_back may move the vector. Example: $(a?b:c) at
            // the start gives op 0 jump unless to 3, op 1 "b", op 2 jump to 4, op 3 "c".
            const size_t test = m_ops.size();
            m_ops.push_back(op);
            if (!Pieces(true))
                return false;
            if (m_format[m_at] == ':') {
                ++m_at;
                Op jump;
                jump.kind = Op::kJump;
                const size_t skip = m_ops.size();
                m_ops.push_back(jump);
                // The test jumps past the then part and its closing jump, to the first op of the
                // else part.
                m_ops[test].target = m_ops.size();
                // Pieces also stops at a ':' here, so the character has to be checked to be the
                // closing parenthesis.
                if (!Pieces(true) || !Fail(m_format[m_at] == ')', "a $(...?...:...) has a second ':'"))
                    return false;
                m_ops[skip].target = m_ops.size();
            } else {
                m_ops[test].target = m_ops.size();
            }
            // The next op is where the jumps land, so Literal must start a new one from here on.
            m_target = m_ops.size();
            ++m_at; // ')'
            return true;
        }
        op.kind = Op::kValue;
        op.conversion = kNone;
        if (m_format[m_at] == ':') {
            ++m_at;
            if (!Conversion(Name(), op.conversion))
                return false;
        }
        // The end of the format is tested again because Name may have run up to it. The position
        // in the message counts from 1.
        if (!Fail(m_at < m_format.size() && m_format[m_at] == ')',
                  [&] { return "a $(...) holds something after its name at " + std::to_string(m_at + 1); }))
            return false;
        ++m_at;
        m_ops.push_back(op);
        return true;
    }

    // Pushes options[table][name] (nil when not given); false when the
    // options or their table are of another type.
    bool OptionEntry(const char* table, std::string_view name) {
        // Each array or function named in the format keeps a stack slot, so a long format can need
        // more than Lua grants by default.
        if (!lua_checkstack(L, 4))
            return Fail(false, "too many values in the row");
        if (m_options == 0) {
            lua_pushnil(L);
            return true;
        }
        RawField(m_options, table);
        // The table itself is absent; its nil already serves as the entry's nil.
        if (lua_isnil(L, -1))
            return true;
        if (!Fail(lua_istable(L, -1), [&] { return std::string("options.") + table + " is no table"; })) {
            lua_pop(L, 1);
            return false;
        }
        lua_pushlstring(L, name.data(), name.size());
        lua_rawget(L, -2);
        // Takes the table out from under the entry, leaving one new value on the stack.
        lua_remove(L, -2);
        return true;
    }

    bool Resolve(std::string_view name, Source& source) {
        if (!Fail(!name.empty(), [&] { return "a $(...) names no field at " + std::to_string(m_at + 1); }))
            return false;
        if (name == "#") {
            source = {Source::kPosition, 0};
            return true;
        }
        // The script's arrays stay on the stack while the rows are made.
        if (!OptionEntry("columns", name))
            return false;
        // Looked up before the fields are searched, so a script's column that has a field's name
        // is reported instead of being silently hidden.
        const bool column = !lua_isnil(L, -1);
        for (size_t i = 0; i < std::size(Kind::kAll); ++i)
            if (name == Kind::kAll[i].name) {
                lua_pop(L, 1);
                source = {Source::kField, int(i)};
                return Fail(!column, [&] { return "'" + std::string(name) + "' is a field and a column"; });
            }
        if (!Fail(lua_istable(L, -1), [&] { return "no field or column '" + std::string(name) + "'"; })) {
            lua_pop(L, 1);
            return false;
        }
        // The array is left on the stack on purpose: this slot is what Get reads from for every
        // row. An array named twice takes two slots.
        source = {Source::kArray, lua_gettop(L)};
        return true;
    }

    bool Conversion(std::string_view name, int& conversion) {
        // "x" is taken before the script's table is asked, so an entry of that name in
        // options.convert is never used.
        if (name == "x") {
            conversion = kHex;
            return true;
        }
        if (!OptionEntry("convert", name))
            return false;
        if (!Fail(lua_isfunction(L, -1), [&] { return "no conversion '" + std::string(name) + "'"; })) {
            lua_pop(L, 1);
            return false;
        }
        conversion = int(m_conversions.size());
        // The function stays on the stack at this index, with an empty set of answers beside it. A
        // function named in two placeholders gets an entry for each.
        m_conversions.push_back({lua_gettop(L), {}});
        return true;
    }

    // options[name] as a source; none (index -1) when not given.
    bool Option(const char* name, Source& source) {
        source = {Source::kPosition, -1};
        if (m_options == 0)
            return true;
        RawField(m_options, name);
        const bool given = !lua_isnil(L, -1);
        size_t length = 0;
        const char* text = lua_isstring(L, -1) ? lua_tolstring(L, -1, &length) : nullptr;
        // Copied before the pop: for a number, lua_tolstring makes a string that only this stack
        // slot holds.
        const std::string copy = text ? std::string(text, length) : std::string();
        lua_pop(L, 1);
        if (!given)
            return true;
        // text is only compared with null here, as its slot has been popped. The name may be a
        // field, a script's column or "#", as in the format.
        return Fail(text != nullptr, [&] { return std::string("options.") + name + " names no field"; }) &&
               Resolve(copy, source);
    }

    bool Seen() {
        if (m_options == 0)
            return true;
        RawField(m_options, "seen");
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            return true;
        }
        if (!Fail(lua_istable(L, -1), "options.seen is no table")) {
            lua_pop(L, 1);
            return false;
        }
        // Left on the stack for SeenBefore. Stack indices start at 1, so 0 can mean that there is
        // no such table.
        m_seen = lua_gettop(L);
        return true;
    }

    // Whether the table options.seen has the text; takes it when not.
    bool SeenBefore(std::string_view text) {
        if (m_seen == 0)
            return false;
        lua_pushlstring(L, text.data(), text.size());
        // A second copy of the key, because lua_rawget replaces the one it reads with the value.
        // The first copy is then either popped or used up by lua_rawset.
        lua_pushvalue(L, -1);
        lua_rawget(L, m_seen);
        const bool seen = lua_toboolean(L, -1);
        lua_pop(L, 1);
        if (seen) {
            lua_pop(L, 1);
            return true;
        }
        lua_pushboolean(L, 1);
        lua_rawset(L, m_seen);
        return false;
    }

    bool Get(const Source& source, size_t row, FieldValue& value) {
        switch (source.kind) {
        case Source::kField:
            value = Kind::kAll[source.index].get(m_list[row]);
            return true;
        case Source::kPosition:
            // Positions count from 1 in list order, so objects skipped by the options leave gaps
            // in the numbers.
            value = {FieldValue::kNumber, {}, double(row + 1)};
            return true;
        case Source::kArray:
            break;
        }
        // Row 0 is element 1 of the script's array. An array shorter than the list gives nil for
        // the rest, which becomes kNothing.
        lua_rawgeti(L, source.index, int(row + 1));
        value = {};
        switch (lua_type(L, -1)) {
        case LUA_TNIL:
            break;
        case LUA_TSTRING: {
            // The array holds the string: it outlives the slot.
            size_t length = 0;
            const char* text = lua_tolstring(L, -1, &length);
            value = {FieldValue::kText, std::string_view(text, length), 0};
            break;
        }
        case LUA_TNUMBER:
            value = {FieldValue::kNumber, {}, lua_tonumber(L, -1)};
            break;
        case LUA_TBOOLEAN:
            value = {FieldValue::kFlag, {}, lua_toboolean(L, -1) ? 1.0 : 0.0};
            break;
        default:
            lua_pop(L, 1);
            return Fail(false, "a column holds no text, number or flag at " + std::to_string(row + 1));
        }
        lua_pop(L, 1);
        return true;
    }

    // Blanks alone are no text: "(VP_INT)( )" would be no C.
    static bool Holds(const FieldValue& value) {
        // Zero, false and kNothing all have number 0 and do not hold. This differs from Lua, where
        // 0 is true.
        if (value.type != FieldValue::kText)
            return value.number != 0;
        for (char c : value.text)
            if (c != ' ' && c != '\t')
                return true;
        return false;
    }

    static bool Whole(double number) {
        // The bound is 2 to the power of 64, excluded: converting a double from there on to
        // uint64_t is undefined. NaN fails the comparisons.
        return number >= 0 && number < 18446744073709551616.0 && std::floor(number) == number;
    }

    // The fields' values an op writes into a row, handed while keys are recorded.
    void HandWritten(const Op& op, size_t row) {
        // Every part of an or is handed as its own field's value, not the combined number. Values
        // from a script's arrays and positions belong to no field and are left out.
        for (size_t i = 0; i < op.count; ++i) {
            const Source& source = m_sources[op.first + i];
            if (source.kind == Source::kField)
                Hand(T::Fields()[size_t(source.index)], Kind::kAll[source.index].get(m_list[row]));
        }
    }

    // The value of an op's sources: one, or the numbers or'ed.
    bool Evaluate(const Op& op, size_t row, FieldValue& value) {
        if (!Get(m_sources[op.first], row, value))
            return false;
        // A single source may be of any type. Only several sources together must all be whole
        // numbers, so a nil, text or flag among them fails the row.
        if (op.count == 1)
            return true;
        uint64_t bits = 0;
        for (size_t i = 0; i < op.count; ++i) {
            FieldValue part;
            if (!Get(m_sources[op.first + i], row, part) ||
                !Fail(part.type == FieldValue::kNumber && Whole(part.number),
                      [&] { return "only whole numbers are or'ed, at " + std::to_string(row + 1); }))
                return false;
            // For example 1 and 6 give 7. In a conditional this makes the test hold as soon as one
            // of the numbers is not zero.
            bits |= uint64_t(part.number);
        }
        value = {FieldValue::kNumber, {}, double(bits)};
        return true;
    }

    bool Number(std::string& out, double number, int base, size_t row) {
        // Enough for the longest results: 20 digits for the largest uint64_t, or a sign and 19
        // digits.
        char digits[24];
        std::to_chars_result end{};
        // Negative whole numbers are written in decimal only, and the bound keeps them inside
        // int64_t. Fractions and negative hexadecimal fall through to the check below and fail.
        // 255 in base 16 gives "ff", lower case and without a prefix.
        if (base == 10 && number < 0 && std::floor(number) == number && number > -9.2e18)
            end = std::to_chars(digits, digits + sizeof digits, int64_t(number));
        else if (Fail(Whole(number), [&] { return "no whole number to write at " + std::to_string(row + 1); }))
            end = std::to_chars(digits, digits + sizeof digits, uint64_t(number), base);
        else
            return false;
        out.append(digits, size_t(end.ptr - digits));
        return true;
    }

    bool Write(std::string& out, const FieldValue& value, size_t row) {
        switch (value.type) {
        case FieldValue::kNothing:
            return true;
        case FieldValue::kText:
            out.append(value.text);
            return true;
        case FieldValue::kFlag:
            out += value.number != 0 ? "true" : "false";
            return true;
        case FieldValue::kNumber:
            return Number(out, value.number, 10, row);
        }
        return true;
    }

    // What the script's function answers for the value, asked once per value.
    bool Convert(std::string& out, int conversion, const FieldValue& value, size_t row) {
        auto& [function, answers] = m_conversions[size_t(conversion)];
        // The type goes in front of the value so that equal bytes of different types stay apart:
        // the number 1 and the flag true both have the number 1.0 but get the keys' first
        // characters '2' and '3'.
        std::string key(1, char('0' + value.type));
        if (value.type == FieldValue::kText)
            key.append(value.text);
        else
            key.append(reinterpret_cast<const char*>(&value.number), sizeof value.number);
        const auto known = answers.find(key);
        // A value met before does not reach the script again, so a conversion must depend on its
        // argument alone and not on the row or on how often it is called.
        if (known != answers.end()) {
            out += known->second;
            return true;
        }
        // A copy is pushed because lua_pcall consumes the function, and the original must stay in
        // its slot for other values.
        lua_pushvalue(L, function);
        switch (value.type) {
        case FieldValue::kNothing:
            lua_pushnil(L);
            break;
        case FieldValue::kText:
            lua_pushlstring(L, value.text.data(), value.text.size());
            break;
        case FieldValue::kNumber:
            lua_pushnumber(L, value.number);
            break;
        case FieldValue::kFlag:
            lua_pushboolean(L, value.number != 0);
            break;
        }
        // A protected call: an error in the script returns here instead of jumping over the C++
        // objects alive in this formatter.
        if (lua_pcall(L, 1, 1, 0) != 0) {
            const char* message = lua_tostring(L, -1);
            // The message is copied into m_error before the pop releases it.
            Fail(false,
                 "a conversion failed at " + std::to_string(row + 1) + ": " + (message ? message : "?"));
            lua_pop(L, 1);
            return false;
        }
        // Tested by exact type, so nil, flags and tables are refused. A number is accepted and
        // lua_tolstring turns it into text.
        if (lua_type(L, -1) != LUA_TSTRING && lua_type(L, -1) != LUA_TNUMBER) {
            lua_pop(L, 1);
            return Fail(false, "a conversion gave no text at " + std::to_string(row + 1));
        }
        size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        // The answer is copied into the cache before its Lua string is popped.
        const std::string& answer = answers.emplace(std::move(key), std::string(text, length)).first->second;
        lua_pop(L, 1);
        out += answer;
        return true;
    }

    bool Row(size_t row, std::string& out) {
        // Runs the ops for one object. Jumps only ever lead forward, so the loop ends.
        for (size_t at = 0; at < m_ops.size();) {
            const Op& op = m_ops[at];
            switch (op.kind) {
            case Op::kLiteral:
                out.append(m_pool, op.first, op.count);
                ++at;
                break;
            case Op::kJump:
                at = op.target;
                break;
            case Op::kJumpUnless: {
                FieldValue value;
                if (!Evaluate(op, row, value))
                    return false;
                at = Holds(value) ? at + 1 : op.target;
                break;
            }
            case Op::kValue: {
                FieldValue value;
                if (!Evaluate(op, row, value))
                    return false;
                // Reported before the conversion, with the field's own value. Fields that are only
                // tested by a conditional do not come here.
                if (m_recording)
                    HandWritten(op, row);
                if (op.conversion == kHex) {
                    // A text, a flag or an absent value fails the row rather than being written in
                    // some other form.
                    if (!Fail(value.type == FieldValue::kNumber, "only numbers are written in hexadecimal") ||
                        !Number(out, value.number, 16, row))
                        return false;
                } else if (op.conversion >= 0) {
                    if (!Convert(out, op.conversion, value, row))
                        return false;
                } else if (!Write(out, value, row)) {
                    return false;
                }
                ++at;
                break;
            }
            }
        }
        return true;
    }

    lua_State* L;
    const std::vector<T>& m_list;
    int m_options;
    // Views the Lua string of the format argument; used while compiling only, as literals are
    // copied into the pool.
    std::string_view m_format;
    size_t m_at = 0;
    // The text of all literal ops, back to back.
    std::string m_pool;
    std::vector<Op> m_ops;
    size_t m_target = 0; // ops before it are never extended
    std::vector<Source> m_sources;
    // For each conversion named in the format, the function's stack index and its answers by
    // value.
    std::vector<std::pair<int, std::unordered_map<std::string, std::string>>> m_conversions;
    Source m_only{Source::kPosition, -1};
    Source m_unique{Source::kPosition, -1};
    int m_seen = 0;
    bool m_recording = false;
    std::string m_error;
};

} // namespace

// Every C++ object is gone before an error is raised.
template <class T> int PushKernelObjectRows(lua_State* L, const std::vector<T>& list, int format) {
    size_t length = 0;
    const char* text = luaL_checklstring(L, format, &length);
    // 0 stands for "no options", as it is never a valid stack index.
    const int options = lua_isnoneornil(L, format + 1) ? 0 : format + 1;
    if (options)
        luaL_checktype(L, options, LUA_TTABLE);
    // The stack height to return to: compiling leaves arrays and functions above it.
    const int top = lua_gettop(L);
    int rows = 0;
    bool failed = false;
    {
        RowFormatter<T> formatter(L, list, options);
        std::string out;
        const bool compiled = formatter.Compile(std::string_view(text, length));
        if (compiled && ZoltKeyRecording())
            formatter.Record();
        if (compiled && formatter.Format(out, rows)) {
            // Drops those leftovers first, so that the text and the row count end up as the only
            // results. A list with no rows gives "" and 0.
            lua_settop(L, top);
            lua_pushlstring(L, out.data(), out.size());
        } else {
            failed = true;
            lua_settop(L, top);
            // Lua takes its own copy, so the message outlives the formatter at the end of the
            // block.
            lua_pushlstring(L, formatter.Error().data(), formatter.Error().size());
        }
    }
    // Lua raises errors by a jump that may skip destructors, so this waits until the block has
    // destroyed the formatter and the output string.
    if (failed)
        return luaL_argerror(L, format, lua_tostring(L, -1));
    lua_pushinteger(L, rows);
    return 2;
}

#define ZOLT_LUA_KERNEL_COLUMNS_OF(Name)                                                                     \
    template int PushKernelObjectColumns<Name>(lua_State*, const std::vector<Name>&, int);                   \
    template int PushKernelObjectRows<Name>(lua_State*, const std::vector<Name>&, int);
// The two templates are defined here and not in the header, so callers elsewhere link to these
// instantiations. A new kind needs a line here as well as its column list above.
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
