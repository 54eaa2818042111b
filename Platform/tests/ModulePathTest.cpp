#include "Platform/ModulePath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <unistd.h>

namespace {

int LocalFunction() {
    return 1;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

TEST(ModulePath, ProgramPathIsTheRunningProgram) {
    const std::string path = Platform::ProgramPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path[0], '/');
    EXPECT_TRUE(EndsWith(path, "/PlatformTests")) << path;
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST(ModulePath, AddressesFindTheirModule) {
    struct Case {
        const char* what;
        const void* address;
        std::string expectedEnd; // empty: no module
    };
    static int programData = 0;
    int onTheStack = 0;
    const Case cases[] = {
        {"function in the program", reinterpret_cast<const void*>(&LocalFunction), "/PlatformTests"},
        {"data in the program", &programData, "/PlatformTests"},
        {"function in the platform library", reinterpret_cast<const void*>(&Platform::ProgramPath),
         "/libKuvoPlatform.so"},
        {"null", nullptr, ""},
        {"stack", &onTheStack, ""},
    };
    for (const Case& c : cases) {
        const std::string path = Platform::ModulePathOfAddress(c.address);
        if (c.expectedEnd.empty()) {
            EXPECT_EQ(path, "") << c.what;
        } else {
            EXPECT_TRUE(EndsWith(path, c.expectedEnd)) << c.what << ": " << path;
            EXPECT_EQ(path[0], '/') << c.what;
        }
    }
    EXPECT_EQ(Platform::ModulePathOfAddress(reinterpret_cast<const void*>(&LocalFunction)),
              Platform::ProgramPath());
}

namespace {

// A folder of this test's own, made anew.
std::string FreshFolder(const std::string& name) {
    const std::string folder = std::filesystem::temp_directory_path().string() + "/kuvo-folders-" +
                               std::to_string(::getpid()) + "/" + name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

// A "bin" folder whose parent holds the library and the data folder is an
// installation under that parent; anything else (the build tree, a folder
// laid out as it, a "bin" with only one of the two) is one folder for all.
TEST(InstallFolders, TheInstalledLayoutIsFoundBesideABinFolder) {
    const std::string work = FreshFolder("layouts");
    struct Case {
        const char* name;
        std::vector<const char*> folders; // made under the case's folder
        const char* program;              // relative to the case's folder
        bool installed;
    };
    const Case cases[] = {
        {"build tree", {"build/bin"}, "build/bin", false},
        {"installed", {"p/bin", "p/lib/kuvo-configurator", "p/share/kuvo-configurator"}, "p/bin", true},
        {"installed, trailing slash",
         {"q/bin", "q/lib/kuvo-configurator", "q/share/kuvo-configurator"},
         "q/bin/",
         true},
        {"no data folder", {"r/bin", "r/lib/kuvo-configurator"}, "r/bin", false},
        {"no library folder", {"s/bin", "s/share/kuvo-configurator"}, "s/bin", false},
        {"not named bin",
         {"t/tool", "t/lib/kuvo-configurator", "t/share/kuvo-configurator"},
         "t/tool",
         false},
    };
    for (const Case& c : cases) {
        for (const char* folder : c.folders)
            std::filesystem::create_directories(work + "/" + folder);
        const std::string program = work + "/" + c.program;
        const Platform::InstallFolders found = Platform::FindInstallFolders(program);
        std::string bare = program;
        if (bare.back() == '/')
            bare.pop_back();
        const std::string prefix = bare.substr(0, bare.rfind('/'));
        EXPECT_EQ(found.installed, c.installed) << c.name;
        EXPECT_EQ(found.program, bare) << c.name;
        EXPECT_EQ(found.library, c.installed ? prefix + "/lib/kuvo-configurator" : bare) << c.name;
        EXPECT_EQ(found.data, c.installed ? prefix + "/share/kuvo-configurator" : bare) << c.name;
        EXPECT_EQ(found.document,
                  c.installed ? prefix + "/lib/kuvo-configurator/Document" : prefix + "/Document")
            << c.name;
        // The native form finds the same for an ASCII path.
        EXPECT_EQ(Platform::FindNativeInstallFolders(program).data, found.data) << c.name;
    }
    // The test program's own folder is no installation.
    EXPECT_FALSE(Platform::ProgramInstallFolders().installed);
    std::filesystem::remove_all(std::filesystem::path(work).parent_path());
}

// The running program's own folder is looked at once for the process; asked
// in either form, with or without a trailing slash, it gives every folder of
// the layout as a look at the folders gives it.
TEST(InstallFolders, TheProgramsOwnFolderGivesItsLayoutInEitherForm) {
    const std::string program = Platform::NativeProgramPath();
    const std::string own = program.substr(0, program.rfind('/'));
    const Platform::InstallFolders& expected = Platform::ProgramInstallFolders();
    EXPECT_EQ(expected.program, own);
    EXPECT_EQ(expected.document, own.substr(0, own.rfind('/')) + "/Document");
    for (const std::string& asked : {own, own + "/", own + "//"}) {
        for (const Platform::InstallFolders& found :
             {Platform::FindInstallFolders(asked), Platform::FindNativeInstallFolders(asked)}) {
            EXPECT_EQ(found.program, expected.program) << asked;
            EXPECT_EQ(found.library, expected.library) << asked;
            EXPECT_EQ(found.data, expected.data) << asked;
            EXPECT_EQ(found.document, expected.document) << asked;
            EXPECT_EQ(found.guide, expected.guide) << asked;
            EXPECT_EQ(found.installed, expected.installed) << asked;
        }
    }
}

TEST(InstallFolders, APathMapsBetweenFoldersOnlyFromInside) {
    const struct {
        const char* path;
        const char* mapped;
    } cases[] = {
        {"/p/lib/k/Standard/CPU/x.so", "/p/share/k/Standard/CPU/x.so"},
        {"/p/lib/k/x.so", "/p/share/k/x.so"},
        {"/p/lib/k", "/p/lib/k"},             // the folder itself names no file in it
        {"/p/lib/kx/y.so", "/p/lib/kx/y.so"}, // a sibling whose name starts the same
        {"/q/lib/k/y.so", "/q/lib/k/y.so"},
        {"lib/k/y.so", "lib/k/y.so"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Platform::MapBetweenFolders(c.path, "/p/lib/k", "/p/share/k"), c.mapped) << c.path;
    // The same folder (the build tree): nothing changes.
    EXPECT_EQ(Platform::MapBetweenFolders("/b/bin/x.so", "/b/bin", "/b/bin"), "/b/bin/x.so");
    EXPECT_EQ(Platform::MapBetweenFolders("/b/bin/x.so", "", "/b/bin"), "/b/bin/x.so");
}
