#pragma once

// The kernel's top page in its navigation tree: the system view of the
// kernel's general settings. It holds nothing yet.

#include "PluginFramework/Gui/ZoltpFormView.h"

class CKernelStdSysView : public GUI::CZoltpFormView {
public:
    CKernelStdSysView();
};
