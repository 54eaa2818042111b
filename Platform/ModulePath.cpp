#include "Platform/ModulePath.h"

#include "Encoding/Babel.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <vector>

namespace Platform {

std::string NativeModulePathOfAddress(const void* address) {
    if (!address)
        return {};
    Dl_info info{};
    link_map* map = nullptr;
    if (!dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) || !map)
        return {};
    // The program heads the list of loaded objects; for it the loader only
    // knows the name it was started by.
    if (!map->l_prev)
        return NativeProgramPath();
    if (!info.dli_fname || !*info.dli_fname)
        return {};
    std::string path = info.dli_fname;
    if (path[0] != '/') {
        // A library loaded by a relative name.
        char resolved[PATH_MAX];
        if (!realpath(path.c_str(), resolved))
            return {};
        path = resolved;
    }
    return path;
}

std::string ModulePathOfAddress(const void* address) {
    const std::string path = NativeModulePathOfAddress(address);
    if (path.empty())
        return path;
    // Each plug-in asks for its own path again and again, in turn with the
    // others: the paths of the last few modules are converted once.
    struct Converted {
        std::string native;
        std::string cp932;
    };
    thread_local Converted recent[4];
    thread_local std::size_t next = 0;
    for (const Converted& known : recent)
        if (known.native == path)
            return known.cp932;
    Converted& taken = recent[next];
    next = (next + 1) % (sizeof recent / sizeof recent[0]);
    taken.cp932 = babel::utf8_to_sjis_cp932(path);
    taken.native = path;
    return taken.cp932;
}

std::string ProgramPath() {
    return babel::utf8_to_sjis_cp932(NativeProgramPath());
}

std::string NativeProgramPath() {
    // The program's file is the one the process was started from: asked once.
    static const std::string path = [] {
        std::vector<char> buffer(PATH_MAX);
        for (;;) {
            const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
            if (n < 0)
                return std::string();
            if (static_cast<std::size_t>(n) < buffer.size())
                return std::string(buffer.data(), n);
            buffer.resize(buffer.size() * 2); // cut short: try again with more room
        }
    }();
    return path;
}

} // namespace Platform

namespace Platform {

namespace {

bool IsFolder(const std::string& path, bool native) {
    struct stat info {};
    const std::string name = native ? path : babel::sjis_cp932_to_utf8(path);
    return ::stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string ParentFolder(const std::string& folder) {
    const std::size_t slash = folder.find_last_of('/');
    if (slash == std::string::npos)
        return folder;
    return slash == 0 ? std::string("/") : folder.substr(0, slash);
}

std::string Under(const std::string& folder, const char* relative) {
    return folder == "/" ? folder + relative : folder + "/" + relative;
}

// The folders are made of the given one and ASCII names: the same work for
// either form of the text.
InstallFolders FindFolders(const std::string& programFolder, bool native) {
    InstallFolders folders;
    std::string program = programFolder;
    while (program.size() > 1 && program.back() == '/')
        program.pop_back();
    folders.program = folders.library = folders.data = program;
    const std::string root = ParentFolder(program);
    folders.document = Under(root, "Document");
    folders.guide = folders.document + "/" + kUsersGuideName;
    const std::size_t slash = program.find_last_of('/');
    const std::string name = slash == std::string::npos ? program : program.substr(slash + 1);
    if (name != "bin" || slash == std::string::npos)
        return folders;
    const std::string library = Under(root, kInstalledLibraryFolder);
    const std::string data = Under(root, kInstalledDataFolder);
    if (!IsFolder(library, native) || !IsFolder(data, native))
        return folders;
    folders.library = library;
    folders.data = data;
    folders.document = library + "/Document";
    folders.guide = Under(root, kInstalledDocFolder) + "/" + kUsersGuideName;
    folders.installed = true;
    return folders;
}

std::string WithoutTrailingSlashes(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// The running program's folder in both forms, and whether the code page 932
// form names the same folder (one the code page cannot hold does not).
struct OwnFolder {
    std::string native;
    std::string cp932;
    bool sameInBoth = false;
};

const OwnFolder& Own() {
    static const OwnFolder own = [] {
        OwnFolder folder;
        const std::string program = NativeProgramPath();
        const std::size_t slash = program.find_last_of('/');
        folder.native = slash == std::string::npos ? program : program.substr(0, slash);
        folder.cp932 = babel::utf8_to_sjis_cp932(folder.native);
        folder.sameInBoth = babel::sjis_cp932_to_utf8(folder.cp932) == folder.native;
        return folder;
    }();
    return own;
}

// The folders of the running program's installation in the native form,
// found once: the host, the check of the installation and the plug-ins all
// ask for them. Where both forms name the same folder, the code page 932
// form found already gives them, without looking at the folders again.
const InstallFolders& NativeProgramInstallFolders() {
    static const InstallFolders folders = [] {
        if (!Own().sameInBoth)
            return FindFolders(Own().native, true);
        InstallFolders native = ProgramInstallFolders();
        for (std::string* text : {&native.program, &native.library, &native.data, &native.document, &native.guide})
            *text = babel::sjis_cp932_to_utf8(*text);
        return native;
    }();
    return folders;
}

} // namespace

InstallFolders FindInstallFolders(const std::string& programFolder) {
    if (!Own().cp932.empty() && WithoutTrailingSlashes(programFolder) == Own().cp932)
        return ProgramInstallFolders();
    return FindFolders(programFolder, false);
}

InstallFolders FindNativeInstallFolders(const std::string& nativeProgramFolder) {
    if (!Own().native.empty() && WithoutTrailingSlashes(nativeProgramFolder) == Own().native)
        return NativeProgramInstallFolders();
    return FindFolders(nativeProgramFolder, true);
}

const InstallFolders& ProgramInstallFolders() {
    static const InstallFolders folders = FindFolders(Own().cp932, false);
    return folders;
}

std::string MapBetweenFolders(const std::string& path, const std::string& from, const std::string& to) {
    if (from.empty() || from == to || path.size() <= from.size() || path.compare(0, from.size(), from) != 0 ||
        path[from.size()] != '/')
        return path;
    return to + path.substr(from.size());
}

} // namespace Platform
