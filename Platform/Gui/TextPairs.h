#pragma once

// Texts in both languages are made without a window system (language
// libraries and the models' string tables use them).
#include "Platform/TextPairs.h"
