#pragma once

// The texts of the stack's windows in both languages: the plug-in's own
// table takes the Japanese, its English language library the English.

namespace Platform {
struct ResourceTable;
} // namespace Platform

// Appends the texts of the table's language.
void LirraAddUiTexts(Platform::ResourceTable& table);
