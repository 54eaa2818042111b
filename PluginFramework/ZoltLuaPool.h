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
    static constexpr std::size_t kLargest = 512;
    static constexpr std::size_t kChunkSize = 64 * 1024;

    CZoltLuaPool() = default;
    CZoltLuaPool(const CZoltLuaPool&) = delete;
    CZoltLuaPool& operator=(const CZoltLuaPool&) = delete;
    ~CZoltLuaPool();

    static void* Allocate(void* pool, void* block, std::size_t oldSize, std::size_t newSize);
    // The same for a state being closed (lua_setallocf before lua_close):
    // its small blocks are not put back on their lists one by one, as the
    // pool's chunks go with the pool right after; every other block is freed
    // as Allocate frees it, and what a finalizer still asks for is served.
    static void* Release(void* pool, void* block, std::size_t oldSize, std::size_t newSize);

    // How many chunks the pool holds (for tests).
    std::size_t Chunks() const { return m_chunks.size(); }

private:
    static std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }
    // A block from the free list of its size, else the next bytes of the
    // current chunk, else the first of a new chunk.
    void* Take(std::size_t size) {
        const std::size_t kind = ClassOf(size);
        if (FreeBlock* block = m_free[kind]) {
            m_free[kind] = block->next;
            return block;
        }
        const std::size_t bytes = kind * kGrain;
        if (static_cast<std::size_t>(m_end - m_next) < bytes)
            return FromNewChunk(bytes);
        void* block = m_next;
        m_next += bytes;
        return block;
    }
    void* FromNewChunk(std::size_t bytes);
    void Give(void* block, std::size_t size) {
        FreeBlock*& head = m_free[ClassOf(size)];
        FreeBlock* freed = static_cast<FreeBlock*>(block);
        freed->next = head;
        head = freed;
    }
    // Frees a block (none for null), the pool's or the C library's; null.
    void* Free(void* block, std::size_t size);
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
