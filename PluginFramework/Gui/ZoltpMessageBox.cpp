/*
 * Turns a string id into a message box; the local resources object stands first, so it outlives
 * both loading the text and the box's answer.
 */
#include "PluginFramework/Gui/ZoltpMessageBox.h"

#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

namespace GUI {

int ShowMessage(UINT textId, UINT type) {
    CZoltpStaticModuleResource resources;
    return Platform::ShowMessage(ZoltpLoadString(textId), type);
}

int ShowMessage(UINT textId, const std::vector<std::string>& values, UINT type) {
    CZoltpStaticModuleResource resources;
    return Platform::ShowMessage(ZoltpFormatText(ZoltpLoadString(textId), values), type);
}

} // namespace GUI
