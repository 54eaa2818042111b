#pragma once

// Where each general setting lives: its entry (KernelStdKeys.h: key,
// control, label, limits, C role), the element of the kernel section that
// stores it, and the field of CZoltKernelStdGeneral that holds it, declared
// once, here. The saved file, the description's defaults, the limits, the
// document's answers and the pages find a setting's field here, by its entry
// or by the field, and never tie the two again.

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdKeys.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/ZoltKernelStdGeneral.h"

#include <cstdint>
#include <string>
#include <vector>

// What the field holds.
enum class KernelStdStored : uint8_t {
    kU16,
    kU32,
    kText,
    kFlag,
    kProfile,
};

struct KernelStdGeneralField {
    using G = Kernel::Standard::CZoltKernelStdGeneral;
    using Profile = Kernel::Standard::ZoltKernelStdProfile;

    // Its key (for a field kept in memory only, the key scripts read it by)
    // and C role.
    const KernelStdKey* setting;
    // The element that stores it (KernelStdKeys' kGeneralElement, ...);
    // null: kept in memory only.
    const char* element;
    // The entry under whose description parameter and role the document
    // answers the stored value; null: it answers none (the key answers a
    // derived value, or nothing).
    const KernelStdKey* answer;
    KernelStdStored stored;
    uint16_t (G::*get16)() const = nullptr;
    void (G::*set16)(uint16_t) = nullptr;
    uint32_t (G::*get32)() const = nullptr;
    void (G::*set32)(uint32_t) = nullptr;
    const std::string& (G::*getText)() const = nullptr;
    void (G::*setText)(const std::string&) = nullptr;
    bool (G::*getFlag)() const = nullptr;
    void (G::*setFlag)(bool) = nullptr;
    Profile (G::*getProfile)() const = nullptr;
    void (G::*setProfile)(Profile) = nullptr;

    KernelStdGeneralField(const KernelStdKey& s, const char* e, const KernelStdKey* a,
                          uint16_t (G::*get)() const, void (G::*set)(uint16_t))
        : setting(&s), element(e), answer(a), stored(KernelStdStored::kU16), get16(get), set16(set) {}
    KernelStdGeneralField(const KernelStdKey& s, const char* e, const KernelStdKey* a,
                          uint32_t (G::*get)() const, void (G::*set)(uint32_t))
        : setting(&s), element(e), answer(a), stored(KernelStdStored::kU32), get32(get), set32(set) {}
    KernelStdGeneralField(const KernelStdKey& s, const char* e, const KernelStdKey* a,
                          const std::string& (G::*get)() const, void (G::*set)(const std::string&))
        : setting(&s), element(e), answer(a), stored(KernelStdStored::kText), getText(get), setText(set) {}
    KernelStdGeneralField(const KernelStdKey& s, const char* e, const KernelStdKey* a, bool (G::*get)() const,
                          void (G::*set)(bool))
        : setting(&s), element(e), answer(a), stored(KernelStdStored::kFlag), getFlag(get), setFlag(set) {}
    KernelStdGeneralField(const KernelStdKey& s, const char* e, const KernelStdKey* a,
                          Profile (G::*get)() const, void (G::*set)(Profile))
        : setting(&s), element(e), answer(a), stored(KernelStdStored::kProfile), getProfile(get),
          setProfile(set) {}

    bool IsText() const { return stored == KernelStdStored::kText; }
    // A number, flag (1 set) or profile as a number; a text field: 0.
    uint32_t Number(const G& general) const;
    // Sets a number, flag or profile; the value must fit (Maximum).
    void SetNumber(G& general, uint32_t value) const;
    // The largest number the field holds.
    uint32_t Maximum() const;
    // A text field's text; empty for the others.
    const std::string& Text(const G& general) const;
    void SetText(G& general, const std::string& value) const;
    // The value as the project file stores it.
    std::string Saved(const G& general) const;

    bool Holds(uint16_t (G::*get)() const) const { return get16 == get; }
    bool Holds(uint32_t (G::*get)() const) const { return get32 == get; }
    bool Holds(const std::string& (G::*get)() const) const { return getText == get; }
    bool Holds(bool (G::*get)() const) const { return getFlag == get; }
    bool Holds(Profile (G::*get)() const) const { return getProfile == get; }
};

// Every field: the stored ones in the order the file stores them (the
// General element's, the IDMAX element's with each kind's user count, the
// Misc element's), then those kept in memory only.
const std::vector<KernelStdGeneralField>& KernelStdGeneralFields();

// The field of a setting's entry (by its address); throws std::logic_error
// for an entry that is no general setting.
const KernelStdGeneralField& KernelStdGeneralFieldOf(const KernelStdKey& setting);

// The field stored under the key, or null.
const KernelStdGeneralField* KernelStdGeneralFieldByKey(std::string_view key);

// The entry of a field by its read accessor, or null.
template <class Get> const KernelStdGeneralField* KernelStdGeneralFieldHolding(Get get) {
    for (const KernelStdGeneralField& field : KernelStdGeneralFields())
        if (field.Holds(get))
            return &field;
    return nullptr;
}
