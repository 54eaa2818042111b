#pragma once

// What the in-process benchmarks share: the median time of a piece of work.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

// Runs the work once to warm up (leaving the program when it fails), then
// `runs` times; the median of those runs in milliseconds.
inline double MedianMilliseconds(int runs, const std::function<bool()>& work) {
    if (!work()) {
        std::fprintf(stderr, "bench: the work failed\n");
        std::exit(1);
    }
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
