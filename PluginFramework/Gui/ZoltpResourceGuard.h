#pragma once

// Templates and texts from the plug-in's own resources (or its language
// library) while the guard lives: the plug-in's module handle, and the window
// system's current resource module when that handle is one of its modules.

#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Resources.h"

#include <optional>

namespace GUI {

class CZoltpResourceGuard {
public:
    CZoltpResourceGuard();
    CZoltpResourceGuard(const CZoltpResourceGuard&) = delete;
    CZoltpResourceGuard& operator=(const CZoltpResourceGuard&) = delete;
    ~CZoltpResourceGuard();

private:
    CZoltpStaticModuleResource m_module;
    std::optional<Platform::CResourceScope> m_scope;
};

// The dialog template with that id, looked up inside the guard.
const Platform::DialogTemplate* FindPluginTemplate(UINT templateId);

} // namespace GUI
