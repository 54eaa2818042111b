#pragma once

// Everything is built with hidden visibility; the platform layer is the one
// shared library whose services are visible to the program and every plug-in.
#define PLATFORM_API __attribute__((visibility("default")))
