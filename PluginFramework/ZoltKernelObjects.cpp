/*
 * Writes kernel objects into XML elements and reads them back, driven by one table of keys per
 * kind. A table entry ties a path in the element to a member pointer and a codec, and SaveKeys and
 * LoadKeys walk the table and act by codec, after the base class has handled its own keys. The
 * tables are built on first use and then shared by the objects of the kind. The declarations that
 * Fields() hands out are looked up in the same tables, so key and C role are stated once. A macro
 * at the end defines the common member functions for every kind.
 */
#include "PluginFramework/ZoltKernelObjects.h"

#include "PluginFramework/PtreeValue.h"
#include "PluginFramework/ZoltKernelKeys.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace Kernel {

namespace {

namespace K = ZoltKernelKeys;

// The codec decides which member pointer of a Key is followed and how its value looks as text.
// SaveKeys and LoadKeys both switch over it without a default, so a new codec needs a case in
// each, or its keys are silently skipped.
enum class KeyCodec {
    kText,
    kNumber,
    kFlag,
    kAttr,     // a number, or words when written symbolically
    kTaskAttr, // tskatr2 | tskatr1 in one key
    kPattern,  // the event flag's pattern: "0x" and hexadecimal digits
    kMemory,   // a field kept in memory only: neither written nor read
};

// One key of a kind: where it lives in the element, which field it holds and
// what the field's value becomes in C.
template <class T> struct Key {
    // Kept as a pointer, not copied, so the text must live as long as the static tables: a literal
    // or a constant.
    const char* path;
    KeyCodec codec;
    ZoltCRole role;
    // Of these member pointers an entry sets just those its codec follows; the rest stay null.
    // Holds depends on that, since a null member pointer never equals a pointer to a real field.
    std::string T::*text = nullptr;
    uint32_t T::*number = nullptr;
    bool T::*flag = nullptr;
    // Set for kTaskAttr alone, where one key fills two fields.
    uint32_t T::*number2 = nullptr;
    // Looked at for kAttr when writing words; kTaskAttr names its family itself in SaveKeys.
    ZoltAttrFamily family = ZoltAttrFamily::kNumber;
    // A flag of its own is needed because 0 is a possible load default and could not also mean
    // "none given".
    bool ownLoadDefault = false; // the load default differs from the new-object value
    uint32_t loadDefault = 0;
};

// The braces fill path, codec and role in member order, so those three must stay first in Key. The
// remaining members take their initializers, and the field pointer is set afterwards.
template <class T> Key<T> TextKey(const ZoltKernelKey& key, std::string T::*field) {
    Key<T> k{key.path, KeyCodec::kText, key.role};
    k.text = field;
    return k;
}

// Without a load default of its own, a missing or unreadable key gives the field the value it has
// in a new object.
template <class T> Key<T> NumberKey(const ZoltKernelKey& key, uint32_t T::*field) {
    Key<T> k{key.path, KeyCodec::kNumber, key.role};
    k.number = field;
    return k;
}

// For a field whose stored form has another default than a new object. It changes what LoadKeys
// falls back to and nothing else: Reset and SaveKeys do not look at it.
template <class T> Key<T> NumberKey(const ZoltKernelKey& key, uint32_t T::*field, uint32_t loadDefault) {
    Key<T> k = NumberKey(key, field);
    k.ownLoadDefault = true;
    k.loadDefault = loadDefault;
    return k;
}

// Absent and unreadable flags both fall back to the new object's value; there is no variant with a
// load default of its own.
template <class T> Key<T> FlagKey(const ZoltKernelKey& key, bool T::*field) {
    Key<T> k{key.path, KeyCodec::kFlag, key.role};
    k.flag = field;
    return k;
}

// The family matters for the symbolic form alone. Reading treats the key exactly like a number
// key.
template <class T> Key<T> AttrKey(const ZoltKernelKey& key, uint32_t T::*field, ZoltAttrFamily family) {
    Key<T> k{key.path, KeyCodec::kAttr, key.role};
    k.number = field;
    k.family = family;
    return k;
}

// A field kept in memory only, under its own name.
template <class T> Key<T> MemoryKey(const char* name, bool T::*field) {
    // There is no key constant to take a role from, so it is given here. The bare name has no
    // "<xmlattr>." in front, so KeyName returns it unchanged as the field's key.
    Key<T> k{name, KeyCodec::kMemory, ZoltCRole::Choice()};
    k.flag = field;
    return k;
}

// The caller names the C type, since no key constant supplies a role for a field that is never
// stored.
template <class T> Key<T> MemoryKey(const char* name, uint32_t T::*field, ZoltCType type) {
    Key<T> k{name, KeyCodec::kMemory, ZoltCRole::Integer(type)};
    k.number = field;
    return k;
}

// The event flag's pattern as written: "0x" and lower-case digits.
std::string FormatPattern(uint32_t value, bool prefix) {
    // The longest text is "0xffffffff", 10 characters and the terminating zero, so 16 bytes hold
    // any value.
    char buffer[16];
    // No zero padding: 32 gives "0x20" or "20", and 0 gives "0x0" or "0".
    std::snprintf(buffer, sizeof buffer, prefix ? "0x%x" : "%x", value);
    return buffer;
}

// The bits of a task's attribute key the two fields hold: the language bit in
// tskatr1, TA_ACT and the bits from TA_USR up in tskatr2.
constexpr uint32_t kTaskAttrBits = 0xF3;

// Writes the stored fields of one object into its element. The paths are split at the dot, so
// "<xmlattr>.X" lands in the child that Boost's XML writer turns into attributes, while a path
// without a dot becomes a child element. put replaces a value already at the path, so saving twice
// into the same node makes no duplicates.
template <class T>
void SaveKeys(const T& obj, const std::vector<Key<T>>& keys, boost::property_tree::ptree& node,
              bool symbolic) {
    // The order of the table is the order in which new keys appear in the element, so moving an
    // entry changes the written file.
    for (const Key<T>& k : keys) {
        switch (k.codec) {
        case KeyCodec::kText:
            node.put(k.path, obj.*k.text);
            break;
        case KeyCodec::kNumber:
            node.put(k.path, std::to_string(obj.*k.number));
            break;
        case KeyCodec::kFlag:
            node.put(k.path, FormatPtreeBool(obj.*k.flag));
            break;
        case KeyCodec::kAttr:
            // With symbolic the family's words are written, otherwise the decimal number.
            node.put(k.path,
                     symbolic ? ZoltAttrWords(k.family, obj.*k.number) : std::to_string(obj.*k.number));
            break;
        case KeyCodec::kTaskAttr: {
            // The two fields use separate bits after a load, so joining them loses nothing:
            // tskatr2 0x12 and tskatr1 0x01 give 0x13, written as "19" in the numeric form.
            const uint32_t value = obj.*k.number | obj.*k.number2;
            node.put(k.path, symbolic ? ZoltAttrWords(ZoltAttrFamily::kTask, value) : std::to_string(value));
            break;
        }
        case KeyCodec::kPattern:
            node.put(k.path, FormatPattern(obj.*k.number, true));
            break;
        case KeyCodec::kMemory:
            break;
        }
    }
}

// Sets every stored field of the object, either from the source or to a default, so loading into
// an object that was used before leaves no old values behind in them. The fields kept in memory
// only are the exception. The function has no failure result: bad input ends in a default and a
// report.
template <class T>
void LoadKeys(T& obj, const std::vector<Key<T>>& keys, const CZoltKernelObjSource& source) {
    // A default-constructed object supplies the defaults, so they are not repeated in the tables.
    // It is built once per kind, and the kind must therefore be default constructible.
    static const T fresh{};
    std::string_view value;
    // A number or flag read strictly; absent or unreadable gives the default,
    // and an unreadable one is reported to the read log in force.
    const auto number = [&](const char* path, uint32_t defaultValue) {
        // Read into a local, so that whatever a failed read leaves in it never reaches the field.
        uint32_t n = defaultValue;
        // An absent key stops at the first test and is not reported; ZoltReadSetting runs just for
        // a text that was found.
        if (!source.Find(path, value) || !ZoltReadSetting(path, value, n))
            return defaultValue;
        return n;
    };
    for (const Key<T>& k : keys) {
        switch (k.codec) {
        case KeyCodec::kText:
            // A text that is present but empty is taken as empty; the new object's value is used
            // just when the key is absent. The view need not end in a zero, hence the explicit
            // size.
            if (source.Find(k.path, value))
                (obj.*k.text).assign(value.data(), value.size());
            else
                obj.*k.text = fresh.*k.text;
            break;
        case KeyCodec::kNumber:
        case KeyCodec::kAttr:
            // A variable pool without its size key gets 512 here, because its entry has a load
            // default of its own. A semaphore without its count gets what a new semaphore has.
            obj.*k.number = number(k.path, k.ownLoadDefault ? k.loadDefault : fresh.*k.number);
            break;
        case KeyCodec::kFlag: {
            bool flag = fresh.*k.flag;
            // The flag is set again on failure, so the result does not depend on what the failed
            // read did to it.
            if (!source.Find(k.path, value) || !ZoltReadSetting(k.path, value, flag))
                flag = fresh.*k.flag;
            obj.*k.flag = flag;
            break;
        }
        case KeyCodec::kTaskAttr: {
            // The language bit goes to tskatr1, the others to tskatr2; a bit
            // neither holds is no attribute of a task.
            uint32_t v = number(k.path, fresh.*k.number | fresh.*k.number2);
            // One bit outside the mask refuses the whole number, not just that bit: "19" is 0x13
            // and passes, while "5" contains 0x04, so both fields get their defaults and even its
            // bit 0x01 is dropped.
            if (v & ~kTaskAttrBits) {
                // The number itself was readable, so ZoltReadSetting had no reason to report it
                // and the mask is checked and reported here. The lambda shares value by reference,
                // which is why the text it found is still at hand.
                ZoltReportUnreadable(k.path, value, ZoltSettingLimits::Bits(kTaskAttrBits));
                v = fresh.*k.number | fresh.*k.number2;
            }
            // For 0x13 this keeps 0x01 in tskatr1 and the next line keeps 0x12 in tskatr2. The two
            // masks do not overlap and together cover the allowed bits, so SaveKeys puts the same
            // number together again.
            obj.*k.number2 = v & 0x01;
            obj.*k.number = v & (kTaskAttrBits & ~0x01u);
            break;
        }
        case KeyCodec::kPattern: {
            // Decimal, or "0x" and hexadecimal digits as it is written.
            int64_t pattern = 0;
            // An absent pattern reads as 0 whatever a new event flag holds, whereas an unreadable
            // one below takes the new object's value. Keep the two cases apart.
            if (!source.Find(k.path, value)) {
                obj.*k.number = 0;
            } else if (ZoltParseInteger(value, 0, UINT32_MAX, pattern, ZoltNumberSyntax::kDecimalOrHex)) {
                // The parse was limited to 0 through UINT32_MAX, so the cast loses nothing. The
                // 64-bit variable is there because the upper limit does not fit a signed 32-bit
                // one. "0x1f" and "31" both arrive as 31.
                obj.*k.number = uint32_t(pattern);
            } else {
                // The parser is not given the path, so the report that ZoltReadSetting makes for
                // other keys has to be made here.
                ZoltReportUnreadable(k.path, value, ZoltSettingLimits::Of<uint32_t>());
                obj.*k.number = fresh.*k.number;
            }
            break;
        }
        // The field keeps the value it had before the load; Reset is what returns it to a new
        // object's value.
        case KeyCodec::kMemory:
            break;
        }
    }
}

// The key of a path: the path without "<xmlattr>.".
const char* KeyName(const char* path) {
    // The size less the terminating zero is the prefix length, 10. "<xmlattr>.CFG_TSKID" gives
    // "CFG_TSKID", and "CFG_TASK" comes back as it is. The result points into the given path, so
    // it lives as long as that does.
    static const char kAttribute[] = "<xmlattr>.";
    return std::strncmp(path, kAttribute, sizeof kAttribute - 1) == 0 ? path + sizeof kAttribute - 1 : path;
}

// The overload is picked by the field's type, so a field is compared just with pointers of its own
// type. Entries for other types hold null there and do not match.
template <class T> bool Holds(const Key<T>& k, std::string T::*field) {
    return k.text == field;
}
// Both pointers are compared because a task's attribute key holds two fields: tskatr1 and tskatr2
// each lead to the same entry, and so to the same key and role.
template <class T> bool Holds(const Key<T>& k, uint32_t T::*field) {
    return k.number == field || k.number2 == field;
}
template <class T> bool Holds(const Key<T>& k, bool T::*field) {
    return k.flag == field;
}

// A field as the key that holds it declares it; a field no key holds has an
// empty key (the kinds' tests keep every field declared).
template <class T, class M> ZoltKernelField Declared(const char* name, M T::*field) {
    // The first entry that holds the field decides. The table depends on the template argument, so
    // it is looked up when Fields() is instantiated, after the specializations below have been
    // declared.
    for (const Key<T>& k : ZoltKernelObjKeys<T>::Get())
        if (Holds(k, field))
            return {name, KeyName(k.path), k.role};
    return {name, "", ZoltCRole::String()};
}

} // namespace

// Keys of every kind, in the order Save writes them, then the fields kept in
// memory only, and the identity.
template <> struct ZoltKernelObjKeys<Standard::CZoltTask> {
    using T = Standard::CZoltTask;
    // The table is built at the first call and returned by reference, so later calls cost nothing
    // and callers may keep the reference.
    static const std::vector<Key<T>>& Get() {
        static const std::vector<Key<T>> keys = [] {
            // Put together by hand because no helper sets two fields. The assignment matters:
            // LoadKeys sends bit 0x01 to number2 and the other bits to number, so swapping the two
            // would move the language bit into the wrong field.
            Key<T> attr{K::kTskatr.path, KeyCodec::kTaskAttr, K::kTskatr.role};
            attr.number = &T::m_tskatr2;
            attr.number2 = &T::m_tskatr1;
            return std::vector<Key<T>>{TextKey(K::kTskid, &T::m_tskid),
                                       TextKey(K::kTask, &T::m_task),
                                       NumberKey(K::kItskpri, &T::m_itskpri),
                                       TextKey(K::kTskexinf, &T::m_exinf),
                                       attr,
                                       NumberKey(K::kStksz, &T::m_stksz),
                                       MemoryKey("usesysmem", &T::m_usesysmem)};
        }();
        return keys;
    }
    // Where the element holds the identity, and the object's.
    static constexpr const char* kIdentity = K::kTskid.path;
    static std::string Identity(const T& o) { return o.m_tskid; }
    // Compares the identity and no other field, character by character. Two tasks whose identities
    // are both empty count as the same.
    static bool Same(const T& a, const T& b) { return a.m_tskid == b.m_tskid; }
};

template <> struct ZoltKernelObjKeys<Standard::CZoltSemaphore> {
    using T = Standard::CZoltSemaphore;
    static const std::vector<Key<T>>& Get() {
        static const std::vector<Key<T>> keys{TextKey(K::kSemid, &T::m_semid),
                                              NumberKey(K::kIsemcnt, &T::m_isemcnt),
                                              NumberKey(K::kMaxsem, &T::m_maxsem),
                                              AttrKey(K::kSematr, &T::m_sematr, ZoltAttrFamily::kQueueOrder)};
        return keys;
    }
    // Where the element holds the identity, and the object's.
    static constexpr const char* kIdentity = K::kSemid.path;
    static std::string Identity(const T& o) { return o.m_semid; }
    static bool Same(const T& a, const T& b) { return a.m_semid == b.m_semid; }
};

template <> struct ZoltKernelObjKeys<Standard::CZoltEventFlag> {
    using T = Standard::CZoltEventFlag;
    static const std::vector<Key<T>>& Get() {
        static const std::vector<Key<T>> keys = [] {
            // Built by hand to get the kPattern codec; NumberKey would write the pattern in
            // decimal.
            Key<T> pattern{K::kIflgptn.path, KeyCodec::kPattern, K::kIflgptn.role};
            pattern.number = &T::m_iflgptn;
            return std::vector<Key<T>>{TextKey(K::kFlgid, &T::m_flgid),
                                       AttrKey(K::kFlgatr, &T::m_flgatr, ZoltAttrFamily::kEventFlag),
                                       pattern};
        }();
        return keys;
    }
    // Where the element holds the identity, and the object's.
    static constexpr const char* kIdentity = K::kFlgid.path;
    static std::string Identity(const T& o) { return o.m_flgid; }
    static bool Same(const T& a, const T& b) { return a.m_flgid == b.m_flgid; }
};

template <> struct ZoltKernelObjKeys<Standard::CZoltDataQueue> {
    using T = Standard::CZoltDataQueue;
    static const std::vector<Key<T>>& Get() {
        static const std::vector<Key<T>> keys{TextKey(K::kDtqid, &T::m_dtqid),
                                              AttrKey(K::kDtqatr, &T::m_dtqatr, ZoltAttrFamily::kQueueOrder),
                                              NumberKey(K::kDtqcnt, &T::m_dtqcnt)};
        return keys;
    }
    // Where the element holds the identity, and the object's.
    static constexpr const char* kIdentity = K::kDtqid.path;
    static std::string Identity(const T& o) { return o.m_dtqid; }
    static bool Same(const T& a, const T& b) { return a.m_dtqid == b.m_dtqid; }
};

template <> struct ZoltKernelObjKeys<Standard::CZoltMailbox> {
    using T = Standard::CZoltMailbox;
    static const std::vector<Key<T>>& Get() {
        // mprihd takes part in Declared through its entry here, yet it is neither written nor
        // read.
        static const std::vector<Key<T>> keys{
            TextKey(K::kMbxid, &T::m_mbxid), AttrKey(K::kMbxatr, &T::m_mbxatr, ZoltAttrFamily::kMailbox),
            NumberKey(K::kMaxmpri, &T::m_mbxmpri), MemoryKey("mprihd", &T::m_mprihd, ZoltCType::kUInt32)};
        return keys;
    }
    // Where the element holds the identity, and the object's.
    static constexpr const char* kIdentity = K::kMbxid.path;
    static std::string Identity(const T& o) { return o.m_mbxid; }
    static bool Same(const T& a, const T& b) { return a.m_mbxid == b.m_mbxid; }
};

template <> struct ZoltKernelObjKeys<Standard::CZoltMutex> {
    using T = Standard::CZoltMutex;
    static const std::vector<Key<T>>& Get() {
        // The kMutex family compares the attribute as a whole value, so the export holds a single
        // protocol word, or an empty text when no protocol matches.
        static const std::vector<Key<T>> keys{TextKey(K::kMtxid, &T::m_mtxid),
                                              AttrKey(K::kMtxatr, &T::m_mtxatr, ZoltAttrFamily::kMutex),
                                              NumberKey(K::kCeilpri, &T::m_ceilpri)};
        return keys;
    }
    // Where the element holds the identity, and the object's.
    static constexpr const char* kIdentity = K::kMtxid.path;
    static std::string Identity(const T& o) { return o.m_mtxid; }
    static bool Same(const T& a, const T& b) { return a.m_mtxid == b.m_mtxid; }
};

template <> struct ZoltKernelObjKeys<Standard::CZoltMessageBuffer> {
    using T = Standard::CZoltMessageBuffer;
    static const std::vector<Key<T>>& Get() {
        static const std::vector<Key<T>> keys{
            TextKey(K::kMbfid, &T::m_mbfid), AttrKey(K::kMbfatr, &T::m_mbfatr, ZoltAttrFamily::kQueueOrder),
            NumberKey(K::kMaxmsz, &T::m_maxmsz), NumberKey(K::kMbfsz, &T::m_mbfsz)};
        return keys;
    }
    // Where the element holds the identity, and the object's.
    static constexpr const char* kIdentity = K::kMbfid.path;
    static std::string Identity(const T& o) { return o.m_mbfid; }
    static bool Same(const T& a, const T& b) { return a.m_mbfid == b.m_mbfid; }
};

template <> struct ZoltKernelObjKeys<Standard::CZoltRendezvous> {
    using T = Standard::CZoltRendezvous;
    static const std::vector<Key<T>>& Get() {
        static const std::vector<Key<T>> keys{
            TextKey(K::kPorid, &T::m_porid), AttrKey(K::kPoratr, &T::m_poratr, ZoltAttrFamily::kQueueOrder),
            NumberKey(K::kMaxcmsz, &T::m_maxcmsz), NumberKey(K::kMaxrmsz, &T::m_maxrmsz)};
        return keys;
    }
    // Where the element holds the identity, and the object's.
    static constexpr const char* kIdentity = K::kPorid.path;
    static std::string Identity(const T& o) { return o.m_porid; }
    static bool Same(const T& a, const T& b) { return a.m_porid == b.m_porid; }
};

template <> struct ZoltKernelObjKeys<Standard::CZoltFixedMemPool> {
    using T = Standard::CZoltFixedMemPool;
    static const std::vector<Key<T>>& Get() {
        // A stored pool without a block size reads 512, a new one has 256.
        static const std::vector<Key<T>> keys{TextKey(K::kMpfid, &T::m_mpfid),
                                              AttrKey(K::kMpfatr, &T::m_mpfatr, ZoltAttrFamily::kQueueOrder),
                                              NumberKey(K::kBlkcnt, &T::m_blkcnt),
                                              NumberKey(K::kBlksz, &T::m_blksz, 512),
                                              FlagKey(K::kMpfdirect, &T::m_direct),
                                              TextKey(K::kMpfexp, &T::m_expression),
                                              MemoryKey("mpf", &T::m_mpf, ZoltCType::kUInt32)};
        return keys;
    }
    // Where the element holds the identity, and the object's.
    static constexpr const char* kIdentity = K::kMpfid.path;
    static std::string Identity(const T& o) { return o.m_mpfid; }
    static bool Same(const T& a, const T& b) { return a.m_mpfid == b.m_mpfid; }
};

template <> struct ZoltKernelObjKeys<Standard::CZoltVariableMemPool> {
    using T = Standard::CZoltVariableMemPool;
    static const std::vector<Key<T>>& Get() {
        // The 512 applies to an element without a readable size; a new pool takes its size from
        // the field list instead.
        static const std::vector<Key<T>> keys{TextKey(K::kMplid, &T::m_mplid),
                                              AttrKey(K::kMplatr, &T::m_mplatr, ZoltAttrFamily::kQueueOrder),
                                              NumberKey(K::kMplsz, &T::m_mplsz, 512)};
        return keys;
    }
    // Where the element holds the identity, and the object's.
    static constexpr const char* kIdentity = K::kMplid.path;
    static std::string Identity(const T& o) { return o.m_mplid; }
    static bool Same(const T& a, const T& b) { return a.m_mplid == b.m_mplid; }
};

template <> struct ZoltKernelObjKeys<Standard::CZoltCyclicHandler> {
    using T = Standard::CZoltCyclicHandler;
    static const std::vector<Key<T>>& Get() {
        // The member m_exinf also occurs in the task, alarm handler and ISR kinds, but each table
        // binds it to a key of its own, here kCycexinf.
        static const std::vector<Key<T>> keys{
            TextKey(K::kCycid, &T::m_cycid),     TextKey(K::kCychdr, &T::m_cychdr),
            TextKey(K::kCycexinf, &T::m_exinf),  NumberKey(K::kCyctim, &T::m_cyctim),
            NumberKey(K::kCycphs, &T::m_cycphs), AttrKey(K::kCycatr, &T::m_cycatr, ZoltAttrFamily::kCyclic)};
        return keys;
    }
    // Where the element holds the identity, and the object's.
    static constexpr const char* kIdentity = K::kCycid.path;
    static std::string Identity(const T& o) { return o.m_cycid; }
    static bool Same(const T& a, const T& b) { return a.m_cycid == b.m_cycid; }
};

template <> struct ZoltKernelObjKeys<Standard::CZoltAlarmHandler> {
    using T = Standard::CZoltAlarmHandler;
    static const std::vector<Key<T>>& Get() {
        static const std::vector<Key<T>> keys{
            TextKey(K::kAlmid, &T::m_almid), TextKey(K::kAlmhdr, &T::m_almhdr),
            TextKey(K::kAlmexinf, &T::m_exinf), AttrKey(K::kAlmatr, &T::m_almatr, ZoltAttrFamily::kHandler)};
        return keys;
    }
    // Where the element holds the identity, and the object's.
    static constexpr const char* kIdentity = K::kAlmid.path;
    static std::string Identity(const T& o) { return o.m_almid; }
    static bool Same(const T& a, const T& b) { return a.m_almid == b.m_almid; }
};

template <> struct ZoltKernelObjKeys<Standard::CZoltOverrunHandler> {
    using T = Standard::CZoltOverrunHandler;
    static const std::vector<Key<T>>& Get() {
        static const std::vector<Key<T>> keys{TextKey(K::kOvrhdr, &T::m_ovrhdr),
                                              AttrKey(K::kOvratr, &T::m_ovratr, ZoltAttrFamily::kHandler)};
        return keys;
    }
    // Where the element holds the identity, and the object's.
    static constexpr const char* kIdentity = K::kOvrhdr.path;
    // This kind has no id among its keys, so the handler's text serves as identity: two objects
    // with the same text are the same to HasSameIdentity.
    static std::string Identity(const T& o) { return o.m_ovrhdr; }
    static bool Same(const T& a, const T& b) { return a.m_ovrhdr == b.m_ovrhdr; }
};

template <> struct ZoltKernelObjKeys<Standard::CZoltIntHandler> {
    using T = Standard::CZoltIntHandler;
    static const std::vector<Key<T>>& Get() {
        static const std::vector<Key<T>> keys{NumberKey(K::kInhno, &T::m_inhno),
                                              TextKey(K::kInthdr, &T::m_inthdr),
                                              NumberKey(K::kInhimask, &T::m_imask),
                                              AttrKey(K::kInhatr, &T::m_inhatr, ZoltAttrFamily::kHandler)};
        return keys;
    }
    // Where the element holds the identity, and the object's.
    static constexpr const char* kIdentity = K::kInhno.path;
    // The number becomes decimal text and is never empty, so GetObjectName ends in a number even
    // for 0. ObjectNameOf takes the text of the element unparsed, so it adds nothing when the key
    // is absent.
    static std::string Identity(const T& o) { return std::to_string(o.m_inhno); }
    // Compares the numbers, not their texts.
    static bool Same(const T& a, const T& b) { return a.m_inhno == b.m_inhno; }
};

template <> struct ZoltKernelObjKeys<Standard::CZoltIsr> {
    using T = Standard::CZoltIsr;
    static const std::vector<Key<T>>& Get() {
        static const std::vector<Key<T>> keys{TextKey(K::kIsrid, &T::m_isrid),
                                              NumberKey(K::kIsrintno, &T::m_intno),
                                              TextKey(K::kIsr, &T::m_isr),
                                              TextKey(K::kIsrexinf, &T::m_exinf),
                                              NumberKey(K::kIsrimask, &T::m_imask),
                                              AttrKey(K::kIsratr, &T::m_isratr, ZoltAttrFamily::kHandler)};
        return keys;
    }
    // Where the element holds the identity, and the object's.
    static constexpr const char* kIdentity = K::kIsrid.path;
    static std::string Identity(const T& o) { return o.m_isrid; }
    static bool Same(const T& a, const T& b) { return a.m_isrid == b.m_isrid; }
};

template <> struct ZoltKernelObjKeys<Standard::CZoltExc> {
    using T = Standard::CZoltExc;
    static const std::vector<Key<T>>& Get() {
        // With the kNumber family ZoltAttrWords falls through to the decimal number, so this
        // attribute looks the same in the symbolic form and the numeric one.
        static const std::vector<Key<T>> keys{
            NumberKey(K::kExcElementNo, &T::m_excno),
            AttrKey(K::kExcElementAtr, &T::m_excatr, ZoltAttrFamily::kNumber),
            TextKey(K::kExcElementType, &T::m_exctype), TextKey(K::kExcElementHdr, &T::m_exchdr)};
        return keys;
    }
    // Where the element holds the identity, and the object's.
    static constexpr const char* kIdentity = K::kExcElementNo.path;
    static std::string Identity(const T& o) { return std::to_string(o.m_excno); }
    static bool Same(const T& a, const T& b) { return a.m_excno == b.m_excno; }
};

template <> struct ZoltKernelObjKeys<Standard::CZoltDev> {
    using T = Standard::CZoltDev;
    static const std::vector<Key<T>>& Get() {
        // The entries are all texts, so the symbolic flag makes no difference to how this kind is
        // written.
        static const std::vector<Key<T>> keys{TextKey(K::kDevid, &T::m_devid),
                                              TextKey(K::kCtrblk, &T::m_ctrblk),
                                              TextKey(K::kDevhdr, &T::m_devhdr)};
        return keys;
    }
    // Where the element holds the identity, and the object's.
    static constexpr const char* kIdentity = K::kDevid.path;
    static std::string Identity(const T& o) { return o.m_devid; }
    static bool Same(const T& a, const T& b) { return a.m_devid == b.m_devid; }
};

namespace {

// An element "E" with identity "id1" gives "E id1". With an empty identity the result is "E"
// alone, without a trailing blank.
std::string NamedObject(const char* element, std::string_view identity) {
    std::string name = element;
    if (!identity.empty())
        name.append(" ").append(identity);
    return name;
}

} // namespace

// A field's declaration, in a kind's Fields() (Self: the kind).
#define ZOLT_FIELD_DECLARED(type, field, init) all.push_back(Declared(#field, &Self::m_##field));

// The operations every kind shares, over its field list and key table.
#define ZOLT_KOBJ_DEFINE(Class, FIELDS)                                                                      \
    void Class::Reset() {                                                                                    \
        CZoltKernelObjBase::Reset();                                                                         \
        FIELDS(ZOLT_FIELD_RESET)                                                                             \
    }                                                                                                        \
    void Class::Save(boost::property_tree::ptree& node, bool symbolic) const {                               \
        CZoltKernelObjBase::Save(node, symbolic);                                                            \
        SaveKeys(*this, ZoltKernelObjKeys<Class>::Get(), node, symbolic);                                    \
    }                                                                                                        \
    bool Class::Load(const boost::property_tree::ptree& node, bool checkOnly) {                              \
        if (checkOnly)                                                                                       \
            return IsUserObject(node);                                                                       \
        LoadFrom(CZoltKernelObjTreeSource(node));                                                            \
        return true;                                                                                         \
    }                                                                                                        \
    void Class::LoadFrom(const CZoltKernelObjSource& source) {                                               \
        CZoltKernelObjBase::LoadFrom(source);                                                                \
        LoadKeys(*this, ZoltKernelObjKeys<Class>::Get(), source);                                            \
    }                                                                                                        \
    void Class::Copy(const Class& other) {                                                                   \
        CopyBase(other);                                                                                     \
        FIELDS(ZOLT_FIELD_COPY)                                                                              \
    }                                                                                                        \
    bool Class::HasSameIdentity(const Class& other) const {                                                  \
        return ZoltKernelObjKeys<Class>::Same(*this, other);                                                 \
    }                                                                                                        \
    std::string Class::GetObjectName() const {                                                               \
        return NamedObject(kElement, ZoltKernelObjKeys<Class>::Identity(*this));                             \
    }                                                                                                        \
    std::string Class::ObjectNameOf(const CZoltKernelObjSource& element) {                                   \
        std::string_view identity;                                                                           \
        element.Find(ZoltKernelObjKeys<Class>::kIdentity, identity);                                         \
        return NamedObject(kElement, identity);                                                              \
    }                                                                                                        \
    const char* Class::IdentityKeyName() {                                                                   \
        return KeyName(ZoltKernelObjKeys<Class>::kIdentity);                                                 \
    }                                                                                                        \
    const std::vector<ZoltKernelField>& Class::Fields() {                                                    \
        static const std::vector<ZoltKernelField> fields = [] {                                              \
            using Self = Class;                                                                              \
            std::vector<ZoltKernelField> all = CZoltKernelObjBase::BaseFields();                             \
            FIELDS(ZOLT_FIELD_DECLARED)                                                                      \
            return all;                                                                                      \
        }();                                                                                                 \
        return fields;                                                                                       \
    }                                                                                                        \
    const ZoltKernelField* Class::FieldNamed(std::string_view field) {                                       \
        for (const ZoltKernelField& declared : Fields())                                                     \
            if (field == declared.name)                                                                      \
                return &declared;                                                                            \
        return nullptr;                                                                                      \
    }

namespace Standard {

// Each use needs the kind's field list and its key table above. Reset, Copy and Fields() run over
// the field list, Save and LoadFrom over the key table, so a new stored field belongs in both: in
// the list alone it would be copied but not saved. Load with checkOnly answers IsUserObject and
// leaves the object untouched. FieldNamed returns a pointer into a static vector, which stays
// valid, or null for an unknown name.
ZOLT_KOBJ_DEFINE(CZoltTask, ZOLT_TASK_FIELDS)
ZOLT_KOBJ_DEFINE(CZoltSemaphore, ZOLT_SEMAPHORE_FIELDS)
ZOLT_KOBJ_DEFINE(CZoltEventFlag, ZOLT_EVENTFLAG_FIELDS)
ZOLT_KOBJ_DEFINE(CZoltDataQueue, ZOLT_DATAQUEUE_FIELDS)
ZOLT_KOBJ_DEFINE(CZoltMailbox, ZOLT_MAILBOX_FIELDS)
ZOLT_KOBJ_DEFINE(CZoltMutex, ZOLT_MUTEX_FIELDS)
ZOLT_KOBJ_DEFINE(CZoltMessageBuffer, ZOLT_MESSAGEBUFFER_FIELDS)
ZOLT_KOBJ_DEFINE(CZoltRendezvous, ZOLT_RENDEZVOUS_FIELDS)
ZOLT_KOBJ_DEFINE(CZoltFixedMemPool, ZOLT_FIXEDMEMPOOL_FIELDS)
ZOLT_KOBJ_DEFINE(CZoltVariableMemPool, ZOLT_VARIABLEMEMPOOL_FIELDS)
ZOLT_KOBJ_DEFINE(CZoltCyclicHandler, ZOLT_CYCLICHANDLER_FIELDS)
ZOLT_KOBJ_DEFINE(CZoltAlarmHandler, ZOLT_ALARMHANDLER_FIELDS)
ZOLT_KOBJ_DEFINE(CZoltOverrunHandler, ZOLT_OVERRUNHANDLER_FIELDS)
ZOLT_KOBJ_DEFINE(CZoltIntHandler, ZOLT_INTHANDLER_FIELDS)
ZOLT_KOBJ_DEFINE(CZoltIsr, ZOLT_ISR_FIELDS)
ZOLT_KOBJ_DEFINE(CZoltExc, ZOLT_EXC_FIELDS)
ZOLT_KOBJ_DEFINE(CZoltDev, ZOLT_DEV_FIELDS)

std::string CZoltEventFlag::iflgptn_by_str(bool prefix) const {
    // With the prefix this is the text Save writes. Without it the digits alone are ambiguous: a
    // pattern of 16 gives "10", which LoadKeys would read as decimal ten, so that form is not for
    // storing.
    return FormatPattern(m_iflgptn, prefix);
}

} // namespace Standard

} // namespace Kernel
