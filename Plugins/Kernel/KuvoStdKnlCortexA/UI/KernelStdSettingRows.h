#pragma once

// The rows of a setting of the model: the control the description governs
// it by and the parameter it holds come from the setting's entry
// (Model/KernelStdKeys.h) together, never named apart, so that no row can
// pair one setting's control with another's key. A setting whose entry
// names a label gets it as the row's text.

#include "KernelStdKeys.h"

#include "PluginFramework/Gui/ZoltpPageEngine.h"

namespace KernelStdRows {

inline GUI::ZoltpBinding Labelled(GUI::ZoltpBinding row, const KernelStdKey& setting) {
    if (setting.label)
        row.Text(setting.label);
    return row;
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
    return GUI::ComboRow(id, setting.control, setting.DescriptionParameter(), std::move(field), rule, flags);
}

inline GUI::ZoltpBinding CheckRow(int id, const KernelStdKey& setting, GUI::ZoltpField field) {
    return GUI::CheckRow(id, setting.control, setting.DescriptionParameter(), std::move(field));
}

// A flag's pair of radio buttons: its control sets it, its other control clears it.
inline GUI::ZoltpBinding FlagRadioRow(int id, const KernelStdKey& setting, bool other,
                                      GUI::ZoltpField field) {
    return GUI::RadioRow(id, other ? setting.otherControl : setting.control, setting.DescriptionParameter(),
                         std::move(field), other ? GUI::ZoltpChoice::FlagClear : GUI::ZoltpChoice::Flag);
}

} // namespace KernelStdRows
