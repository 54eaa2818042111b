/*
 * Answers queries for single values of the kernel configuration, each named by a text key. Every
 * object class has a table of rows that tie a key to the form of its answer, the function that
 * reads it and its role. GetParam looks up which provider owns a key; that provider scans its
 * table and writes the answer into the caller's memory, while a key without an owner is relayed to
 * the host for the CPU plug-in. RoleOf draws on the same tables. They are built on first use and
 * must not change afterwards, because the lookup structures point into them.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdGeneralFields.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdKeys.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdTotals.h"

#include "PluginFramework/ZoltNameIndex.h"
#include "PluginFramework/ZoltpApp.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

using namespace Kernel::Standard;
using namespace KernelStdKeys;

namespace {

// How a key answers.
enum class Form {
    kCount,  // the number of objects of the kind (integer)
    kInt,    // an integer written to the caller's int
    kText,   // a text copied into the caller's 256-byte buffer
    kObject, // a full copy into the caller's object of the kind's class
};

// Whether the overrun handler is used: answered among its keys.
uint32_t OverrunEnabled(const CKernelStdConfigs& configs) {
    // The flag comes from the general settings and not from the list of overrun handlers, so it
    // can be answered while that list is empty.
    return KernelStdGeneralFieldOf(kOvrEna).Number(configs.general);
}

// Text answers: at most 254 bytes and the NUL, never half a character.
constexpr size_t kTextCapacity = ZOLTP_PARAM_TEXT_SIZE - 1;

// One key and its answer; the role of what it answers (none for an object).
template <class T> struct Row {
    // The pointer is kept, not the text, so the key must live as long as the table; the key index
    // and the role map refer to the same characters.
    const char* key;
    // Decides which of the two functions is set: number for kInt, text for kText, neither for
    // kCount and kObject. Calling the one that is not set would throw.
    Form form;
    std::function<uint32_t(const T&)> number;
    std::function<std::string(const T&)> text;
    // Left empty by Object alone; AddRoles passes over such rows.
    std::optional<ZoltCRole> role;
};

// Counts are written as TNUM_ macros: int.
template <class T> Row<T> Count(const char* key) {
    // Both functions stay null, because a count belongs to the list and not to one object:
    // AnswerListKey takes it from the list's size.
    return {key, Form::kCount, nullptr, nullptr, ZoltCRole::Integer(ZoltCType::kInt32)};
}

// Without a role, the key is unknown to RoleOf although GetParam answers it.
template <class T> Row<T> Object(const char* key) {
    return {key, Form::kObject, nullptr, nullptr, std::nullopt};
}

// The number travels as uint32_t and becomes an int only in WriteInt.
template <class T> Row<T> Int(const char* key, std::function<uint32_t(const T&)> number, ZoltCRole role) {
    return {key, Form::kInt, std::move(number), nullptr, role};
}

// The function returns its text by value, so the answer does not depend on how long the object's
// own text lives.
template <class T> Row<T> Text(const char* key, std::function<std::string(const T&)> text, ZoltCRole role) {
    return {key, Form::kText, nullptr, std::move(text), role};
}

// The role a field declares with its key.
template <class T> ZoltCRole FieldRole(const char* field) {
    // The name is looked up at run time, so one the class does not declare ends in the string role
    // and not in a compile error.
    const Kernel::ZoltKernelField* declared = T::FieldNamed(field);
    return declared ? declared->role : ZoltCRole::String();
}

// An answer computed from the object, of its own role.
#define KINT(key, role, expr)                                                                                \
    Int<T>(                                                                                                  \
        key, [](const T& o) { return uint32_t(expr); }, role)
// A field's answer: a text or an integer as the setting's entry holds one,
// of the role the framework declares for its key.
template <const KernelStdKey& E, class T, class Get> Row<T> Answer(Get get) {
    // An object or count entry has no field to take a role from. The check stops it at compile
    // time, before E.field is dereferenced below.
    static_assert(E.field != nullptr, "an object's answer is one of its fields");
    if constexpr (E.type == KernelStdType::kText)
        return Text<T>(
            E.key, [get](const T& o) { return std::string(get(o)); }, E.field->role);
    else
        return Int<T>(
            E.key, [get](const T& o) { return uint32_t(get(o)); }, E.field->role);
}
// The entry is a template argument, so it must be a compile-time constant, and its type picks the
// integer or text form while compiling. Key and accessor are named separately and only the row
// ties them together, as with kMaxmpri and mbxmpri.
#define FIELD(entry, field) Answer<entry, T>([](const T& o) { return o.field(); })
#define FTEXT(key, field)                                                                                    \
    Text<T>(                                                                                                 \
        key, [](const T& o) { return std::string(o.field()); }, FieldRole<T>(#field))
// The keys every kind with an ID answers alike: name and outside use.
#define KNAME(key) FTEXT(key, name)
// The flag is brought to exactly 1 or 0, whatever type externaluse has.
#define KEXTNL(key) KINT(key, FieldRole<T>("externaluse"), o.externaluse() ? 1 : 0)

// Only declared here, so using a class without a table of its own fails to compile instead of
// leaving its keys unanswered.
template <class T> struct Keys;

// kOvrEna has no row here because the handler does not store it; GetOverrunHandlerParam tests for
// it before this table is scanned.
template <> struct Keys<CZoltOverrunHandler> {
    using T = CZoltOverrunHandler;
    static const std::vector<Row<T>>& Get() {
        // Built once, on the first call, and kept until the program ends. The other tables do the
        // same, and the pointers to keys and roles held elsewhere rely on it.
        static const std::vector<Row<T>> rows = {Count<T>(kOvrCount.key), FIELD(kOvrhdr, ovrhdr),
                                                 FIELD(kOvratr, ovratr), Object<T>(kOvrObject.key)};
        return rows;
    }
};

template <> struct Keys<CZoltTask> {
    using T = CZoltTask;
    static const std::vector<Row<T>>& Get() {
        // The attribute is stored in two parts and answered as one number joined with OR: parts of
        // 2 and 1 give 3.
        static const std::vector<Row<T>> rows = {
            Count<T>(kTskCount.key), FIELD(kTskid, tskid),
            FIELD(kTask, task),      FIELD(kItskpri, itskpri),
            FIELD(kTskexinf, exinf), KINT(kTskatr.key, kTskatr.field->role, o.tskatr1() | o.tskatr2()),
            FIELD(kStksz, stksz),    KNAME(kTskname.key),
            KEXTNL(kTskextnl.key),   Object<T>(kTskObject.key)};
        return rows;
    }
};

template <> struct Keys<CZoltSemaphore> {
    using T = CZoltSemaphore;
    static const std::vector<Row<T>>& Get() {
        // isemcnt and maxsem are answered as stored; no row compares them.
        static const std::vector<Row<T>> rows = {Count<T>(kSemCount.key),  FIELD(kSemid, semid),
                                                 FIELD(kIsemcnt, isemcnt), FIELD(kMaxsem, maxsem),
                                                 FIELD(kSematr, sematr),   KNAME(kSemname.key),
                                                 KEXTNL(kSemextnl.key),    Object<T>(kSemObject.key)};
        return rows;
    }
};

template <> struct Keys<CZoltEventFlag> {
    using T = CZoltEventFlag;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>(kFlgCount.key), FIELD(kFlgid, flgid),  FIELD(kIflgptn, iflgptn), FIELD(kFlgatr, flgatr),
            KNAME(kFlgname.key),     KEXTNL(kFlgextnl.key), Object<T>(kFlgObject.key)};
        return rows;
    }
};

template <> struct Keys<CZoltDataQueue> {
    using T = CZoltDataQueue;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>(kDtqCount.key), FIELD(kDtqid, dtqid),  FIELD(kDtqcnt, dtqcnt),   FIELD(kDtqatr, dtqatr),
            KNAME(kDtqname.key),     KEXTNL(kDtqextnl.key), Object<T>(kDtqObject.key)};
        return rows;
    }
};

template <> struct Keys<CZoltMailbox> {
    using T = CZoltMailbox;
    static const std::vector<Row<T>>& Get() {
        // A row's place in the table does not affect its answer as long as its key occurs once; of
        // two rows with one key, the first would win.
        static const std::vector<Row<T>> rows = {
            Count<T>(kMbxCount.key), FIELD(kMbxid, mbxid),  FIELD(kMaxmpri, mbxmpri), FIELD(kMbxatr, mbxatr),
            KNAME(kMbxname.key),     KEXTNL(kMbxextnl.key), Object<T>(kMbxObject.key)};
        return rows;
    }
};

template <> struct Keys<CZoltMutex> {
    using T = CZoltMutex;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>(kMtxCount.key), FIELD(kMtxid, mtxid),  FIELD(kCeilpri, ceilpri), FIELD(kMtxatr, mtxatr),
            KNAME(kMtxname.key),     KEXTNL(kMtxextnl.key), Object<T>(kMtxObject.key)};
        return rows;
    }
};

template <> struct Keys<CZoltMessageBuffer> {
    using T = CZoltMessageBuffer;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>(kMbfCount.key), FIELD(kMbfid, mbfid), FIELD(kMaxmsz, maxmsz), FIELD(kMbfsz, mbfsz),
            FIELD(kMbfatr, mbfatr),  KNAME(kMbfname.key),  KEXTNL(kMbfextnl.key),  Object<T>(kMbfObject.key)};
        return rows;
    }
};

template <> struct Keys<CZoltRendezvous> {
    using T = CZoltRendezvous;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {Count<T>(kPorCount.key),  FIELD(kPorid, porid),
                                                 FIELD(kMaxcmsz, maxcmsz), FIELD(kMaxrmsz, maxrmsz),
                                                 FIELD(kPoratr, poratr),   KNAME(kPorname.key),
                                                 KEXTNL(kPorextnl.key),    Object<T>(kPorObject.key)};
        return rows;
    }
};

template <> struct Keys<CZoltFixedMemPool> {
    using T = CZoltFixedMemPool;
    static const std::vector<Row<T>>& Get() {
        // blksz and expression are both answered as stored, whatever the direct flag holds. The
        // flag itself is answered as 1 or 0.
        static const std::vector<Row<T>> rows = {
            Count<T>(kMpfCount.key),
            FIELD(kMpfid, mpfid),
            FIELD(kBlkcnt, blkcnt),
            FIELD(kBlksz, blksz),
            KINT(kMpfdirect.key, kMpfdirect.field->role, o.direct() ? 1 : 0),
            FIELD(kMpfexp, expression),
            FIELD(kMpfatr, mpfatr),
            KNAME(kMpfname.key),
            KEXTNL(kMpfextnl.key),
            Object<T>(kMpfObject.key)};
        return rows;
    }
};

template <> struct Keys<CZoltVariableMemPool> {
    using T = CZoltVariableMemPool;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>(kMplCount.key), FIELD(kMplid, mplid),  FIELD(kMplsz, mplsz),     FIELD(kMplatr, mplatr),
            KNAME(kMplname.key),     KEXTNL(kMplextnl.key), Object<T>(kMplObject.key)};
        return rows;
    }
};

template <> struct Keys<CZoltCyclicHandler> {
    using T = CZoltCyclicHandler;
    static const std::vector<Row<T>>& Get() {
        // Several classes have an exinf accessor, but each answers it under a key entry of its
        // own. Keys must differ between tables, since the index keeps one provider for each.
        static const std::vector<Row<T>> rows = {Count<T>(kCycCount.key), FIELD(kCycid, cycid),
                                                 FIELD(kCychdr, cychdr),  FIELD(kCycexinf, exinf),
                                                 FIELD(kCyctim, cyctim),  FIELD(kCycphs, cycphs),
                                                 FIELD(kCycatr, cycatr),  KNAME(kCycname.key),
                                                 KEXTNL(kCycextnl.key),   Object<T>(kCycObject.key)};
        return rows;
    }
};

template <> struct Keys<CZoltAlarmHandler> {
    using T = CZoltAlarmHandler;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>(kAlmCount.key), FIELD(kAlmid, almid), FIELD(kAlmhdr, almhdr), FIELD(kAlmexinf, exinf),
            FIELD(kAlmatr, almatr),  KNAME(kAlmname.key),  KEXTNL(kAlmextnl.key),  Object<T>(kAlmObject.key)};
        return rows;
    }
};

template <> struct Keys<CZoltIntHandler> {
    using T = CZoltIntHandler;
    static const std::vector<Row<T>>& Get() {
        // No name is answered for this kind, so there is no KNAME row; the outside-use flag is
        // still there.
        static const std::vector<Row<T>> rows = {
            Count<T>(kInhCount.key), FIELD(kInhno, inhno),  FIELD(kInthdr, inthdr),   FIELD(kInhimask, imask),
            FIELD(kInhatr, inhatr),  KEXTNL(kInhextnl.key), Object<T>(kInhObject.key)};
        return rows;
    }
};

template <> struct Keys<CZoltIsr> {
    using T = CZoltIsr;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>(kIsrCount.key), FIELD(kIsrid, isrid),    FIELD(kIsrintno, intno),
            FIELD(kIsr, isr),        FIELD(kIsrexinf, exinf), FIELD(kIsrimask, imask),
            FIELD(kIsratr, isratr),  KEXTNL(kIsrextnl.key),   Object<T>(kIsrObject.key)};
        return rows;
    }
};

template <> struct Keys<CZoltDev> {
    using T = CZoltDev;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = {
            Count<T>(kDevCount.key), FIELD(kDevid, devid),  FIELD(kCtrblk, ctrblk),   FIELD(kDevhdr, devhdr),
            KNAME(kDevname.key),     KEXTNL(kDevextnl.key), Object<T>(kDevObject.key)};
        return rows;
    }
};

template <> struct Keys<CZoltExc> {
    using T = CZoltExc;
    static const std::vector<Row<T>>& Get() {
        // KNAME and KEXTNL call name() and externaluse() on the object; this table uses neither,
        // so it answers no such keys.
        static const std::vector<Row<T>> rows = {Count<T>(kExcCount.key), FIELD(kExcno, excno),
                                                 FIELD(kExcatr, excatr),  FIELD(kExctyp, exctype),
                                                 FIELD(kExchdr, exchdr),  Object<T>(kExcObject.key)};
        return rows;
    }
};

// The general settings' keys: the stored values their fields declare
// answers for, and the values computed from the whole document under the
// settings' own keys (the memory sizes SIZE and the ID totals ID, as
// kernel_cfg.h writes them).
using D = CKernelStdDocument;
// The object type of this table is the document itself, since its answers draw on the whole
// configuration and not on one entry of a list.
template <> struct Keys<D> {
    using T = D;
    static const std::vector<Row<T>>& Get() {
        static const std::vector<Row<T>> rows = All();
        return rows;
    }
    static std::vector<Row<T>> All() {
        std::vector<Row<T>> rows;
        // The rows capture field by reference and outlive this loop, so KernelStdGeneralFields
        // must hand out data that lasts until the program ends.
        for (const KernelStdGeneralField& field : KernelStdGeneralFields()) {
            // A field without an answer has no key to be asked by and gets no row.
            if (!field.answer)
                continue;
            const char* key = field.answer->DescriptionParameter();
            if (field.IsText())
                rows.push_back(Text<T>(
                    key, [&field](const T& o) { return field.Text(G(o)); }, field.answer->CRole()));
            else
                rows.push_back(Int<T>(
                    key, [&field](const T& o) { return field.Number(G(o)); }, field.answer->CRole()));
        }
        // The three sizes are worked out again at each query from the current lists, so a change
        // to an object shows in the next answer.
        rows.push_back(KINT(kSysmemSize.key, kSysmemSize.CRole(), KernelStdSystemMemTotal(C(o))));
        rows.push_back(KINT(kStkmemSize.key, kStkmemSize.CRole(), KernelStdStackMemTotal(C(o))));
        rows.push_back(KINT(kMplmemSize.key, kMplmemSize.CRole(), KernelStdPoolMemTotal(C(o))));
        // One row for each kind in the table, under the key of its maximum. The lambda refers to
        // the table's own entry, which therefore must not be a temporary.
        for (const KernelStdIdKind& kind : kKernelStdIdKind)
            rows.push_back(Int<T>(
                kind.maximum.key, [&kind](const T& o) { return uint32_t(kind.Total(C(o))); },
                kind.maximum.CRole()));
        // Answered among the overrun handler's keys; the index is not used.
        rows.push_back(KINT(kOvrEna.key, kOvrEna.CRole(), OverrunEnabled(C(o))));
        return rows;
    }
    // The const_cast is needed because GetConfigs is called on a non-const document; the result is
    // handed on as const, so the rows cannot change it. The lists must exist, which
    // GetGeneralParam checks before it calls a row.
    static const CKernelStdConfigs& C(const D& doc) { return *const_cast<D&>(doc).GetConfigs(); }
    static const CZoltKernelStdGeneral& G(const D& doc) { return C(doc).general; }
};

// Writes nothing and returns false when the caller asked for another type or gave no memory.
// Numbers above the range of int turn negative: 4294967295 arrives as -1.
bool WriteInt(int valueType, void* value, uint32_t number) {
    if (valueType != ZOLTP_VALUE_INT || !value)
        return false;
    *static_cast<int*>(value) = int(number);
    return true;
}

// The size of the caller's buffer is not passed along, so the caller must provide the full
// ZOLTP_PARAM_TEXT_SIZE bytes. A request for another type, or a null buffer, is refused with
// nothing written.
bool WriteText(int valueType, void* value, const std::string& text) {
    if (valueType != ZOLTP_VALUE_TEXT || !value)
        return false;
    ZoltpCopyText(static_cast<char*>(value), kTextCapacity, text);
    return true;
}

// A key of a kind's list: the count, a field of the object at index, or a
// copy of it.
template <class T>
int AnswerListKey(const std::vector<T>& list, const char* key, int valueType, int index, void* value) {
    // A result of 0 means not answered, for whatever reason; 1 means that value has been filled.
    if (!key)
        return 0;
    // The first row with the key decides: if its form or index does not fit, the call fails and no
    // later row is tried.
    for (const Row<T>& row : Keys<T>::Get()) {
        if (std::strcmp(row.key, key) != 0)
            continue;
        // The count is answered before the index is looked at, so any index will do. For an empty
        // list the number 0 is written and 1 is returned.
        if (row.form == Form::kCount)
            return WriteInt(valueType, value, uint32_t(list.size())) ? 1 : 0;
        // This special index is handled before the range test below. The caller's object serves
        // both ways: its identity selects the entry, and the copy then overwrites it.
        if (row.form == Form::kObject && index == Kernel::kZoltObjectByIdentity && value) {
            // The object of the identity the caller's object holds.
            T* target = static_cast<T*>(value);
            for (const T& obj : list) {
                if (!obj.HasSameIdentity(*target))
                    continue;
                // The caller may have passed the list's own object, which already holds the answer
                // and must not be copied onto itself.
                if (target != &obj)
                    target->Copy(obj);
                return 1;
            }
            // No entry has that identity, and the caller's object is left as it was.
            return 0;
        }
        // From here on one object is needed. With two entries only 0 and 1 pass, and an empty list
        // refuses every index.
        if (index < 0 || size_t(index) >= list.size() || !value)
            return 0;
        const T& obj = list[size_t(index)];
        switch (row.form) {
        // The memory is taken as an object of class T on the strength of the key alone, so the
        // caller must pass one of that class.
        case Form::kObject: {
            // The form of an object key does not depend on the value type.
            T* target = static_cast<T*>(value);
            if (target != &obj)
                target->Copy(obj);
            return 1;
        }
        case Form::kInt:
            return WriteInt(valueType, value, row.number(obj)) ? 1 : 0;
        case Form::kText:
            return WriteText(valueType, value, row.text(obj)) ? 1 : 0;
        // Already answered above; the case is there so that the switch names every form.
        case Form::kCount:
            break;
        }
        return 0;
    }
    return 0;
}

using Provider = int (CKernelStdDocument::*)(const char*, int, int, int, void*);

// The provider of each key, first come first kept, the keys in one vector
// with an index; a query's key is hashed as its end is looked for, so that
// it costs one pass over the key and no more.
class CKeyOwners {
public:
    // Keeps the first provider given for a key, so the order of the calls decides who owns a key
    // that is listed twice.
    void Add(std::string_view key, Provider provider) {
        const std::uint32_t hash = ZoltNameHash(key);
        std::size_t slot = 0;
        // A result other than 0 means that the key is already there. Otherwise slot receives the
        // spot where Put has to enter it, so nothing may be put into the index in between.
        if (m_index.Locate(key, hash, KeyOf(), slot) != 0)
            return;
        // The key is stored before it is indexed, as its place is the size of the vector
        // afterwards. Places therefore count from 1, and the first key gets 1.
        m_keys.push_back({key, provider});
        m_index.Put(slot, hash, std::uint32_t(m_keys.size()));
    }

    // The key must not be null; GetParam makes sure of that. Returns null for a key that has no
    // provider.
    Provider Find(const char* key) const {
        // Hashing character by character must give the same number as ZoltNameHash in Add, or
        // stored keys would not be found.
        CZoltNameHasher hasher;
        const char* end = key;
        for (; *end; ++end)
            hasher.Add(*end);
        const std::uint32_t place =
            m_index.Find(std::string_view(key, std::size_t(end - key)), hasher.Hash(), KeyOf());
        // Place 0 stands for not found, and place 1 is the element at position 0.
        return place ? m_keys[place - 1].provider : nullptr;
    }

private:
    struct Key {
        // A view of the characters that the row's key points to; the text is not copied.
        std::string_view key;
        Provider provider;
    };
    // Gives the index the text behind a place, so that it can compare keys while the texts stay in
    // the vector.
    struct KeyAt {
        const std::vector<Key>& keys;
        std::string_view operator()(std::uint32_t place) const { return keys[place - 1].key; }
    };
    // Made anew for each call. A stored one would refer to the vector of the object it was made
    // from, which goes wrong once CKeyOwners is copied or moved, as it may be when KeyOwners
    // returns its result.
    KeyAt KeyOf() const { return {m_keys}; }

    std::vector<Key> m_keys;
    CZoltNameIndex m_index;
};

// The provider must be the one that scans Keys<T>. With another, the key would be found here but
// answered with 0.
template <class T> void AddKeys(CKeyOwners& owners, Provider provider) {
    for (const Row<T>& row : Keys<T>::Get())
        owners.Add(row.key, provider);
}

// The provider that answers each kernel key: one lookup per query, where a
// script asks thousands.
const CKeyOwners& KeyOwners() {
    // Filled once by the lambda and constant from then on. A new class needs a line here, or its
    // keys go to the CPU plug-in instead.
    static const CKeyOwners owners = [] {
        CKeyOwners all;
        // Answered among the overrun handler's keys, though listed with the general ones.
        all.Add(kOvrEna.key, &CKernelStdDocument::GetOverrunHandlerParam);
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

// Answers a key of the kernel through its provider and relays an unknown one through the host. In
// its own answers 1 means that value has been filled and 0 that it has not.
int CKernelStdDocument::GetParam(const char* key, int valueType, int index, int mode, void* value,
                                 CZoltpApp* requester) {
    // A query the kernel relayed itself does not come back to it.
    if (requester && IsSelfRequest(requester, m_app))
        return 0;
    if (!key || !m_configs)
        return 0;
    // A kernel key asked in the wrong form or for a missing object is not the
    // CPU plug-in's to answer.
    if (const Provider owner = KeyOwners().Find(key))
        return (this->*owner)(key, valueType, index, mode, value);
    CZoltpApp* app = m_app;
    // Without the application there is nobody to relay the query to, so it stays unanswered.
    if (!app)
        return 0;
    // The request carries m_app, the pointer that IsSelfRequest is given above to recognise a
    // relayed query. It is sent in query mode, whatever mode the caller passed, and lives on the
    // stack, so it is valid only until SendHostMessage returns.
    ZoltpParamRequest request{key, valueType, index, ZOLTP_MODE_QUERY, value, app};
    return int(app->SendHostMessage(UM_GET_PLUGIN_VALUE, ZOLTP_KIND_CPU, reinterpret_cast<LPARAM>(&request)));
}

// Index and mode are ignored, as each general key has one value for the whole document.
int CKernelStdDocument::GetGeneralParam(const char* key, int valueType, int, int, void* value) {
    // The overrun handler's flag, though listed here, is answered among its keys.
    if (!key || !m_configs || std::strcmp(key, kOvrEna.key) == 0)
        return 0;
    for (const Row<D>& row : Keys<D>::Get()) {
        if (std::strcmp(row.key, key) != 0)
            continue;
        // The general table holds only integer and text rows, so whatever is not kInt is text. A
        // count or object row added there would reach a text function that is not set.
        if (row.form == Form::kInt)
            return WriteInt(valueType, value, row.number(*this)) ? 1 : 0;
        return WriteText(valueType, value, row.text(*this)) ? 1 : 0;
    }
    return 0;
}

// The flag is tested first because it does not depend on a handler: it is answered with any index
// and with an empty list, while the other keys go through the list.
int CKernelStdDocument::GetOverrunHandlerParam(const char* key, int valueType, int index, int, void* value) {
    if (!key || !m_configs)
        return 0;
    if (std::strcmp(key, kOvrEna.key) == 0)
        return WriteInt(valueType, value, OverrunEnabled(*m_configs)) ? 1 : 0;
    return AnswerListKey(m_configs->overrunHandlers, key, valueType, index, value);
}

// Defines one provider for each class, with the class choosing both the list and the table. The
// test of m_configs repeats the one in GetParam, for a provider that is called directly.
#define KERNEL_STD_PROVIDER(Name, Class)                                                                     \
    int CKernelStdDocument::Get##Name##Param(const char* key, int valueType, int index, int, void* value) {  \
        return m_configs ? AnswerListKey(m_configs->List<Class>(), key, valueType, index, value) : 0;        \
    }

// The first argument is pasted into the method's name and must match both the class declaration
// and the name used in KeyOwners; the second must be the class whose keys are registered for that
// method.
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

namespace {

// Stores the address of the role inside the row, which holds because the tables are never changed
// once built. For a key met twice, emplace keeps the earlier role.
template <class T> void AddRoles(std::unordered_map<std::string_view, const ZoltCRole*>& roles) {
    for (const Row<T>& row : Keys<T>::Get())
        if (row.role)
            roles.emplace(row.key, &*row.role);
}

// The role of each key, from the rows that answer it.
const std::unordered_map<std::string_view, const ZoltCRole*>& KeyRoles() {
    // Built once from the same tables as KeyOwners. A class left out here would still have its
    // keys answered, but RoleOf would not know them.
    static const std::unordered_map<std::string_view, const ZoltCRole*> roles = [] {
        std::unordered_map<std::string_view, const ZoltCRole*> all;
        AddRoles<D>(all);
        AddRoles<CZoltOverrunHandler>(all);
        AddRoles<CZoltTask>(all);
        AddRoles<CZoltSemaphore>(all);
        AddRoles<CZoltEventFlag>(all);
        AddRoles<CZoltDataQueue>(all);
        AddRoles<CZoltMailbox>(all);
        AddRoles<CZoltMutex>(all);
        AddRoles<CZoltMessageBuffer>(all);
        AddRoles<CZoltRendezvous>(all);
        AddRoles<CZoltFixedMemPool>(all);
        AddRoles<CZoltVariableMemPool>(all);
        AddRoles<CZoltCyclicHandler>(all);
        AddRoles<CZoltAlarmHandler>(all);
        AddRoles<CZoltIntHandler>(all);
        AddRoles<CZoltIsr>(all);
        AddRoles<CZoltDev>(all);
        AddRoles<CZoltExc>(all);
        return all;
    }();
    return roles;
}

} // namespace

// Returns null for a null key, an unknown key and a key that answers a whole object. The role
// belongs to the tables and lasts until the program ends, so the caller must not free it.
const ZoltCRole* CKernelStdDocument::RoleOf(const char* key) const {
    if (!key)
        return nullptr;
    const auto found = KeyRoles().find(key);
    return found == KeyRoles().end() ? nullptr : found->second;
}
