#pragma once

// For tests only: the plug-in object the library's entry has started, as the
// table entries reach it. Product code is handed its plug-in object instead.

#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpPluginExports.h"

namespace testsupport {

// The started object's application part; null before start and after finish.
inline CZoltpApp* StartedPluginApp() {
    return dynamic_cast<CZoltpApp*>(ZoltpEntry::Instance());
}

// Its document, or null.
inline CZoltpDocument* StartedPluginDocument() {
    CZoltpApp* app = StartedPluginApp();
    return app ? app->GetDocument() : nullptr;
}

} // namespace testsupport
