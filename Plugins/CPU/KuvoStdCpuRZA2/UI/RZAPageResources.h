#pragma once

// The resources of the RZ/A2 pages: their dialog templates and strings.
// Pure data, made in either language from one layout with both texts side
// by side, so the plug-in (Japanese) and its English language library never
// drift apart.

#include "PluginFramework/Gui/ZoltpPageResources.h"

using RZAPageResources = ZoltpPageResources;

// 1041 (the plug-in's own) or 1033.
const RZAPageResources& RZAPageResourcesFor(LANGID language);

// The texts of the pages made from rows, both languages side by side.
const std::vector<Platform::TextPair>& RZAPageTexts();

// Appends them to a module's table, in the table's language.
void RZAAddPageResources(Platform::ResourceTable& table);
