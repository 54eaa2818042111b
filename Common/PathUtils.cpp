/*
 * Takes code page 932 paths apart, finds the user's folders, and lists, moves, copies and removes
 * files. The text functions step over two-byte characters, so a trail byte equal to a backslash
 * never splits a name. Functions that touch the disk convert with ToNativePath just before the
 * system call, while ListFolder and the entries it returns stay native. Folder names from the
 * environment or from user-dirs.dirs come in through an exact conversion and count as unknown when
 * it fails. Nothing is cached, so each call looks at the environment and the disk afresh.
 */
#include "Common/PathUtils.h"

#include "Common/NativePath.h"
#include "Encoding/Babel.h"
#include "Platform/ModulePath.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

bool IsLeadByte(char c) {
    return babel::is_cp932_lead_byte(static_cast<unsigned char>(c));
}

// Position just after the last separator, or 0 when there is none.
std::size_t AfterLastSeparator(const std::string& path) {
    std::size_t after = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The bytes 83 5C form one character, so in "a", 83, 5C, "b" no separator is found and the
        // result is 0. A lead byte that ends the text has no partner to skip and is treated as an
        // ordinary byte.
        if (IsLeadByte(path[i]) && i + 1 < path.size())
            ++i;
        else if (IsSeparator(path[i]))
            after = i + 1;
    }
    return after;
}

// Position just after the last character that is not a separator; 0 when
// there is none.
std::size_t AfterLastNonSeparator(const std::string& path) {
    // "a/b//" gives 3. A result below the path's size therefore means that the path ends in a
    // separator, which JoinPath relies on.
    std::size_t after = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (IsLeadByte(path[i]) && i + 1 < path.size())
            after = ++i + 1;
        else if (!IsSeparator(path[i]))
            after = i + 1;
    }
    return after;
}

// The folders below are code page 932, like every path in memory; one that
// code page 932 cannot hold is not known (empty).
std::string HeldFolder(const std::string& native) {
    std::string held;
    return FromNativePathExact(native, held) ? StripTrailingSeparators(held) : std::string();
}

std::string HomeFolder() {
    // A non-empty HOME settles the matter: if code page 932 cannot hold it, the result is empty
    // and the password database is not asked.
    if (const char* home = std::getenv("HOME"); home && *home)
        return HeldFolder(home);
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        return HeldFolder(pw->pw_dir);
    return {};
}

std::string ConfigHome(const std::string& home) {
    // Only an absolute value counts, as the XDG base directories say.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        return HeldFolder(config);
    return home.empty() ? std::string() : JoinPath(home, ".config");
}

// A folder of user-dirs.dirs ("XDG_<NAME>_DIR="$HOME/..."" or an absolute
// path, in double quotes with backslash escapes); the last assignment wins.
std::string UserDir(const std::string& name, const std::string& home) {
    const std::string config = ConfigHome(home);
    if (config.empty())
        return {};
    std::ifstream in(ToNativePath(JoinPath(config, "user-dirs.dirs")));
    const std::string key = "XDG_" + name + "_DIR=";
    std::string line;
    std::string result;
    while (std::getline(in, line)) {
        std::size_t pos = line.find_first_not_of(" \t");
        // The key must begin at the first non-blank character, so a line commented out with '#'
        // does not match.
        if (pos == std::string::npos || line.compare(pos, key.size(), key) != 0)
            continue;
        pos += key.size();
        std::string value;
        if (pos < line.size() && line[pos] == '"') {
            for (++pos; pos < line.size() && line[pos] != '"'; ++pos) {
                // The backslash is dropped and the next character taken as it is, so an escaped
                // quote does not end the value.
                if (line[pos] == '\\' && pos + 1 < line.size())
                    ++pos;
                value += line[pos];
            }
        } else {
            const std::size_t end = line.find_first_of(" \t\r", pos);
            value = line.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        }
        // Unescaped as written (UTF-8), then taken into code page 932.
        value = HeldFolder(value);
        // With home "/home/user", "$HOME/Docs" becomes "/home/user/Docs" and "$HOME" alone becomes
        // the home folder. "$HOMES" or a relative path fits neither branch and leaves an earlier
        // assignment in force.
        if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/'))
            result = home + value.substr(5);
        else if (!value.empty() && value[0] == '/')
            result = value;
    }
    return result;
}

// Copies a regular file to a path where nothing may exist yet (for moves
// across file systems): the new file is created exclusively and removed again
// when the copy fails.
bool CopyToNewFile(const std::string& from, const std::string& to) {
    const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat st {};
    // Asked of the open descriptor, not of the name, so the file examined is the one that is read.
    if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(in);
        return false;
    }
    // O_EXCL makes the open fail when the name is taken, even by a dangling link. The source's
    // permission bits are passed on, less those the umask clears.
    const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
    if (out < 0) {
        close(in);
        return false;
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(in, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        for (ssize_t done = 0; done < n && ok;) {
            // A write may take less than asked: if 40000 of 65536 bytes go out, the next turn
            // writes the other 25536 from that offset. An interrupted write is simply tried again.
            const ssize_t w = write(out, buffer + done, n - done);
            if (w < 0 && errno != EINTR)
                ok = false;
            else if (w > 0)
                done += w;
        }
        if (!ok)
            break;
    }
    // Set after the last write, since writing would change the modification time again. A failure
    // here does not fail the copy.
    const timespec times[2] = {st.st_atim, st.st_mtim};
    if (ok)
        futimens(out, times);
    // Some file systems report a failed write only on close, so its result counts before the
    // caller removes the original.
    if (close(out) != 0)
        ok = false;
    close(in);
    // Reached only after the exclusive open succeeded, so the name removed is the one this call
    // created.
    if (!ok)
        unlink(to.c_str());
    return ok;
}

} // namespace

std::string SystemErrorText(int error) {
    return FromNativePath(std::strerror(error));
}

// A part is added only when it has at least one byte: "/a//b/" gives "a" and "b". The leading
// separator leaves no trace in the list, so a caller that cares about the root must look at the
// path itself, as GetDirectoryName does.
void SplitPath(std::string_view path, std::vector<std::string_view>& parts) {
    parts.clear();
    const std::size_t size = path.size();
    std::size_t start = 0; // of the part being read
    for (std::size_t i = 0; i < size; ++i) {
        if (IsLeadByte(path[i]) && i + 1 < size) {
            ++i; // the second byte of a double-byte character is never a separator
        } else if (IsSeparator(path[i])) {
            if (i > start)
                parts.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    if (size > start)
        parts.push_back(path.substr(start));
}

void SplitPath(const std::string& path, std::vector<std::string>& parts) {
    std::vector<std::string_view> views;
    SplitPath(std::string_view(path), views);
    // The views still point into path while the strings are copied, so path must not itself be an
    // element of parts.
    parts.assign(views.begin(), views.end());
}

std::string GetDirectoryName(const std::string& path) {
    std::vector<std::string> parts;
    SplitPath(path, parts);
    const bool rooted = !path.empty() && IsSeparator(path[0]);
    std::string result = rooted ? "/" : "";
    // Written as i + 1 < size because size() - 1 would wrap around to a huge number for a path
    // without parts.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        if (i > 0)
            result += '/';
        result += parts[i];
    }
    return result;
}

std::string GetFileName(const std::string& path) {
    return path.substr(AfterLastSeparator(path));
}

std::string GetFileExtension(const std::string& path) {
    const std::string name = GetFileName(path);
    const std::size_t dot = name.rfind('.'); // never the second byte of a character
    // ".profile" has no extension by this rule. "name." passes the test and gives an empty one, as
    // the text after the dot is empty.
    if (dot == std::string::npos || dot == 0)
        return {};
    return name.substr(dot + 1);
}

std::string RemoveFileExtension(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == path.size())
        return path;
    return path.substr(0, dot);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    // A folder ending in '\' also gets no '/'. One ending in a two-byte character whose second
    // byte is 5C does get it, since that byte is no separator.
    if (AfterLastNonSeparator(folder) < folder.size())
        return folder + name;
    return folder + "/" + name;
}

std::string StripTrailingSeparators(const std::string& path) {
    const std::size_t after = AfterLastNonSeparator(path);
    // Zero means the path is empty or all separators: "//" becomes "/", and an empty path stays
    // empty because substr may start at the end.
    if (after == 0)
        return path.substr(0, 1);
    return path.substr(0, after);
}

std::string GetModulePath(const void* addressInModule) {
    return addressInModule ? Platform::ModulePathOfAddress(addressInModule) : Platform::ProgramPath();
}

std::string GetModuleDirectory(const void* addressInModule) {
    const std::string path = GetModulePath(addressInModule);
    const std::size_t slash = path.rfind('/'); // never the second byte of a character
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string GetSpecialFolderPath(int csidl) {
    // Looked up first for every id, so without a home folder even the configuration folder is
    // reported as unknown, whatever XDG_CONFIG_HOME says.
    const std::string home = HomeFolder();
    if (home.empty())
        return {};
    std::string folder;
    switch (csidl) {
    case CSIDL_PERSONAL:
        folder = UserDir("DOCUMENTS", home);
        if (folder.empty()) {
            // Passing an error code keeps is_directory from throwing; a folder that cannot be
            // examined counts as absent and home is used.
            std::error_code ec;
            const std::string documents = JoinPath(home, "Documents");
            folder = fs::is_directory(ToNativePath(documents), ec) ? documents : home;
        }
        break;
    case CSIDL_APPDATA:
        folder = ConfigHome(home);
        break;
    case CSIDL_PROFILE:
        folder = home;
        break;
    default:
        return {};
    }
    return StripTrailingSeparators(folder);
}

std::string GetMyDocumentsPath() {
    return GetSpecialFolderPath(CSIDL_PERSONAL);
}

// Reading moves the descriptor's position, so the caller must hand it over at the start of the
// folder; a second call without rewinding would find nothing more.
std::vector<FolderEntry> ListOpenFolder(int folder) {
    std::vector<FolderEntry> entries;
    // Read straight from the open folder: a listing that opened its own
    // stream would ask for the folder's status again.
    alignas(dirent64) char buffer[32768];
    for (;;) {
        // Each call fills the buffer with as many whole records as fit. Zero marks the end; an
        // error also ends the loop and keeps the entries read so far.
        const ssize_t filled = ::getdents64(folder, buffer, sizeof buffer);
        if (filled <= 0)
            break;
        for (ssize_t at = 0; at < filled;) {
            const auto* listed = reinterpret_cast<const dirent64*>(buffer + at);
            // Records differ in length, so the step comes from the record itself. It is taken
            // before the test below, whose continue would otherwise meet the same record forever.
            at += listed->d_reclen;
            const char* name = listed->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            FolderEntry entry;
            entry.name = name;
            if (listed->d_type == DT_DIR) {
                entry.folder = true;
            } else if (listed->d_type == DT_REG) {
                entry.file = true;
            } else if (listed->d_type == DT_LNK || listed->d_type == DT_UNKNOWN) {
                struct stat info {};
                // The name is resolved against the open folder, and flags of 0 follow a link. A
                // dangling link fails here and is still listed, with both flags false.
                if (::fstatat(folder, name, &info, 0) == 0) {
                    entry.folder = S_ISDIR(info.st_mode);
                    entry.file = S_ISREG(info.st_mode);
                }
            }
            entries.push_back(std::move(entry));
        }
    }
    // The kernel lists in no useful order. std::string compares bytes as unsigned, so the order
    // does not depend on the locale.
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

std::vector<FolderEntry> ListFolder(const std::string& nativeFolder) {
    // O_DIRECTORY makes the open fail for anything but a folder.
    const int folder = ::open(nativeFolder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (folder < 0)
        return {};
    std::vector<FolderEntry> entries = ListOpenFolder(folder);
    ::close(folder);
    return entries;
}

bool FileExists(const std::string& path) {
    if (path.empty())
        return false;
    // What it names, links followed; a status that cannot be had is none.
    struct stat info {};
    return ::stat(ToNativePath(path).c_str(), &info) == 0;
}

int RemoveFile(const std::string& path) {
    if (path.empty())
        return 0;
    const std::string native = ToNativePath(path);
    std::error_code ec;
    // symlink_status does not follow links, so a link to a folder is not taken for a folder: the
    // link itself is unlinked and its target stays.
    const fs::file_status status = fs::symlink_status(native, ec);
    if (status.type() == fs::file_type::not_found)
        return -1;
    if (status.type() == fs::file_type::directory)
        return 1; // folders are never removed here
    return unlink(native.c_str()) == 0 ? 1 : 0;
}

int RenameFile(const std::string& newPath, const std::string& existingPath) {
    if (newPath.empty() || existingPath.empty())
        return 0;
    const std::string from = ToNativePath(existingPath);
    const std::string to = ToNativePath(newPath);
    // The kernel tests for the new name and moves the file in one step; a separate existence test
    // would leave a gap in which another process could create the name.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 1;
    int error = errno;
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP) {
        // A file system without the no-replace flag: a hard link is never
        // made over an existing name either.
        if (link(from.c_str(), to.c_str()) == 0) {
            // Between link and unlink the file has both names. If the old one cannot be removed,
            // the new one is withdrawn, so a failed move leaves the file where it was.
            if (unlink(from.c_str()) == 0)
                return 1;
            unlink(to.c_str());
            return 0;
        }
        error = errno;
        // The new name is taken, or the source or a folder on the way is missing; copying could
        // not help with either.
        if (error == EEXIST || error == ENOENT)
            return 0;
        error = EXDEV; // no hard links here: copy instead
    }
    if (error != EXDEV)
        return 0;
    // Another file system: copy the file, then remove the original.
    if (!CopyToNewFile(from, to))
        return 0;
    if (unlink(from.c_str()) != 0) {
        unlink(to.c_str());
        return 0;
    }
    return 1;
}

namespace {

// An open file descriptor, closed with its owner.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

bool CopyFileContents(const std::string& source, const std::string& target, std::string& errorText) {
    const std::string from = ToNativePath(source);
    const std::string to = ToNativePath(target);
    std::error_code ec;
    // Compares the files rather than their names, so links to the same file are caught. When the
    // target does not exist yet the result is false and the copy goes ahead.
    if (fs::equivalent(from, to, ec))
        return true; // opening the target would empty the source

    // Regular files only: a device may never end, a pipe may never answer
    // (hence not blocking on the open).
    Descriptor in;
    in.fd = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st {};
    // Doubles as the failure flag: it stays empty only when the source is open, examined and a
    // regular file.
    std::string why;
    if (in.fd < 0 || ::fstat(in.fd, &st) != 0)
        why = SystemErrorText(errno);
    else if (S_ISDIR(st.st_mode))
        why = SystemErrorText(EISDIR);
    else if (!S_ISREG(st.st_mode))
        why = "not a regular file";
    if (!why.empty()) {
        errorText = "Cannot open file \"" + source + "\" for reading: " + why;
        return false;
    }
    // Opening truncates, so this has to come after every check of the source.
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) {
        errorText = "Cannot open file \"" + target + "\" for writing: " + SystemErrorText(errno);
        return false;
    }
    char buffer[65536];
    for (;;) {
        ssize_t n;
        do
            n = ::read(in.fd, buffer, sizeof buffer);
        while (n < 0 && errno == EINTR);
        if (n == 0)
            break;
        if (n < 0) {
            errorText = "Cannot read file \"" + source + "\": " + SystemErrorText(errno);
            return false;
        }
        // sputn reports how many bytes it took; fewer than n means the write failed.
        if (out.rdbuf()->sputn(buffer, n) != n) {
            errorText = "Cannot write file \"" + target + "\": " + SystemErrorText(errno);
            return false;
        }
    }
    // Closed by hand because the last buffered bytes are written only now, and the destructor
    // would hide an error in doing so.
    out.close();
    if (out.fail()) {
        errorText = "Cannot write file \"" + target + "\": " + SystemErrorText(errno);
        return false;
    }
    return true;
}

bool CopyFileTime(const std::string& target, const std::string& source) {
    struct stat st {};
    if (stat(ToNativePath(source).c_str(), &st) != 0)
        return false;
    // The order is fixed by utimensat: access time first, modification time second.
    const timespec times[2] = {st.st_atim, st.st_mtim};
    return utimensat(AT_FDCWD, ToNativePath(target).c_str(), times, 0) == 0;
}

bool CheckDataFileSize(const std::string& path, std::string& errorText) {
    struct stat st {};
    // The limit itself is allowed: 16777216 bytes pass, 16777217 are refused.
    if (stat(ToNativePath(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<unsigned long long>(st.st_size) <= kMaxDataFileBytes)
        return true;
    errorText = "the file has " + std::to_string(st.st_size) + " bytes, more than the " +
                std::to_string(kMaxDataFileBytes) + " a data file may have";
    return false;
}

bool MakeSureDirectoryPathExists(const std::string& folder, std::string& errorText) {
    std::error_code error;
    const fs::path native = ToNativePath(folder);
    fs::create_directories(native, error);
    // The folder's presence decides, not the result of the creation, which also reports false when
    // the folder was already there.
    if (fs::is_directory(native))
        return true;
    errorText = folder + ": " + (error ? FromNativePath(error.message()) : std::string("not a folder"));
    return false;
}

std::string GetTempFolder() {
    const char* tmpdir = std::getenv("TMPDIR");
    std::error_code ec;
    std::string held;
    // One code page 932 cannot hold would name another folder.
    if (tmpdir && *tmpdir && std::filesystem::is_directory(tmpdir, ec) && FromNativePathExact(tmpdir, held))
        return held;
    return std::filesystem::is_directory("/tmp", ec) ? std::string("/tmp") : std::string();
}
