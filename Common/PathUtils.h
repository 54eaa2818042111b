#pragma once

#include <string>
#include <string_view>
#include <vector>

// Paths are code page 932 text. Inside the program the separator is '/'; the
// readers below also accept '\' (paths from stored or authored files), and
// step over two-byte characters, whose second byte may equal '\'. A leading
// separator is the root and is kept.

// The parts between separators, in order, replacing the list's content;
// empty parts (leading, trailing or doubled separators) are dropped.
void SplitPath(const std::string& path, std::vector<std::string>& parts);
// The same parts as views into the path, which must outlive them.
void SplitPath(std::string_view path, std::vector<std::string_view>& parts);
// The folder part: every part but the last, joined with '/', with a leading
// '/' when the path starts with a separator ("/a/b/c.txt" gives "/a/b").
// A path of no parts gives "/" when it starts with a separator, else "".
std::string GetDirectoryName(const std::string& path);
// The text after the last separator; the whole path when it has none; empty
// when the path ends with a separator.
std::string GetFileName(const std::string& path);
// The text after the last '.' of GetFileName(path); empty when the name has
// no '.' or its last '.' is its first character.
std::string GetFileExtension(const std::string& path);
// The path up to its last '.', searched in the whole path (a dot in a folder
// name counts); unchanged when there is none or it is the first or last
// character.
std::string RemoveFileExtension(const std::string& path);
// The folder and the name with one '/' between them: the name alone for an
// empty folder, no '/' added after a folder that ends in a separator.
std::string JoinPath(const std::string& folder, const std::string& name);
// The path without the separators at its end; one of separators only keeps
// its first (the root).
std::string StripTrailingSeparators(const std::string& path);

// Full file name of the module holding the address (any function or object
// of the program or of a plug-in library), or of the program for null; empty
// when it cannot be told. Common is linked into every module, so the address
// of one of its own functions names the module that calls it.
std::string GetModulePath(const void* addressInModule = nullptr);
// GetModulePath up to its last '/'; empty when it cannot be told.
std::string GetModuleDirectory(const void* addressInModule = nullptr);

// Shell special-folder ids that have a meaning here.
constexpr int CSIDL_PERSONAL = 0x0005; // documents
constexpr int CSIDL_APPDATA = 0x001A;  // per-user configuration ($XDG_CONFIG_HOME, else ~/.config)
constexpr int CSIDL_PROFILE = 0x0028;  // home

// The folder's path (no trailing '/'); empty for an id it does not know or
// when the home folder cannot be told.
std::string GetSpecialFolderPath(int csidl);
// The user's documents folder, as the XDG user directories name it:
// XDG_DOCUMENTS_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (else
// ~/.config/user-dirs.dirs), else ~/Documents when it exists, else the home
// folder.
std::string GetMyDocumentsPath();

// An entry of a folder: its name as listed (native) and what it is, a link
// taken as what it names (neither when that cannot be found).
struct FolderEntry {
    std::string name;
    bool folder = false;
    bool file = false; // a regular file
};

// The entries of a folder (native path) but "." and "..", in byte-wise name
// order. What an entry is comes with the listing: only a link, or an entry
// the file system does not say, is looked up. Empty when the folder cannot
// be listed.
std::vector<FolderEntry> ListFolder(const std::string& nativeFolder);
// The same for a folder open for reading (its descriptor, left open).
std::vector<FolderEntry> ListOpenFolder(int folder);

// False for the empty path, else whether a file or folder exists there.
bool FileExists(const std::string& path);
// 0 for the empty path; -1 when nothing exists there; non-zero without
// deleting anything for a folder; otherwise non-zero when the file (or
// symbolic link) was deleted, 0 when it could not be.
int RemoveFile(const std::string& path);
// Moves the existing file to the new path, also across file systems; fails
// (0) when something exists at the new path, never replacing it. Non-zero on
// success.
int RenameFile(const std::string& newPath, const std::string& existingPath);
// Copies the source's bytes into the target (created, or emptied when it
// exists). Only a regular file is copied. False with an error text naming the
// file when the source cannot be opened or read or is no regular file (a
// folder, a device, a pipe), or the target cannot be opened or written; the
// target is not touched when the source cannot be opened or is no regular file.
bool CopyFileContents(const std::string& source, const std::string& target, std::string& errorText);
// Gives the target the last-access and last-modification times of the
// source; false when the source cannot be examined or the times not set.
bool CopyFileTime(const std::string& target, const std::string& source);

// The folder for temporary files: $TMPDIR when it names a folder that code
// page 932 can hold, else /tmp; "" when neither is a folder.
std::string GetTempFolder();

// The system's text for an errno value, in code page 932.
std::string SystemErrorText(int error);

// Installation data (descriptions, plug-in files, catalogues, compiler
// definitions, parameter files) is read whole into a tree many times its
// size: a file larger than this is refused before it is read.
constexpr unsigned long long kMaxDataFileBytes = 16ull << 20;
// False, with the reason in errorText, when the file at path is larger than
// kMaxDataFileBytes; true for any other file (a missing one is its reader's).
bool CheckDataFileSize(const std::string& path, std::string& errorText);

// Creates the folder and every missing folder above it; true when the folder
// exists afterwards. On failure the error text names the folder.
bool MakeSureDirectoryPathExists(const std::string& folder, std::string& errorText);
