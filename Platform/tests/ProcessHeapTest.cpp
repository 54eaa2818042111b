#include "Platform/ProcessHeap.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

} // namespace

TEST(ProcessHeap, WhatFollowsThePreparationTouchesPresentPages) {
    if (!Platform::PrepareProcessHeap(Platform::kPreparedHeapBytes))
        GTEST_SKIP() << "this build or system cannot populate memory ahead";
    std::vector<char*> blocks;
    blocks.reserve(64);
    const long before = MinorFaults();
    // A megabyte in the sizes a run allocates, every byte written.
    for (int i = 0; i < 64; ++i) {
        char* block = static_cast<char*>(std::malloc(16 << 10));
        ASSERT_NE(block, nullptr);
        std::memset(block, 0x5A, 16 << 10);
        blocks.push_back(block);
    }
    const long faults = MinorFaults() - before;
    for (char* block : blocks)
        std::free(block);
    // Without the preparation each of the 256 pages faults on its own.
    EXPECT_LT(faults, 16);
}

TEST(ProcessHeap, LargeBlocksStayOutsideTheHeap) {
    if (!Platform::PrepareProcessHeap(Platform::kPreparedHeapBytes))
        GTEST_SKIP() << "this build or system cannot populate memory ahead";
    // A block of several megabytes is mapped on its own (beyond the heap's
    // break), so that freeing it gives its memory back.
    const std::size_t size = std::size_t(16) << 20;
    void* block = std::malloc(size);
    ASSERT_NE(block, nullptr);
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    const auto heapEnd = reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::free(block);
    EXPECT_GT(address, heapEnd) << "a 16 MiB block was carved from the heap";
}

TEST(ProcessHeap, SizesItCannotPrepareAreRefused) {
    EXPECT_FALSE(Platform::PrepareProcessHeap(0));
    EXPECT_FALSE(Platform::PrepareProcessHeap(std::size_t(64) << 20));
}
