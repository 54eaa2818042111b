/*
 * Checks how CFolderMacros derives its values from the one program folder it is given: the value
 * of each macro, the expansion of a path that starts with one, and the places of libraries,
 * documents and the guide. The first two tests work on plain strings under /A/B, where macros name
 * folders below the program folder itself. The last one builds a prefix with bin, lib and share on
 * disk, where data and libraries lie apart.
 */
#include "Configurator/FolderMacros.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace {

// Names are matched with their case, so the lower-case spelling in the last row is unknown and
// yields an empty string.
TEST(FolderMacros, FilledFromTheProgramFolder) {
    const CFolderMacros macros("/A/B");
    const struct {
        const char* macro;
        const char* folder;
    } cases[] = {
        {"$(KUVO_CFG)", "/A/B"},
        {"$(KUVO_ROOT)", "/A"},
        {"$(KUVO_CFG_CMP)", "/A/B/Compact"},
        {"$(KUVO_CFG_CMP_KERNEL)", "/A/B/Compact/Kernel"},
        {"$(KUVO_CFG_CMP_CPU)", "/A/B/Compact/CPU"},
        {"$(KUVO_CFG_STD)", "/A/B/Standard"},
        {"$(KUVO_CFG_STD_KERNEL)", "/A/B/Standard/Kernel"},
        {"$(KUVO_CFG_STD_CPU)", "/A/B/Standard/CPU"},
        {"$(KUVO_CFG_STDM)", "/A/B/Standard+M"},
        {"$(KUVO_CFG_STDM_KERNEL)", "/A/B/Standard+M/Kernel"},
        {"$(KUVO_CFG_STDM_CPU)", "/A/B/Standard+M/CPU"},
        {"$(kuvo_cfg)", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(macros.Get(c.macro), c.folder) << c.macro;
    // The parent of a folder directly below the root is "/", not an empty string.
    EXPECT_EQ(CFolderMacros("/B").Get("$(KUVO_ROOT)"), "/");
}

// Separators are normalised even when no macro is replaced: backslashes turn into slashes and
// doubled ones collapse to one.
TEST(FolderMacros, OnlyAWholeFirstPartIsReplaced) {
    const CFolderMacros macros("/A/B");
    const struct {
        const char* path;
        const char* expanded;
    } cases[] = {
        {"$(KUVO_CFG)/Middle/x.plugin", "/A/B/Middle/x.plugin"},
        {"$(KUVO_CFG)\\Middle\\x.plugin", "/A/B/Middle/x.plugin"},
        {"$(kuvo_cfg)/Middle/x.plugin", "$(kuvo_cfg)/Middle/x.plugin"},
        {"x/$(KUVO_CFG)/y", "x/$(KUVO_CFG)/y"},
        {"$(KUVO_CFG)x/y", "$(KUVO_CFG)x/y"},
        {"/abs//doubled/path", "/abs/doubled/path"},
        {"rel\\\\a\\b", "rel/a/b"},
        {"", ""},
        {"$(KUVO_ROOT)", "/A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(macros.Expand(c.path), c.expanded) << c.path;
}

// Installed under a prefix, every macro names a folder of the data and a
// library named under the data folder is loaded from the library folder.
TEST(FolderMacros, InstalledTheMacrosNameTheDataFolder) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folders.
    const std::string prefix =
        fs::temp_directory_path().string() + "/kuvo-macros-" + std::to_string(::getpid());
    fs::create_directories(prefix + "/bin");
    fs::create_directories(prefix + "/lib/kuvo-configurator");
    fs::create_directories(prefix + "/share/kuvo-configurator");
    const CFolderMacros macros(prefix + "/bin");
    const std::string data = prefix + "/share/kuvo-configurator";
    const std::string library = prefix + "/lib/kuvo-configurator";
    EXPECT_EQ(macros.Get("$(KUVO_CFG)"), data);
    EXPECT_EQ(macros.Get("$(KUVO_ROOT)"), prefix + "/share");
    EXPECT_EQ(macros.Get("$(KUVO_CFG_STD_CPU)"), data + "/Standard/CPU");
    // Expand gives the data folder plus /Standard/CPU/RZA2/KuvoStdCpuRZA2.so; LibraryPath then
    // swaps the leading data folder for the library folder and keeps the rest.
    const std::string plugin = macros.Expand("$(KUVO_CFG_STD)/CPU/RZA2/KuvoStdCpuRZA2.so");
    EXPECT_EQ(macros.LibraryPath(plugin), library + "/Standard/CPU/RZA2/KuvoStdCpuRZA2.so");
    // A path outside the data folder comes back unchanged.
    EXPECT_EQ(macros.LibraryPath("/elsewhere/x.so"), "/elsewhere/x.so");
    EXPECT_EQ(macros.Folders().program, prefix + "/bin");
    EXPECT_EQ(macros.Folders().document, library + "/Document");
    EXPECT_EQ(macros.Folders().guide, prefix + "/share/doc/kuvo-configurator/UsersGuide.html");
    // In a folder laid out as the build tree, a library is where the plug-in file says.
    EXPECT_EQ(CFolderMacros("/A/B").LibraryPath("/A/B/Standard/x.so"), "/A/B/Standard/x.so");
    // There the launcher and the guide lie in the root's Document folder.
    EXPECT_EQ(CFolderMacros("/A/B").Folders().guide, "/A/Document/UsersGuide.html");
    fs::remove_all(prefix);
}

} // namespace
