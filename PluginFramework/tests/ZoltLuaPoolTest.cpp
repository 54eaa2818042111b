#include "PluginFramework/ZoltLuaPool.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <cstring>
#include <string>
#include <vector>

namespace {

void* Alloc(CZoltLuaPool& pool, void* block, std::size_t oldSize, std::size_t newSize) {
    return CZoltLuaPool::Allocate(&pool, block, oldSize, newSize);
}

void Fill(void* block, std::size_t size, unsigned char seed) {
    auto* bytes = static_cast<unsigned char*>(block);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>(seed + i);
}

bool Holds(const void* block, std::size_t size, unsigned char seed) {
    auto* bytes = static_cast<const unsigned char*>(block);
    for (std::size_t i = 0; i < size; ++i)
        if (bytes[i] != static_cast<unsigned char>(seed + i))
            return false;
    return true;
}

// Every way a block changes size keeps its bytes, and the block is given
// back to whoever made it.
TEST(LuaPool, ResizingKeepsTheBytesAcrossEverySizeBoundary) {
    struct Case {
        std::size_t from, to;
    };
    const Case cases[] = {
        {1, 16},     {16, 17},   {24, 200},  {200, 24}, {256, 257},
        {257, 256},  {40, 4000}, {4000, 40}, {4000, 9000}, {9000, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        CZoltLuaPool pool;
        void* block = Alloc(pool, nullptr, 0, c.from);
        ASSERT_NE(block, nullptr);
        Fill(block, c.from, 7);
        void* resized = Alloc(pool, block, c.from, c.to);
        ASSERT_NE(resized, nullptr);
        EXPECT_TRUE(Holds(resized, std::min(c.from, c.to), 7));
        // The whole new size is usable (the sanitizers see an overrun).
        Fill(resized, c.to, 9);
        EXPECT_EQ(Alloc(pool, resized, c.to, 0), nullptr);
    }
}

TEST(LuaPool, AFreedSmallBlockIsTakenAgainAndALargeOneNever) {
    CZoltLuaPool pool;
    void* small = Alloc(pool, nullptr, 0, 40);
    Alloc(pool, small, 40, 0);
    EXPECT_EQ(Alloc(pool, nullptr, 0, 48), small) << "the free block of its size is reused";

    // A block of the C library shrunk to a small size stays the C library's:
    // freeing it must not hand it to the pool's next small block.
    void* large = Alloc(pool, nullptr, 0, 1000);
    void* shrunk = Alloc(pool, large, 1000, 32);
    ASSERT_NE(shrunk, nullptr);
    Alloc(pool, shrunk, 32, 0);
    void* next = Alloc(pool, nullptr, 0, 32);
    EXPECT_NE(next, shrunk);
    Alloc(pool, next, 32, 0);
    Alloc(pool, small, 48, 0);
}

// Blocks of the C library shrunk to a small size, freed or grown again in
// any order among the pool's own: each goes back to whoever made it, so a
// small block handed out later is never one of them.
TEST(LuaPool, SmallBlocksOfTheCLibraryNeverJoinThePool) {
    enum Step { kShrinkA, kShrinkB, kGrowA, kFreeA, kFreeB, kFreeOwn };
    const std::vector<std::vector<Step>> orders = {
        {kShrinkA, kFreeA, kFreeOwn},
        {kShrinkA, kShrinkB, kFreeA, kFreeOwn, kFreeB},
        {kShrinkA, kShrinkB, kGrowA, kFreeB, kFreeOwn, kFreeA},
        {kShrinkA, kGrowA, kShrinkB, kFreeOwn, kFreeB, kFreeA},
        {kShrinkA, kShrinkB, kFreeB, kGrowA, kFreeA, kFreeOwn},
    };
    for (std::size_t o = 0; o < orders.size(); ++o) {
        SCOPED_TRACE("order " + std::to_string(o));
        CZoltLuaPool pool;
        void* own = Alloc(pool, nullptr, 0, 32);
        // Two blocks of the C library, and the small ones of them freed so far.
        struct Block {
            void* at;
            std::size_t size;
            bool freed = false;
        };
        Block a{Alloc(pool, nullptr, 0, 1000), 1000};
        Block b{Alloc(pool, nullptr, 0, 2000), 2000};
        std::vector<void*> foreign;
        const auto resize = [&pool](Block& block, std::size_t size) {
            block.at = Alloc(pool, block.at, block.size, size);
            block.size = size;
        };
        const auto release = [&pool, &foreign](Block& block) {
            if (block.size <= CZoltLuaPool::kLargest)
                foreign.push_back(block.at);
            Alloc(pool, block.at, block.size, 0);
            block.freed = true;
        };
        for (Step step : orders[o]) {
            switch (step) {
            case kShrinkA:
                resize(a, 32);
                break;
            case kShrinkB:
                resize(b, 48);
                break;
            case kGrowA:
                resize(a, 600);
                break;
            case kFreeA:
                release(a);
                break;
            case kFreeB:
                release(b);
                break;
            case kFreeOwn:
                Alloc(pool, own, 32, 0);
                break;
            }
            ASSERT_TRUE(a.at && b.at);
        }
        // The pool's own freed block comes back; the C library's never do.
        std::vector<void*> taken;
        for (int i = 0; i < 8; ++i) {
            taken.push_back(Alloc(pool, nullptr, 0, 32));
            taken.push_back(Alloc(pool, nullptr, 0, 48));
        }
        EXPECT_EQ(taken[0], own);
        for (void* block : taken)
            for (void* freed : foreign)
                EXPECT_NE(block, freed);
        for (std::size_t i = 0; i < taken.size(); ++i)
            Alloc(pool, taken[i], i % 2 ? 48 : 32, 0);
        // What the order left alive goes too.
        for (Block* block : {&a, &b})
            if (!block->freed)
                Alloc(pool, block->at, block->size, 0);
    }
}

// Blocks of every small size, many chunks' worth, made and freed in turns:
// each keeps its own bytes (no two overlap, none crosses a chunk's end), and
// a freed one is handed out again before any new memory is carved.
TEST(LuaPool, SmallBlocksAcrossManyChunksNeverOverlap) {
    CZoltLuaPool pool;
    struct Block {
        void* at;
        std::size_t size;
        unsigned char seed;
    };
    std::vector<Block> live;
    std::size_t made = 0;
    for (std::size_t i = 0; made < 5 * CZoltLuaPool::kChunkSize; ++i) {
        const std::size_t size = 1 + (i * 37) % CZoltLuaPool::kLargest;
        const unsigned char seed = static_cast<unsigned char>(i);
        void* at = Alloc(pool, nullptr, 0, size);
        ASSERT_NE(at, nullptr);
        Fill(at, size, seed);
        live.push_back({at, size, seed});
        made += size;
        if (i % 3 == 2) {
            // Free the middle one of the last three and take its size again.
            const Block freed = live[live.size() - 2];
            live.erase(live.end() - 2);
            Alloc(pool, freed.at, freed.size, 0);
            void* again = Alloc(pool, nullptr, 0, freed.size);
            EXPECT_EQ(again, freed.at) << "size " << freed.size;
            Fill(again, freed.size, seed);
            live.push_back({again, freed.size, seed});
        }
    }
    EXPECT_GE(pool.Chunks(), 4u);
    for (const Block& block : live)
        EXPECT_TRUE(Holds(block.at, block.size, block.seed)) << "size " << block.size;
    for (const Block& block : live)
        Alloc(pool, block.at, block.size, 0);
}

TEST(LuaPool, AStateThatMakesAndDropsMuchKeepsItsMemoryBounded) {
    CZoltLuaPool pool;
    lua_State* L = lua_newstate(&CZoltLuaPool::Allocate, &pool);
    ASSERT_NE(L, nullptr);
    luaL_openlibs(L);
    // About 40 MB of small strings and tables made over the run, little of
    // it alive at once.
    const char* script = R"(
        local kept = {}
        for i = 1, 200000 do
            local t = { name = "TASK_" .. i, id = i }
            kept[i % 100] = t.name .. ":" .. tostring(t.id)
        end
        local parts = {}
        for i = 1, 2000 do parts[#parts + 1] = string.format("%08X", i) end
        return kept[7] .. "/" .. #table.concat(parts, ",")
    )";
    ASSERT_EQ(luaL_dostring(L, script), 0) << lua_tostring(L, -1);
    EXPECT_STREQ(lua_tostring(L, -1), "TASK_199907:199907/17999");
    EXPECT_LT(pool.Chunks(), 64u) << "freed blocks are not being reused";
    lua_close(L);
}

// Closing a state through Release: its finalizers still run and may make new
// blocks, small and large; blocks freed then are dropped or freed, never
// handed out again while the pool lives.
int g_finalized = 0;

int CountFinalized(lua_State* L) {
    ++g_finalized;
    lua_pushstring(L, std::string(3000, 'x').c_str()); // a large block made while closing
    return 0;
}

TEST(LuaPool, AStateClosedThroughReleaseRunsItsFinalizers) {
    CZoltLuaPool pool;
    lua_State* L = lua_newstate(&CZoltLuaPool::Allocate, &pool);
    ASSERT_NE(L, nullptr);
    luaL_openlibs(L);
    lua_pushcfunction(L, &CountFinalized);
    lua_setglobal(L, "counted");
    const char* script = R"(
        big = string.rep("y", 5000)
        local t = {}
        for i = 1, 300 do t[i] = { i, tostring(i) } end
        for i = 1, 300 do t[i] = nil end
        kept = t
        local proxy = newproxy(true)
        getmetatable(proxy).__gc = function()
            local text = string.rep("z", 700) .. tostring(#big)
            counted(text)
        end
        held = proxy
    )";
    ASSERT_EQ(luaL_dostring(L, script), 0) << lua_tostring(L, -1);
    g_finalized = 0;
    lua_setallocf(L, &CZoltLuaPool::Release, &pool);
    lua_close(L);
    EXPECT_EQ(g_finalized, 1);

    // Straight through Release: a small block of the pool is not taken again,
    // nor is a block of the C library shrunk small.
    void* small = Alloc(pool, nullptr, 0, 64);
    void* shrunk = Alloc(pool, Alloc(pool, nullptr, 0, 1000), 1000, 64);
    EXPECT_EQ(CZoltLuaPool::Release(&pool, small, 64, 0), nullptr);
    EXPECT_EQ(CZoltLuaPool::Release(&pool, shrunk, 64, 0), nullptr);
    EXPECT_EQ(CZoltLuaPool::Release(&pool, nullptr, 0, 0), nullptr);
    void* next = Alloc(pool, nullptr, 0, 64);
    EXPECT_NE(next, small);
    EXPECT_NE(next, shrunk);
    Alloc(pool, next, 64, 0);
}

} // namespace
