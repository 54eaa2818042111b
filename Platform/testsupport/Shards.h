#pragma once

// A long run of cases spread over shards that ctest runs as tests of their
// own, side by side: shard k of n takes the cases whose place i in the run
// has i % n == k, so every case runs in exactly one shard, and neighbouring
// cases (often alike in cost) go to different shards.
//
//   class Cases : public ::testing::TestWithParam<testsupport::Shard> {};
//   TEST_P(Cases, Each) { size_t i = 0; for (...) if (GetParam().Takes(i++)) ... }
//   INSTANTIATE_TEST_SUITE_P(Shards, Cases, testsupport::ShardsOf(8), testsupport::ShardName);

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace testsupport {

struct Shard {
    int index = 0;
    int count = 1;
    bool Takes(size_t place) const { return place % size_t(count) == size_t(index); }
};

inline std::vector<Shard> ShardList(int count) {
    std::vector<Shard> shards;
    for (int i = 0; i < count; ++i)
        shards.push_back({i, count});
    return shards;
}

inline auto ShardsOf(int count) {
    return ::testing::ValuesIn(ShardList(count));
}

// "3of8": short, so that ctest's lines stay short.
inline std::string ShardName(const ::testing::TestParamInfo<Shard>& info) {
    return std::to_string(info.param.index + 1) + "of" + std::to_string(info.param.count);
}

inline void PrintTo(const Shard& shard, std::ostream* out) {
    *out << shard.index + 1 << " of " << shard.count;
}

} // namespace testsupport
