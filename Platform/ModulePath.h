#pragma once

#include "Platform/PlatformApi.h"

#include <string>

namespace Platform {

// Full file name (code page 932) of the program or shared library that holds
// the address; the program's own file when the address lies in the program.
// Empty when no loaded module holds it (null included).
PLATFORM_API std::string ModulePathOfAddress(const void* address);
// The same as the system gives it (UTF-8).
PLATFORM_API std::string NativeModulePathOfAddress(const void* address);

// Full file name (code page 932) of the running program; empty when the
// system cannot tell.
PLATFORM_API std::string ProgramPath();
// The same as the system gives it (UTF-8), for telling whether code page 932
// can hold it.
PLATFORM_API std::string NativeProgramPath();

} // namespace Platform

namespace Platform {

// The folders of an installation (code page 932). In the build tree, or any
// folder laid out as one, all three are the program folder. Installed under
// a prefix, the program is in <prefix>/bin, its libraries and the plug-ins'
// in <prefix>/lib/kuvo-configurator and its data (what $(KUVO_CFG) names) in
// <prefix>/share/kuvo-configurator, each plug-in's library keeping the
// folder its data has. Nothing is compiled in: the prefix may move.
struct InstallFolders {
    std::string program;
    std::string library;
    std::string data;
    // The help launcher's folder: the root's Document folder in the build
    // tree, the library folder's when installed.
    std::string document;
    // The user's guide the launcher opens: beside it in the build tree, with
    // the documentation when installed.
    std::string guide;
    bool installed = false;
};

// Below the prefix of an installation.
constexpr const char* kInstalledLibraryFolder = "lib/kuvo-configurator";
constexpr const char* kInstalledDataFolder = "share/kuvo-configurator";
constexpr const char* kInstalledDocFolder = "share/doc/kuvo-configurator";
constexpr const char* kUsersGuideName = "UsersGuide.html";

// The folders of the installation whose program is in programFolder: the
// installed layout when programFolder is a "bin" folder whose parent holds
// both the library and the data folder.
PLATFORM_API InstallFolders FindInstallFolders(const std::string& programFolder);
// The same for a folder as the system gives it (UTF-8); the folders are too.
PLATFORM_API InstallFolders FindNativeInstallFolders(const std::string& nativeProgramFolder);

// The folders of the running program's installation, found once.
PLATFORM_API const InstallFolders& ProgramInstallFolders();

// path when it lies in folder "from", the same relative path under "to";
// otherwise path unchanged.
PLATFORM_API std::string MapBetweenFolders(const std::string& path, const std::string& from,
                                           const std::string& to);

} // namespace Platform
