#include "Platform/ProcessHeap.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KUVO_OWN_ALLOCATOR 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define KUVO_OWN_ALLOCATOR 0
#endif
#endif
#ifndef KUVO_OWN_ALLOCATOR
#define KUVO_OWN_ALLOCATOR 1
#endif

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14
#endif

namespace Platform {

bool PrepareProcessHeap(std::size_t bytes) {
#if defined(__GLIBC__) && KUVO_OWN_ALLOCATOR
    // Blocks from this size on are mapped on their own and unmapped when
    // freed, so that a large list's arrays never stay in the heap.
    constexpr int kOwnMappingFrom = 4 << 20;
    // Free memory at the heap's top is given back once it exceeds this.
    constexpr int kKeptAtTop = 8 << 20;
    if (bytes == 0 || bytes >= std::size_t(kOwnMappingFrom))
        return false;
    // Fixed thresholds: the allocator's own would start at 128 KiB, giving
    // back and asking again for the same pages all through a run.
    if (mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom) != 1 || mallopt(M_TRIM_THRESHOLD, kKeptAtTop) != 1)
        return false;
    // A block carved from the top of the heap, made present and freed: it
    // joins the top again, present, and the next requests are served from it.
    void* block = std::malloc(bytes);
    if (!block)
        return false;
    const std::uintptr_t page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(page - 1);
    const bool populated =
        end > begin && ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE) == 0;
    std::free(block);
    return populated;
#else
    (void)bytes;
    return false;
#endif
}

} // namespace Platform
