#pragma once

// The resources of the RZ/A2 pages: their dialog templates and strings.
// Pure data, built for one language from one layout, so the plug-in
// (Japanese) and its English language library never drift apart.

#include "PluginFramework/Gui/ZoltpPageResources.h"

using RZAPageResources = ZoltpPageResources;

// 1041 (the plug-in's own) or 1033.
const RZAPageResources& RZAPageResourcesFor(LANGID language);

// Appends them to a module's table, in the table's language.
void RZAAddPageResources(Platform::ResourceTable& table);
