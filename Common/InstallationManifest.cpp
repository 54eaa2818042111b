#include "Common/InstallationManifest.h"

#include "Common/FileDigest.h"
#include "Common/UserCache.h"
#include "Platform/ModulePath.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <type_traits>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char kHeader[] = "# Kuvo Configurator installation manifest 1: size, XXH64 digest, path";
const char kOptionsFile[] = "KuvoConfigurator.settings";
const char kProfileFile[] = "KuvoConfigurator.profile.ini";

// Files beside the manifest that are no part of the installation: the
// manifest, and what the program keeps for its user where that is the
// program folder (the build tree): the options with the copies it keeps of
// an unreadable options file, and the window's profile.
bool IsExcluded(const std::string& relative) {
    if (relative == kInstallationManifestName || relative == kProfileFile)
        return true;
    const std::string options = kOptionsFile;
    if (relative.compare(0, options.size(), options) != 0)
        return false;
    const std::string rest = relative.substr(options.size());
    if (rest.empty() || rest == ".bad")
        return true;
    if (rest.compare(0, 5, ".bad.") != 0 || rest.size() == 5)
        return false;
    return std::all_of(rest.begin() + 5, rest.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string ErrorText(int error) {
    return std::strerror(error);
}

struct Entry {
    std::uint64_t size = 0;
    std::uint64_t digest = 0;
    std::string path;
};

// A manifest line as the check takes it: the path a view of the manifest's bytes.
struct ListedEntry {
    std::uint64_t size = 0;
    std::uint64_t digest = 0;
    std::string_view path;
};

bool ParseEntry(std::string_view line, ListedEntry& entry) {
    const std::size_t first = line.find(' ');
    if (first == std::string::npos || first == 0 || first > 20)
        return false;
    if (!std::all_of(line.begin(), line.begin() + long(first), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // Digits only: a size past the largest 64-bit signed number is refused.
    std::int64_t size = 0;
    if (std::from_chars(line.data(), line.data() + first, size).ec != std::errc())
        return false;
    if (line.size() < first + 1 + 16 + 2 || line[first + 17] != ' ')
        return false;
    // Sixteen lower-case hexadecimal digits.
    const std::string_view digest = line.substr(first + 1, 16);
    if (!std::all_of(digest.begin(), digest.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
        return false;
    std::uint64_t value = 0;
    std::from_chars(digest.data(), digest.data() + digest.size(), value, 16);
    const std::string_view path = line.substr(first + 18);
    // Inside the folder only: no absolute path, no ".." among its names.
    if (path.empty() || path[0] == '/')
        return false;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    entry = {std::uint64_t(size), value, path};
    return true;
}

// The bytes of a file read whole, as a stream read to its end takes them:
// what a failing read left out is only missing. False when it cannot be
// opened, with errno set.
bool ReadFileBytes(const std::string& path, std::string& bytes) {
    bytes.clear();
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    struct stat info {};
    const bool regular = ::fstat(file, &info) == 0 && S_ISREG(info.st_mode);
    // A regular file's size read in one go, and one byte over to see its end.
    std::size_t capacity = regular ? std::size_t(info.st_size) + 1 : 8192;
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(std::max(capacity, filled + 8192));
        const ssize_t got = ::read(file, &bytes[filled], bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += std::size_t(got);
        // Short of what a regular file was asked for: its end.
        if (regular && filled < bytes.size())
            break;
        capacity = bytes.size() * 2;
    }
    bytes.resize(filled);
    ::close(file);
    return true;
}

} // namespace

InstallationLayout InstallationLayoutOf(const std::string& programFolder) {
    const Platform::InstallFolders folders = Platform::FindNativeInstallFolders(programFolder);
    if (!folders.installed)
        return {programFolder, programFolder + "/" + kInstallationManifestName, {}};
    const std::string prefix = fs::path(folders.program).parent_path().string();
    return {prefix,
            folders.data + "/" + kInstallationManifestName,
            {"bin/Configurator", "bin/KuvoManifest", Platform::kInstalledLibraryFolder,
             Platform::kInstalledDataFolder}};
}

namespace {

// The files of one part of the layout into entries.
bool ListPart(const InstallationLayout& layout, const std::string& part, std::vector<Entry>& entries,
              std::string& errorText) {
    const std::string root = layout.root;
    const fs::path manifestFolder = fs::path(layout.manifest).parent_path().lexically_normal();
    auto add = [&](const fs::path& file) {
        // Lexically: a folder reached through a link stays under the name of the link.
        const std::string relative = file.lexically_relative(root).generic_string();
        const std::string name = file.filename().string();
        if (file.parent_path().lexically_normal() == manifestFolder && IsExcluded(name))
            return true;
        if (relative.find_first_of("\r\n") != std::string::npos) {
            errorText = file.string() + ": a file name with a line break cannot be listed";
            return false;
        }
        // Made by a write of ours that did not finish: no part of the installation.
        if (name.find(".kuvo-") != std::string::npos && name[0] == '.')
            return true;
        Entry entry;
        entry.path = relative;
        int error = 0;
        if (!DigestInstalledFile(file.string(), entry.digest, entry.size, error)) {
            errorText = file.string() + ": " + ErrorText(error);
            return false;
        }
        entries.push_back(std::move(entry));
        return true;
    };
    const fs::path top = part.empty() ? fs::path(root) : fs::path(root) / part;
    std::error_code ec;
    if (!part.empty() && !fs::is_directory(top, ec))
        return add(top);
    const auto options = fs::directory_options::follow_directory_symlink;
    for (fs::recursive_directory_iterator it(top, options, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError))
            continue;
        if (!add(it->path()))
            return false;
    }
    if (ec) {
        errorText = top.string() + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace

bool WriteInstallationManifest(const std::string& folder, std::string& errorText) {
    return WriteInstallationManifest(InstallationLayoutOf(folder), errorText);
}

bool WriteInstallationManifest(const InstallationLayout& layout, std::string& errorText) {
    std::vector<Entry> entries;
    const std::vector<std::string> parts = layout.parts.empty() ? std::vector<std::string>{""} : layout.parts;
    for (const std::string& part : parts)
        if (!ListPart(layout, part, entries, errorText))
            return false;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
    std::string text = std::string(kHeader) + "\n";
    for (const Entry& entry : entries)
        text += std::to_string(entry.size) + " " + DigestText(entry.digest) + " " + entry.path + "\n";

    const std::string manifest = layout.manifest;
    const std::string temporary = fs::path(manifest).parent_path().string() + "/." +
                                  kInstallationManifestName + ".kuvo-" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            const int error = errno;
            std::remove(temporary.c_str());
            errorText = manifest + ": " + ErrorText(error ? error : EIO);
            return false;
        }
    }
    if (std::rename(temporary.c_str(), manifest.c_str()) != 0) {
        const int error = errno;
        std::remove(temporary.c_str());
        errorText = manifest + ": " + ErrorText(error);
        return false;
    }
    return true;
}

bool CheckInstallation(const std::string& folder, InstallationProblem& problem,
                       const InstallationDigestFilter& digests) {
    return CheckInstallation(InstallationLayoutOf(folder), problem, digests);
}

namespace {

// What a file was when its digest last matched the manifest's.
struct Stamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0; // nanoseconds
    std::int64_t changed = 0;  // nanoseconds
    std::uint64_t digest = 0;
    bool operator==(const Stamp& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified == other.modified && changed == other.changed && digest == other.digest;
    }
};

std::int64_t Nanoseconds(const timespec& time) {
    return std::int64_t(time.tv_sec) * 1000000000 + std::int64_t(time.tv_nsec);
}

Stamp StampOf(const struct stat& info, std::uint64_t digest) {
    return {std::uint64_t(info.st_dev), std::uint64_t(info.st_ino), std::uint64_t(info.st_size),
            Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim), digest};
}

const char kCheckedHeader[] = "# Kuvo Configurator checked installation 1: device inode size mtime ctime digest path";

// The next field of a note's line, up to a space, as a number of the type.
// The next field of a note's line, up to a space, as a number of the type.
template <typename Number>
bool NextNumber(std::string_view& line, Number& number) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos)
        return false;
    const auto [end, error] = std::from_chars(line.data(), line.data() + space, number);
    if (error != std::errc() || end != line.data() + space)
        return false;
    line.remove_prefix(space + 1);
    return true;
}

// A path with its stamp, in a note.
using NotedStamp = std::pair<std::string_view, Stamp>;

bool ByPath(const NotedStamp& a, const NotedStamp& b) {
    return a.first < b.first;
}

// The noted stamps of the manifest whose bytes have this digest, in path
// order, one for each path (the first noted); none when the note is of
// another manifest or cannot be read whole. The paths are views of bytes.
std::vector<NotedStamp> ReadChecked(const std::string& file, std::uint64_t manifestDigest, std::string& bytes) {
    if (!ReadFileBytes(file, bytes))
        return {};
    const std::string head = std::string(kCheckedHeader) + "\nmanifest " + DigestText(manifestDigest) + "\n";
    if (bytes.compare(0, head.size(), head) != 0)
        return {};
    std::vector<NotedStamp> stamps;
    std::string_view rest = std::string_view(bytes).substr(head.size());
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos)
            return {};
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        Stamp stamp;
        if (!NextNumber(line, stamp.device) || !NextNumber(line, stamp.inode) || !NextNumber(line, stamp.size) ||
            !NextNumber(line, stamp.modified) || !NextNumber(line, stamp.changed) || line.size() < 18 ||
            line[16] != ' ')
            return {};
        const auto [digestEnd, error] = std::from_chars(line.data(), line.data() + 16, stamp.digest, 16);
        if (error != std::errc() || digestEnd != line.data() + 16)
            return {};
        stamps.emplace_back(line.substr(17), stamp);
    }
    // As written the note is in path order, each path once; one edited
    // otherwise keeps the first line of each path.
    if (!std::is_sorted(stamps.begin(), stamps.end(), ByPath))
        std::stable_sort(stamps.begin(), stamps.end(), ByPath);
    stamps.erase(std::unique(stamps.begin(), stamps.end(),
                             [](const NotedStamp& a, const NotedStamp& b) { return a.first == b.first; }),
                 stamps.end());
    return stamps;
}

// The noted stamps of a note, looked up in the manifest's order: the note
// is in path order as the manifest is, so the next path asked is as a rule
// the one after the last found.
class NotedLookup {
public:
    explicit NotedLookup(const std::vector<NotedStamp>& stamps) : m_stamps(stamps) {}

    // The noted stamp of a path, or null.
    const NotedStamp* Find(std::string_view path) {
        if (m_next < m_stamps.size() && m_stamps[m_next].first == path)
            return &m_stamps[m_next++];
        const auto found =
            std::lower_bound(m_stamps.begin(), m_stamps.end(), path,
                             [](const NotedStamp& noted, std::string_view p) { return noted.first < p; });
        if (found == m_stamps.end() || found->first != path)
            return nullptr;
        m_next = std::size_t(found - m_stamps.begin()) + 1;
        return &*found;
    }

private:
    const std::vector<NotedStamp>& m_stamps;
    std::size_t m_next = 0;
};

// What a check notes, in the order it notes it: a stamp kept from the note
// read (taken only where the path has none yet) or one found anew (taken
// over any other of its path).
struct Noting {
    NotedStamp noted;
    bool anew = false;
};

// The notes of one check as one stamp for each path, in path order.
std::vector<NotedStamp> NotedOnce(std::vector<Noting>& notings) {
    const auto byPath = [](const Noting& a, const Noting& b) { return a.noted.first < b.noted.first; };
    if (!std::is_sorted(notings.begin(), notings.end(), byPath))
        std::stable_sort(notings.begin(), notings.end(), byPath);
    std::vector<NotedStamp> stamps;
    stamps.reserve(notings.size());
    for (std::size_t i = 0; i < notings.size();) {
        std::size_t next = i + 1;
        while (next < notings.size() && notings[next].noted.first == notings[i].noted.first)
            ++next;
        // The last found anew, else the first kept.
        const Noting* taken = &notings[i];
        for (std::size_t j = i; j < next; ++j)
            if (notings[j].anew)
                taken = &notings[j];
        stamps.push_back(taken->noted);
        i = next;
    }
    return stamps;
}

bool SameStamps(const std::vector<NotedStamp>& a, const std::vector<NotedStamp>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const NotedStamp& x, const NotedStamp& y) {
               return x.first == y.first && x.second == y.second;
           });
}

// Writes the note through a temporary beside it; a failure only loses it.
void WriteChecked(const std::string& file, std::uint64_t manifestDigest, const std::vector<NotedStamp>& stamps) {
    std::string text = std::string(kCheckedHeader) + "\nmanifest " + DigestText(manifestDigest) + "\n";
    for (const auto& [path, stamp] : stamps) {
        text += std::to_string(stamp.device) + " " + std::to_string(stamp.inode) + " " + std::to_string(stamp.size) +
                " " + std::to_string(stamp.modified) + " " + std::to_string(stamp.changed) + " " +
                DigestText(stamp.digest) + " ";
        text += path;
        text += "\n";
    }
    WriteUserCacheFile(file, text);
}

} // namespace

InstallationListing::InstallationListing(std::vector<std::string_view> paths) : m_sorted(std::move(paths)) {
    // A manifest lists its paths in byte order: sorted already, as a rule.
    if (!std::is_sorted(m_sorted.begin(), m_sorted.end()))
        std::sort(m_sorted.begin(), m_sorted.end());
}

bool InstallationListing::Lists(std::string_view relative) const {
    return std::binary_search(m_sorted.begin(), m_sorted.end(), relative);
}

bool CheckInstallation(const InstallationLayout& layout, InstallationProblem& problem,
                       const InstallationDigestFilter& digests, const InstallationCheckNote& note) {
    problem = InstallationProblem();
    const std::string& folder = layout.root;
    const std::string& manifest = layout.manifest;
    std::string bytes;
    if (!ReadFileBytes(manifest, bytes)) {
        problem.kind = InstallationProblem::kNoManifest;
        problem.file = manifest;
        problem.cause = ErrorText(errno ? errno : ENOENT);
        return false;
    }
    // Its lines as a line reader takes them: the last needs no line end.
    std::string_view rest = bytes;
    const auto nextLine = [&rest](std::string_view& line) {
        if (rest.empty())
            return false;
        const std::size_t end = rest.find('\n');
        line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        return true;
    };
    std::string_view line;
    unsigned number = 1;
    if (!nextLine(line) || line != kHeader) {
        problem = {InstallationProblem::kBadManifest, manifest, std::string(), number};
        return false;
    }
    std::vector<ListedEntry> entries;
    entries.reserve(std::size_t(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    while (nextLine(line)) {
        ++number;
        ListedEntry entry;
        if (!ParseEntry(line, entry)) {
            problem = {InstallationProblem::kBadManifest, manifest, std::string(), number};
            return false;
        }
        entries.push_back(entry);
    }
    std::vector<std::string_view> paths;
    if (digests) {
        paths.reserve(entries.size());
        for (const ListedEntry& entry : entries)
            paths.push_back(entry.path);
    }
    const InstallationListing listed(std::move(paths));
    std::uint64_t manifestDigest = 0;
    std::string checkedBytes;
    std::vector<NotedStamp> checked;
    std::vector<Noting> noted;
    timespec now{};
    if (!note.file.empty()) {
        CDigest64 state;
        state.Update(bytes.data(), bytes.size());
        manifestDigest = state.Final();
        checked = ReadChecked(note.file, manifestDigest, checkedBytes);
        noted.reserve(entries.size());
        clock_gettime(CLOCK_REALTIME, &now);
    }
    // One buffer for every path: most of them are longer than a string
    // holds without a heap block.
    NotedLookup noteOf(checked);
    std::string path = folder + "/";
    const std::size_t folderLength = path.size();
    std::string relative;
    for (const ListedEntry& entry : entries) {
        path.resize(folderLength);
        path.append(entry.path);
        std::uint64_t digest = entry.digest;
        std::uint64_t size = 0;
        int error = 0;
        bool read = true;
        if (digests)
            relative.assign(entry.path);
        if (!digests || digests(relative, listed)) {
            struct stat info {};
            const bool stamped = !note.file.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
            const NotedStamp* seen = stamped ? noteOf.Find(entry.path) : nullptr;
            if (seen && seen->second == StampOf(info, entry.digest) && entry.size == seen->second.size) {
                noted.push_back({*seen, false});
                continue;
            }
            read = DigestInstalledFile(path, digest, size, error);
            // Noted as the file was before it was read: a change since moved its times.
            if (read && stamped && size == entry.size && digest == entry.digest &&
                Nanoseconds(now) - std::max(Nanoseconds(info.st_ctim), Nanoseconds(info.st_mtim)) >= note.settledNanoseconds)
                noted.push_back({{entry.path, StampOf(info, digest)}, true});
        } else {
            struct stat info {};
            read = ::stat(path.c_str(), &info) == 0;
            error = !read ? errno : S_ISREG(info.st_mode) ? 0 : S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
            read = read && error == 0;
            size = std::uint64_t(info.st_size);
            // What a check of the other mode noted of it stays noted: its
            // stamp is compared again when a check digests it.
            if (const NotedStamp* seen = noteOf.Find(entry.path))
                noted.push_back({*seen, false});
        }
        if (!read) {
            problem.kind = error == ENOENT || error == ENOTDIR || error == EISDIR || error == EINVAL
                               ? InstallationProblem::kMissing
                               : InstallationProblem::kUnreadable;
            problem.file = path;
            problem.cause = ErrorText(error);
            return false;
        }
        if (size == entry.size && digest == entry.digest)
            continue;
        problem.kind = size == 0 ? InstallationProblem::kEmpty : InstallationProblem::kChanged;
        problem.file = path;
        return false;
    }
    if (!note.file.empty()) {
        const std::vector<NotedStamp> stamps = NotedOnce(noted);
        if (!SameStamps(stamps, checked))
            WriteChecked(note.file, manifestDigest, stamps);
    }
    return true;
}
