#pragma once

// Files a test has just written, waited for until they count as settled.

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <thread>

namespace testsupport {

// Waits until every file and folder under folder (itself included) changed
// at least a quarter of a second ago by the clock, as a reading that keeps
// nothing of files changed just now needs: a fixed sleep is not enough on a
// machine whose clock is set back meanwhile (a virtual machine's). At most
// ten seconds.
inline void WaitUntilSettled(const std::filesystem::path& folder) {
    const auto lastChange = [&folder] {
        std::int64_t last = 0;
        const auto note = [&last](const std::filesystem::path& path) {
            struct stat info {};
            if (::lstat(path.c_str(), &info) != 0)
                return;
            for (const timespec& time : {info.st_mtim, info.st_ctim})
                last = std::max(last, std::int64_t(time.tv_sec) * 1000000000 + time.tv_nsec);
        };
        note(folder);
        std::error_code none;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, none);
             it != std::filesystem::recursive_directory_iterator(); it.increment(none))
            note(it->path());
        return last;
    };
    const std::int64_t last = lastChange();
    for (int waited = 0; waited < 200; ++waited) {
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        if (std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec > last + 250000000)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

} // namespace testsupport
