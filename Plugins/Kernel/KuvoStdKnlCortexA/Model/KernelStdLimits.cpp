#include "KernelStdLimits.h"

#include "KernelStdConfigs.h"
#include "KernelStdSettings.h"

#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>

using namespace Kernel::Standard;
using Rule = KernelStdNumberKey::Rule;

namespace {

// The ranges of the C types the generated tables hold the numbers in
// (kernel_types.h, a 32-bit target), as far as the model's unsigned fields reach.
const ZoltSettingLimits kUint = ZoltSettingLimits::Of<uint32_t>();     // UINT, SIZE, RELTIM, ...
const ZoltSettingLimits kPri = ZoltSettingLimits::Range(0, INT32_MAX); // PRI
const ZoltSettingLimits kAtr = ZoltSettingLimits::Of<uint32_t>();      // ATR
const ZoltSettingLimits kUint16 = ZoltSettingLimits::Of<uint16_t>();   // the general settings' fields
const ZoltSettingLimits kTaskAttr = ZoltSettingLimits::Bits(0xF3);     // what a task's two fields hold
const ZoltSettingLimits kProfile = ZoltSettingLimits::Choices({kNormal, kCompactCompatible});

KernelStdNumberKey Spin(const char* element, const char* key, const char* parameter,
                        const ZoltSettingLimits& fallback) {
    return {element, key, element, {parameter}, Rule::kSpin, fallback};
}

KernelStdNumberKey Bits(const char* element, const char* key, std::vector<const char*> parameters,
                        const ZoltSettingLimits& fallback = kAtr) {
    return {element, key, element, std::move(parameters), Rule::kBits, fallback};
}

KernelStdNumberKey General(const char* element, const char* key, const char* parameter,
                           const ZoltSettingLimits& fallback) {
    return {element, key, "Kernel", {parameter}, Rule::kSpin, fallback};
}

// The value a number of an object holds, and whether a generator writes it.
template <class T> struct Field {
    const char* key;
    uint32_t (*value)(const T&);
    bool (*written)(const T&) = nullptr;
};

template <class T> bool Always(const T&) {
    return true;
}

// The numbers of each kind, by key.
template <class T> std::vector<Field<T>> Fields();

template <> std::vector<Field<CZoltOverrunHandler>> Fields() {
    return {{"CFG_OVRATR", [](const CZoltOverrunHandler& o) { return o.ovratr(); }}};
}
template <> std::vector<Field<CZoltTask>> Fields() {
    return {{"CFG_ITSKPRI", [](const CZoltTask& o) { return o.itskpri(); }},
            {"CFG_TSKATR", [](const CZoltTask& o) { return o.tskatr1() | o.tskatr2(); }},
            {"CFG_STKSZ", [](const CZoltTask& o) { return o.stksz(); }}};
}
template <> std::vector<Field<CZoltSemaphore>> Fields() {
    return {{"CFG_ISEMCNT", [](const CZoltSemaphore& o) { return o.isemcnt(); }},
            {"CFG_MAXSEM", [](const CZoltSemaphore& o) { return o.maxsem(); }},
            {"CFG_SEMATR", [](const CZoltSemaphore& o) { return o.sematr(); }}};
}
template <> std::vector<Field<CZoltEventFlag>> Fields() {
    return {{"CFG_FLGATR", [](const CZoltEventFlag& o) { return o.flgatr(); }},
            {"CFG_IFLGPTN", [](const CZoltEventFlag& o) { return o.iflgptn(); }}};
}
template <> std::vector<Field<CZoltDataQueue>> Fields() {
    return {{"CFG_DTQATR", [](const CZoltDataQueue& o) { return o.dtqatr(); }},
            {"CFG_DTQCNT", [](const CZoltDataQueue& o) { return o.dtqcnt(); }}};
}
template <> std::vector<Field<CZoltMailbox>> Fields() {
    return {{"CFG_MBXATR", [](const CZoltMailbox& o) { return o.mbxatr(); }},
            {"CFG_MAXMPRI", [](const CZoltMailbox& o) { return o.mbxmpri(); }}};
}
template <> std::vector<Field<CZoltMutex>> Fields() {
    return {{"CFG_MTXATR", [](const CZoltMutex& o) { return o.mtxatr(); }},
            {"CFG_CEILPRI", [](const CZoltMutex& o) { return o.ceilpri(); }}};
}
template <> std::vector<Field<CZoltMessageBuffer>> Fields() {
    return {{"CFG_MBFATR", [](const CZoltMessageBuffer& o) { return o.mbfatr(); }},
            {"CFG_MAXMSZ", [](const CZoltMessageBuffer& o) { return o.maxmsz(); }},
            {"CFG_MBFSZ", [](const CZoltMessageBuffer& o) { return o.mbfsz(); }}};
}
template <> std::vector<Field<CZoltRendezvous>> Fields() {
    return {{"CFG_PORATR", [](const CZoltRendezvous& o) { return o.poratr(); }},
            {"CFG_MAXCMSZ", [](const CZoltRendezvous& o) { return o.maxcmsz(); }},
            {"CFG_MAXRMSZ", [](const CZoltRendezvous& o) { return o.maxrmsz(); }}};
}
template <> std::vector<Field<CZoltFixedMemPool>> Fields() {
    // A pool sized by an expression is written with the expression.
    return {{"CFG_MPFATR", [](const CZoltFixedMemPool& o) { return o.mpfatr(); }},
            {"CFG_BLKCNT", [](const CZoltFixedMemPool& o) { return o.blkcnt(); }},
            {"CFG_BLKSZ", [](const CZoltFixedMemPool& o) { return o.blksz(); },
             [](const CZoltFixedMemPool& o) { return o.direct(); }}};
}
template <> std::vector<Field<CZoltVariableMemPool>> Fields() {
    return {{"CFG_MPLATR", [](const CZoltVariableMemPool& o) { return o.mplatr(); }},
            {"CFG_MPLSZ", [](const CZoltVariableMemPool& o) { return o.mplsz(); }}};
}
template <> std::vector<Field<CZoltCyclicHandler>> Fields() {
    return {{"CFG_CYCTIM", [](const CZoltCyclicHandler& o) { return o.cyctim(); }},
            {"CFG_CYCPHS", [](const CZoltCyclicHandler& o) { return o.cycphs(); }},
            {"CFG_CYCATR", [](const CZoltCyclicHandler& o) { return o.cycatr(); }}};
}
template <> std::vector<Field<CZoltAlarmHandler>> Fields() {
    return {{"CFG_ALMATR", [](const CZoltAlarmHandler& o) { return o.almatr(); }}};
}
template <> std::vector<Field<CZoltIntHandler>> Fields() {
    return {{"CFG_INHNO", [](const CZoltIntHandler& o) { return o.inhno(); }},
            {"CFG_INHIMASK", [](const CZoltIntHandler& o) { return o.imask(); }},
            {"CFG_INHATR", [](const CZoltIntHandler& o) { return o.inhatr(); }}};
}
template <> std::vector<Field<CZoltIsr>> Fields() {
    return {{"CFG_ISRINTNO", [](const CZoltIsr& o) { return o.intno(); }},
            {"CFG_ISRIMASK", [](const CZoltIsr& o) { return o.imask(); }},
            {"CFG_ISRATR", [](const CZoltIsr& o) { return o.isratr(); }}};
}

using G = CZoltKernelStdGeneral;
struct GeneralField {
    const char* element;
    const char* key;
    uint32_t (*value)(const G&);
};

const std::vector<GeneralField>& GeneralFields() {
    static const std::vector<GeneralField> fields = {
        {"General", "CFG_PROFILE", [](const G& g) { return uint32_t(g.CompatibleMode()); }},
        {"General", "CFG_MAXTSKPRI", [](const G& g) { return uint32_t(g.tskpri_max()); }},
        {"General", "CFG_TICK", [](const G& g) { return uint32_t(g.tick()); }},
        {"General", "CFG_SSB_NUM", [](const G& g) { return uint32_t(g.ssb_num()); }},
        {"General", "CFG_SYSMEM_SIZE", [](const G& g) { return g.sysmem_size_usr(); }},
        {"General", "CFG_STKMEM_SIZE", [](const G& g) { return g.stkmem_size_usr(); }},
        {"General", "CFG_MPLMEM_SIZE", [](const G& g) { return g.mplmem_size_usr(); }},
        {"IDMAX", "CFG_TSKID_MAX", [](const G& g) { return uint32_t(g.tskid_max_usr()); }},
        {"IDMAX", "CFG_SEMID_MAX", [](const G& g) { return uint32_t(g.semid_max_usr()); }},
        {"IDMAX", "CFG_FLGID_MAX", [](const G& g) { return uint32_t(g.flgid_max_usr()); }},
        {"IDMAX", "CFG_DTQID_MAX", [](const G& g) { return uint32_t(g.dtqid_max_usr()); }},
        {"IDMAX", "CFG_MBXID_MAX", [](const G& g) { return uint32_t(g.mbxid_max_usr()); }},
        {"IDMAX", "CFG_MTXID_MAX", [](const G& g) { return uint32_t(g.mtxid_max_usr()); }},
        {"IDMAX", "CFG_MBFID_MAX", [](const G& g) { return uint32_t(g.mbfid_max_usr()); }},
        {"IDMAX", "CFG_PORID_MAX", [](const G& g) { return uint32_t(g.porid_max_usr()); }},
        {"IDMAX", "CFG_MPFID_MAX", [](const G& g) { return uint32_t(g.mpfid_max_usr()); }},
        {"IDMAX", "CFG_MPLID_MAX", [](const G& g) { return uint32_t(g.mplid_max_usr()); }},
        {"IDMAX", "CFG_ALMID_MAX", [](const G& g) { return uint32_t(g.almid_max_usr()); }},
        {"IDMAX", "CFG_CYCID_MAX", [](const G& g) { return uint32_t(g.cycid_max_usr()); }},
        {"IDMAX", "CFG_ISRID_MAX", [](const G& g) { return uint32_t(g.isrid_max_usr()); }},
        {"IDMAX", "CFG_DEVID_MAX", [](const G& g) { return uint32_t(g.devid_max_usr()); }},
    };
    return fields;
}

// The data number of a button, as the description's other readers read it.
int64_t ButtonData(const DEXML::CZoltDexmlElement& button) {
    return int64_t(uint32_t(ZoltParseDataNumber(button.GetValue())));
}

// The finding's element: the first word of its object.
std::string_view ElementOf(std::string_view object) {
    return object.substr(0, object.find(' '));
}

std::string KeyOf(std::string_view element, std::string_view key) {
    return std::string(element) + "." + std::string(key);
}

// Checks the objects of a list against the limits of their keys.
class CValueCheck {
public:
    CValueCheck(CKernelStdSettings* description, const std::unordered_set<std::string>& found,
                std::vector<std::string>& lines)
        : m_description(description), m_found(found), m_lines(lines) {}

    template <class T> void List(const std::vector<T>& list) {
        for (const Field<T>& field : Fields<T>()) {
            const KernelStdNumberKey* key = KernelStdFindNumberKey(T::kElement, field.key);
            if (!key)
                continue;
            const ZoltSettingLimits limits = KernelStdLimitsOf(m_description, *key);
            for (const T& object : list) {
                if (field.written && !field.written(object))
                    continue;
                const uint32_t value = field.value(object);
                if (limits.Allows(value))
                    continue;
                const std::string name = object.GetObjectName();
                // A value the project does not hold is reported as read.
                if (!m_found.empty() && m_found.count(name + "\n" + field.key))
                    continue;
                Add(name, field.key, value, limits);
            }
        }
    }

    void General(const G& general) {
        for (const GeneralField& field : GeneralFields()) {
            const KernelStdNumberKey* key = KernelStdFindNumberKey(field.element, field.key);
            const uint32_t value = field.value(general);
            if (!key || m_found.count(std::string(field.element) + "\n" + field.key))
                continue;
            const ZoltSettingLimits limits = KernelStdLimitsOf(m_description, *key);
            if (!limits.Allows(value))
                Add(field.element, field.key, value, limits);
        }
    }

private:
    void Add(const std::string& object, const char* key, uint32_t value, const ZoltSettingLimits& limits) {
        m_lines.push_back(
            ZoltpSettingLine("Kernel", object, {{key, std::to_string(value)}}, ZoltpProblemOutside(limits)));
    }

    CKernelStdSettings* m_description;
    const std::unordered_set<std::string>& m_found;
    std::vector<std::string>& m_lines;
};

} // namespace

const std::vector<KernelStdNumberKey>& KernelStdNumberKeys() {
    static const std::vector<KernelStdNumberKey> keys = {
        // No control: one of the profiles.
        {"General", "CFG_PROFILE", "Kernel", {}, Rule::kOwn, kProfile},
        General("General", "CFG_MAXTSKPRI", "CFG_TSKPRI_MAX", kUint16),
        General("General", "CFG_TICK", "CFG_TICK", kUint16),
        General("General", "CFG_SSB_NUM", "CFG_SSB_NUM", kUint16),
        General("General", "CFG_SYSMEM_SIZE", "CFG_SYSMEM_SIZE", kUint),
        General("General", "CFG_STKMEM_SIZE", "CFG_STKMEM_SIZE", kUint),
        General("General", "CFG_MPLMEM_SIZE", "CFG_MPLMEM_SIZE", kUint),
        General("IDMAX", "CFG_TSKID_MAX", "CFG_TSKID_MAX_USR", kUint16),
        General("IDMAX", "CFG_SEMID_MAX", "CFG_SEMID_MAX_USR", kUint16),
        General("IDMAX", "CFG_FLGID_MAX", "CFG_FLGID_MAX_USR", kUint16),
        General("IDMAX", "CFG_DTQID_MAX", "CFG_DTQID_MAX_USR", kUint16),
        General("IDMAX", "CFG_MBXID_MAX", "CFG_MBXID_MAX_USR", kUint16),
        General("IDMAX", "CFG_MTXID_MAX", "CFG_MTXID_MAX_USR", kUint16),
        General("IDMAX", "CFG_MBFID_MAX", "CFG_MBFID_MAX_USR", kUint16),
        General("IDMAX", "CFG_PORID_MAX", "CFG_PORID_MAX_USR", kUint16),
        General("IDMAX", "CFG_MPFID_MAX", "CFG_MPFID_MAX_USR", kUint16),
        General("IDMAX", "CFG_MPLID_MAX", "CFG_MPLID_MAX_USR", kUint16),
        General("IDMAX", "CFG_ALMID_MAX", "CFG_ALMID_MAX_USR", kUint16),
        General("IDMAX", "CFG_CYCID_MAX", "CFG_CYCID_MAX_USR", kUint16),
        General("IDMAX", "CFG_ISRID_MAX", "CFG_ISRID_MAX_USR", kUint16),
        General("IDMAX", "CFG_DEVID_MAX", "CFG_DEVID_MAX_USR", kUint16),
        Bits("OverrunHandler", "CFG_OVRATR", {"CFG_OVRATR1", "CFG_OVRATR2"}),
        Spin("Task", "CFG_ITSKPRI", "CFG_ITSKPRI", kPri),
        Bits("Task", "CFG_TSKATR", {"CFG_TSKATR1", "CFG_TSKATR2"}, kTaskAttr),
        Spin("Task", "CFG_STKSZ", "CFG_STKSZ", kUint),
        Spin("Semaphore", "CFG_ISEMCNT", "CFG_ISEMCNT", kUint),
        Spin("Semaphore", "CFG_MAXSEM", "CFG_MAXSEM", kUint),
        Bits("Semaphore", "CFG_SEMATR", {"CFG_SEMATR"}),
        Bits("EventFlag", "CFG_FLGATR", {"CFG_FLGATR"}),
        // Entered as text: a pattern of FLGPTN's bits.
        {"EventFlag", "CFG_IFLGPTN", "EventFlag", {}, Rule::kOwn, kUint},
        Bits("DataQueue", "CFG_DTQATR", {"CFG_DTQATR"}),
        Spin("DataQueue", "CFG_DTQCNT", "CFG_DTQCNT", kUint),
        Bits("Mailbox", "CFG_MBXATR", {"CFG_MBXATR"}),
        Spin("Mailbox", "CFG_MAXMPRI", "CFG_MAXMPRI", kPri),
        // A value, not bits.
        {"Mutex", "CFG_MTXATR", "Mutex", {"CFG_MTXATR"}, Rule::kChoices, kAtr},
        Spin("Mutex", "CFG_CEILPRI", "CFG_CEILPRI", kPri),
        Bits("MessageBuffer", "CFG_MBFATR", {"CFG_MBFATR"}),
        Spin("MessageBuffer", "CFG_MAXMSZ", "CFG_MAXMSZ", kUint),
        Spin("MessageBuffer", "CFG_MBFSZ", "CFG_MBFSZ", kUint),
        Bits("Rendezvous", "CFG_PORATR", {"CFG_PORATR"}),
        Spin("Rendezvous", "CFG_MAXCMSZ", "CFG_MAXCMSZ", kUint),
        Spin("Rendezvous", "CFG_MAXRMSZ", "CFG_MAXRMSZ", kUint),
        Bits("FixedMemPool", "CFG_MPFATR", {"CFG_MPFATR"}),
        Spin("FixedMemPool", "CFG_BLKCNT", "CFG_BLKCNT", kUint),
        Spin("FixedMemPool", "CFG_BLKSZ", "CFG_BLKSZ", kUint),
        Bits("VariableMemPool", "CFG_MPLATR", {"CFG_MPLATR"}),
        Spin("VariableMemPool", "CFG_MPLSZ", "CFG_MPLSZ", kUint),
        Spin("CyclicHandler", "CFG_CYCTIM", "CFG_CYCTIM", kUint),
        Spin("CyclicHandler", "CFG_CYCPHS", "CFG_CYCPHS", kUint),
        Bits("CyclicHandler", "CFG_CYCATR", {"CFG_CYCATR"}),
        Bits("AlarmHandler", "CFG_ALMATR", {"CFG_ALMATR"}),
        Spin("IntHandler", "CFG_INHNO", "CFG_INHNO", kUint),
        Spin("IntHandler", "CFG_INHIMASK", "CFG_INHIMASK", kUint),
        Bits("IntHandler", "CFG_INHATR", {"CFG_INHATR"}),
        Spin("Isr", "CFG_ISRINTNO", "CFG_ISRINTNO", kUint),
        Spin("Isr", "CFG_ISRIMASK", "CFG_ISRIMASK", kUint),
        Bits("Isr", "CFG_ISRATR", {"CFG_ISRATR"}),
    };
    return keys;
}

const KernelStdNumberKey* KernelStdFindNumberKey(std::string_view element, std::string_view key) {
    static const std::unordered_map<std::string, const KernelStdNumberKey*> byKey = [] {
        std::unordered_map<std::string, const KernelStdNumberKey*> map;
        for (const KernelStdNumberKey& number : KernelStdNumberKeys())
            map.emplace(KeyOf(number.element, number.key), &number);
        return map;
    }();
    // The general settings' third element holds no numbers.
    const auto found = byKey.find(KeyOf(element, key));
    return found == byKey.end() ? nullptr : found->second;
}

ZoltSettingLimits KernelStdLimitsOf(CKernelStdSettings* description, const KernelStdNumberKey& key) {
    DEXML::CZoltDexmlElement* category = description ? description->FindChild(key.category) : nullptr;
    if (!category || key.rule == Rule::kOwn)
        return key.fallback;
    uint32_t bits = 0;
    std::vector<int64_t> choices;
    for (const char* symbol : key.parameters) {
        DEXML::CZoltDexmlElement* parameter = symbol ? category->FindChild(symbol) : nullptr;
        if (!parameter)
            continue;
        for (const auto& child : parameter->GetChildren()) {
            DEXML::CZoltDexmlElement& control = *child.second;
            if (DEXML::CZoltDexmlSpinBox* spin = control.ToSpinBox()) {
                if (key.rule == Rule::kSpin)
                    return ZoltSettingLimits::Range(spin->GetLower(), spin->GetUpper());
            } else if (control.ToRadioButton() || (key.rule == Rule::kBits && control.ToCheckBox())) {
                bits |= uint32_t(ButtonData(control));
                choices.push_back(ButtonData(control));
            }
        }
    }
    if (choices.empty() || key.rule == Rule::kSpin)
        return key.fallback;
    return key.rule == Rule::kBits ? ZoltSettingLimits::Bits(bits) : ZoltSettingLimits::Choices(choices);
}

std::vector<std::string> KernelStdCheckValues(CKernelStdSettings* description,
                                              const CKernelStdConfigs& configs) {
    std::vector<std::string> lines;
    // The values the project holds that are no values of their keys, with
    // the limits the description gives the key.
    std::unordered_set<std::string> found;
    for (const ZoltReadFinding& finding : configs.GetReadLog().GetFindings()) {
        const KernelStdNumberKey* key = KernelStdFindNumberKey(ElementOf(finding.object), finding.key);
        ZoltReadFinding shown = finding;
        if (key && finding.limits.kind != ZoltSettingLimits::kBoolean)
            shown.limits = KernelStdLimitsOf(description, *key);
        lines.push_back(ZoltpReadFindingLine("Kernel", shown));
        found.insert(finding.object + "\n" + finding.key);
    }
    CValueCheck check(description, found, lines);
    check.General(configs.general);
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
