/*
 * Enters the plug-in module's resource scope only when its handle is set and the window system has
 * a resource table for that module.
 */
#include "PluginFramework/Gui/ZoltpResourceGuard.h"

namespace GUI {

CZoltpResourceGuard::CZoltpResourceGuard() {
    const HMODULE module = ZoltpGetModuleRecord().module;
    if (module && Platform::GetResourceTable(module))
        m_scope.emplace(module);
}

CZoltpResourceGuard::~CZoltpResourceGuard() = default;

const Platform::DialogTemplate* FindPluginTemplate(UINT templateId) {
    CZoltpResourceGuard guard;
    return Platform::FindDialogTemplate(templateId);
}

} // namespace GUI
