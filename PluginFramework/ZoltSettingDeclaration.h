#pragma once

// What every plug-in says of one of its settings, in one shape: the key the
// project keeps it under, the description's parameter and control that give
// it its initial value and limits, the label of its row, the setting whose
// value enables the row, and the role its value has in the C a generator
// writes. Each plug-in's entry type derives from this and adds only what is
// its own (how it holds the value, its limits, its model field).
//
// An entry is written with named steps:
//   Entry{"CFG_X"}.Described("CFG_X", "IDC_ED_X").Labelled(IDS_X).Role(ZoltCRole::Name())
// The role has no default: an entry states one (Role) or that no generator
// writes its value as C (NoC); the plug-ins' checks fail on an entry that
// states neither (Stated()).

#include "PluginFramework/ZoltCRole.h"

#include "Platform/Types.h"

template <class Entry> struct ZoltSettingDeclaration {
    // As the project keeps it, the generators ask it and the checks name it
    // (null or "": kept elsewhere, or not at all).
    const char* key = nullptr;
    // The description's parameter and its control (null: none).
    const char* parameter = nullptr;
    const char* control = nullptr;
    // The label of its row (a string of the plug-in's table; 0: none).
    UINT label = 0;
    // The setting whose value enables its row (null: none).
    const Entry* enabler = nullptr;
    // What a generator makes of the value, where written.
    ZoltCRole role{};
    bool written = false;
    bool stated = false;

    constexpr ZoltSettingDeclaration() = default;
    constexpr explicit ZoltSettingDeclaration(const char* key_) : key(key_) {}

    constexpr Entry Described(const char* parameter_, const char* control_) const {
        Entry e = Self();
        e.parameter = parameter_;
        e.control = control_;
        return e;
    }
    constexpr Entry Labelled(UINT text) const {
        Entry e = Self();
        e.label = text;
        return e;
    }
    constexpr Entry EnabledBy(const Entry& by) const {
        Entry e = Self();
        e.enabler = &by;
        return e;
    }
    constexpr Entry Role(ZoltStatedRole role_) const {
        Entry e = Self();
        e.role = role_;
        e.written = true;
        e.stated = true;
        return e;
    }
    // No generator writes the value as C: the document answers no role for it.
    constexpr Entry NoC() const {
        Entry e = Self();
        e.role = ZoltCRole{};
        e.written = false;
        e.stated = true;
        return e;
    }

    // Whether the entry says what its value becomes in C (a role, or none).
    constexpr bool Stated() const { return stated; }
    // Whether a generator writes the value as C, in role.
    constexpr bool Written() const { return stated && written; }

private:
    constexpr const Entry& Self() const { return static_cast<const Entry&>(*this); }
};
