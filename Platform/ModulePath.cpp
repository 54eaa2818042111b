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
    return path.empty() ? path : babel::utf8_to_sjis_cp932(path);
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

} // namespace

InstallFolders FindInstallFolders(const std::string& programFolder) {
    return FindFolders(programFolder, false);
}

InstallFolders FindNativeInstallFolders(const std::string& nativeProgramFolder) {
    return FindFolders(nativeProgramFolder, true);
}

const InstallFolders& ProgramInstallFolders() {
    static const InstallFolders folders = [] {
        const std::string program = ProgramPath();
        const std::size_t slash = program.find_last_of('/');
        return FindInstallFolders(slash == std::string::npos ? program : program.substr(0, slash));
    }();
    return folders;
}

std::string MapBetweenFolders(const std::string& path, const std::string& from, const std::string& to) {
    if (from.empty() || from == to || path.size() <= from.size() || path.compare(0, from.size(), from) != 0 ||
        path[from.size()] != '/')
        return path;
    return to + path.substr(from.size());
}

} // namespace Platform
