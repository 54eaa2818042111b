#pragma once

// The templates of the kernel's object edit dialogs, in Japanese. Pure data:
// the English language library builds its own copies from them, so both
// languages share one layout.

#include "Platform/Gui/Resources.h"

#include <vector>

const std::vector<const Platform::DialogTemplate*>& KernelStdDialogTemplates();
