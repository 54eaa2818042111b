/*
 * Finds the folder for cached files and replaces a file there in one step. The first function only
 * builds a path and touches no disk. The second makes the folders, writes a temporary file beside
 * the target and renames it over the target.
 */
#include "Common/UserCache.h"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::string UserCacheFolder() {
    std::string cache;
    // A value that is unset, empty or relative falls through to the next source: XDG_CACHE_HOME
    // "cache" with HOME "/home/u" gives "/home/u/.cache/kuvo-configurator".
    if (const char* given = std::getenv("XDG_CACHE_HOME"); given && given[0] == '/')
        cache = given;
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        cache = std::string(home) + "/.cache";
    else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        cache = std::string(pw->pw_dir) + "/.cache";
    return cache.empty() ? std::string() : cache + "/kuvo-configurator";
}

bool WriteUserCacheFile(const std::string& nativePath, std::string_view bytes) {
    const fs::path file(nativePath);
    const fs::path folder = file.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Named for this process and this write: two writes of one file at a
    // time (in two processes, or two threads) each rename their own.
    static std::atomic<unsigned> writes{0};
    const std::string temporary = (folder / ("." + file.filename().string() + ".kuvo-" + std::to_string(::getpid()) +
                                             "-" + std::to_string(writes++)))
                                      .string();
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // Closed before the test, since bytes still buffered may fail only when flushed. A folder
        // that could not be made shows here too, as a failed open.
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), nativePath.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
