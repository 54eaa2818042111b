/*
 * Takes paths apart and joins them as plain bytes, and copies, time-stamps and compares files on
 * disk. FileName and DirectoryName cut at the last separator; the extension and stem functions
 * work on FileName's result, so a dot in a folder name does not count. The disk functions pass
 * each path through ToNativePath first, while error texts keep the caller's spelling.
 */
#include "PluginFramework/ZoltpPaths.h"

#include "Common/NativePath.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace ZoltpPaths {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// Runs of separators and those at either end yield no part: "/a//b/" gives "a" and "b".
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (IsSeparator(c)) {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part has no separator after it to push it inside the loop.
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

namespace {

size_t lastSeparator(const std::string& path) {
    return path.find_last_of("/\\");
}

} // namespace

std::string FileName(const std::string& path) {
    const size_t pos = lastSeparator(path);
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string DirectoryName(const std::string& path) {
    const size_t pos = lastSeparator(path);
    if (pos == std::string::npos)
        return std::string();
    // Keeps the root's own separator, as an empty result would mean a path without a folder: "/x"
    // gives "/".
    if (pos == 0)
        return path.substr(0, 1);
    return path.substr(0, pos);
}

std::string FileExtension(const std::string& path) {
    const std::string name = FileName(path);
    const size_t dot = name.rfind('.');
    // The last dot counts, so "a.tar.gz" gives "gz"; ".cfg" has its only dot at position 0 and
    // gives "". FileStem uses the same test, giving "a.tar" and ".cfg".
    if (dot == std::string::npos || dot == 0)
        return std::string();
    return name.substr(dot + 1);
}

std::string FileStem(const std::string& path) {
    const std::string name = FileName(path);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return name;
    return name.substr(0, dot);
}

std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    // Avoids a doubled separator: "out/" and "out" both give "out/a.c" for "a.c".
    if (IsSeparator(folder.back()))
        return folder + name;
    return folder + "/" + name;
}

bool CopyFileContents(const std::string& source, const std::string& target, std::string& errorText) {
    const fs::path from = ToNativePath(source);
    const fs::path to = ToNativePath(target);
    std::ifstream in(from, std::ios::binary);
    if (!in) {
        errorText = "cannot open " + source + ": " + std::strerror(errno);
        return false;
    }
    // The temporary file lies in the target's folder, so the rename stays within one file system
    // and can replace the target in one step.
    fs::path temporary = to;
    temporary += ".part";
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            errorText = "cannot write " + target + ": " + std::strerror(errno);
            return false;
        }
        // Streaming an empty buffer marks the target failed; an empty source is a good copy.
        if (in.peek() != std::char_traits<char>::eof())
            out << in.rdbuf();
        // Flushing here brings out a write error, such as a full disk, while it can still be
        // reported; the destructor would swallow it.
        if (in.bad() || !out.flush()) {
            errorText = "cannot write " + target;
            out.close();
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, to, ec);
    if (ec) {
        errorText = "cannot write " + target + ": " + ec.message();
        // ec is reused only after its message has gone into errorText.
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

bool CopyFileTime(const std::string& target, const std::string& source) {
    struct stat st {};
    if (stat(ToNativePath(source).c_str(), &st) != 0)
        return false;
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    return utimensat(AT_FDCWD, ToNativePath(target).c_str(), times, 0) == 0;
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    // A path that cannot be examined, for example because the file is missing, counts as not the
    // same.
    const bool same = fs::equivalent(fs::path(ToNativePath(a)), fs::path(ToNativePath(b)), ec);
    return !ec && same;
}

} // namespace ZoltpPaths
