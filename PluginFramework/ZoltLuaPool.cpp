#include "PluginFramework/ZoltLuaPool.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

CZoltLuaPool::~CZoltLuaPool() {
    for (char* chunk : m_chunks)
        std::free(chunk);
}

void* CZoltLuaPool::FromNewChunk(std::size_t bytes) {
    // malloc's alignment holds for every block: they lie at multiples of
    // kGrain from the chunk's start.
    char* chunk = static_cast<char*>(std::malloc(kChunkSize));
    if (!chunk)
        return nullptr;
    m_chunks.insert(std::upper_bound(m_chunks.begin(), m_chunks.end(), chunk), chunk);
    m_next = chunk + bytes;
    m_end = chunk + kChunkSize;
    return chunk;
}

bool CZoltLuaPool::Holds(const void* block) const {
    const char* at = static_cast<const char*>(block);
    auto after = std::upper_bound(m_chunks.begin(), m_chunks.end(), at,
                                  [](const char* a, const char* chunk) { return a < chunk; });
    if (after == m_chunks.begin())
        return false;
    const char* chunk = *(after - 1);
    return at < chunk + kChunkSize;
}

void* CZoltLuaPool::Free(void* block, std::size_t size) {
    if (!block)
        return nullptr;
    if (size > kLargest) {
        std::free(block);
    } else if (Pooled(block)) {
        Give(block, size);
    } else {
        std::free(block);
        --m_shrunk;
    }
    return nullptr;
}

void* CZoltLuaPool::Resize(void* block, std::size_t oldSize, std::size_t newSize) {
    const bool pooled = oldSize <= kLargest && Pooled(block);
    if (!pooled) {
        // The C library's block stays its own, whatever its new size.
        void* resized = std::realloc(block, newSize);
        if (resized)
            m_shrunk = m_shrunk + (newSize <= kLargest) - (oldSize <= kLargest);
        return resized;
    }
    if (ClassOf(newSize) <= ClassOf(oldSize)) {
        // Smaller or the same: in place (Lua counts on a shrink never
        // failing). It is given back later under its new, smaller size.
        return block;
    }
    void* moved = newSize <= kLargest ? Take(newSize) : std::malloc(newSize);
    if (!moved)
        return nullptr;
    std::memcpy(moved, block, oldSize);
    Give(block, oldSize);
    return moved;
}

void* CZoltLuaPool::Allocate(void* pool, void* block, std::size_t oldSize, std::size_t newSize) {
    CZoltLuaPool& self = *static_cast<CZoltLuaPool*>(pool);
    // The common cases first, without calls and so without a frame of their
    // own: a new small block (most of what a state asks for, as it mostly
    // grows while scripts run) and a small block freed (most of what closing
    // it does). Every other case is a call that returns what Lua gets.
    if (newSize == 0) {
        if (block && oldSize <= kLargest && self.m_shrunk == 0) {
            self.Give(block, oldSize);
            return nullptr;
        }
        return self.Free(block, oldSize);
    }
    if (block)
        return self.Resize(block, oldSize, newSize);
    if (newSize > kLargest)
        return std::malloc(newSize);
    return self.Take(newSize);
}

void* CZoltLuaPool::Release(void* pool, void* block, std::size_t oldSize, std::size_t newSize) {
    CZoltLuaPool& self = *static_cast<CZoltLuaPool*>(pool);
    if (newSize != 0)
        return Allocate(pool, block, oldSize, newSize);
    if (block && (oldSize > kLargest || !self.Pooled(block)))
        return self.Free(block, oldSize);
    return nullptr;
}
