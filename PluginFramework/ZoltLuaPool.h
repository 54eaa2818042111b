#pragma once

#include <cstddef>
#include <vector>

// The memory of one Lua state. A generator script makes and drops many small
// strings, tables and closures; here a block of up to kLargest bytes comes
// from a free list of its size, refilled from chunks of kChunkSize, and goes
// back to it when Lua frees it. Larger blocks are the C library's. Closing
// the state gives every small block back at once with the chunks.
//
// Allocate has the signature of Lua's allocator (lua_Alloc) with the pool as
// its user data: lua_newstate(&CZoltLuaPool::Allocate, &pool). The pool must
// outlive the state.
class CZoltLuaPool {
public:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargest = 256;
    static constexpr std::size_t kChunkSize = 64 * 1024;

    CZoltLuaPool() = default;
    CZoltLuaPool(const CZoltLuaPool&) = delete;
    CZoltLuaPool& operator=(const CZoltLuaPool&) = delete;
    ~CZoltLuaPool();

    static void* Allocate(void* pool, void* block, std::size_t oldSize, std::size_t newSize);

    // How many chunks the pool holds (for tests).
    std::size_t Chunks() const { return m_chunks.size(); }

private:
    static std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }
    void* Take(std::size_t size);
    void Give(void* block, std::size_t size);
    // Whether block lies in one of the chunks (a block that became small by
    // shrinking stays the C library's).
    bool Holds(const void* block) const;
    // Whether a block of at most kLargest bytes is one of the pool's: it is
    // unless the C library holds blocks shrunk that small, which are rare
    // (only then are the chunks searched).
    bool Pooled(const void* block) const { return m_shrunk == 0 || Holds(block); }
    void* Resize(void* block, std::size_t oldSize, std::size_t newSize);

    struct FreeBlock {
        FreeBlock* next;
    };
    FreeBlock* m_free[kLargest / kGrain + 1] = {};
    // Chunk starts, in address order.
    std::vector<char*> m_chunks;
    char* m_next = nullptr;
    char* m_end = nullptr;
    // How many blocks of the C library are of kLargest bytes or fewer.
    std::size_t m_shrunk = 0;
};
