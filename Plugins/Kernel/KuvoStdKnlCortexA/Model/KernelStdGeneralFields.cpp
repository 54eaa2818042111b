/*
 * Ties the kernel's general settings to the members of the general object that hold them, so that
 * callers can read, write and save a setting without knowing its type. A table row joins a key,
 * the project element it is stored under (null for memory only), the key it is queried by, and a
 * getter and setter. The full list is built once from the declared rows and the ID count rows of
 * the object kinds, and both lookups search that list. A row found there then serves a given
 * general object, its stored kind choosing which pair of member pointers is called.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdGeneralFields.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdTotals.h"

#include "PluginFramework/PtreeValue.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

using namespace Kernel::Standard;
using namespace KernelStdKeys;

namespace {

using G = CZoltKernelStdGeneral;
using F = KernelStdGeneralField;

// The fields kept in memory only, under the names scripts read them by.
constexpr KernelStdKey kVersionField = KernelStdKey{"version"}.Role(ZoltCRole::Integer(ZoltCType::kInt32));
// Offered to scripts, written by none.
constexpr KernelStdKey kCtrtimField = KernelStdKey{"ctrtim"}.Role(ZoltCRole::String());

// The fields but the user's ID counts, which their kinds declare
// (KernelStdTotals.h).
const F kDeclared[] = {
    {kProfile, kGeneralElement, nullptr, &G::CompatibleMode, &G::set_CompatibleMode},
    // Asked by the description's name of it.
    {kMaxtskpri, kGeneralElement, &kMaxtskpri, &G::tskpri_max, &G::set_tskpri_max},
    {kTick, kGeneralElement, &kTick, &G::tick, &G::set_tick},
    {kSsbNum, kGeneralElement, &kSsbNum, &G::ssb_num, &G::set_ssb_num},
    // The memory sizes' own keys answer the totals; the user's part is
    // answered apart.
    {kSysmemSize, kGeneralElement, &kSysmemSizeUsr, &G::sysmem_size_usr, &G::set_sysmem_size_usr},
    {kStkmemSize, kGeneralElement, &kStkmemSizeUsr, &G::stkmem_size_usr, &G::set_stkmem_size_usr},
    {kMplmemSize, kGeneralElement, &kMplmemSizeUsr, &G::mplmem_size_usr, &G::set_mplmem_size_usr},
    {kIdlefunc, kGeneralElement, &kIdlefunc, &G::sysidl, &G::set_sysidl},
    // A combo box's word, or what was typed in its place.
    {kInistk, kGeneralElement, &kInistk, &G::inistk, &G::set_inistk},
    {kAddheader, kGeneralElement, &kAddheader, &G::addheader, &G::set_addheader},
    // Answered among the overrun handler's keys.
    {kOvrEna, kMiscElement, nullptr, &G::enable_ovr, &G::set_enable_ovr},
    {kTrace, kMiscElement, &kTrace, &G::trace, &G::set_trace},
    {kAgent, kMiscElement, &kAgent, &G::agent, &G::set_agent},
    {kVersionField, nullptr, &kKnlversion, &G::version, &G::set_version},
    {kCtrtimField, nullptr, nullptr, &G::ctrtim, &G::set_ctrtim},
};

} // namespace

// A text field has no number and gives 0, the same as a numeric field holding 0, so check the
// stored kind where that matters.
uint32_t KernelStdGeneralField::Number(const G& general) const {
    switch (stored) {
    case KernelStdStored::kU16:
        return (general.*get16)();
    case KernelStdStored::kU32:
        return (general.*get32)();
    case KernelStdStored::kFlag:
        return (general.*getFlag)() ? 1 : 0;
    case KernelStdStored::kProfile:
        return uint32_t((general.*getProfile)());
    case KernelStdStored::kText:
        break;
    }
    return 0;
}

// The value is cast, not clamped: 65537 reaches a 16-bit setter as 1. Keep it within Maximum()
// first. A text field ignores the call.
void KernelStdGeneralField::SetNumber(G& general, uint32_t value) const {
    switch (stored) {
    case KernelStdStored::kU16:
        (general.*set16)(uint16_t(value));
        break;
    case KernelStdStored::kU32:
        (general.*set32)(value);
        break;
    case KernelStdStored::kFlag:
        (general.*setFlag)(value != 0);
        break;
    case KernelStdStored::kProfile:
        (general.*setProfile)(Profile(value));
        break;
    case KernelStdStored::kText:
        break;
    }
}

// The upper bound for SetNumber by stored kind, such as 65535 for a 16-bit field; 0 for text,
// which takes no number.
uint32_t KernelStdGeneralField::Maximum() const {
    switch (stored) {
    case KernelStdStored::kU16:
        return std::numeric_limits<uint16_t>::max();
    case KernelStdStored::kU32:
        return std::numeric_limits<uint32_t>::max();
    case KernelStdStored::kFlag:
        return 1;
    case KernelStdStored::kProfile:
        return kCompactCompatible;
    case KernelStdStored::kText:
        break;
    }
    return 0;
}

// Returns a reference, so a field without a text getter needs the static empty string to refer to.
const std::string& KernelStdGeneralField::Text(const G& general) const {
    static const std::string none;
    return getText ? (general.*getText)() : none;
}

void KernelStdGeneralField::SetText(G& general, const std::string& value) const {
    if (setText)
        (general.*setText)(value);
}

std::string KernelStdGeneralField::Saved(const G& general) const {
    if (stored == KernelStdStored::kText)
        return Text(general);
    // Flags must be caught before the general case, which would write them as 1 or 0 through
    // Number. A profile does go that way, as its decimal value.
    if (stored == KernelStdStored::kFlag)
        return FormatPtreeBool((general.*getFlag)());
    return std::to_string(Number(general));
}

// Built on the first call and unchanged afterwards, so references and pointers to its fields stay
// valid.
const std::vector<KernelStdGeneralField>& KernelStdGeneralFields() {
    static const std::vector<F> fields = [] {
        std::vector<F> all(std::begin(kDeclared), std::end(kDeclared));
        // The IDMAX element's after the General element's.
        const auto idMax = std::find_if(all.begin(), all.end(), [](const F& f) {
            // The null test comes first because memory-only fields have no element to compare. The
            // search stops at the overrun switch, which holds only while the General rows stand
            // together at the head of the table.
            return !f.element || std::strcmp(f.element, kGeneralElement) != 0;
        });
        // Gathered apart and inserted in one go: this keeps the order of the kinds, and inserting
        // one by one would invalidate the position found above.
        std::vector<F> counts;
        for (const KernelStdIdKind& kind : kKernelStdIdKind)
            counts.emplace_back(kind.maximum, kIdMaxElement, nullptr, kind.user, kind.setUser);
        all.insert(idMax, counts.begin(), counts.end());
        return all;
    }();
    return fields;
}

// Matches by the key's address, not its text, so pass the key object the table refers to; a copy
// of it is not found and throws.
const KernelStdGeneralField& KernelStdGeneralFieldOf(const KernelStdKey& setting) {
    for (const F& field : KernelStdGeneralFields())
        if (field.setting == &setting)
            return field;
    throw std::logic_error(std::string("no general setting is stored under ") + setting.key);
}

// Matches by text and returns null for an unknown key. Memory-only fields are found too, so the
// element of the result can be null, as for "ctrtim".
const KernelStdGeneralField* KernelStdGeneralFieldByKey(std::string_view key) {
    for (const F& field : KernelStdGeneralFields())
        if (key == field.setting->key)
            return &field;
    return nullptr;
}
