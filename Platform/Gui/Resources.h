#pragma once

// The resource tables (Platform/Resources.h, kept by the platform layer with
// or without a window system) and what only the window system can tell of
// them: the size of a picture.

#include "Platform/PlatformApi.h"
#include "Platform/Resources.h"

namespace Platform {

// The pixel size of an image resource; FALSE when it is missing or unreadable.
PLATFORM_API BOOL GetImageSize(UINT imageId, SIZE* size);

} // namespace Platform
