/*
 * Works out which numbers a kernel setting may hold and reports the values that fall outside. A
 * table of numeric keys is built once from the declared entries, each with a rule, a fallback
 * range and the description parameters to read, and an index over it finds a key by element and
 * name. The limits of a key come from the controls in the settings description, or from the
 * fallback range when the description yields none. The check first reports what the read log
 * found, then walks the general settings and the object lists, leaving out values the log has
 * already reported.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdLimits.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdConfigs.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdGeneralFields.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdKeys.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdSettings.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

using namespace Kernel::Standard;
using namespace KernelStdKeys;
using Rule = KernelStdNumberKey::Rule;

namespace {

// The ranges of the C types the generated tables hold the numbers in
// (kernel_types.h, a 32-bit target), as far as the model's unsigned fields reach.
const ZoltSettingLimits kUint = ZoltSettingLimits::Of<uint32_t>();     // UINT, SIZE, RELTIM, ...
// PRI is signed while the model's field is unsigned, so the upper half of the field's range is
// excluded: 2147483647 passes and 2147483648 does not.
const ZoltSettingLimits kPri = ZoltSettingLimits::Range(0, INT32_MAX); // PRI
const ZoltSettingLimits kUint16 = ZoltSettingLimits::Of<uint16_t>();   // the general settings' fields
// The mask 0xF3 leaves out bits 2 and 3. It is held against both task attribute fields joined by
// OR, not against one of them.
const ZoltSettingLimits kTaskAttr = ZoltSettingLimits::Bits(0xF3);     // what a task's two fields hold
const ZoltSettingLimits kProfiles = ZoltSettingLimits::Choices({kNormal, kCompactCompatible});

// The switch has no default label, so a compiler can warn when a new enumerator is not handled.
// KernelStdNumberKeys drops kNone entries before it calls this, so kNone shares the kOwn result
// just to complete the switch.
Rule RuleOf(KernelStdLimitRule rule) {
    switch (rule) {
    case KernelStdLimitRule::kSpin:
        return Rule::kSpin;
    case KernelStdLimitRule::kBits:
        return Rule::kBits;
    case KernelStdLimitRule::kChoices:
        return Rule::kChoices;
    case KernelStdLimitRule::kOwn:
    case KernelStdLimitRule::kNone:
        break;
    }
    return Rule::kOwn;
}

// Gives the range a key falls back on when the description supplies no limits. An entry that names
// no range gets the full 32 bits, so it is still checked, but no 32-bit value can fail that range.
ZoltSettingLimits RangeOf(KernelStdRange range) {
    switch (range) {
    case KernelStdRange::kPri:
        return kPri;
    case KernelStdRange::kUint16:
        return kUint16;
    case KernelStdRange::kTaskAttr:
        return kTaskAttr;
    case KernelStdRange::kProfiles:
        return kProfiles;
    case KernelStdRange::kUint32:
    case KernelStdRange::kNone:
        break;
    }
    return kUint;
}

// The value a number of an object holds, and whether a generator writes it.
template <class T> struct Field {
    // Has to match the key of a declared entry, because List looks the limits up by this text and
    // skips the field when nothing is found.
    const char* key;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    uint32_t (*value)(const T&);
    // Null means the number is written for every object, so a field needs a predicate just when
    // some objects leave it out.
    bool (*written)(const T&) = nullptr;
};

template <class T> bool Always(const T&) {
    return true;
}

// The numbers of each kind, by key.
template <class T> std::vector<Field<T>> Fields();

// The object type appears in the return type alone, so callers must name it, as in
// Fields<CZoltTask>(). The general template has no body: a new kind of object needs its own
// specialization, declared ahead of the use in CValueCheck::List.
template <> std::vector<Field<CZoltOverrunHandler>> Fields() {
    return {{kOvratr.key, [](const CZoltOverrunHandler& o) { return o.ovratr(); }}};
}
template <> std::vector<Field<CZoltTask>> Fields() {
    // The two attribute fields are checked and reported as one number: 0x02 in the first and 0x10
    // in the second give 0x12, which a report line shows as 18.
    return {{kItskpri.key, [](const CZoltTask& o) { return o.itskpri(); }},
            {kTskatr.key, [](const CZoltTask& o) { return o.tskatr1() | o.tskatr2(); }},
            {kStksz.key, [](const CZoltTask& o) { return o.stksz(); }}};
}
template <> std::vector<Field<CZoltSemaphore>> Fields() {
    return {{kIsemcnt.key, [](const CZoltSemaphore& o) { return o.isemcnt(); }},
            {kMaxsem.key, [](const CZoltSemaphore& o) { return o.maxsem(); }},
            {kSematr.key, [](const CZoltSemaphore& o) { return o.sematr(); }}};
}
template <> std::vector<Field<CZoltEventFlag>> Fields() {
    return {{kFlgatr.key, [](const CZoltEventFlag& o) { return o.flgatr(); }},
            {kIflgptn.key, [](const CZoltEventFlag& o) { return o.iflgptn(); }}};
}
template <> std::vector<Field<CZoltDataQueue>> Fields() {
    return {{kDtqatr.key, [](const CZoltDataQueue& o) { return o.dtqatr(); }},
            {kDtqcnt.key, [](const CZoltDataQueue& o) { return o.dtqcnt(); }}};
}
template <> std::vector<Field<CZoltMailbox>> Fields() {
    // The key and the accessor differ in name here: the limits are looked up under the kMaxmpri
    // key, and the value comes from mbxmpri().
    return {{kMbxatr.key, [](const CZoltMailbox& o) { return o.mbxatr(); }},
            {kMaxmpri.key, [](const CZoltMailbox& o) { return o.mbxmpri(); }}};
}
template <> std::vector<Field<CZoltMutex>> Fields() {
    return {{kMtxatr.key, [](const CZoltMutex& o) { return o.mtxatr(); }},
            {kCeilpri.key, [](const CZoltMutex& o) { return o.ceilpri(); }}};
}
template <> std::vector<Field<CZoltMessageBuffer>> Fields() {
    return {{kMbfatr.key, [](const CZoltMessageBuffer& o) { return o.mbfatr(); }},
            {kMaxmsz.key, [](const CZoltMessageBuffer& o) { return o.maxmsz(); }},
            {kMbfsz.key, [](const CZoltMessageBuffer& o) { return o.mbfsz(); }}};
}
template <> std::vector<Field<CZoltRendezvous>> Fields() {
    return {{kPoratr.key, [](const CZoltRendezvous& o) { return o.poratr(); }},
            {kMaxcmsz.key, [](const CZoltRendezvous& o) { return o.maxcmsz(); }},
            {kMaxrmsz.key, [](const CZoltRendezvous& o) { return o.maxrmsz(); }}};
}
template <> std::vector<Field<CZoltFixedMemPool>> Fields() {
    // A pool sized by an expression is written with the expression.
    return {{kMpfatr.key, [](const CZoltFixedMemPool& o) { return o.mpfatr(); }},
            {kBlkcnt.key, [](const CZoltFixedMemPool& o) { return o.blkcnt(); }},
            {kBlksz.key, [](const CZoltFixedMemPool& o) { return o.blksz(); },
             [](const CZoltFixedMemPool& o) { return o.direct(); }}};
}
template <> std::vector<Field<CZoltVariableMemPool>> Fields() {
    return {{kMplatr.key, [](const CZoltVariableMemPool& o) { return o.mplatr(); }},
            {kMplsz.key, [](const CZoltVariableMemPool& o) { return o.mplsz(); }}};
}
template <> std::vector<Field<CZoltCyclicHandler>> Fields() {
    return {{kCyctim.key, [](const CZoltCyclicHandler& o) { return o.cyctim(); }},
            {kCycphs.key, [](const CZoltCyclicHandler& o) { return o.cycphs(); }},
            {kCycatr.key, [](const CZoltCyclicHandler& o) { return o.cycatr(); }}};
}
template <> std::vector<Field<CZoltAlarmHandler>> Fields() {
    return {{kAlmatr.key, [](const CZoltAlarmHandler& o) { return o.almatr(); }}};
}
template <> std::vector<Field<CZoltIntHandler>> Fields() {
    return {{kInhno.key, [](const CZoltIntHandler& o) { return o.inhno(); }},
            {kInhimask.key, [](const CZoltIntHandler& o) { return o.imask(); }},
            {kInhatr.key, [](const CZoltIntHandler& o) { return o.inhatr(); }}};
}
template <> std::vector<Field<CZoltIsr>> Fields() {
    return {{kIsrintno.key, [](const CZoltIsr& o) { return o.intno(); }},
            {kIsrimask.key, [](const CZoltIsr& o) { return o.imask(); }},
            {kIsratr.key, [](const CZoltIsr& o) { return o.isratr(); }}};
}

// The data number of a button, as the description's other readers read it.
int64_t ButtonData(const DEXML::CZoltDexmlElement& button) {
    // Going through uint32_t makes the data comparable with the model's unsigned fields: a parsed
    // -1 becomes 4294967295, not a negative choice that no field could equal.
    return int64_t(uint32_t(ZoltParseDataNumber(button.GetValue())));
}

// The finding's element: the first word of its object.
std::string_view ElementOf(std::string_view object) {
    // "Task main" gives "Task". Without a space, find returns npos and the whole text is the
    // element. The result is a view, so the text passed in must outlive it.
    return object.substr(0, object.find(' '));
}

// Checks the objects of a list against the limits of their keys.
class CValueCheck {
public:
    // The set and the lines are held by reference, so both must outlive the checker, and the set
    // must be filled before List or General runs. The description may be null; the fallback ranges
    // then apply.
    CValueCheck(CKernelStdSettings* description, const std::unordered_set<std::string>& found,
                std::vector<std::string>& lines)
        : m_description(description), m_found(found), m_lines(lines) {}

    // Goes field by field and then object by object, so the lines for one key stand together. T
    // has to supply kElement and GetObjectName().
    template <class T> void List(const std::vector<T>& list) {
        for (const Field<T>& field : Fields<T>()) {
            const KernelStdNumberKey* key = KernelStdFindNumberKey(T::kElement, field.key);
            if (!key)
                continue;
            // Fetched once per field, outside the object loop, because it searches the
            // description's controls and the result is the same for all objects of the list.
            const ZoltSettingLimits limits = KernelStdLimitsOf(m_description, *key);
            for (const T& object : list) {
                if (field.written && !field.written(object))
                    continue;
                const uint32_t value = field.value(object);
                if (limits.Allows(value))
                    continue;
                // The name must be spelled as the read log spells a finding's object, or the same
                // value is reported twice. The newline keeps the two parts of the joined text
                // apart, and the empty() test avoids building that text when there were no
                // findings.
                const std::string name = object.GetObjectName();
                // A value the project does not hold is reported as read.
                if (!m_found.empty() && m_found.count(name + "\n" + field.key))
                    continue;
                Add(name, field.key, value, limits);
            }
        }
    }

    // The general settings have no object name, so the element stands in for it, both in the
    // look-up of earlier findings and in the reported line. Text fields, fields without an element
    // and keys without declared limits are passed over.
    void General(const CZoltKernelStdGeneral& general) {
        for (const KernelStdGeneralField& field : KernelStdGeneralFields()) {
            if (!field.element || field.IsText())
                continue;
            const char* key = field.setting->key;
            const KernelStdNumberKey* number = KernelStdFindNumberKey(field.element, key);
            const uint32_t value = field.Number(general);
            if (!number || m_found.count(std::string(field.element) + "\n" + key))
                continue;
            const ZoltSettingLimits limits = KernelStdLimitsOf(m_description, *number);
            if (!limits.Allows(value))
                Add(field.element, key, value, limits);
        }
    }

private:
    // Appends one line with the value in decimal, followed by a description of the limits it
    // missed.
    void Add(const std::string& object, const char* key, uint32_t value, const ZoltSettingLimits& limits) {
        m_lines.push_back(
            ZoltpSettingLine("Kernel", object, {{key, std::to_string(value)}}, ZoltpProblemOutside(limits)));
    }

    CKernelStdSettings* m_description;
    const std::unordered_set<std::string>& m_found;
    std::vector<std::string>& m_lines;
};

} // namespace

// Built on the first call and not changed afterwards, which matters because KernelStdFindNumberKey
// keeps pointers into the vector.
const std::vector<KernelStdNumberKey>& KernelStdNumberKeys() {
    // Every entry that declares limits, in the order the entries are declared.
    static const std::vector<KernelStdNumberKey> keys = [] {
        std::vector<KernelStdNumberKey> all;
        for (const KernelStdKey* entry : kAll) {
            if (entry->rule == KernelStdLimitRule::kNone)
                continue;
            // The general settings' parameters are in the description's "Kernel" category.
            const bool general = entry->field == nullptr;
            // The empty braces are the parameter list, filled in below.
            KernelStdNumberKey number{
                entry->element,      entry->key,           general ? "Kernel" : entry->element, {},
                RuleOf(entry->rule), RangeOf(entry->range)};
            // The first slot decides: if it is null, later slots are not looked at. If it is set,
            // null slots after it are skipped.
            if (entry->limitParameters[0]) {
                for (const char* parameter : entry->limitParameters)
                    if (parameter)
                        number.parameters.push_back(parameter);
            } else if (entry->rule != KernelStdLimitRule::kOwn) {
                // An entry that lists no parameters reads its limits from its own one. A kOwn
                // entry needs none, since KernelStdLimitsOf returns its fallback before it reads
                // the parameters.
                number.parameters.push_back(entry->DescriptionParameter());
            }
            all.push_back(std::move(number));
        }
        return all;
    }();
    return keys;
}

namespace {

// An entry's element and key as the table holds them: views of the entries'
// own texts, so that a look-up makes no string of its own.
struct NumberKeyName {
    std::string_view element;
    std::string_view key;
    // Compares characters, not addresses, so a caller's text matches from any buffer.
    bool operator==(const NumberKeyName& other) const {
        return element == other.element && key == other.key;
    }
};

struct NumberKeyNameHash {
    size_t operator()(const NumberKeyName& name) const {
        const size_t element = std::hash<std::string_view>()(name.element);
        // The mixing depends on the order of the two texts. A plain XOR would give 0 whenever
        // element and key are the same text, and the same hash for a swapped pair.
        return element ^ (std::hash<std::string_view>()(name.key) + 0x9e3779b97f4a7c15ULL + (element << 6) +
                          (element >> 2));
    }
};

} // namespace

// Returns null for a pair that declares no limits, which callers treat as nothing to check. A
// pointer that is found stays valid, as it refers to the static table.
const KernelStdNumberKey* KernelStdFindNumberKey(std::string_view element, std::string_view key) {
    static const std::unordered_map<NumberKeyName, const KernelStdNumberKey*, NumberKeyNameHash> byKey = [] {
        std::unordered_map<NumberKeyName, const KernelStdNumberKey*, NumberKeyNameHash> map;
        const std::vector<KernelStdNumberKey>& all = KernelStdNumberKeys();
        map.reserve(all.size());
        // The first entry of an element and key stands.
        for (const KernelStdNumberKey& number : all)
            map.emplace(NumberKeyName{number.element, number.key}, &number);
        return map;
    }();
    // The general settings' third element holds no numbers.
    const auto found = byKey.find(NumberKeyName{element, key});
    return found == byKey.end() ? nullptr : found->second;
}

// The fallback applies when there is no description, no such category, a kOwn rule, or no control
// that fits the rule.
ZoltSettingLimits KernelStdLimitsOf(CKernelStdSettings* description, const KernelStdNumberKey& key) {
    DEXML::CZoltDexmlElement* category = description ? description->FindChild(key.category) : nullptr;
    if (!category || key.rule == Rule::kOwn)
        return key.fallback;
    uint32_t bits = 0;
    std::vector<int64_t> choices;
    // Parameters missing from the description are skipped, and the buttons of those that remain
    // are gathered into one set of limits.
    for (const char* symbol : key.parameters) {
        DEXML::CZoltDexmlElement* parameter = symbol ? category->FindChild(symbol) : nullptr;
        if (!parameter)
            continue;
        for (const auto& child : parameter->GetChildren()) {
            DEXML::CZoltDexmlElement& control = *child.second;
            // Under kSpin the first spin box found settles the limits: bounds of 1 and 32 give the
            // range 1 to 32. Under the other rules a spin box is ignored.
            if (DEXML::CZoltDexmlSpinBox* spin = control.ToSpinBox()) {
                if (key.rule == Rule::kSpin)
                    return ZoltSettingLimits::Range(spin->GetLower(), spin->GetUpper());
            } else if (control.ToRadioButton() || (key.rule == Rule::kBits && control.ToCheckBox())) {
                // Radio buttons count under either remaining rule, check boxes just for bits.
                // Buttons with the data 0x01, 0x02 and 0x10 give the mask 0x13.
                bits |= uint32_t(ButtonData(control));
                choices.push_back(ButtonData(control));
            }
        }
    }
    // The list of choices also shows whether any button was seen, which the mask cannot: a lone
    // button with data 0 leaves the mask at 0 yet still counts as a limit.
    if (choices.empty() || key.rule == Rule::kSpin)
        return key.fallback;
    return key.rule == Rule::kBits ? ZoltSettingLimits::Bits(bits) : ZoltSettingLimits::Choices(choices);
}

// Returns one line per problem: the read log's findings first, then the general settings, then the
// objects kind by kind. An empty result means nothing was found.
std::vector<std::string> KernelStdCheckValues(CKernelStdSettings* description,
                                              const CKernelStdConfigs& configs) {
    std::vector<std::string> lines;
    // The values the project holds that are no values of their keys, with
    // the limits the description gives the key.
    std::unordered_set<std::string> found;
    for (const ZoltReadFinding& finding : configs.GetReadLog().GetFindings()) {
        const KernelStdNumberKey* key = KernelStdFindNumberKey(ElementOf(finding.object), finding.key);
        // Works on a copy, because the read log is const and keeps the limits it recorded.
        ZoltReadFinding shown = finding;
        // A boolean finding, or one whose key has no declared limits, is shown with the limits
        // from the log.
        if (key && finding.limits.kind != ZoltSettingLimits::kBoolean)
            shown.limits = KernelStdLimitsOf(description, *key);
        lines.push_back(ZoltpReadFindingLine("Kernel", shown));
        // Recorded even when the key is unknown, in the same joined form that List and General
        // look up.
        found.insert(finding.object + "\n" + finding.key);
    }
    CValueCheck check(description, found, lines);
    check.General(configs.general);
    // Overrun handlers are checked just when the general settings enable them.
    if (configs.general.enable_ovr())
        check.List(configs.overrunHandlers);
    check.List(configs.tasks);
    check.List(configs.semaphores);
    check.List(configs.eventFlags);
    check.List(configs.dataQueues);
    check.List(configs.mailboxes);
    check.List(configs.mutexes);
    check.List(configs.messageBuffers);
    check.List(configs.rendezvousPorts);
    check.List(configs.fixedMemPools);
    check.List(configs.variableMemPools);
    check.List(configs.cyclicHandlers);
    check.List(configs.alarmHandlers);
    check.List(configs.intHandlers);
    check.List(configs.isrs);
    return lines;
}
