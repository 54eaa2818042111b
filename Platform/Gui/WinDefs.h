#pragma once

// The window system's numbers and records live with the headless platform
// layer, whose resource templates and command maps use them too.
#include "Platform/WinDefs.h"
