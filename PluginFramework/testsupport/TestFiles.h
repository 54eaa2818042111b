#pragma once

// The helpers live with the platform layer, whose own tests use them.
#include "Platform/testsupport/TestFiles.h"
