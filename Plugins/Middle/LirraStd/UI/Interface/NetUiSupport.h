#pragma once

// What the interface and socket windows share: a model field reached through
// the model's accessors, and the description categories of their rows.

#include "PluginFramework/Gui/ZoltpPageEngine.h"
#include "PluginFramework/Gui/ZoltpRecordList.h"

// The field f of class C, read with f() and written with set_f().
#define NET_FIELD(C, f) GUI::Field<C>([](const C& m) { return m.f(); }, [](C& m, auto v) { m.set_##f(v); })

class CLirraStdDocument;

// A category of the document's description root by name, null when there is none.
const DEXML::CZoltDexmlElement* NetCategory(const CLirraStdDocument& document, const char* name);
// The rows' elements under that category.
GUI::ZoltpElementLookup NetLookup(const CLirraStdDocument& document, const char* category);

// Where the list views' list and buttons go as the view's size changes: the
// buttons 13 pixels inside the right edge, the list 6 left of them and 7
// above the bottom, delete at the list's bottom.
inline GUI::ZoltpRecordListLayout NetListLayout() {
    GUI::ZoltpRecordListLayout layout;
    layout.margin = 13;
    layout.gap = 6;
    layout.bottom = 7;
    layout.removeAtBottom = true;
    return layout;
}
