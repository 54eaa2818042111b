#pragma once

// The texts of the stack's windows in both languages: the plug-in's own
// table takes the Japanese, its English language library the English.

#include "Plugins/Middle/LirraStd/Model/StackOptions.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiIds.h"

namespace Platform {
struct ResourceTable;
} // namespace Platform

// Appends the texts of the table's language.
void LirraAddUiTexts(Platform::ResourceTable& table);

// The string id of an option's label (an entry of kStackOptionEntries).
inline UINT LirraOptionLabel(const StackOptionEntry& entry) {
    return IDS_LIRRA_OPTION_LABEL + UINT(&entry - kStackOptionEntries);
}
