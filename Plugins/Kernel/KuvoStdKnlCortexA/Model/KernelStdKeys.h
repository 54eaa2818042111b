/*
 * Builds the kernel plug-in's table of settings as compile-time constants. An entry starts from a
 * key, or from the framework's declaration of an object field through KernelStdField(), and is
 * refined by a chain of calls that each return a changed copy. The finished entry refers to others
 * by pointer: to the framework's key, to the enabling entry, to the parameters of its limits. As
 * inline constexpr variables the entries have one address throughout the program, so code may tell
 * settings apart by address, and they are ready before any dynamic initialization runs. A new
 * entry must also be listed in kAll, or a table built from that list will lack it.
 */
#pragma once

// Every key and description control the kernel plug-in names, each written
// once, here: a setting's entry gives its key (as saved in the project, asked
// for by the generators and named in the messages), the description control
// that governs it (its initial value, its limits, whether it is enabled) and,
// where the description names the value otherwise, its parameter there. The
// reading and saving, the limits, the checks, the answers to the host and
// the Lua binder (Document/) and the rows of the windows (UI/) take names
// from these entries, never by writing them again, so that renaming a key is
// one change. The keys of the kernel's objects are the framework's
// (PluginFramework/ZoltKernelKeys.h), whose object kinds read and save them
// and whose declaration the host's batch words take too: an object entry
// here takes its key and C role from there.

#include "PluginFramework/ZoltCpuKeys.h"
#include "PluginFramework/ZoltKernelAttributes.h"
#include "PluginFramework/ZoltKernelKeys.h"
#include "PluginFramework/ZoltKernelObjects.h"
#include "PluginFramework/ZoltSettingDeclaration.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdFormTexts.h"

#include <cstdint>

// What a setting holds, which decides how its initial value is read from
// the description, how it is answered to the host and entered.
enum class KernelStdType : uint8_t {
    // What an entry holds until Is() is called. Counts, names and object entries such as kTskCount
    // keep it, and so do pure answers such as kKnlversion.
    kNone,      // no value of its own: an answer, a description parameter
    // Entries of this type never call Limits(), so their rule and range stay kNone.
    kText,      // a text box's text
    // A setting that is stored pairs this with the kSpin rule. kExcno has the type without limits,
    // because it is answered but not edited here.
    kNumber,    // a number with a spin box
    // Used by kIflgptn alone. Its field is not a spin box, which is why that entry takes the kOwn
    // rule instead of kSpin.
    kHexNumber, // a number typed in hexadecimal digits
    kFlag,      // true or false: a check box or a pair of radio buttons
    // The two sorts differ in their limits. The combo boxes' settings (kInistk, kTrace, kAgent)
    // have none, while the objects' attributes that are edited here are stored numbers and name a
    // rule.
    kChoice,    // a combo box's item, or attribute buttons' data
};

// Where a stored number's limits come from.
enum class KernelStdLimitRule : uint8_t {
    // The default. It goes with texts, flags, combo box items, counts and answers, whose entries
    // have a null element as well.
    kNone,    // not a stored number
    // The bounds come from the description, so two projects with different descriptions can allow
    // different values for the same key. The entry's range is given beside it as the fallback.
    kSpin,    // the bounds of the parameter's spin box
    // Values combine here. If one group of buttons offered 0 and 1 and another 0 and 2, the bits
    // would make up 3, and 0, 1, 2 and 3 would all be possible. With kBits a value need not be the
    // data of any single button.
    kBits,    // the bits the data of the parameters' buttons make up
    // Used by kMtxatr alone. The values exclude one another: with choices 1 and 2, the value 3 is
    // no choice, although kBits would let it through.
    kChoices, // one of the data of the parameters' radio buttons
    // Used by kProfile, which has no control, and by kIflgptn, whose control is a text field
    // without bounds of its own.
    kOwn,     // no control: the constant range alone
};

// The constant range of a stored number: the C type the generated tables
// hold it in (kernel_types.h, a 32-bit target), as far as the model's
// fields reach, or what the model holds.
enum class KernelStdRange : uint8_t {
    // The default of an entry that never calls Limits(); it goes together with the rule kNone.
    kNone,
    // Up to 4294967295. The three memory sizes of the general settings use it too, as their fields
    // are wider than those of the other general numbers.
    kUint32,   // UINT, SIZE, RELTIM, ATR, ...
    // Used by kItskpri, kMaxmpri and kCeilpri. It is kept apart from kUint32 because a priority is
    // a signed type in C, so the upper half of the unsigned range would not fit.
    kPri,      // PRI: 0 up
    // Up to 65535. It follows the width of the model's field and not the C role, which is a 32-bit
    // integer for most of these settings.
    kUint16,   // the general settings' fields
    // Used by kTskatr alone, since a task keeps its attribute in two fields and the range must be
    // what the two can hold together.
    kTaskAttr, // what a task's two attribute fields hold
    // Used by kProfile alone, where only the listed profiles are valid and not a span of numbers.
    kProfiles, // one of the profiles
};

// When another setting's value enables a setting's row: while that setting's
// flag is set or clear, while its attribute has all the bits of a value, or
// while it holds the value.
enum class KernelStdWhen : uint8_t {
    // The default of EnabledWhile(), so an entry that names just a flag, as kOvrhdr does with
    // kOvrEna, is enabled while that flag is on.
    kSet,
    // The counterpart of kSet, for the second of two rows that share one flag: kMpfexp is enabled
    // exactly while kBlksz is not.
    kClear,
    // Other bits may be set as well: for the value 2, an attribute of 3 enables the row and an
    // attribute of 1 does not.
    kHasBits,
    // The whole attribute must be equal: for the value 2, an attribute of 3 does not enable the
    // row. This also makes a test for 0 possible, which a test of bits would pass for any
    // attribute.
    kIs,
};

// One setting: its key and what the description calls it, what it holds,
// its limits, its role in C and how its row is shown. What every plug-in
// declares (key, description parameter and control, label, enabler, C role)
// is the framework's; the kernel adds a second control and label, what the
// setting holds, where its limits come from, its object field and the value
// of the enabler that enables it.
struct KernelStdKey : ZoltSettingDeclaration<KernelStdKey> {
    // control: the description's control; none where the description
    // governs nothing. parameter: the description's parameter name of the
    // control where it is not the key (the system settings: "CFG_TSKPRI_MAX"
    // for "CFG_MAXTSKPRI").
    // A second control of the same key (a pair of radio buttons).
    const char* otherControl = nullptr;
    // Set by Is(). An entry that leaves it at kNone still has its key, so it can be asked for or
    // looked up by name.
    KernelStdType type = KernelStdType::kNone;
    // A stored number's limits: the element that stores it (an object
    // kind's; kGeneralElement, kIdMaxElement for the general settings), the rule and the
    // constant range, and the parameters whose buttons make up its bits or
    // choices where they are not its own.
    const char* element = nullptr;
    // Set only by Limits(), together with element, range and limitParameters, so that these four
    // always describe the same stored number.
    KernelStdLimitRule rule = KernelStdLimitRule::kNone;
    // The limit that holds whatever the description says; for the kOwn rule it is the only one.
    KernelStdRange range = KernelStdRange::kNone;
    // Two slots, because a task's attribute and the overrun handler's are each made up from two
    // parameters. Both stay null for a setting whose own description parameter has the buttons.
    const char* limitParameters[2] = {};
    // A kernel object's field: the framework's declaration of its key (and role).
    const ZoltKernelKey* field = nullptr;
    // label: the text of its row in the windows (a text of
    // KernelStdFormTexts.h; 0: the row's own, or none), so that no row pairs
    // a setting with another's label; for a flag shown as two radio buttons,
    // the text of its control's button, and otherLabel that of its other
    // control's.
    UINT otherLabel = 0;
    // enabler: the setting whose value enables the row (null: the row
    // follows its description element alone), and the value that does.
    KernelStdWhen enabledWhen = KernelStdWhen::kSet;
    // Means something with kHasBits and kIs only. For kSet and kClear it stays 0, as the state of
    // the flag decides alone.
    uint32_t enablingValue = 0;

    // The order of the arguments matters, as all are plain strings: key, control, description
    // parameter, second control. An entry with a second control but no separate parameter must
    // pass null in third place, as KernelStdField() does. With the key alone the entry has no
    // control, and DescriptionParameter() answers the key.
    constexpr KernelStdKey(const char* key_, const char* control_ = nullptr, const char* parameter_ = nullptr,
                           const char* otherControl_ = nullptr)
        : ZoltSettingDeclaration(key_), otherControl(otherControl_) {
        // Both are members of the base, which a derived class cannot name in its initializer list,
        // so they are assigned in the body. They must be set here because the base constructor is
        // given the key only.
        control = control_;
        parameter = parameter_;
    }

    // The description's name of the parameter: the key where not named otherwise.
    constexpr const char* DescriptionParameter() const { return parameter ? parameter : key; }

    // Works on a copy and leaves the entry it is called on unchanged, which is what lets a chain
    // run on a constant at compile time. The result must be used; a call whose result is dropped
    // has no effect.
    constexpr KernelStdKey Is(KernelStdType holds) const {
        KernelStdKey k = *this;
        k.type = holds;
        return k;
    }
    // Hides the base's function of the same name, so that every label set through this type also
    // sets otherLabel. Calling it with one text resets the second to 0. Both are used by
    // kMpfdirect, which is shown as two radio buttons.
    constexpr KernelStdKey Labelled(UINT text, UINT otherText = 0) const {
        // The qualified name is needed: without it the call would find this function again,
        // through the default of otherText, and recurse without end.
        KernelStdKey k = ZoltSettingDeclaration::Labelled(text);
        k.otherLabel = otherText;
        return k;
    }
    // Its row enabled only while the setting by has the value (see KernelStdWhen).
    constexpr KernelStdKey EnabledWhile(const KernelStdKey& by, KernelStdWhen when = KernelStdWhen::kSet,
                                        uint32_t value = 0) const {
        // The base records which setting is the enabler; the condition is added to the copy it
        // returns. The entry by must be declared above the one that names it and must live as long
        // as the program, which holds for the entries of this header. An entry has one enabler, so
        // a later call replaces the earlier one.
        KernelStdKey k = EnabledBy(by);
        k.enabledWhen = when;
        k.enablingValue = value;
        return k;
    }
    // Its row enabled only while the attribute by holds the word.
    constexpr KernelStdKey EnabledWhile(const KernelStdKey& by, const ZoltKernelAttribute& word) const {
        // A word that stands for the whole attribute must be compared for equality, since a test
        // of its bits would also accept other values that contain them: a whole value of 1 is
        // contained in 3, and 0 is contained in everything. A word that is one bit among several
        // must be tested by its bits, or any further bit in the attribute would disable the row.
        return EnabledWhile(by, word.IsWholeValue() ? KernelStdWhen::kIs : KernelStdWhen::kHasBits,
                            word.value);
    }
    // The role in C (whether one is written: Written()).
    constexpr const ZoltCRole& CRole() const { return role; }
    // A stored number of an element, its limits by the rule.
    constexpr KernelStdKey Limits(const char* of, KernelStdLimitRule by, KernelStdRange fallback,
                                  const char* first = nullptr, const char* second = nullptr) const {
        // Here by is the rule and not an enabler as in EnabledWhile(). The call sets the five
        // fields of the limits together and touches neither type nor label, so its place in the
        // chain is free.
        KernelStdKey k = *this;
        k.element = of;
        k.rule = by;
        k.range = fallback;
        // Both slots are written even when no parameter is given, so a repeated call leaves
        // nothing behind from the one before. Null in both means that the entry's own description
        // parameter is used.
        k.limitParameters[0] = first;
        k.limitParameters[1] = second;
        return k;
    }
};

// The entry of a kernel object's field: the key and C role the framework declares.
constexpr KernelStdKey KernelStdField(const ZoltKernelKey& field, const char* control = nullptr,
                                      const char* otherControl = nullptr) {
    // The description parameter is passed as null, so an object's field is always looked up in the
    // description under its key. Key and role come from the same declaration and therefore cannot
    // disagree with what the framework reads, saves and writes.
    KernelStdKey k = KernelStdKey{field.key, control, nullptr, otherControl}.Role(field.role);
    // The address is kept, not a copy, so field must be an object that lasts for the whole
    // program, as the constants of ZoltKernelKeys are. The calls chained after this one copy the
    // pointer along. General settings that only borrow a key, such as kTick, leave it null.
    k.field = &field;
    return k;
}

namespace KernelStdKeys {

// The elements of the kernel section that hold the system settings.
inline constexpr const char* kGeneralElement = "General";
// The element of the fourteen ID maxima, kTskidMax to kDevidMax, which name it in their limits.
inline constexpr const char* kIdMaxElement = "IDMAX";
// No entry below passes it to Limits(), because an entry names its element only for the limits of
// a stored number. Where a general setting is stored, whatever its type, is told by its
// KernelStdGeneralField.
inline constexpr const char* kMiscElement = "Misc";

// The system settings (of those three elements), the ID ranges of the
// description and the answers about the whole kernel.
inline constexpr KernelStdKey kProfile =
    KernelStdKey{"CFG_PROFILE"}
        .Is(KernelStdType::kChoice)
        .Limits(kGeneralElement, KernelStdLimitRule::kOwn, KernelStdRange::kProfiles)
        .Role(ZoltCRole::Choice());
// An entry with three different names: the project and the generators use the key CFG_MAXTSKPRI,
// the window's field is IDC_ED_TSKPRI_MAX, and the description calls the value CFG_TSKPRI_MAX.
// Code that asks the description must go through DescriptionParameter(), or it would look for the
// key and miss the value.
inline constexpr KernelStdKey kMaxtskpri =
    KernelStdKey{"CFG_MAXTSKPRI", "IDC_ED_TSKPRI_MAX", "CFG_TSKPRI_MAX"}
        .Is(KernelStdType::kNumber)
        .Limits(kGeneralElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint16)
        .Role(ZoltCRole::Integer(ZoltCType::kInt32))
        .Labelled(IDS_SYS_TSKPRI_MAX);
// Key and role are the framework's, but the entry is built directly and not through
// KernelStdField(), so field stays null: this is a system setting and not a field of a kernel
// object.
inline constexpr KernelStdKey kTick =
    KernelStdKey{ZoltKernelKeys::kTick.key, "IDC_ED_TICK"}
        .Is(KernelStdType::kNumber)
        .Limits(kGeneralElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint16)
        .Role(ZoltKernelKeys::kTick.role)
        .Labelled(IDS_SYS_TICK);
inline constexpr KernelStdKey kSsbNum =
    KernelStdKey{"CFG_SSB_NUM", "IDC_ED_SSB_NUM"}
        .Is(KernelStdType::kNumber)
        .Limits(kGeneralElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint16)
        .Role(ZoltCRole::Integer(ZoltCType::kInt32))
        .Labelled(IDS_SYS_SSB_NUM);
// A size in 32 bits where the neighbouring numbers have 16, so both the range and the C role are
// the unsigned 32-bit ones. The same holds for kStkmemSize and kMplmemSize. Its counterpart
// kSysmemSizeUsr is a separate key and not another name for this value.
inline constexpr KernelStdKey kSysmemSize =
    KernelStdKey{"CFG_SYSMEM_SIZE", "IDC_ED_SYSMEM_SIZE"}
        .Is(KernelStdType::kNumber)
        .Limits(kGeneralElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
        .Role(ZoltCRole::Integer(ZoltCType::kUInt32))
        .Labelled(IDS_SYS_SYSMEM_SIZE);
inline constexpr KernelStdKey kStkmemSize =
    KernelStdKey{"CFG_STKMEM_SIZE", "IDC_ED_STKMEM_SIZE"}
        .Is(KernelStdType::kNumber)
        .Limits(kGeneralElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
        .Role(ZoltCRole::Integer(ZoltCType::kUInt32))
        .Labelled(IDS_SYS_STKMEM_SIZE);
inline constexpr KernelStdKey kMplmemSize =
    KernelStdKey{"CFG_MPLMEM_SIZE", "IDC_ED_MPLMEM_SIZE"}
        .Is(KernelStdType::kNumber)
        .Limits(kGeneralElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
        .Role(ZoltCRole::Integer(ZoltCType::kUInt32))
        .Labelled(IDS_SYS_MPLMEM_SIZE);
// A function name that may be left out, as its role OptionalName says, whereas kInistk has the
// role Name.
inline constexpr KernelStdKey kIdlefunc = KernelStdKey{"CFG_IDLEFUNC", "IDC_ED_IDLEFUNC"}
                                              .Is(KernelStdType::kText)
                                              .Role(ZoltCRole::OptionalName())
                                              .Labelled(IDS_SYS_IDLEFUNC);
// A choice without limits: its value is the item of a combo box and is written to C as a name, so
// there is no number to check.
inline constexpr KernelStdKey kInistk = KernelStdKey{"CFG_INISTK", "IDC_CB_INISTK"}
                                            .Is(KernelStdType::kChoice)
                                            .Role(ZoltCRole::Name())
                                            .Labelled(IDS_SYS_INISTK);
// Has a C role of its own, Header, so this text is not handled like the names of functions and
// objects.
inline constexpr KernelStdKey kAddheader = KernelStdKey{"CFG_ADDHEADER", "IDC_ED_ADD_HEADER"}
                                               .Is(KernelStdType::kText)
                                               .Role(ZoltCRole::Header())
                                               .Labelled(IDS_SYS_ADD_HEADER);
// First of the fourteen rows of ID maxima. The label is the base text plus the row's position, so
// the texts from IDS_SYS_IDMAX_ROW on must be numbered without gaps and in the order of these
// entries; a kind inserted in the middle shifts the offset of each one after it. The description's
// name ends in _USR while the key does not.
inline constexpr KernelStdKey kTskidMax =
    KernelStdKey{ZoltKernelKeys::kTskidMax.key, "IDC_ED_TSKID_DYNAMIC", "CFG_TSKID_MAX_USR"}
        .Is(KernelStdType::kNumber)
        .Limits(kIdMaxElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint16)
        .Role(ZoltKernelKeys::kTskidMax.role)
        .Labelled(IDS_SYS_IDMAX_ROW + 0);
// From here to kDevidMax the key and the role are written out, where kTskidMax takes both from the
// framework. The entries differ only in the kind's name and the row offset.
inline constexpr KernelStdKey kSemidMax =
    KernelStdKey{"CFG_SEMID_MAX", "IDC_ED_SEMID_DYNAMIC", "CFG_SEMID_MAX_USR"}
        .Is(KernelStdType::kNumber)
        .Limits(kIdMaxElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint16)
        .Role(ZoltCRole::Integer(ZoltCType::kInt32))
        .Labelled(IDS_SYS_IDMAX_ROW + 1);
inline constexpr KernelStdKey kFlgidMax =
    KernelStdKey{"CFG_FLGID_MAX", "IDC_ED_FLGID_DYNAMIC", "CFG_FLGID_MAX_USR"}
        .Is(KernelStdType::kNumber)
        .Limits(kIdMaxElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint16)
        .Role(ZoltCRole::Integer(ZoltCType::kInt32))
        .Labelled(IDS_SYS_IDMAX_ROW + 2);
inline constexpr KernelStdKey kDtqidMax =
    KernelStdKey{"CFG_DTQID_MAX", "IDC_ED_DTQID_DYNAMIC", "CFG_DTQID_MAX_USR"}
        .Is(KernelStdType::kNumber)
        .Limits(kIdMaxElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint16)
        .Role(ZoltCRole::Integer(ZoltCType::kInt32))
        .Labelled(IDS_SYS_IDMAX_ROW + 3);
inline constexpr KernelStdKey kMbxidMax =
    KernelStdKey{"CFG_MBXID_MAX", "IDC_ED_MBXID_DYNAMIC", "CFG_MBXID_MAX_USR"}
        .Is(KernelStdType::kNumber)
        .Limits(kIdMaxElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint16)
        .Role(ZoltCRole::Integer(ZoltCType::kInt32))
        .Labelled(IDS_SYS_IDMAX_ROW + 4);
inline constexpr KernelStdKey kMtxidMax =
    KernelStdKey{"CFG_MTXID_MAX", "IDC_ED_MTXID_DYNAMIC", "CFG_MTXID_MAX_USR"}
        .Is(KernelStdType::kNumber)
        .Limits(kIdMaxElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint16)
        .Role(ZoltCRole::Integer(ZoltCType::kInt32))
        .Labelled(IDS_SYS_IDMAX_ROW + 5);
inline constexpr KernelStdKey kMbfidMax =
    KernelStdKey{"CFG_MBFID_MAX", "IDC_ED_MBFID_DYNAMIC", "CFG_MBFID_MAX_USR"}
        .Is(KernelStdType::kNumber)
        .Limits(kIdMaxElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint16)
        .Role(ZoltCRole::Integer(ZoltCType::kInt32))
        .Labelled(IDS_SYS_IDMAX_ROW + 6);
inline constexpr KernelStdKey kPoridMax =
    KernelStdKey{"CFG_PORID_MAX", "IDC_ED_PORID_DYNAMIC", "CFG_PORID_MAX_USR"}
        .Is(KernelStdType::kNumber)
        .Limits(kIdMaxElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint16)
        .Role(ZoltCRole::Integer(ZoltCType::kInt32))
        .Labelled(IDS_SYS_IDMAX_ROW + 7);
inline constexpr KernelStdKey kMpfidMax =
    KernelStdKey{"CFG_MPFID_MAX", "IDC_ED_MPFID_DYNAMIC", "CFG_MPFID_MAX_USR"}
        .Is(KernelStdType::kNumber)
        .Limits(kIdMaxElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint16)
        .Role(ZoltCRole::Integer(ZoltCType::kInt32))
        .Labelled(IDS_SYS_IDMAX_ROW + 8);
inline constexpr KernelStdKey kMplidMax =
    KernelStdKey{"CFG_MPLID_MAX", "IDC_ED_MPLID_DYNAMIC", "CFG_MPLID_MAX_USR"}
        .Is(KernelStdType::kNumber)
        .Limits(kIdMaxElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint16)
        .Role(ZoltCRole::Integer(ZoltCType::kInt32))
        .Labelled(IDS_SYS_IDMAX_ROW + 9);
// The alarm handlers have row 10 and the cyclic handlers row 11, the reverse of the order in which
// their range entries and their objects come further down. The offset follows the texts, so it
// must not be changed to match those lists.
inline constexpr KernelStdKey kAlmidMax =
    KernelStdKey{"CFG_ALMID_MAX", "IDC_ED_ALMID_DYNAMIC", "CFG_ALMID_MAX_USR"}
        .Is(KernelStdType::kNumber)
        .Limits(kIdMaxElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint16)
        .Role(ZoltCRole::Integer(ZoltCType::kInt32))
        .Labelled(IDS_SYS_IDMAX_ROW + 10);
inline constexpr KernelStdKey kCycidMax =
    KernelStdKey{"CFG_CYCID_MAX", "IDC_ED_CYCID_DYNAMIC", "CFG_CYCID_MAX_USR"}
        .Is(KernelStdType::kNumber)
        .Limits(kIdMaxElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint16)
        .Role(ZoltCRole::Integer(ZoltCType::kInt32))
        .Labelled(IDS_SYS_IDMAX_ROW + 11);
inline constexpr KernelStdKey kIsridMax =
    KernelStdKey{"CFG_ISRID_MAX", "IDC_ED_ISRID_DYNAMIC", "CFG_ISRID_MAX_USR"}
        .Is(KernelStdType::kNumber)
        .Limits(kIdMaxElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint16)
        .Role(ZoltCRole::Integer(ZoltCType::kInt32))
        .Labelled(IDS_SYS_IDMAX_ROW + 12);
// The last row: offset 13 is the fourteenth text, so the texts must reach IDS_SYS_IDMAX_ROW + 13.
inline constexpr KernelStdKey kDevidMax =
    KernelStdKey{"CFG_DEVID_MAX", "IDC_ED_DEVID_DYNAMIC", "CFG_DEVID_MAX_USR"}
        .Is(KernelStdType::kNumber)
        .Limits(kIdMaxElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint16)
        .Role(ZoltCRole::Integer(ZoltCType::kInt32))
        .Labelled(IDS_SYS_IDMAX_ROW + 13);
// Besides being a setting of its own, this flag enables kOvrhdr and kOvratr, so it has to be
// declared above them. Its name in the description, CFG_ENA_OVR, has the words in another order
// than the key.
inline constexpr KernelStdKey kOvrEna = KernelStdKey{"CFG_OVR_ENA", "IDC_CHK_USE", "CFG_ENA_OVR"}
                                            .Is(KernelStdType::kFlag)
                                            .Role(ZoltCRole::Choice())
                                            .Labelled(IDS_SYS_OVR_USE);
// Like kInistk, an item of a combo box that goes to C as a name, hence no limits. The same is true
// of kAgent.
inline constexpr KernelStdKey kTrace = KernelStdKey{"CFG_TRACE", "IDC_CB_TRACE"}
                                           .Is(KernelStdType::kChoice)
                                           .Role(ZoltCRole::Name())
                                           .Labelled(IDS_SYS_TRACE);
inline constexpr KernelStdKey kAgent = KernelStdKey{"CFG_AGENT", "IDC_CB_AGENT"}
                                           .Is(KernelStdType::kChoice)
                                           .Role(ZoltCRole::Name())
                                           .Labelled(IDS_SYS_AGENT);
// A range entry is a bare key: it has no control, type, limits or label, and NoC() marks it as
// having no role in C. Since it names no separate parameter, DescriptionParameter() answers the
// key itself. The other thirteen are built the same way.
inline constexpr KernelStdKey kTskidRange = KernelStdKey{"CFG_TSKID_RANGE"}.NoC();
inline constexpr KernelStdKey kSemidRange = KernelStdKey{"CFG_SEMID_RANGE"}.NoC();
inline constexpr KernelStdKey kFlgidRange = KernelStdKey{"CFG_FLGID_RANGE"}.NoC();
inline constexpr KernelStdKey kDtqidRange = KernelStdKey{"CFG_DTQID_RANGE"}.NoC();
inline constexpr KernelStdKey kMbxidRange = KernelStdKey{"CFG_MBXID_RANGE"}.NoC();
inline constexpr KernelStdKey kMtxidRange = KernelStdKey{"CFG_MTXID_RANGE"}.NoC();
inline constexpr KernelStdKey kMbfidRange = KernelStdKey{"CFG_MBFID_RANGE"}.NoC();
inline constexpr KernelStdKey kPoridRange = KernelStdKey{"CFG_PORID_RANGE"}.NoC();
inline constexpr KernelStdKey kMpfidRange = KernelStdKey{"CFG_MPFID_RANGE"}.NoC();
inline constexpr KernelStdKey kMplidRange = KernelStdKey{"CFG_MPLID_RANGE"}.NoC();
// The cyclic handlers come before the alarm handlers here, unlike in the ID maxima above; kAll
// repeats both orders as they stand.
inline constexpr KernelStdKey kCycidRange = KernelStdKey{"CFG_CYCID_RANGE"}.NoC();
inline constexpr KernelStdKey kAlmidRange = KernelStdKey{"CFG_ALMID_RANGE"}.NoC();
inline constexpr KernelStdKey kIsridRange = KernelStdKey{"CFG_ISRID_RANGE"}.NoC();
inline constexpr KernelStdKey kDevidRange = KernelStdKey{"CFG_DEVID_RANGE"}.NoC();
// The type stays kNone and there are no limits, because the value is answered and not stored under
// this key. It still has a role in C, unlike the ranges above. The two entries after it follow the
// same pattern.
inline constexpr KernelStdKey kSysmemSizeUsr =
    KernelStdKey{"CFG_SYSMEM_SIZE_USR"}.Role(ZoltCRole::Integer(ZoltCType::kUInt32));
inline constexpr KernelStdKey kStkmemSizeUsr =
    KernelStdKey{"CFG_STKMEM_SIZE_USR"}.Role(ZoltCRole::Integer(ZoltCType::kUInt32));
inline constexpr KernelStdKey kMplmemSizeUsr =
    KernelStdKey{"CFG_MPLMEM_SIZE_USR"}.Role(ZoltCRole::Integer(ZoltCType::kUInt32));
// An answer about the whole kernel: it has a C role, but no control, type or element, so nothing
// can be entered or saved through it.
inline constexpr KernelStdKey kKnlversion =
    KernelStdKey{"CFG_KNLVERSION"}.Role(ZoltCRole::Integer(ZoltCType::kInt32));

// The CPU plug-in's interrupt numbers and masks: their bounds and steps,
// asked through the host.
inline constexpr KernelStdKey kIntnomin = KernelStdKey{ZoltCpuKeys::kIntNoMin.key}.NoC();
// The key is taken from the CPU side's own declaration, so a question put through the host always
// uses the name under which the CPU plug-in answers.
inline constexpr KernelStdKey kIntnomax = KernelStdKey{ZoltCpuKeys::kIntNoMax.key}.NoC();
// What this header calls inc is Step in ZoltCpuKeys; only the constant's name differs, the key is
// the same.
inline constexpr KernelStdKey kIntnoinc = KernelStdKey{ZoltCpuKeys::kIntNoStep.key}.NoC();
// The framework speaks of levels where this plug-in speaks of masks, so the three kImask entries
// take their keys from the three kLevel ones.
inline constexpr KernelStdKey kImaskMin = KernelStdKey{ZoltCpuKeys::kLevelMin.key}.NoC();
inline constexpr KernelStdKey kImaskMax = KernelStdKey{ZoltCpuKeys::kLevelMax.key}.NoC();
inline constexpr KernelStdKey kImaskInc = KernelStdKey{ZoltCpuKeys::kLevelStep.key}.NoC();

// The overrun handler.
inline constexpr KernelStdKey kOvrhdr = KernelStdField(ZoltKernelKeys::kOvrhdr, "IDC_ED_OVRHDR")
                                            .Is(KernelStdType::kText)
                                            .Labelled(IDS_SYS_OVR_HANDLER)
                                            .EnabledWhile(kOvrEna);
// Names one of the two description parameters whose buttons make up kOvratr. It is no setting with
// a value of its own, so it has no type and no C role. It must stand above kOvratr, which takes
// its key.
inline constexpr KernelStdKey kOvratr1 = KernelStdKey{"CFG_OVRATR1"}.NoC();
inline constexpr KernelStdKey kOvratr2 = KernelStdKey{"CFG_OVRATR2"}.NoC();
inline constexpr KernelStdKey kOvrCount = KernelStdField(ZoltKernelKeys::kOvrCount);
// A single stored number whose bits come from two groups of buttons. The parameters are passed as
// key strings and not as entries, and both must be given, or the bits of the missing group would
// not count as possible. The whole attribute depends on kOvrEna, as the handler's name does.
inline constexpr KernelStdKey kOvratr =
    KernelStdField(ZoltKernelKeys::kOvratr)
        .Is(KernelStdType::kChoice)
        .Limits(Kernel::Standard::CZoltOverrunHandler::kElement, KernelStdLimitRule::kBits,
                KernelStdRange::kUint32, kOvratr1.key, kOvratr2.key)
        .EnabledWhile(kOvrEna);
// Carries only what the framework declares, its key and role, plus the link in field. The count,
// name, extnl and object entries of the groups below are built the same way.
inline constexpr KernelStdKey kOvrObject = KernelStdField(ZoltKernelKeys::kOvrObject);

// Tasks.
inline constexpr KernelStdKey kTskid =
    KernelStdField(ZoltKernelKeys::kTskid, "IDC_ED_TSKID").Is(KernelStdType::kText).Labelled(IDS_DLG_ID_NAME);
inline constexpr KernelStdKey kTask = KernelStdField(ZoltKernelKeys::kTask, "IDC_ED_TASK")
                                          .Is(KernelStdType::kText)
                                          .Labelled(IDS_DLG_TASK_FUNCTION);
// The priority's bounds come from the spin box of the description; kPri rather than kUint32 keeps
// the fallback within the signed C type.
inline constexpr KernelStdKey kItskpri =
    KernelStdField(ZoltKernelKeys::kItskpri, "IDC_ED_ITSKPRI")
        .Is(KernelStdType::kNumber)
        .Limits(Kernel::Standard::CZoltTask::kElement, KernelStdLimitRule::kSpin, KernelStdRange::kPri)
        .Labelled(IDS_DLG_ITSKPRI);
// The control name IDC_ED_EXINF is shared with kCycexinf, kAlmexinf and kIsrexinf. A control's
// name alone therefore does not identify a setting; the kind of object has to be known as well.
inline constexpr KernelStdKey kTskexinf = KernelStdField(ZoltKernelKeys::kTskexinf, "IDC_ED_EXINF")
                                              .Is(KernelStdType::kText)
                                              .Labelled(IDS_DLG_EXINF);
inline constexpr KernelStdKey kStksz =
    KernelStdField(ZoltKernelKeys::kStksz, "IDC_ED_STKSZ")
        .Is(KernelStdType::kNumber)
        .Limits(Kernel::Standard::CZoltTask::kElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
        .Labelled(IDS_DLG_STKSZ);
// With kTskatr1, one of the two parameters behind kTskatr. The order of these two lines does not
// matter, but both must precede kTskatr, which reads their keys.
inline constexpr KernelStdKey kTskatr2 = KernelStdKey{"CFG_TSKATR2"}.NoC();
inline constexpr KernelStdKey kTskatr1 = KernelStdKey{"CFG_TSKATR1"}.NoC();
inline constexpr KernelStdKey kTskCount = KernelStdField(ZoltKernelKeys::kTskCount);
// The one attribute with the range kTaskAttr: the model splits a task's attribute over two fields,
// so the number must be one that those fields can take up between them. The buttons of both
// parameters count towards the permitted bits.
inline constexpr KernelStdKey kTskatr =
    KernelStdField(ZoltKernelKeys::kTskatr)
        .Is(KernelStdType::kChoice)
        .Limits(Kernel::Standard::CZoltTask::kElement, KernelStdLimitRule::kBits, KernelStdRange::kTaskAttr,
                kTskatr1.key, kTskatr2.key);
inline constexpr KernelStdKey kTskname = KernelStdField(ZoltKernelKeys::kTskname);
inline constexpr KernelStdKey kTskextnl = KernelStdField(ZoltKernelKeys::kTskextnl);
inline constexpr KernelStdKey kTskObject = KernelStdField(ZoltKernelKeys::kTskObject);

// Semaphores.
inline constexpr KernelStdKey kSemid =
    KernelStdField(ZoltKernelKeys::kSemid, "IDC_ED_SEMID").Is(KernelStdType::kText).Labelled(IDS_DLG_ID_NAME);
// The limits describe this number alone. Nothing in the entry relates the initial count to
// kMaxsem, so a rule between the two cannot be expressed here.
inline constexpr KernelStdKey kIsemcnt = KernelStdField(ZoltKernelKeys::kIsemcnt, "IDC_ED_ISEMCNT")
                                             .Is(KernelStdType::kNumber)
                                             .Limits(Kernel::Standard::CZoltSemaphore::kElement,
                                                     KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
                                             .Labelled(IDS_DLG_ISEMCNT);
inline constexpr KernelStdKey kMaxsem = KernelStdField(ZoltKernelKeys::kMaxsem, "IDC_ED_MAXSEM")
                                            .Is(KernelStdType::kNumber)
                                            .Limits(Kernel::Standard::CZoltSemaphore::kElement,
                                                    KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
                                            .Labelled(IDS_DLG_MAXSEM);
// No limit parameters are given, so the permitted bits are those of the buttons under the
// attribute's own key. The attributes of the other kinds follow this pattern, except for tasks and
// the overrun handler, which name two parameters, and mutexes, which use kChoices.
inline constexpr KernelStdKey kSematr = KernelStdField(ZoltKernelKeys::kSematr)
                                            .Is(KernelStdType::kChoice)
                                            .Limits(Kernel::Standard::CZoltSemaphore::kElement,
                                                    KernelStdLimitRule::kBits, KernelStdRange::kUint32);
inline constexpr KernelStdKey kSemCount = KernelStdField(ZoltKernelKeys::kSemCount);
inline constexpr KernelStdKey kSemname = KernelStdField(ZoltKernelKeys::kSemname);
inline constexpr KernelStdKey kSemextnl = KernelStdField(ZoltKernelKeys::kSemextnl);
inline constexpr KernelStdKey kSemObject = KernelStdField(ZoltKernelKeys::kSemObject);

// Event flags.
inline constexpr KernelStdKey kFlgid =
    KernelStdField(ZoltKernelKeys::kFlgid, "IDC_ED_FLGID").Is(KernelStdType::kText).Labelled(IDS_DLG_ID_NAME);
// A pattern of bits in which each of the 32 may be set, so it is typed in hexadecimal and every
// value from 0 to FFFFFFFF is in range. The control is named, but it has no spin box to take
// bounds from, hence kOwn.
inline constexpr KernelStdKey kIflgptn =
    KernelStdField(ZoltKernelKeys::kIflgptn, "IDC_ED_IFLGPTN")
        .Is(KernelStdType::kHexNumber)
        .Limits(Kernel::Standard::CZoltEventFlag::kElement, KernelStdLimitRule::kOwn, KernelStdRange::kUint32)
        .Labelled(IDS_DLG_IFLGPTN);
inline constexpr KernelStdKey kFlgatr = KernelStdField(ZoltKernelKeys::kFlgatr)
                                            .Is(KernelStdType::kChoice)
                                            .Limits(Kernel::Standard::CZoltEventFlag::kElement,
                                                    KernelStdLimitRule::kBits, KernelStdRange::kUint32);
inline constexpr KernelStdKey kFlgCount = KernelStdField(ZoltKernelKeys::kFlgCount);
inline constexpr KernelStdKey kFlgname = KernelStdField(ZoltKernelKeys::kFlgname);
inline constexpr KernelStdKey kFlgextnl = KernelStdField(ZoltKernelKeys::kFlgextnl);
inline constexpr KernelStdKey kFlgObject = KernelStdField(ZoltKernelKeys::kFlgObject);

// Data queues.
inline constexpr KernelStdKey kDtqid =
    KernelStdField(ZoltKernelKeys::kDtqid, "IDC_ED_DTQID").Is(KernelStdType::kText).Labelled(IDS_DLG_ID_NAME);
// Its minimum comes from the description's spin box, so whether a count of 0 is accepted is
// decided there and not here.
inline constexpr KernelStdKey kDtqcnt = KernelStdField(ZoltKernelKeys::kDtqcnt, "IDC_ED_DTQCNT")
                                            .Is(KernelStdType::kNumber)
                                            .Limits(Kernel::Standard::CZoltDataQueue::kElement,
                                                    KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
                                            .Labelled(IDS_DLG_DTQCNT);
inline constexpr KernelStdKey kDtqatr = KernelStdField(ZoltKernelKeys::kDtqatr)
                                            .Is(KernelStdType::kChoice)
                                            .Limits(Kernel::Standard::CZoltDataQueue::kElement,
                                                    KernelStdLimitRule::kBits, KernelStdRange::kUint32);
inline constexpr KernelStdKey kDtqCount = KernelStdField(ZoltKernelKeys::kDtqCount);
inline constexpr KernelStdKey kDtqname = KernelStdField(ZoltKernelKeys::kDtqname);
inline constexpr KernelStdKey kDtqextnl = KernelStdField(ZoltKernelKeys::kDtqextnl);
inline constexpr KernelStdKey kDtqObject = KernelStdField(ZoltKernelKeys::kDtqObject);

// Mailboxes.
inline constexpr KernelStdKey kMbxid =
    KernelStdField(ZoltKernelKeys::kMbxid, "IDC_ED_MBXID").Is(KernelStdType::kText).Labelled(IDS_DLG_ID_NAME);
// Declared before kMaxmpri, although the row order might suggest otherwise, because kMaxmpri names
// it as its enabler and a constant can only refer to what is already declared.
inline constexpr KernelStdKey kMbxatr =
    KernelStdField(ZoltKernelKeys::kMbxatr)
        .Is(KernelStdType::kChoice)
        .Limits(Kernel::Standard::CZoltMailbox::kElement, KernelStdLimitRule::kBits, KernelStdRange::kUint32);
// Applies only while the mailbox's attribute holds the word kMpri; whether that is tested by bits
// or by equality is decided in EnabledWhile() from the word itself. In kAll this entry comes
// before kMbxatr, the reverse of the declarations, to keep the order in which the checks report.
inline constexpr KernelStdKey kMaxmpri =
    KernelStdField(ZoltKernelKeys::kMaxmpri, "IDC_ED_MAXMPRI")
        .Is(KernelStdType::kNumber)
        .Limits(Kernel::Standard::CZoltMailbox::kElement, KernelStdLimitRule::kSpin, KernelStdRange::kPri)
        .Labelled(IDS_DLG_MAXMPRI)
        .EnabledWhile(kMbxatr, ZoltKernelAttributes::kMpri);
inline constexpr KernelStdKey kMbxCount = KernelStdField(ZoltKernelKeys::kMbxCount);
inline constexpr KernelStdKey kMbxname = KernelStdField(ZoltKernelKeys::kMbxname);
inline constexpr KernelStdKey kMbxextnl = KernelStdField(ZoltKernelKeys::kMbxextnl);
inline constexpr KernelStdKey kMbxObject = KernelStdField(ZoltKernelKeys::kMbxObject);

// Mutexes.
inline constexpr KernelStdKey kMtxid =
    KernelStdField(ZoltKernelKeys::kMtxid, "IDC_ED_MTXID").Is(KernelStdType::kText).Labelled(IDS_DLG_ID_NAME);
// The only attribute limited by kChoices: the buttons' data are complete values that exclude one
// another, so a combination of two of them must be refused even if each is permitted. It stands
// above kCeilpri, which depends on it.
inline constexpr KernelStdKey kMtxatr = KernelStdField(ZoltKernelKeys::kMtxatr)
                                            .Is(KernelStdType::kChoice)
                                            .Limits(Kernel::Standard::CZoltMutex::kElement,
                                                    KernelStdLimitRule::kChoices, KernelStdRange::kUint32);
// Has a meaning only while the attribute holds the word kCeiling, so its row is disabled for the
// other choices. As with kMaxmpri, it precedes its attribute in kAll though it has to follow it
// here.
inline constexpr KernelStdKey kCeilpri =
    KernelStdField(ZoltKernelKeys::kCeilpri, "IDC_ED_CEILPRI")
        .Is(KernelStdType::kNumber)
        .Limits(Kernel::Standard::CZoltMutex::kElement, KernelStdLimitRule::kSpin, KernelStdRange::kPri)
        .Labelled(IDS_DLG_CEILPRI)
        .EnabledWhile(kMtxatr, ZoltKernelAttributes::kCeiling);
inline constexpr KernelStdKey kMtxCount = KernelStdField(ZoltKernelKeys::kMtxCount);
inline constexpr KernelStdKey kMtxname = KernelStdField(ZoltKernelKeys::kMtxname);
inline constexpr KernelStdKey kMtxextnl = KernelStdField(ZoltKernelKeys::kMtxextnl);
inline constexpr KernelStdKey kMtxObject = KernelStdField(ZoltKernelKeys::kMtxObject);

// Message buffers.
inline constexpr KernelStdKey kMbfid =
    KernelStdField(ZoltKernelKeys::kMbfid, "IDC_ED_MBFID").Is(KernelStdType::kText).Labelled(IDS_DLG_ID_NAME);
// The largest message and the size of the whole buffer, kMbfsz, are limited separately, each by
// its own spin box; neither entry refers to the other.
inline constexpr KernelStdKey kMaxmsz = KernelStdField(ZoltKernelKeys::kMaxmsz, "IDC_ED_MAXMSZ")
                                            .Is(KernelStdType::kNumber)
                                            .Limits(Kernel::Standard::CZoltMessageBuffer::kElement,
                                                    KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
                                            .Labelled(IDS_DLG_MAXMSZ);
inline constexpr KernelStdKey kMbfsz = KernelStdField(ZoltKernelKeys::kMbfsz, "IDC_ED_MBFSZ")
                                           .Is(KernelStdType::kNumber)
                                           .Limits(Kernel::Standard::CZoltMessageBuffer::kElement,
                                                   KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
                                           .Labelled(IDS_DLG_MBFSZ);
inline constexpr KernelStdKey kMbfatr = KernelStdField(ZoltKernelKeys::kMbfatr)
                                            .Is(KernelStdType::kChoice)
                                            .Limits(Kernel::Standard::CZoltMessageBuffer::kElement,
                                                    KernelStdLimitRule::kBits, KernelStdRange::kUint32);
inline constexpr KernelStdKey kMbfCount = KernelStdField(ZoltKernelKeys::kMbfCount);
inline constexpr KernelStdKey kMbfname = KernelStdField(ZoltKernelKeys::kMbfname);
inline constexpr KernelStdKey kMbfextnl = KernelStdField(ZoltKernelKeys::kMbfextnl);
inline constexpr KernelStdKey kMbfObject = KernelStdField(ZoltKernelKeys::kMbfObject);

// Rendezvous ports.
inline constexpr KernelStdKey kPorid =
    KernelStdField(ZoltKernelKeys::kPorid, "IDC_ED_PORID").Is(KernelStdType::kText).Labelled(IDS_DLG_ID_NAME);
// The message sizes of the two directions are independent settings with separate spin boxes, so
// one may be larger than the other.
inline constexpr KernelStdKey kMaxcmsz = KernelStdField(ZoltKernelKeys::kMaxcmsz, "IDC_ED_MAXCMSZ")
                                             .Is(KernelStdType::kNumber)
                                             .Limits(Kernel::Standard::CZoltRendezvous::kElement,
                                                     KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
                                             .Labelled(IDS_DLG_MAXCMSZ);
inline constexpr KernelStdKey kMaxrmsz = KernelStdField(ZoltKernelKeys::kMaxrmsz, "IDC_ED_MAXRMSZ")
                                             .Is(KernelStdType::kNumber)
                                             .Limits(Kernel::Standard::CZoltRendezvous::kElement,
                                                     KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
                                             .Labelled(IDS_DLG_MAXRMSZ);
inline constexpr KernelStdKey kPoratr = KernelStdField(ZoltKernelKeys::kPoratr)
                                            .Is(KernelStdType::kChoice)
                                            .Limits(Kernel::Standard::CZoltRendezvous::kElement,
                                                    KernelStdLimitRule::kBits, KernelStdRange::kUint32);
inline constexpr KernelStdKey kPorCount = KernelStdField(ZoltKernelKeys::kPorCount);
inline constexpr KernelStdKey kPorname = KernelStdField(ZoltKernelKeys::kPorname);
inline constexpr KernelStdKey kPorextnl = KernelStdField(ZoltKernelKeys::kPorextnl);
inline constexpr KernelStdKey kPorObject = KernelStdField(ZoltKernelKeys::kPorObject);

// Fixed-size memory pools.
inline constexpr KernelStdKey kMpfid =
    KernelStdField(ZoltKernelKeys::kMpfid, "IDC_ED_MPFID").Is(KernelStdType::kText).Labelled(IDS_DLG_ID_NAME);
inline constexpr KernelStdKey kBlkcnt = KernelStdField(ZoltKernelKeys::kBlkcnt, "IDC_ED_BLKCNT")
                                            .Is(KernelStdType::kNumber)
                                            .Limits(Kernel::Standard::CZoltFixedMemPool::kElement,
                                                    KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
                                            .Labelled(IDS_DLG_BLKCNT);
// One flag shown as two radio buttons. The first control and label belong to the set state, in
// which the block size is a number, and the second pair to the clear state, in which it is an
// expression. The flag has one key, so the two buttons can never be saved in contradiction. Both
// entries that follow depend on it.
inline constexpr KernelStdKey kMpfdirect =
    KernelStdField(ZoltKernelKeys::kMpfdirect, "IDC_RD_BLKSZ_DIRECT", "IDC_RD_BLKSZ_EXP")
        .Is(KernelStdType::kFlag)
        .Labelled(IDS_DLG_BLKSZ_DIRECT, IDS_DLG_BLKSZ_OTHER);
// Enabled only while kMpfdirect is set. It has no label, so label stays 0 and the text beside the
// field must come from the row itself. The condition kSet is the default and is written out as the
// opposite of the kClear below.
inline constexpr KernelStdKey kBlksz = KernelStdField(ZoltKernelKeys::kBlksz, "IDC_ED_BLKSZ")
                                           .Is(KernelStdType::kNumber)
                                           .Limits(Kernel::Standard::CZoltFixedMemPool::kElement,
                                                   KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
                                           .EnabledWhile(kMpfdirect, KernelStdWhen::kSet);
// The other half of the pair: a text, so it has no limits, and it is enabled only while kMpfdirect
// is clear. Hence exactly one of the two block size rows is enabled at any time.
inline constexpr KernelStdKey kMpfexp = KernelStdField(ZoltKernelKeys::kMpfexp, "IDC_ED_BLKSZ_EXP")
                                            .Is(KernelStdType::kText)
                                            .Labelled(IDS_DLG_BLKSZ_EXP)
                                            .EnabledWhile(kMpfdirect, KernelStdWhen::kClear);
inline constexpr KernelStdKey kMpfatr = KernelStdField(ZoltKernelKeys::kMpfatr)
                                            .Is(KernelStdType::kChoice)
                                            .Limits(Kernel::Standard::CZoltFixedMemPool::kElement,
                                                    KernelStdLimitRule::kBits, KernelStdRange::kUint32);
inline constexpr KernelStdKey kMpfCount = KernelStdField(ZoltKernelKeys::kMpfCount);
inline constexpr KernelStdKey kMpfname = KernelStdField(ZoltKernelKeys::kMpfname);
inline constexpr KernelStdKey kMpfextnl = KernelStdField(ZoltKernelKeys::kMpfextnl);
inline constexpr KernelStdKey kMpfObject = KernelStdField(ZoltKernelKeys::kMpfObject);

// Variable-size memory pools.
inline constexpr KernelStdKey kMplid =
    KernelStdField(ZoltKernelKeys::kMplid, "IDC_ED_MPLID").Is(KernelStdType::kText).Labelled(IDS_DLG_ID_NAME);
// A pool of this kind has a total size in bytes terms of one number only, with no block count or
// block size entry as the fixed-size pools have.
inline constexpr KernelStdKey kMplsz = KernelStdField(ZoltKernelKeys::kMplsz, "IDC_ED_MPLSZ")
                                           .Is(KernelStdType::kNumber)
                                           .Limits(Kernel::Standard::CZoltVariableMemPool::kElement,
                                                   KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
                                           .Labelled(IDS_DLG_MPLSZ);
inline constexpr KernelStdKey kMplatr = KernelStdField(ZoltKernelKeys::kMplatr)
                                            .Is(KernelStdType::kChoice)
                                            .Limits(Kernel::Standard::CZoltVariableMemPool::kElement,
                                                    KernelStdLimitRule::kBits, KernelStdRange::kUint32);
inline constexpr KernelStdKey kMplCount = KernelStdField(ZoltKernelKeys::kMplCount);
inline constexpr KernelStdKey kMplname = KernelStdField(ZoltKernelKeys::kMplname);
inline constexpr KernelStdKey kMplextnl = KernelStdField(ZoltKernelKeys::kMplextnl);
inline constexpr KernelStdKey kMplObject = KernelStdField(ZoltKernelKeys::kMplObject);

// Cyclic handlers.
inline constexpr KernelStdKey kCycid =
    KernelStdField(ZoltKernelKeys::kCycid, "IDC_ED_CYCID").Is(KernelStdType::kText).Labelled(IDS_DLG_ID_NAME);
// The label IDS_DLG_HANDLER_FUNCTION is shared with kAlmhdr and kInthdr, so changing that text
// changes the rows of all three.
inline constexpr KernelStdKey kCychdr = KernelStdField(ZoltKernelKeys::kCychdr, "IDC_ED_CYCHDR")
                                            .Is(KernelStdType::kText)
                                            .Labelled(IDS_DLG_HANDLER_FUNCTION);
inline constexpr KernelStdKey kCycexinf = KernelStdField(ZoltKernelKeys::kCycexinf, "IDC_ED_EXINF")
                                              .Is(KernelStdType::kText)
                                              .Labelled(IDS_DLG_EXINF);
// The period and the phase kCycphs have the same range and separate spin boxes. Whether a period
// of 0 is allowed depends on the lower bound of this control in the description.
inline constexpr KernelStdKey kCyctim = KernelStdField(ZoltKernelKeys::kCyctim, "IDC_ED_CYCTIM")
                                            .Is(KernelStdType::kNumber)
                                            .Limits(Kernel::Standard::CZoltCyclicHandler::kElement,
                                                    KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
                                            .Labelled(IDS_DLG_CYCTIM);
inline constexpr KernelStdKey kCycphs = KernelStdField(ZoltKernelKeys::kCycphs, "IDC_ED_CYCPHS")
                                            .Is(KernelStdType::kNumber)
                                            .Limits(Kernel::Standard::CZoltCyclicHandler::kElement,
                                                    KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
                                            .Labelled(IDS_DLG_CYCPHS);
inline constexpr KernelStdKey kCycatr = KernelStdField(ZoltKernelKeys::kCycatr)
                                            .Is(KernelStdType::kChoice)
                                            .Limits(Kernel::Standard::CZoltCyclicHandler::kElement,
                                                    KernelStdLimitRule::kBits, KernelStdRange::kUint32);
inline constexpr KernelStdKey kCycCount = KernelStdField(ZoltKernelKeys::kCycCount);
inline constexpr KernelStdKey kCycname = KernelStdField(ZoltKernelKeys::kCycname);
inline constexpr KernelStdKey kCycextnl = KernelStdField(ZoltKernelKeys::kCycextnl);
inline constexpr KernelStdKey kCycObject = KernelStdField(ZoltKernelKeys::kCycObject);

// Alarm handlers.
inline constexpr KernelStdKey kAlmid =
    KernelStdField(ZoltKernelKeys::kAlmid, "IDC_ED_ALMID").Is(KernelStdType::kText).Labelled(IDS_DLG_ID_NAME);
inline constexpr KernelStdKey kAlmhdr = KernelStdField(ZoltKernelKeys::kAlmhdr, "IDC_ED_ALMHDR")
                                            .Is(KernelStdType::kText)
                                            .Labelled(IDS_DLG_HANDLER_FUNCTION);
inline constexpr KernelStdKey kAlmexinf = KernelStdField(ZoltKernelKeys::kAlmexinf, "IDC_ED_EXINF")
                                              .Is(KernelStdType::kText)
                                              .Labelled(IDS_DLG_EXINF);
// The last edited setting of an alarm handler. There is no counterpart to kCyctim or kCycphs, so
// no number besides this attribute has limits in the group.
inline constexpr KernelStdKey kAlmatr = KernelStdField(ZoltKernelKeys::kAlmatr)
                                            .Is(KernelStdType::kChoice)
                                            .Limits(Kernel::Standard::CZoltAlarmHandler::kElement,
                                                    KernelStdLimitRule::kBits, KernelStdRange::kUint32);
inline constexpr KernelStdKey kAlmCount = KernelStdField(ZoltKernelKeys::kAlmCount);
inline constexpr KernelStdKey kAlmname = KernelStdField(ZoltKernelKeys::kAlmname);
inline constexpr KernelStdKey kAlmextnl = KernelStdField(ZoltKernelKeys::kAlmextnl);
inline constexpr KernelStdKey kAlmObject = KernelStdField(ZoltKernelKeys::kAlmObject);

// Interrupt handlers.
inline constexpr KernelStdKey kInhno = KernelStdField(ZoltKernelKeys::kInhno, "IDC_ED_INHNO")
                                           .Is(KernelStdType::kNumber)
                                           .Limits(Kernel::Standard::CZoltIntHandler::kElement,
                                                   KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
                                           .Labelled(IDS_DLG_INTNO);
// This group has neither an ID nor a name entry, unlike most others. Code that goes through all
// kinds must not expect one; the number kInhno comes first in its place.
inline constexpr KernelStdKey kInthdr = KernelStdField(ZoltKernelKeys::kInthdr, "IDC_ED_INTHDR")
                                            .Is(KernelStdType::kText)
                                            .Labelled(IDS_DLG_HANDLER_FUNCTION);
// The control IDC_ED_IMASK is also that of kIsrimask. The two stay apart by their elements, so the
// limits of one are not taken for those of the other.
inline constexpr KernelStdKey kInhimask = KernelStdField(ZoltKernelKeys::kInhimask, "IDC_ED_IMASK")
                                              .Is(KernelStdType::kNumber)
                                              .Limits(Kernel::Standard::CZoltIntHandler::kElement,
                                                      KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
                                              .Labelled(IDS_DLG_IMASK);
inline constexpr KernelStdKey kInhatr = KernelStdField(ZoltKernelKeys::kInhatr)
                                            .Is(KernelStdType::kChoice)
                                            .Limits(Kernel::Standard::CZoltIntHandler::kElement,
                                                    KernelStdLimitRule::kBits, KernelStdRange::kUint32);
inline constexpr KernelStdKey kInhCount = KernelStdField(ZoltKernelKeys::kInhCount);
inline constexpr KernelStdKey kInhextnl = KernelStdField(ZoltKernelKeys::kInhextnl);
inline constexpr KernelStdKey kInhObject = KernelStdField(ZoltKernelKeys::kInhObject);

// Interrupt service routines.
inline constexpr KernelStdKey kIsrid =
    KernelStdField(ZoltKernelKeys::kIsrid, "IDC_ED_ISRID").Is(KernelStdType::kText).Labelled(IDS_DLG_ID_NAME);
// Shares its label with kInhno but not its control, which is IDC_ED_INTNO here and IDC_ED_INHNO
// there. Swapping them would look up the wrong control in the description.
inline constexpr KernelStdKey kIsrintno =
    KernelStdField(ZoltKernelKeys::kIsrintno, "IDC_ED_INTNO")
        .Is(KernelStdType::kNumber)
        .Limits(Kernel::Standard::CZoltIsr::kElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
        .Labelled(IDS_DLG_INTNO);
// Uses the general label IDS_DLG_FUNCTION, as kDevhdr does, and not the handlers' label.
inline constexpr KernelStdKey kIsr =
    KernelStdField(ZoltKernelKeys::kIsr, "IDC_ED_ISR").Is(KernelStdType::kText).Labelled(IDS_DLG_FUNCTION);
inline constexpr KernelStdKey kIsrexinf = KernelStdField(ZoltKernelKeys::kIsrexinf, "IDC_ED_EXINF")
                                              .Is(KernelStdType::kText)
                                              .Labelled(IDS_DLG_EXINF);
// Same control name, label and range as kInhimask, but the element is that of the service
// routines, which makes it a stored number of its own.
inline constexpr KernelStdKey kIsrimask =
    KernelStdField(ZoltKernelKeys::kIsrimask, "IDC_ED_IMASK")
        .Is(KernelStdType::kNumber)
        .Limits(Kernel::Standard::CZoltIsr::kElement, KernelStdLimitRule::kSpin, KernelStdRange::kUint32)
        .Labelled(IDS_DLG_IMASK);
inline constexpr KernelStdKey kIsratr =
    KernelStdField(ZoltKernelKeys::kIsratr)
        .Is(KernelStdType::kChoice)
        .Limits(Kernel::Standard::CZoltIsr::kElement, KernelStdLimitRule::kBits, KernelStdRange::kUint32);
// Service routines have an ID but, like interrupt handlers, no name entry: the list goes from the
// count straight to kIsrextnl.
inline constexpr KernelStdKey kIsrCount = KernelStdField(ZoltKernelKeys::kIsrCount);
inline constexpr KernelStdKey kIsrextnl = KernelStdField(ZoltKernelKeys::kIsrextnl);
inline constexpr KernelStdKey kIsrObject = KernelStdField(ZoltKernelKeys::kIsrObject);

// Device drivers.
inline constexpr KernelStdKey kDevid =
    KernelStdField(ZoltKernelKeys::kDevid, "IDC_ED_DEVID").Is(KernelStdType::kText).Labelled(IDS_DLG_ID_NAME);
// Device drivers are described by texts alone. No entry of this group calls Limits(), and there is
// no attribute.
inline constexpr KernelStdKey kCtrblk = KernelStdField(ZoltKernelKeys::kCtrblk, "IDC_ED_CTRBLK")
                                            .Is(KernelStdType::kText)
                                            .Labelled(IDS_DLG_CTRBLK);
inline constexpr KernelStdKey kDevhdr = KernelStdField(ZoltKernelKeys::kDevhdr, "IDC_ED_DEVHDR")
                                            .Is(KernelStdType::kText)
                                            .Labelled(IDS_DLG_FUNCTION);
inline constexpr KernelStdKey kDevCount = KernelStdField(ZoltKernelKeys::kDevCount);
inline constexpr KernelStdKey kDevname = KernelStdField(ZoltKernelKeys::kDevname);
inline constexpr KernelStdKey kDevextnl = KernelStdField(ZoltKernelKeys::kDevextnl);
inline constexpr KernelStdKey kDevObject = KernelStdField(ZoltKernelKeys::kDevObject);

// CPU exception handlers (answered, not edited here).
inline constexpr KernelStdKey kExcCount = KernelStdField(ZoltKernelKeys::kExcCount);
// A number without control, element or limits, since no row edits it and nothing is checked
// against a range. The type is still given, because it also decides how the value is answered to
// the host.
inline constexpr KernelStdKey kExcno = KernelStdField(ZoltKernelKeys::kExcno).Is(KernelStdType::kNumber);
// The one attribute without a limit rule, for the same reason: it is only answered.
inline constexpr KernelStdKey kExcatr = KernelStdField(ZoltKernelKeys::kExcatr).Is(KernelStdType::kChoice);
// Answered as a text, as kExchdr is. With no control and no label, neither can be shown as a row
// through its entry.
inline constexpr KernelStdKey kExctyp = KernelStdField(ZoltKernelKeys::kExctyp).Is(KernelStdType::kText);
inline constexpr KernelStdKey kExchdr = KernelStdField(ZoltKernelKeys::kExchdr).Is(KernelStdType::kText);
inline constexpr KernelStdKey kExcObject = KernelStdField(ZoltKernelKeys::kExcObject);

// Every entry, in the order above but for the fields a choice of the
// attribute enables, which come before it (as the checks report them): what
// a table over all settings is built from.
inline constexpr const KernelStdKey* kAll[] = {
    &kProfile,       &kMaxtskpri,     &kTick,       &kSsbNum,     &kSysmemSize, &kStkmemSize, &kMplmemSize,
    &kIdlefunc,      &kInistk,        &kAddheader,  &kTskidMax,   &kSemidMax,   &kFlgidMax,   &kDtqidMax,
    &kMbxidMax,      &kMtxidMax,      &kMbfidMax,   &kPoridMax,   &kMpfidMax,   &kMplidMax,   &kAlmidMax,
    &kCycidMax,      &kIsridMax,      &kDevidMax,   &kOvrEna,     &kTrace,      &kAgent,      &kTskidRange,
    &kSemidRange,    &kFlgidRange,    &kDtqidRange, &kMbxidRange, &kMtxidRange, &kMbfidRange, &kPoridRange,
    &kMpfidRange,    &kMplidRange,    &kCycidRange, &kAlmidRange, &kIsridRange, &kDevidRange, &kSysmemSizeUsr,
    &kStkmemSizeUsr, &kMplmemSizeUsr, &kKnlversion, &kIntnomin,   &kIntnomax,   &kIntnoinc,   &kImaskMin,
    &kImaskMax,      &kImaskInc,      &kOvrhdr,     &kOvratr1,    &kOvratr2,    &kOvrCount,   &kOvratr,
    &kOvrObject,     &kTskid,         &kTask,       &kItskpri,    &kTskexinf,   &kStksz,      &kTskatr2,
    &kTskatr1,       &kTskCount,      &kTskatr,     &kTskname,    &kTskextnl,   &kTskObject,  &kSemid,
    &kIsemcnt,       &kMaxsem,        &kSematr,     &kSemCount,   &kSemname,    &kSemextnl,   &kSemObject,
    &kFlgid,         &kIflgptn,       &kFlgatr,     &kFlgCount,   &kFlgname,    &kFlgextnl,   &kFlgObject,
    &kDtqid,         &kDtqcnt,        &kDtqatr,     &kDtqCount,   &kDtqname,    &kDtqextnl,   &kDtqObject,
    &kMbxid,         &kMaxmpri,       &kMbxatr,     &kMbxCount,   &kMbxname,    &kMbxextnl,   &kMbxObject,
    &kMtxid,         &kCeilpri,       &kMtxatr,     &kMtxCount,   &kMtxname,    &kMtxextnl,   &kMtxObject,
    &kMbfid,         &kMaxmsz,        &kMbfsz,      &kMbfatr,     &kMbfCount,   &kMbfname,    &kMbfextnl,
    &kMbfObject,     &kPorid,         &kMaxcmsz,    &kMaxrmsz,    &kPoratr,     &kPorCount,   &kPorname,
    &kPorextnl,      &kPorObject,     &kMpfid,      &kBlkcnt,     &kMpfdirect,  &kBlksz,      &kMpfexp,
    &kMpfatr,        &kMpfCount,      &kMpfname,    &kMpfextnl,   &kMpfObject,  &kMplid,      &kMplsz,
    &kMplatr,        &kMplCount,      &kMplname,    &kMplextnl,   &kMplObject,  &kCycid,      &kCychdr,
    &kCycexinf,      &kCyctim,        &kCycphs,     &kCycatr,     &kCycCount,   &kCycname,    &kCycextnl,
    &kCycObject,     &kAlmid,         &kAlmhdr,     &kAlmexinf,   &kAlmatr,     &kAlmCount,   &kAlmname,
    &kAlmextnl,      &kAlmObject,     &kInhno,      &kInthdr,     &kInhimask,   &kInhatr,     &kInhCount,
    &kInhextnl,      &kInhObject,     &kIsrid,      &kIsrintno,   &kIsr,        &kIsrexinf,   &kIsrimask,
    &kIsratr,        &kIsrCount,      &kIsrextnl,   &kIsrObject,  &kDevid,      &kCtrblk,     &kDevhdr,
    &kDevCount,      &kDevname,       &kDevextnl,   &kDevObject,  &kExcCount,   &kExcno,      &kExcatr,
    &kExctyp,        &kExchdr,        &kExcObject,
};

} // namespace KernelStdKeys
