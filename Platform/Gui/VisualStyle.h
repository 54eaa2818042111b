#pragma once

// The look of every window: the toolkit's classic style or its modern one.

#include "Platform/PlatformApi.h"

namespace Platform {

enum class VisualStyle { Classic, Modern };

// Restyles every window; nothing happens before the window system is up.
PLATFORM_API void SetVisualStyle(VisualStyle style);
PLATFORM_API VisualStyle GetVisualStyle();

} // namespace Platform
