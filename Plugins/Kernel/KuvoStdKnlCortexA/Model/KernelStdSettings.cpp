/*
 * Turns a kernel description, an XML document, into default objects for the kernel's general
 * settings and object kinds. LoadDescription checks the document and fills the settings tree;
 * GetControls then builds, on first request, a map from control names to elements of that tree,
 * and the GetDefault methods read the map into a new object. Both steps walk the same
 * Dialog<T>::Rows() table, so a control added there is mapped and read alike. The maps point into
 * the tree, which is why Clear empties them along with it. Two further methods make spin boxes
 * whose limits come from the CPU plug-in.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdSettings.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdGeneralFields.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdKeys.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/ParseRadioData.h"

#include "Common/PathUtils.h"
#include "Common/TalXmlDocument.h"
#include "PluginFramework/ZoltKernelAttributes.h"
#include "PluginFramework/ZoltSettingReading.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <optional>
#include <string>
#include <vector>

using namespace DEXML;
using namespace Kernel::Standard;
using namespace KernelStdKeys;
namespace A = ZoltKernelAttributes;

namespace {

// Where a field's default comes from.
enum class Source {
    kText,    // a text box's text
    kSpin,    // a spin box's position, in the field's width
    kCombo,   // the data of a combo box's selected item
    kCheck,   // a check box's checked state
    kHexText, // a text box's text read as a hexadecimal number
    kAttr,    // an attribute control: combined by the kind's rule
};

// One control of a dialog: its name, the parameter (CFG key) that holds it,
// and the field that takes its default.
template <class T> struct Row {
    // The names are bare pointers, not copies, so they must outlive the row; the tables here take
    // them from the key and attribute constants.
    const char* control;
    const char* key;
    Source source;
    // BuildDefault calls the setter that source implies without testing it for null: setText for
    // kText and kCombo, setU32 for kHexText, setBool for kCheck. For kSpin it takes setU16 if
    // there is one, otherwise setU32. A kAttr row leaves all four null, since its value goes
    // through ApplyAttributes.
    void (T::*setText)(const std::string&) = nullptr;
    void (T::*setU32)(uint32_t) = nullptr;
    void (T::*setU16)(uint16_t) = nullptr;
    void (T::*setBool)(bool) = nullptr;
};

// Where the default of a setting comes from: what its entry holds.
constexpr Source SourceOf(KernelStdType type) {
    // There is no default label, so a type without a case of its own ends at the kText after the
    // switch, as kText and kNone do. A row made from such an entry therefore needs a setText.
    switch (type) {
    case KernelStdType::kChoice:
        return Source::kCombo;
    case KernelStdType::kNumber:
        return Source::kSpin;
    case KernelStdType::kHexNumber:
        return Source::kHexText;
    case KernelStdType::kFlag:
        return Source::kCheck;
    case KernelStdType::kText:
    case KernelStdType::kNone:
        break;
    }
    return Source::kText;
}

// A setting's row: the field's setter must be one that holds what the entry holds.
template <const KernelStdKey& E, class T> Row<T> Take(void (T::*set)(const std::string&)) {
    // The setter's parameter type picks the overload, and the assertion then compares it with the
    // entry's type. Pairing a string setter with a number entry stops the build instead of leaving
    // a row whose needed setter is null at run time.
    static_assert(E.type == KernelStdType::kText || E.type == KernelStdType::kChoice,
                  "a text field takes a text or a combo box's item");
    // Only the first three members are initialised by position, so moving control, key or source
    // inside Row would change what this line means. The setters keep their null initialisers until
    // the next line sets one.
    Row<T> r{E.control, E.DescriptionParameter(), SourceOf(E.type)};
    r.setText = set;
    return r;
}

// Overload for 32-bit fields. A setter that takes uint16_t or bool matches neither Take; such
// fields reach a Row only through the general settings' FieldRow.
template <const KernelStdKey& E, class T> Row<T> Take(void (T::*set)(uint32_t)) {
    static_assert(E.type == KernelStdType::kNumber || E.type == KernelStdType::kHexNumber,
                  "a number field takes a spin box's position or a hexadecimal text");
    Row<T> r{E.control, E.DescriptionParameter(), SourceOf(E.type)};
    r.setU32 = set;
    return r;
}

// Makes one row per control, with the same key in each, because several buttons or boxes together
// hold one parameter: three names under kTskatr2.key give three rows. The rows carry no setter,
// yet they must be listed, or BuildMap would not map the controls and ApplyAttributes would find
// none of them set.
template <class T> std::vector<Row<T>> Attrs(const char* key, std::initializer_list<const char*> controls) {
    std::vector<Row<T>> rows;
    for (const char* control : controls)
        rows.push_back(Row<T>{control, key, Source::kAttr});
    return rows;
}

// Keeps the order of the parts and of the rows within them, so the order written in a Dialog is
// the order in which BuildMap adds the controls.
template <class T> std::vector<Row<T>> Join(std::initializer_list<std::vector<Row<T>>> parts) {
    std::vector<Row<T>> rows;
    for (const auto& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// The controls of each dialog, in map order, and the category that holds them.
template <class T> struct Dialog;

using G = CZoltKernelStdGeneral;
// The one dialog whose rows come from a table at run time, not from Take. A new general setting is
// picked up here as soon as its field declaration has a control.
template <> struct Dialog<G> {
    static constexpr KernelStdControls kMap = kControlsGeneral;
    static constexpr const char* kCategory = "Kernel";
    // The general settings with a control, as their fields declare them.
    static std::vector<Row<G>> Rows() {
        // Settings without a control have nothing in the dialog to take a default from, so they
        // get no row and keep the value the class gives them.
        std::vector<Row<G>> rows;
        for (const KernelStdGeneralField& field : KernelStdGeneralFields())
            if (field.setting->control)
                rows.push_back(FieldRow(field));
        return rows;
    }
    // Copies whichever setters the field declares; the entry's type decides through SourceOf which
    // one is called. The static assertions of Take do not apply here, so the field table itself
    // has to pair each type with a matching setter.
    static Row<G> FieldRow(const KernelStdGeneralField& field) {
        const KernelStdKey& e = *field.setting;
        Row<G> r{e.control, e.DescriptionParameter(), SourceOf(e.type)};
        r.setText = field.setText;
        r.setU32 = field.set32;
        r.setU16 = field.set16;
        r.setBool = field.setFlag;
        return r;
    }
};

// The task keeps its attributes under two parameters, kTskatr2 and kTskatr1, so the controls are
// listed in two groups. Each control must stand under the key that holds it, because BuildMap
// looks it up by key and name together.
template <> struct Dialog<CZoltTask> {
    using T = CZoltTask;
    static constexpr KernelStdControls kMap = kControlsTask;
    static constexpr const char* kCategory = "Task";
    static std::vector<Row<T>> Rows() {
        return Join<T>(
            {{Take<kTskid>(&T::set_tskid), Take<kTask>(&T::set_task), Take<kItskpri>(&T::set_itskpri),
              Take<kTskexinf>(&T::set_exinf), Take<kStksz>(&T::set_stksz)},
             Attrs<T>(kTskatr2.key, {A::kAct.word, A::kUsr.word, A::kFpu.word}),
             Attrs<T>(kTskatr1.key, {A::kHlng.word, A::kAsm.word})});
    }
};

template <> struct Dialog<CZoltSemaphore> {
    using T = CZoltSemaphore;
    static constexpr KernelStdControls kMap = kControlsSemaphore;
    static constexpr const char* kCategory = "Semaphore";
    static std::vector<Row<T>> Rows() {
        return Join<T>(
            {{Take<kSemid>(&T::set_semid), Take<kIsemcnt>(&T::set_isemcnt), Take<kMaxsem>(&T::set_maxsem)},
             Attrs<T>(kSematr.key, {A::kTfifo.word, A::kTpri.word})});
    }
};

template <> struct Dialog<CZoltEventFlag> {
    using T = CZoltEventFlag;
    static constexpr KernelStdControls kMap = kControlsEventFlag;
    static constexpr const char* kCategory = "EventFlag";
    static std::vector<Row<T>> Rows() {
        return Join<T>({{Take<kFlgid>(&T::set_flgid), Take<kIflgptn>(&T::set_iflgptn)},
                        Attrs<T>(kFlgatr.key, {A::kTfifo.word, A::kTpri.word, A::kWsgl.word, A::kWmul.word,
                                               A::kClr.word})});
    }
};

template <> struct Dialog<CZoltDataQueue> {
    using T = CZoltDataQueue;
    static constexpr KernelStdControls kMap = kControlsDataQueue;
    static constexpr const char* kCategory = "DataQueue";
    static std::vector<Row<T>> Rows() {
        return Join<T>({{Take<kDtqid>(&T::set_dtqid), Take<kDtqcnt>(&T::set_dtqcnt)},
                        Attrs<T>(kDtqatr.key, {A::kTfifo.word, A::kTpri.word})});
    }
};

template <> struct Dialog<CZoltMailbox> {
    using T = CZoltMailbox;
    static constexpr KernelStdControls kMap = kControlsMailbox;
    static constexpr const char* kCategory = "Mailbox";
    static std::vector<Row<T>> Rows() {
        return Join<T>(
            {{Take<kMbxid>(&T::set_mbxid), Take<kMaxmpri>(&T::set_mbxmpri)},
             Attrs<T>(kMbxatr.key, {A::kTfifo.word, A::kTpri.word, A::kMfifo.word, A::kMpri.word})});
    }
};

// Uses the mutex's own kMtxTfifo and kMtxTpri, not the kTfifo and kTpri of the other kinds: a
// mutex's attribute is one value out of four, and ApplyAttributes looks for these same names.
template <> struct Dialog<CZoltMutex> {
    using T = CZoltMutex;
    static constexpr KernelStdControls kMap = kControlsMutex;
    static constexpr const char* kCategory = "Mutex";
    static std::vector<Row<T>> Rows() {
        return Join<T>({{Take<kMtxid>(&T::set_mtxid), Take<kCeilpri>(&T::set_ceilpri)},
                        Attrs<T>(kMtxatr.key,
                                 {A::kMtxTfifo.word, A::kMtxTpri.word, A::kInherit.word, A::kCeiling.word})});
    }
};

template <> struct Dialog<CZoltMessageBuffer> {
    using T = CZoltMessageBuffer;
    static constexpr KernelStdControls kMap = kControlsMessageBuffer;
    static constexpr const char* kCategory = "MessageBuffer";
    static std::vector<Row<T>> Rows() {
        return Join<T>(
            {{Take<kMbfid>(&T::set_mbfid), Take<kMaxmsz>(&T::set_maxmsz), Take<kMbfsz>(&T::set_mbfsz)},
             Attrs<T>(kMbfatr.key, {A::kTfifo.word, A::kTpri.word})});
    }
};

template <> struct Dialog<CZoltRendezvous> {
    using T = CZoltRendezvous;
    static constexpr KernelStdControls kMap = kControlsRendezvous;
    static constexpr const char* kCategory = "Rendezvous";
    static std::vector<Row<T>> Rows() {
        return Join<T>(
            {{Take<kPorid>(&T::set_porid), Take<kMaxcmsz>(&T::set_maxcmsz), Take<kMaxrmsz>(&T::set_maxrmsz)},
             Attrs<T>(kPoratr.key, {A::kTfifo.word, A::kTpri.word})});
    }
};

// The pair of buttons under kMpfdirect is listed with Attrs although it ends in a bool: two
// controls decide one field, which a single row with a setter cannot express. ApplyAttributes
// turns them into set_direct.
template <> struct Dialog<CZoltFixedMemPool> {
    using T = CZoltFixedMemPool;
    static constexpr KernelStdControls kMap = kControlsFixedMemPool;
    static constexpr const char* kCategory = "FixedMemPool";
    static std::vector<Row<T>> Rows() {
        return Join<T>({{Take<kMpfid>(&T::set_mpfid), Take<kBlkcnt>(&T::set_blkcnt)},
                        Attrs<T>(kMpfdirect.key, {kMpfdirect.control, kMpfdirect.otherControl}),
                        {Take<kBlksz>(&T::set_blksz), Take<kMpfexp>(&T::set_expression)},
                        Attrs<T>(kMpfatr.key, {A::kTfifo.word, A::kTpri.word})});
    }
};

template <> struct Dialog<CZoltVariableMemPool> {
    using T = CZoltVariableMemPool;
    static constexpr KernelStdControls kMap = kControlsVariableMemPool;
    static constexpr const char* kCategory = "VariableMemPool";
    static std::vector<Row<T>> Rows() {
        return Join<T>({{Take<kMplid>(&T::set_mplid), Take<kMplsz>(&T::set_mplsz)},
                        Attrs<T>(kMplatr.key, {A::kTfifo.word, A::kTpri.word})});
    }
};

template <> struct Dialog<CZoltCyclicHandler> {
    using T = CZoltCyclicHandler;
    static constexpr KernelStdControls kMap = kControlsCyclicHandler;
    static constexpr const char* kCategory = "CyclicHandler";
    static std::vector<Row<T>> Rows() {
        return Join<T>(
            {{Take<kCycid>(&T::set_cycid), Take<kCychdr>(&T::set_cychdr), Take<kCycexinf>(&T::set_exinf),
              Take<kCyctim>(&T::set_cyctim), Take<kCycphs>(&T::set_cycphs)},
             Attrs<T>(kCycatr.key, {A::kHlng.word, A::kAsm.word, A::kSta.word, A::kPhs.word, A::kFpu.word})});
    }
};

template <> struct Dialog<CZoltAlarmHandler> {
    using T = CZoltAlarmHandler;
    static constexpr KernelStdControls kMap = kControlsAlarmHandler;
    static constexpr const char* kCategory = "AlarmHandler";
    static std::vector<Row<T>> Rows() {
        return Join<T>(
            {{Take<kAlmid>(&T::set_almid), Take<kAlmhdr>(&T::set_almhdr), Take<kAlmexinf>(&T::set_exinf)},
             Attrs<T>(kAlmatr.key, {A::kHlng.word, A::kAsm.word, A::kFpu.word})});
    }
};

// Two parameters in the description, kOvratr1 and kOvratr2, feed a single attribute word of the
// object; ApplyAttributes joins them.
template <> struct Dialog<CZoltOverrunHandler> {
    using T = CZoltOverrunHandler;
    static constexpr KernelStdControls kMap = kControlsOverrunHandler;
    static constexpr const char* kCategory = "OverrunHandler";
    static std::vector<Row<T>> Rows() {
        return Join<T>({{Take<kOvrhdr>(&T::set_ovrhdr)},
                        Attrs<T>(kOvratr1.key, {A::kHlng.word, A::kAsm.word}),
                        Attrs<T>(kOvratr2.key, {A::kFpu.word})});
    }
};

template <> struct Dialog<CZoltIntHandler> {
    using T = CZoltIntHandler;
    static constexpr KernelStdControls kMap = kControlsIntHandler;
    static constexpr const char* kCategory = "IntHandler";
    static std::vector<Row<T>> Rows() {
        return Join<T>(
            {{Take<kInhno>(&T::set_inhno), Take<kInthdr>(&T::set_inthdr), Take<kInhimask>(&T::set_imask)},
             Attrs<T>(kInhatr.key, {A::kHlng.word, A::kAsm.word, A::kFpu.word})});
    }
};

template <> struct Dialog<CZoltIsr> {
    using T = CZoltIsr;
    static constexpr KernelStdControls kMap = kControlsIsr;
    static constexpr const char* kCategory = "Isr";
    static std::vector<Row<T>> Rows() {
        return Join<T>({{Take<kIsrid>(&T::set_isrid), Take<kIsrintno>(&T::set_intno), Take<kIsr>(&T::set_isr),
                         Take<kIsrexinf>(&T::set_exinf), Take<kIsrimask>(&T::set_imask)},
                        Attrs<T>(kIsratr.key, {A::kHlng.word, A::kAsm.word, A::kFpu.word})});
    }
};

// A device has no attribute controls, so its rows are one plain list without Join.
template <> struct Dialog<CZoltDev> {
    using T = CZoltDev;
    static constexpr KernelStdControls kMap = kControlsDev;
    static constexpr const char* kCategory = "Dev";
    static std::vector<Row<T>> Rows() {
        return {Take<kDevid>(&T::set_devid), Take<kCtrblk>(&T::set_ctrblk), Take<kDevhdr>(&T::set_devhdr)};
    }
};

// Fills the map from the category of T. Without the category the map stays empty, and a control
// the category lacks is left out, so whoever reads the map must expect Find to give null. The map
// gets the element's pointer, which ties its contents to the current settings tree.
template <class T> void BuildMap(CZoltDexmlElement& settings, CZoltDexmlUIContainer& map) {
    CZoltDexmlElement* category = settings.FindChild(Dialog<T>::kCategory);
    if (!category || !category->ToCategory())
        return;
    for (const Row<T>& row : Dialog<T>::Rows())
        if (CZoltDexmlElement* element = category->FindParameterControl(row.key, row.control))
            map.Add(row.control, element);
}

// The attribute controls that count: present, of the named kind and set.
class AttrControls {
public:
    // Keeps a reference to the map, so the map must outlive this object; BuildDefault makes one
    // just for the call to ApplyAttributes.
    explicit AttrControls(CZoltDexmlUIContainer& map) : m_map(map) {}

    // An empty result means that the button is absent, of another kind or not checked. It differs
    // from a checked button whose data is 0, which still counts and ends the search in FirstRadio.
    std::optional<uint32_t> Radio(const char* name) const {
        CZoltDexmlElement* e = m_map.Find(name);
        CZoltDexmlRadioButton* radio = e ? e->ToRadioButton() : nullptr;
        if (!radio || !radio->IsChecked())
            return std::nullopt;
        return ParseRadioDataUInt(radio);
    }
    // Same rule as Radio, for check boxes. The two do not stand in for each other: asking Check
    // for a radio button's name gives an empty result even when the button is checked.
    std::optional<uint32_t> Check(const char* name) const {
        CZoltDexmlElement* e = m_map.Find(name);
        CZoltDexmlCheckBox* check = e ? e->ToCheckBox() : nullptr;
        if (!check || !check->IsChecked())
            return std::nullopt;
        return ParseRadioDataUInt(check);
    }
    // The value of the first radio button that counts, else 0.
    uint32_t FirstRadio(std::initializer_list<const char*> names) const {
        // The order of the names is their priority: if two buttons are checked, the one named
        // first gives the value and the other is ignored.
        for (const char* name : names)
            if (auto v = Radio(name))
                return *v;
        return 0;
    }
    // For values joined with |, where 0 adds no bits, so a control that does not count needs no
    // case of its own.
    uint32_t RadioOr0(const char* name) const { return Radio(name).value_or(0); }
    uint32_t CheckOr0(const char* name) const { return Check(name).value_or(0); }
    // Gives the element whatever its kind or state, or null; callers that need a checked button
    // ask Radio first.
    CZoltDexmlElement* Find(const char* name) const { return m_map.Find(name); }

private:
    CZoltDexmlUIContainer& m_map;
};

// How each kind combines its attribute controls.
void ApplyAttributes(G&, const AttrControls&) {}

// The check boxes are independent and their bits add up: if two are checked with data 2 and 4,
// say, the word becomes 6. The language is a choice, so tskatr1 takes one button's value, with
// kAsm asked before kHlng.
void ApplyAttributes(CZoltTask& o, const AttrControls& a) {
    o.set_tskatr2(a.CheckOr0(A::kAct.word) | a.CheckOr0(A::kUsr.word) | a.CheckOr0(A::kFpu.word));
    o.set_tskatr1(a.FirstRadio({A::kAsm.word, A::kHlng.word}));
}

// Shared by the kinds whose waiting order is kTpri or kTfifo. kTpri is asked first and wins if
// both are checked; with neither the result is 0.
uint32_t QueueOrder(const AttrControls& a) {
    return a.FirstRadio({A::kTpri.word, A::kTfifo.word});
}

void ApplyAttributes(CZoltSemaphore& o, const AttrControls& a) {
    o.set_sematr(QueueOrder(a));
}

void ApplyAttributes(CZoltEventFlag& o, const AttrControls& a) {
    // kWsgl and kWmul are joined without a priority, unlike the queue order: should both be
    // checked, the bits of both go into the word.
    o.set_flgatr(QueueOrder(a) | a.RadioOr0(A::kWsgl.word) | a.RadioOr0(A::kWmul.word) |
                 a.CheckOr0(A::kClr.word));
}

void ApplyAttributes(CZoltDataQueue& o, const AttrControls& a) {
    o.set_dtqatr(QueueOrder(a));
}

void ApplyAttributes(CZoltMailbox& o, const AttrControls& a) {
    // Holds two independent choices, the queue order and the message order, so the values are
    // joined and not picked from one list.
    o.set_mbxatr(QueueOrder(a) | a.RadioOr0(A::kMfifo.word) | a.RadioOr0(A::kMpri.word));
}

void ApplyAttributes(CZoltMutex& o, const AttrControls& a) {
    // A value, not bits: the last control that counts wins.
    uint32_t value = 0;
    // The names run from lowest to highest priority, the reverse of FirstRadio. Joining would be
    // wrong for a value: two checked buttons with data 1 and 2, say, would give 3, which is
    // neither, while this loop gives the later one's 2.
    for (const char* name : {A::kMtxTfifo.word, A::kMtxTpri.word, A::kInherit.word, A::kCeiling.word})
        if (auto v = a.Radio(name))
            value = *v;
    o.set_mtxatr(value);
}

void ApplyAttributes(CZoltMessageBuffer& o, const AttrControls& a) {
    o.set_mbfatr(QueueOrder(a));
}

void ApplyAttributes(CZoltRendezvous& o, const AttrControls& a) {
    o.set_poratr(QueueOrder(a));
}

void ApplyAttributes(CZoltFixedMemPool& o, const AttrControls& a) {
    o.set_mpfatr(QueueOrder(a));
    // Stays true when neither button is checked or present. Radio serves here just as the test
    // that the button counts; its number is dropped and the element's data is read again as a
    // bool. If both count, the second button decides.
    bool direct = true;
    if (a.Radio(kMpfdirect.control))
        direct = ParseRadioDataBool(a.Find(kMpfdirect.control));
    if (a.Radio(kMpfdirect.otherControl))
        direct = ParseRadioDataBool(a.Find(kMpfdirect.otherControl));
    o.set_direct(direct);
}

void ApplyAttributes(CZoltVariableMemPool& o, const AttrControls& a) {
    o.set_mplatr(QueueOrder(a));
}

// Shared by the handler kinds: kAsm wins over kHlng if both are checked, and 0 comes back if
// neither is.
uint32_t Language(const AttrControls& a) {
    return a.FirstRadio({A::kAsm.word, A::kHlng.word});
}

void ApplyAttributes(CZoltCyclicHandler& o, const AttrControls& a) {
    o.set_cycatr(Language(a) | a.CheckOr0(A::kSta.word) | a.CheckOr0(A::kPhs.word) |
                 a.CheckOr0(A::kFpu.word));
}

void ApplyAttributes(CZoltAlarmHandler& o, const AttrControls& a) {
    o.set_almatr(Language(a) | a.CheckOr0(A::kFpu.word));
}

// Joins what the dialog lists under two parameters into the one word ovratr. The lookup goes by
// control name alone, so the split does not show here.
void ApplyAttributes(CZoltOverrunHandler& o, const AttrControls& a) {
    o.set_ovratr(Language(a) | a.CheckOr0(A::kFpu.word));
}

void ApplyAttributes(CZoltIntHandler& o, const AttrControls& a) {
    o.set_inhatr(Language(a) | a.CheckOr0(A::kFpu.word));
}

void ApplyAttributes(CZoltIsr& o, const AttrControls& a) {
    o.set_isratr(Language(a) | a.CheckOr0(A::kFpu.word));
}

// Empty, but needed: BuildDefault calls ApplyAttributes for whichever T it is built with, so a
// kind without attributes still needs an overload, as the general settings do.
void ApplyAttributes(CZoltDev&, const AttrControls&) {}

// Starts from T's own defaults and overwrites what the map's controls can supply. Single fields
// are set row by row, then the attribute controls are combined in one step at the end.
template <class T> T BuildDefault(CZoltDexmlUIContainer& map) {
    T obj;
    for (const Row<T>& row : Dialog<T>::Rows()) {
        // A control missing from the description is no error: the field keeps the value T was
        // constructed with. The same holds below when the element is of another kind than the row
        // expects.
        CZoltDexmlElement* element = map.Find(row.control);
        if (!element)
            continue;
        switch (row.source) {
        case Source::kText:
            if (auto* box = element->ToTextBox())
                (obj.*row.setText)(box->GetText());
            break;
        case Source::kHexText:
            // "0x" allowed in front; 0 when the text is no 32-bit number.
            if (auto* box = element->ToTextBox()) {
                // The result of the parse is not looked at, so the field is set in either case:
                // "0x1F" gives 31, and a text that is no number replaces the class default with 0.
                // A spin box that cannot be read, by contrast, leaves the default alone.
                int64_t value = 0;
                ZoltParseInteger(box->GetText(), 0, UINT32_MAX, value, ZoltNumberSyntax::kHex);
                (obj.*row.setU32)(uint32_t(value));
            }
            break;
        case Source::kSpin:
            // A position the field cannot hold leaves the class default
            // rather than wrapping into another value.
            if (auto* spin = element->ToSpinBox()) {
                // Goes through text so that ZoltReadSetting can check the position against the
                // field's width. A plain cast of 70000 to 16 bits would store 4464, and -1 would
                // become 65535.
                const std::string pos = std::to_string(spin->GetPos());
                // The narrower setter is tried first. Rows made by Take have no setU16, so this
                // branch serves general settings; the other branch calls setU32 untested and
                // relies on the row having it.
                if (row.setU16) {
                    uint16_t value = 0;
                    if (ZoltReadSetting(row.key, pos, value))
                        (obj.*row.setU16)(value);
                } else {
                    uint32_t value = 0;
                    if (ZoltReadSetting(row.key, pos, value))
                        (obj.*row.setU32)(value);
                }
            }
            break;
        case Source::kCombo:
            // Takes the item's data. With no item selected the field keeps its class default.
            if (auto* combo = element->ToComboBox())
                if (const auto* item = combo->GetSelectedItem())
                    (obj.*row.setText)(item->data);
            break;
        case Source::kCheck:
            if (auto* check = element->ToCheckBox())
                (obj.*row.setBool)(check->IsChecked());
            break;
        // Skipped here because one attribute control alone does not decide the field;
        // ApplyAttributes reads them together after the loop.
        case Source::kAttr:
            break;
        }
    }
    // Runs even when no attribute control was found, and then writes 0 to the attribute word, so
    // the class default of an attribute does not survive as that of a plain field does.
    ApplyAttributes(obj, AttrControls(map));
    return obj;
}

} // namespace

// The qualified name fixes which Clear runs. It has to run here, while the maps still exist and
// before the base class's destructor.
CKernelStdSettings::~CKernelStdSettings() {
    CKernelStdSettings::Clear();
}

// m_missingSection ends as the string ID of the first section not found, or 0 when both are there.
// Categories are read before SourceGeneration is looked for, so they stay loaded when only that
// section is missing.
void CKernelStdSettings::Read(const DEXML::DexmlNode& node, DEXML::CZoltDexmlElement* owner) {
    CZoltDexmlSettings::Read(node, owner);
    m_missingSection = 0;
    const DEXML::DexmlNode configurations = node.Child("Configurations");
    if (!configurations) {
        m_missingSection = IDS_CAUSE_NO_CONFIGURATIONS;
        return;
    }
    ReadChildren(configurations, "Category");
    m_scriptFiles.clear();
    m_copyFiles.clear();
    const DEXML::DexmlNode generation = node.Child("SourceGeneration");
    if (!generation) {
        m_missingSection = IDS_CAUSE_NO_SOURCE_GENERATION;
        return;
    }
    // Children with other names are skipped without a fault.
    for (const DEXML::DexmlNode child : generation.Children()) {
        if (child.Name() == "ScriptFiles")
            ReadFileList(m_scriptFiles, child);
        else if (child.Name() == "CopyFiles")
            ReadFileList(m_copyFiles, child);
    }
}

// Replaces the current description. The old one is cleared first, so after a failure the settings
// are empty and do not still show the previous file. On false, fault holds either the reader's own
// cause or a causeId for a missing part.
bool CKernelStdSettings::LoadDescription(const std::string& path, LoadFault& fault) {
    Clear();
    fault = LoadFault();
    CTalXmlDocument document(path);
    std::string error;
    // The size is checked before the document is read: || stops at the first failure, so a file
    // refused for its size is not parsed, and error holds the text of the step that failed.
    if (!CheckDataFileSize(document.GetFileName(), error) || !document.Read(error)) {
        fault.readerCause = ZoltReaderCause(error);
        return false;
    }
    DEXML::DexmlNode root = document.Root();
    // A root of another name is swapped for an empty node. The lookups below then find nothing,
    // and the cause reported is the missing Settings and not one of its sections.
    if (root.Name() != "Settings")
        root = DEXML::DexmlNode();
    const DEXML::DexmlNode configurations = root.Child("Configurations");
    // Looks only at direct children of Configurations: the element must be a Category whose name
    // attribute is exactly "Kernel". Other categories may be missing.
    bool kernel = false;
    for (const DEXML::DexmlNode category : configurations.Children())
        kernel = kernel || (category.Name() == "Category" && category.AttributeOr("name", "") == "Kernel");
    // Tests from the outside in and reports the first failure. A document with neither
    // Configurations nor SourceGeneration is reported for Configurations alone.
    fault.causeId = !root                             ? unsigned(IDS_CAUSE_NO_SETTINGS)
                    : !configurations                 ? unsigned(IDS_CAUSE_NO_CONFIGURATIONS)
                    : !kernel                         ? unsigned(IDS_CAUSE_NO_KERNEL_CATEGORY)
                    : !root.Child("SourceGeneration") ? unsigned(IDS_CAUSE_NO_SOURCE_GENERATION)
                                                      : 0u;
    // Returns before LoadDocument, so a document that fails these checks leaves nothing half
    // loaded.
    if (fault.causeId)
        return false;
    LoadDocument(document);
    return true;
}

// A causeId other than 0 takes precedence; readerCause is used when the document could not be read
// at all, since the checks that set causeId were not reached.
std::string CKernelStdSettings::DescribeFault(const std::string& path, const LoadFault& fault) {
    const std::string cause = fault.causeId ? ZoltpLoadString(fault.causeId) : fault.readerCause;
    return ZoltpFormatText(ZoltpLoadString(IDS_DESCRIPTION_UNUSABLE), {path, cause});
}

void CKernelStdSettings::Clear() {
    m_scriptFiles.clear();
    m_copyFiles.clear();
    // No map may keep elements of a description that is gone.
    for (auto& map : m_controls)
        map.Clear();
    // Comes after the maps are emptied, so at no point do they point to elements the base class
    // has already let go.
    CZoltDexmlSettings::Clear();
}

// Gives the map of one dialog, or null for a value outside the enumeration. The map belongs to
// this object, so callers must not delete it, and Clear empties it in place: elements taken from
// it earlier must not be used after another load.
DEXML::CZoltDexmlUIContainer* CKernelStdSettings::GetControls(KernelStdControls which) {
    if (which < 0 || which >= kControlsCount)
        return nullptr;
    CZoltDexmlUIContainer& map = m_controls[size_t(which)];
    // An empty map means "not built yet". A dialog whose category is missing therefore stays empty
    // and is searched for again at each call, which also lets it fill once a description is
    // loaded.
    if (!map.IsEmpty())
        return &map;
    switch (which) {
    case kControlsGeneral:
        BuildMap<G>(*this, map);
        break;
    case kControlsTask:
        BuildMap<CZoltTask>(*this, map);
        break;
    case kControlsSemaphore:
        BuildMap<CZoltSemaphore>(*this, map);
        break;
    case kControlsEventFlag:
        BuildMap<CZoltEventFlag>(*this, map);
        break;
    case kControlsDataQueue:
        BuildMap<CZoltDataQueue>(*this, map);
        break;
    case kControlsMailbox:
        BuildMap<CZoltMailbox>(*this, map);
        break;
    case kControlsMutex:
        BuildMap<CZoltMutex>(*this, map);
        break;
    case kControlsMessageBuffer:
        BuildMap<CZoltMessageBuffer>(*this, map);
        break;
    case kControlsRendezvous:
        BuildMap<CZoltRendezvous>(*this, map);
        break;
    case kControlsFixedMemPool:
        BuildMap<CZoltFixedMemPool>(*this, map);
        break;
    case kControlsVariableMemPool:
        BuildMap<CZoltVariableMemPool>(*this, map);
        break;
    case kControlsCyclicHandler:
        BuildMap<CZoltCyclicHandler>(*this, map);
        break;
    case kControlsAlarmHandler:
        BuildMap<CZoltAlarmHandler>(*this, map);
        break;
    case kControlsOverrunHandler:
        BuildMap<CZoltOverrunHandler>(*this, map);
        break;
    case kControlsIntHandler:
        BuildMap<CZoltIntHandler>(*this, map);
        break;
    case kControlsIsr:
        BuildMap<CZoltIsr>(*this, map);
        break;
    case kControlsDev:
        BuildMap<CZoltDev>(*this, map);
        break;
    // Not reached, since the range check above has already returned; it is listed because the
    // switch has no default.
    case kControlsCount:
        break;
    }
    return &map;
}

// Dialog<Class> supplies both the map and the rows, so the two cannot come from different kinds.
// The result of GetControls is dereferenced without a test, so kMap must lie below kControlsCount.
#define KERNEL_STD_DEFAULT(Getter, Class)                                                                    \
    Class CKernelStdSettings::Getter() {                                                                     \
        return BuildDefault<Class>(*GetControls(Dialog<Class>::kMap));                                       \
    }

// Each call builds a new object and returns it by value; one fetched before another description is
// loaded keeps the old defaults.
KERNEL_STD_DEFAULT(GetDefaultGeneral, CZoltKernelStdGeneral)
KERNEL_STD_DEFAULT(GetDefaultTask, CZoltTask)
KERNEL_STD_DEFAULT(GetDefaultSemaphore, CZoltSemaphore)
KERNEL_STD_DEFAULT(GetDefaultEventFlag, CZoltEventFlag)
KERNEL_STD_DEFAULT(GetDefaultDataQueue, CZoltDataQueue)
KERNEL_STD_DEFAULT(GetDefaultMailbox, CZoltMailbox)
KERNEL_STD_DEFAULT(GetDefaultMutex, CZoltMutex)
KERNEL_STD_DEFAULT(GetDefaultMessageBuffer, CZoltMessageBuffer)
KERNEL_STD_DEFAULT(GetDefaultRendezvous, CZoltRendezvous)
KERNEL_STD_DEFAULT(GetDefaultFixedMemPool, CZoltFixedMemPool)
KERNEL_STD_DEFAULT(GetDefaultVariableMemPool, CZoltVariableMemPool)
KERNEL_STD_DEFAULT(GetDefaultCyclicHandler, CZoltCyclicHandler)
KERNEL_STD_DEFAULT(GetDefaultAlarmHandler, CZoltAlarmHandler)
KERNEL_STD_DEFAULT(GetDefaultOverrunHandler, CZoltOverrunHandler)
KERNEL_STD_DEFAULT(GetDefaultIntHandler, CZoltIntHandler)
KERNEL_STD_DEFAULT(GetDefaultIsr, CZoltIsr)
KERNEL_STD_DEFAULT(GetDefaultDev, CZoltDev)

KernelStdIdRange CKernelStdSettings::GetKernelRange(const std::string& key) {
    // Looks for the key directly under the Kernel category. If the category or the element is
    // missing, or the element is no range, the caller gets a default-constructed KernelStdIdRange.
    CZoltDexmlElement* kernel = FindChild("Kernel");
    CZoltDexmlElement* element = kernel ? kernel->FindChild(key) : nullptr;
    CZoltDexmlRange* range = element ? element->ToRange() : nullptr;
    if (!range)
        return {};
    return {uint32_t(range->GetLower()), uint32_t(range->GetUpper())};
}

namespace {

// Asks the CPU plug-in through the host for an integer; a value nobody
// answers keeps its preset.
void AskCpu(CZoltpApp* app, const char* key, int& value) {
    // Without an application object nobody can be asked, and value keeps what the caller put in.
    if (!app)
        return;
    // The request carries the address of value, and the answer is written through it. The return
    // value of the message is not used, so a caller cannot tell an answer from a preset.
    ZoltpParamRequest request{key, ZOLTP_VALUE_INT, 0, ZOLTP_MODE_QUERY, &value, nullptr};
    app->SendHostMessage(UM_GET_PLUGIN_VALUE, ZOLTP_KIND_CPU, reinterpret_cast<LPARAM>(&request));
}

} // namespace

// Builds a spin box from three values of the CPU plug-in. The box is created with new and kept
// nowhere here, so the caller has to take ownership.
CZoltDexmlSpinBox* CKernelStdSettings::CpuSpinBox(const char* name, const char* minKey, const char* maxKey,
                                                  const char* incKey, bool atMaximum) const {
    // m_host may be unset. The presets then stand: a range from 0 to 0 with a step of 1.
    CZoltpApp* const app = m_host ? m_host() : nullptr;
    int min = 0;
    int max = 0;
    int inc = 1;
    AskCpu(app, minKey, min);
    AskCpu(app, maxKey, max);
    AskCpu(app, incKey, inc);
    auto* spin = new CZoltDexmlSpinBox;
    spin->SetName(name);
    spin->SetEnabled(true);
    spin->SetRange(min, max);
    // Starts at one end of the range just set: with limits 0 and 255, at 255 if atMaximum is true
    // and at 0 otherwise.
    spin->SetPos(atMaximum ? max : min);
    spin->SetBase(10);
    // The CPU's step has no setter of its own here; it goes in as the increment of the single
    // acceleration entry.
    CZoltDexmlSpinBox::Accel accel;
    accel.sec = 1000;
    accel.inc = uint32_t(inc);
    spin->SetAccels({accel});
    return spin;
}

// Named as the dialogs' controls: the interrupt number's is the service
// routine's, the mask's is one name in both handler dialogs.
DEXML::CZoltDexmlSpinBox* CKernelStdSettings::CreateIntNoSpinBox() const {
    // Starts at the lowest interrupt number the CPU reports.
    return CpuSpinBox(kIsrintno.control, kIntnomin.key, kIntnomax.key, kIntnoinc.key, false);
}

DEXML::CZoltDexmlSpinBox* CKernelStdSettings::CreateImaskSpinBox() const {
    // Starts at the highest mask the CPU reports, unlike the interrupt number, which starts at the
    // lowest.
    return CpuSpinBox(kInhimask.control, kImaskMin.key, kImaskMax.key, kImaskInc.key, true);
}
