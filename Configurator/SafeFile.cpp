/*
 * Saves an XML tree so that the final name changes only by a rename. WriteXmlTreeSafely follows
 * links to the real target, checks that it may be written, fills a hidden temporary beside it and
 * hands that to ReplaceFileWith, which gives it the right owner and mode and moves it into place.
 * Failures come back as false with the reason in errorText, after the temporaries made here are
 * removed. The move goes through one process-wide function pointer, which SetRenameFunction swaps.
 */
#include "Configurator/SafeFile.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Common/XmlErrorText.h"
#include "Common/XmlText.h"

#include <boost/property_tree/xml_parser.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Not null at any time: SetRenameFunction turns null into std::rename, so ReplaceFileWith calls it
// unchecked. It has no lock, so swap it only while no save is running.
RenameFunction g_rename = &std::rename;

// The folder part of a native path ("" for a name without one).
std::string NativeFolder(const std::string& native) {
    const std::size_t slash = native.rfind('/');
    // The slash stays, so link text can be appended directly: "/a/b.xml" gives "/a/".
    return slash == std::string::npos ? std::string() : native.substr(0, slash + 1);
}

bool ReadLink(const std::string& native, std::string& linked) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = readlink(native.c_str(), buffer.data(), buffer.size());
        if (n < 0)
            return false;
        // readlink cuts a long result without saying so. A result that fills the buffer may be
        // incomplete and is read again with double the room: 256 bytes, then 512.
        if (static_cast<std::size_t>(n) < buffer.size()) {
            linked.assign(buffer.data(), static_cast<std::size_t>(n));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Gives the file about to replace another that one's owner and mode, or
// for a new name the mode a newly created file gets. Owner first: a change
// of owner may clear mode bits.
void TakeAttributes(const std::string& native, const struct stat* old) {
    if (old) {
        if (chown(native.c_str(), old->st_uid, old->st_gid) != 0) {
            // Not allowed to give it away: it stays the user's.
        }
        // st_mode also carries the file type; 07777 keeps the permission, set-id and sticky bits.
        chmod(native.c_str(), old->st_mode & 07777);
        return;
    }
    // The mask can be read only by setting it, hence the pair of calls. A mask of 022 gives 0666 &
    // ~022 = 0644.
    const mode_t mask = umask(0);
    umask(mask);
    chmod(native.c_str(), 0666 & ~mask);
}

} // namespace

RenameFunction SetRenameFunction(RenameFunction rename) {
    const RenameFunction previous = g_rename;
    g_rename = rename ? rename : &std::rename;
    return previous;
}

std::string MakeSiblingTempPath(const std::string& path, const std::string& extension) {
    // The process id separates programs and the counter separates calls within one, so "a.xml" may
    // become ".a.xml.4711-0.xml".
    static std::atomic<unsigned> counter{0};
    const std::string prefix = JoinPath(GetDirectoryName(path), "." + GetFileName(path) + ".");
    for (;;) {
        const std::string candidate =
            prefix + std::to_string(getpid()) + "-" + std::to_string(counter++) + "." + extension;
        std::error_code ec;
        // symlink_status does not follow links, so a link that leads nowhere still counts as a
        // taken name.
        if (!fs::exists(fs::symlink_status(ToNativePath(candidate), ec)))
            return candidate;
    }
}

bool ResolveSaveTarget(const std::string& path, std::string& target, std::string& errorText) {
    std::string native = ToNativePath(path);
    for (int links = 0;; ++links) {
        struct stat st {};
        if (lstat(native.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            break;
        std::string linked;
        // Forty links are followed; finding a forty-first ends the walk with ELOOP.
        if (links == 40 || !ReadLink(native, linked)) {
            errorText = SystemErrorText(links == 40 ? ELOOP : errno);
            return false;
        }
        // A relative link counts from the folder holding the link, not from the working directory:
        // "/a/x.xml" linking to "../b/y.xml" gives "/a/../b/y.xml".
        native = !linked.empty() && linked[0] == '/' ? linked : NativeFolder(native) + linked;
    }
    if (FromNativePathExact(native, target))
        return true;
    errorText = DescribeNativePath(native) + ": " + SystemErrorText(EILSEQ);
    return false;
}

bool CheckWritable(const std::string& path, std::string& errorText) {
    const std::string native = ToNativePath(path);
    struct stat st {};
    if (stat(native.c_str(), &st) != 0)
        return true; // a new file: the folder decides
    if (S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0) {
        errorText = SystemErrorText(EACCES);
        return false;
    }
    // AT_EACCESS asks for the effective user, the one whose rights count when the file is opened;
    // the default would ask for the real user.
    if (faccessat(AT_FDCWD, native.c_str(), W_OK, AT_EACCESS) != 0) {
        errorText = SystemErrorText(errno);
        return false;
    }
    return true;
}

bool WriteXmlTree(const std::string& path, const boost::property_tree::ptree& tree, std::string& errorText) {
    namespace xml = boost::property_tree::xml_parser;
    try {
        std::ofstream stream(ToNativePath(path), std::ios::binary | std::ios::trunc);
        if (!stream.is_open())
            throw xml::xml_parser_error("cannot open file", path, 0);
        // Nothing XML 1.0 cannot hold reaches the file.
        boost::property_tree::ptree tidy = tree;
        DropXmlForbiddenCharacters(tidy);
        xml::write_xml(stream, tidy, xml::xml_writer_make_settings<std::string>(' ', 2, "utf-8"));
        // Buffered output can fail late, so the stream is tested after the flush and again after
        // the close.
        stream.flush();
        if (!stream)
            throw xml::xml_parser_error("write error", path, 0);
        stream.close();
        if (stream.fail())
            throw xml::xml_parser_error("write error", path, 0);
        return true;
    } catch (const xml::xml_parser_error& e) {
        errorText = XmlErrorText(path, e.line(), e.message());
    }
    return false;
}

bool ReplaceFileWith(const std::string& target, const std::string& source, std::string& errorText) {
    std::string real;
    if (!ResolveSaveTarget(target, real, errorText) || !CheckWritable(real, errorText))
        return false;
    const std::string from = ToNativePath(source);
    const std::string to = ToNativePath(real);
    struct stat old {};
    // Read before the move, which takes the old file's owner and mode away with it.
    const bool replacing = stat(to.c_str(), &old) == 0;
    TakeAttributes(from, replacing ? &old : nullptr);
    if (g_rename(from.c_str(), to.c_str()) == 0)
        return true;
    if (errno != EXDEV) {
        errorText = SystemErrorText(errno);
        return false;
    }
    // Another file system: a complete copy beside the target moves over it.
    const std::string sibling = MakeSiblingTempPath(real, GetFileExtension(real));
    if (!CopyFileContents(source, sibling, errorText)) {
        RemoveFile(sibling);
        return false;
    }
    // The copy is a new file with its own attributes, so they are set a second time.
    TakeAttributes(ToNativePath(sibling), replacing ? &old : nullptr);
    if (g_rename(ToNativePath(sibling).c_str(), to.c_str()) != 0) {
        // The text is made before RemoveFile, which may change errno.
        errorText = SystemErrorText(errno);
        RemoveFile(sibling);
        return false;
    }
    RemoveFile(source);
    return true;
}

bool WriteXmlTreeSafely(const std::string& path, const boost::property_tree::ptree& tree,
                        std::string& errorText) {
    std::string target;
    if (!ResolveSaveTarget(path, target, errorText) || !CheckWritable(target, errorText)) {
        errorText = XmlErrorText(path, 0, errorText);
        return false;
    }
    const std::string temp = MakeSiblingTempPath(target, GetFileExtension(target));
    if (!WriteXmlTree(temp, tree, errorText)) {
        RemoveFile(temp);
        // The message names the file the caller asked for.
        const std::size_t at = errorText.find(temp);
        if (at != std::string::npos)
            errorText.replace(at, temp.size(), path);
        return false;
    }
    if (!ReplaceFileWith(target, temp, errorText)) {
        errorText = XmlErrorText(path, 0, errorText);
        // ReplaceFileWith leaves its source in place on failure, so the temporary is removed here.
        RemoveFile(temp);
        return false;
    }
    return true;
}
