#include "PluginFramework/ZoltLuaPool.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

CZoltLuaPool::~CZoltLuaPool() {
    for (char* chunk : m_chunks)
        std::free(chunk);
}

void* CZoltLuaPool::Take(std::size_t size) {
    const std::size_t kind = ClassOf(size);
    if (FreeBlock* block = m_free[kind]) {
        m_free[kind] = block->next;
        return block;
    }
    const std::size_t bytes = kind * kGrain;
    if (static_cast<std::size_t>(m_end - m_next) < bytes) {
        // malloc's alignment holds for every block: they lie at multiples of
        // kGrain from the chunk's start.
        char* chunk = static_cast<char*>(std::malloc(kChunkSize));
        if (!chunk)
            return nullptr;
        m_chunks.insert(std::upper_bound(m_chunks.begin(), m_chunks.end(), chunk), chunk);
        m_next = chunk;
        m_end = chunk + kChunkSize;
    }
    void* block = m_next;
    m_next += bytes;
    return block;
}

void CZoltLuaPool::Give(void* block, std::size_t size) {
    const std::size_t kind = ClassOf(size);
    FreeBlock* freed = static_cast<FreeBlock*>(block);
    freed->next = m_free[kind];
    m_free[kind] = freed;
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
    if (newSize == 0) {
        if (block) {
            if (oldSize > kLargest) {
                std::free(block);
            } else if (self.Pooled(block)) {
                self.Give(block, oldSize);
            } else {
                std::free(block);
                --self.m_shrunk;
            }
        }
        return nullptr;
    }
    if (!block)
        return newSize <= kLargest ? self.Take(newSize) : std::malloc(newSize);
    return self.Resize(block, oldSize, newSize);
}
