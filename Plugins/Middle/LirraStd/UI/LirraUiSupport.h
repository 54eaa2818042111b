#pragma once

// What the stack's windows share: the way to the document and its parts,
// the description categories their rows are looked up under, and the stack
// version their rules compare with.

#include "Plugins/Middle/LirraStd/Model/StackOptions.h"

#include "PluginFramework/Gui/ZoltpPageEngine.h"

class CLirraConfigs;
class CLirraSettings;
class CLirraStdDocument;

// The plug-in's document and its parts, fetched anew for each use; null
// while there is none.
CLirraStdDocument* LirraDocument();
CLirraConfigs* LirraConfigs();
CLirraSettings* LirraSettings();

// The category of the description's General (sub null), or of one of its
// sub-categories; null when the description has none.
const DEXML::CZoltDexmlElement* LirraGeneralCategory(const char* sub = nullptr);
// The rows' elements looked up under that category, found anew at each step.
GUI::ZoltpElementLookup LirraGeneralLookup(const char* sub = nullptr);

// The stack version the windows' rules compare with: the larger of the latest
// available version's and the description header's; 0 when no version of
// the description is available.
unsigned LirraRuleVersion();

// The row of a stack option, all from its entry: control name, key, field
// and label; a number has its spin at id + 1, is signed and is corrected when
// it is left (flags), a flag is a check box. A field of no entry makes a row
// with no element, key or label (the option table test names it).
GUI::ZoltpBinding OptionRow(int id, int32_t StackOptions::*field, UINT flags = GUI::ZB_KILLFOCUS);
GUI::ZoltpBinding OptionRow(int id, bool StackOptions::*field);
