#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The manifest of the program folder: every file the installation put there,
// with its size and digest (FileDigest.h), written when the program folder is
// built or installed and checked when the program starts, so that a missing,
// emptied or changed file of the installation is named before any project is
// blamed for what it would make. Paths here are native (UTF-8).
//
// The file, "<program folder>/KuvoConfigurator.manifest": a first line naming
// the format, then one line per file in byte order of the paths:
//   <size> <digest, 16 hexadecimal digits> <path relative to the folder, '/' between names>
// Not listed: the manifest itself and the options file with the copies the
// program keeps of an unreadable one (KuvoConfigurator.settings, .bad, .bad.1, ...).

constexpr const char* kInstallationManifestName = "KuvoConfigurator.manifest";

// What a manifest lists: the files below root (all of them, or those of
// parts, files or folders relative to root), paths relative to root.
// In the build tree (and a folder laid out as it) root is the program folder
// and the manifest lies in it; installed under a prefix, root is the prefix,
// the parts the program, the manifest tool, the library and the data folder
// (Platform/ModulePath.h), and the manifest lies in the data folder. Not
// listed: the manifest and, beside it, the options file with its copies.
struct InstallationLayout {
    std::string root;
    std::string manifest;
    std::vector<std::string> parts;
};
// The layout of the installation whose program folder is programFolder (native).
InstallationLayout InstallationLayoutOf(const std::string& programFolder);

// Writes the manifest over the one there (through a temporary beside it).
// False with "<path>: <cause>" in errorText.
bool WriteInstallationManifest(const InstallationLayout& layout, std::string& errorText);
// The same for the program folder's layout (InstallationLayoutOf).
bool WriteInstallationManifest(const std::string& folder, std::string& errorText);

// What the check found wrong: the first file, in the manifest's order, that
// is not as listed.
struct InstallationProblem {
    enum Kind {
        kNone,
        kNoManifest,  // file: the manifest; it is missing or cannot be read
        kBadManifest, // file: the manifest; line is the line that cannot be read
        kMissing,     // file: the listed file, which is not there (or no regular file)
        kUnreadable,  // file: the listed file; cause says why it cannot be read
        kEmpty,       // file: the listed file, now of 0 bytes
        kChanged,     // file: the listed file, of another size or digest
    };
    Kind kind = kNone;
    std::string file; // native path
    std::string cause;
    unsigned line = 0;
};

// The paths a manifest lists, for a filter to ask about one.
class InstallationListing {
public:
    // Views of the manifest's bytes, which outlive the listing.
    explicit InstallationListing(std::vector<std::string_view> paths);
    bool Lists(std::string_view relative) const;

private:
    std::vector<std::string_view> m_sorted;
};

// Which listed files a run digests (relative path, and every listed path):
// the others it only finds there with their size. None given: all.
using InstallationDigestFilter =
    std::function<bool(const std::string& relative, const InstallationListing& listed)>;

// Where a check notes the files it found as listed, and for how long a
// file's last change must lie behind the check to be noted (a file changed
// closer to it may change again within the same tick of the file system's
// clock, which its times would not tell).
struct InstallationCheckNote {
    std::string file; // native; empty: nothing noted
    std::int64_t settledNanoseconds = std::int64_t(2) * 1000000000;
};

// Checks the installation against its manifest; false with the first problem.
// With a note, a file whose digest matched is noted with its stamp (device,
// inode, size, change and modification times), and a later check of the
// same manifest takes a file of the same stamp as checked without reading
// it: only what changed since is digested again. Not noted: a file changed
// within the settling time, and any file of a check that failed. The note
// is the user's cache, never part of the installation: one that cannot be
// read or written is only lost.
bool CheckInstallation(const InstallationLayout& layout, InstallationProblem& problem,
                       const InstallationDigestFilter& digests = nullptr, const InstallationCheckNote& note = {});
// The same for the program folder's layout (InstallationLayoutOf).
bool CheckInstallation(const std::string& folder, InstallationProblem& problem,
                       const InstallationDigestFilter& digests = nullptr);
