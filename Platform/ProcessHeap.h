#pragma once

#include "Platform/PlatformApi.h"

#include <cstddef>

// The process's heap, made ready before the program's work starts.
namespace Platform {

// What PrepareProcessHeap makes present: about what a headless run of a
// sample project allocates.
constexpr std::size_t kPreparedHeapBytes = std::size_t(5) << 19; // 2.5 MiB

// The allocator keeps what the program frees (up to a few megabytes) for its
// next requests rather than giving it back and asking again, and the first
// `bytes` of its heap are made present in one request: each page the heap
// first touches would otherwise cost a page fault of its own, which a
// virtual machine makes expensive. Blocks of several megabytes still get
// memory of their own, handed back when freed. Does nothing where the C
// library's allocator is not in use (sanitizer builds) or the system cannot
// populate memory ahead; answers whether the pages were made present.
PLATFORM_API bool PrepareProcessHeap(std::size_t bytes = kPreparedHeapBytes);

} // namespace Platform
