#include "PluginFramework/Gui/ZoltpMessageBox.h"

#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

namespace GUI {

int ZoltpMessageBox(UINT textId, UINT type) {
    CZoltpStaticModuleResource resources;
    return AfxMessageBox(ZoltpLoadString(textId), type);
}

int ZoltpMessageBox(UINT textId, const std::vector<std::string>& values, UINT type) {
    CZoltpStaticModuleResource resources;
    return AfxMessageBox(ZoltpFormatText(ZoltpLoadString(textId), values), type);
}

} // namespace GUI
