#pragma once

// The rows of a setting of the model: the control the description governs
// it by and the parameter it holds come from the setting's entry
// (Model/KernelStdKeys.h) together, never named apart, so that no row can
// pair one setting's control with another's key. A setting whose entry
// names a label gets it as the row's text; one whose entry names an enabler
// is enabled by the enabler's button that stands for the enabling value
// (TakeEnablers, once the window's rows are all there).

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdKeys.h"

#include "PluginFramework/Gui/ZoltpPageEngine.h"
#include "PluginFramework/ZoltKernelAttributes.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace KernelStdRows {

// The row with the entry's text (0: the row's own, or none).
inline GUI::ZoltpBinding Labelled(GUI::ZoltpBinding row, UINT label) {
    if (label)
        row.Text(label);
    return row;
}

inline GUI::ZoltpBinding Labelled(GUI::ZoltpBinding row, const KernelStdKey& setting) {
    return Labelled(std::move(row), setting.label);
}

inline GUI::ZoltpBinding TextRow(int id, const KernelStdKey& setting, GUI::ZoltpField field) {
    return Labelled(GUI::TextRow(id, setting.control, setting.DescriptionParameter(), std::move(field)),
                    setting);
}

inline GUI::ZoltpBinding NumberRow(int id, int spinId, const KernelStdKey& setting, GUI::ZoltpField field,
                                   UINT flags = GUI::ZB_KILLFOCUS) {
    return Labelled(
        GUI::NumberRow(id, spinId, setting.control, setting.DescriptionParameter(), std::move(field), flags),
        setting);
}

inline GUI::ZoltpBinding ComboRow(int id, const KernelStdKey& setting, GUI::ZoltpField field,
                                  GUI::ZoltpComboRule rule, UINT flags) {
    return Labelled(
        GUI::ComboRow(id, setting.control, setting.DescriptionParameter(), std::move(field), rule, flags),
        setting);
}

inline GUI::ZoltpBinding CheckRow(int id, const KernelStdKey& setting, GUI::ZoltpField field) {
    return Labelled(GUI::CheckRow(id, setting.control, setting.DescriptionParameter(), std::move(field)),
                    setting);
}

// A flag's pair of radio buttons: its control sets it, its other control
// clears it; each button has its own text.
inline GUI::ZoltpBinding FlagRadioRow(int id, const KernelStdKey& setting, bool other,
                                      GUI::ZoltpField field) {
    return Labelled(GUI::RadioRow(id, other ? setting.otherControl : setting.control,
                                  setting.DescriptionParameter(), std::move(field),
                                  other ? GUI::ZoltpChoice::FlagClear : GUI::ZoltpChoice::Flag),
                    other ? setting.otherLabel : setting.label);
}

// A button of an attribute word, loaded and saved by the word's bits: set or
// clear, or a value of the whole attribute (the first word of which stands
// for every value no other word has).
inline GUI::ZoltpBinding AttributeButton(int id, const ZoltKernelAttribute& word, const char* key,
                                         GUI::ZoltpField field, bool radio) {
    using GUI::ZoltpChoice;
    ZoltpChoice choice = ZoltpChoice::BitSet;
    uint32_t bits = word.value;
    if (word.IsWholeValue())
        choice = word.value == 0 ? ZoltpChoice::Otherwise : ZoltpChoice::ValueIs;
    else if (word.value == 0) {
        choice = ZoltpChoice::BitClear;
        bits = word.mask;
    }
    return radio ? GUI::RadioRow(id, word.word, key, std::move(field), choice, bits)
                 : GUI::CheckRow(id, word.word, key, std::move(field), choice, bits);
}

inline GUI::ZoltpBinding AttributeCheck(int id, const ZoltKernelAttribute& word, const char* key,
                                        GUI::ZoltpField field) {
    return AttributeButton(id, word, key, std::move(field), false);
}

inline GUI::ZoltpBinding AttributeRadio(int id, const ZoltKernelAttribute& word, const char* key,
                                        GUI::ZoltpField field) {
    return AttributeButton(id, word, key, std::move(field), true);
}

// Whether a row is a check box or radio button of the setting by.
inline bool IsButtonOf(const GUI::ZoltpBinding& row, const KernelStdKey& by) {
    const bool button = row.control == GUI::ZoltpControl::Check || row.control == GUI::ZoltpControl::Radio;
    return button && row.key && std::strcmp(row.key, by.DescriptionParameter()) == 0;
}

// Whether a row is a button of the setting that stands for the value that
// enables another: the flag's set or clear button, the attribute's button of
// those bits, or of that value.
inline bool Enables(const GUI::ZoltpBinding& row, const KernelStdKey& setting) {
    if (!IsButtonOf(row, *setting.enabler))
        return false;
    switch (setting.enabledWhen) {
    case KernelStdWhen::kSet:
        return row.choice == GUI::ZoltpChoice::Flag;
    case KernelStdWhen::kClear:
        return row.choice == GUI::ZoltpChoice::FlagClear;
    case KernelStdWhen::kHasBits:
        return row.choice == GUI::ZoltpChoice::BitSet && row.bits == setting.enablingValue;
    case KernelStdWhen::kIs:
        return row.choice == GUI::ZoltpChoice::ValueIs && row.bits == setting.enablingValue;
    }
    return false;
}

// The entry with an enabler whose parameter the row holds (the attribute's
// buttons all hold its key), or null.
inline const KernelStdKey* EnabledEntryOf(const GUI::ZoltpBinding& row) {
    if (!row.key)
        return nullptr;
    for (const KernelStdKey* entry : KernelStdKeys::kAll)
        if (entry->enabler && std::strcmp(row.key, entry->DescriptionParameter()) == 0)
            return entry;
    return nullptr;
}

// Each row of a setting with an enabler: enabled only while the enabler's
// button of the enabling value in the same rows is checked (EnabledBy).
inline void TakeEnablers(GUI::ZoltpBindingTable& rows) {
    for (GUI::ZoltpBinding& row : rows)
        if (const KernelStdKey* entry = EnabledEntryOf(row))
            for (const GUI::ZoltpBinding& button : rows)
                if (Enables(button, *entry))
                    row.EnabledBy(button.id);
}

// The ids of every button of the settings that enable rows of the table,
// each once, in the order of the rows: a click on any of them (one radio
// button clearing another too) is when the window updates its states.
inline std::vector<int> EnablerButtons(const GUI::ZoltpBindingTable& rows) {
    std::vector<int> buttons;
    for (const GUI::ZoltpBinding& row : rows)
        if (const KernelStdKey* entry = EnabledEntryOf(row))
            for (const GUI::ZoltpBinding& button : rows)
                if (IsButtonOf(button, *entry->enabler) &&
                    std::find(buttons.begin(), buttons.end(), button.id) == buttons.end())
                    buttons.push_back(button.id);
    return buttons;
}

// The buttons the table's rows are enabled by (ZoltpBinding::enabledBy),
// each once, in the order of the rows.
inline std::vector<int> EnablingButtons(const GUI::ZoltpBindingTable& rows) {
    std::vector<int> buttons;
    for (const GUI::ZoltpBinding& row : rows)
        if (row.enabledBy && std::find(buttons.begin(), buttons.end(), row.enabledBy) == buttons.end())
            buttons.push_back(row.enabledBy);
    return buttons;
}

} // namespace KernelStdRows
