// The plug-in, profile and project managers and the project, made as a test
// makes them: from the folders of an installation, a compiler selection and
// a UI language, with no application object.

#include "Configurator/Compiler.h"
#include "Configurator/HostEnvironment.h"
#include "Configurator/OSProfileManager.h"
#include "Configurator/PluginManager.h"
#include "Configurator/ProjectManager.h"
#include "HostTestFolder.h"
#include "Platform/MessageBox.h"

#include <gtest/gtest.h>

using namespace HostTest;

namespace {

// One installation's managers, discovered as the program discovers them.
struct Host {
    explicit Host(const HostEnvironment& environment)
        : host(environment), plugins(host.macros, host.Messages()), profiles(host.macros, plugins),
          projects(host, plugins, profiles) {
        profiles.Scan();
        profiles.BuildChipCatalogue();
        profiles.ScanMiddleware();
        projects.SetInteractive(false);
    }

    HostEnvironment host;
    CPluginManager plugins;
    COSProfileManager profiles;
    CProjectManager projects;
};

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

class HostObjects : public ::testing::Test {
protected:
    void SetUp() override { work = FreshFolder(TestWorkFolder()); }

    Platform::CMessageBoxRecorder boxes;
    std::string work;
};

// Two installations side by side: each set of managers knows only the
// profiles and plug-in files of the folders it was given.
TEST_F(HostObjects, EachInstallationIsDiscoveredFromItsOwnFolders) {
    Folder standard = MakeFolder(work + "/a");
    standard.WriteStandardProfile();
    Folder compact = MakeFolder(work + "/b");
    compact.WriteStandardProfile("", "", "", "", "Compact");
    HostEnvironment first;
    first.macros = CFolderMacros(standard.root);
    HostEnvironment second;
    second.macros = CFolderMacros(compact.root);
    Host a(first);
    Host b(second);

    const struct {
        Host& host;
        const Folder& folder;
        int present;
        int absent;
    } cases[] = {{a, standard, 1, 0}, {b, compact, 0, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.host.profiles.FindProfile(c.absent), c.host.profiles.profiles.end()) << c.folder.root;
        const auto profile = c.host.profiles.FindProfile(c.present);
        ASSERT_NE(profile, c.host.profiles.profiles.end()) << c.folder.root;
        EXPECT_EQ(profile->second.cpuPlugins.size(), 1u);
        EXPECT_EQ(profile->second.middlePlugins.size(), 1u);
        EXPECT_EQ(profile->second.chipCatalogue.at("Morvane").size(), 2u)
            << "the catalogue through $(KUVO_CFG)";
        ASSERT_EQ(c.host.plugins.discoveredPlugins.size(), 2u);
        for (CPluginBase* record : c.host.plugins.discoveredPlugins)
            EXPECT_TRUE(StartsWith(record->pluginFile, c.folder.root + "/")) << record->pluginFile;
        CPluginBase* kernel = c.host.plugins.FindKernelPluginOf(profile->second.cpuPlugins.front());
        ASSERT_NE(kernel, nullptr);
        EXPECT_TRUE(StartsWith(kernel->styleSheet, c.folder.root + "/")) << kernel->styleSheet;
        EXPECT_TRUE(c.host.plugins.loadedPlugins.empty());
    }
    EXPECT_TRUE(boxes.requests.empty());
}

// The compiler selection and the UI language handed in are what a project
// saves, selects and exports with; the language is asked each time.
TEST_F(HostObjects, AProjectUsesTheCompilerAndLanguageItWasGiven) {
    Folder folder = MakeFolder(work);
    folder.WriteStandardProfile();
    folder.WriteCompilers("<compilers>\n  <compiler name=\"GCC\" enable=\"true\" default=\"true\"/>\n"
                          "  <compiler name=\"CLANG\" enable=\"true\"/>\n</compilers>\n");
    CCompilerManager definitions;
    CCompilerSelection compilers;
    compilers.Assign(definitions.Load(folder.Path("Compiler/gcc.compiler")));
    LANGID language = 1041;
    HostEnvironment environment;
    environment.macros = CFolderMacros(folder.root);
    environment.compilers = &compilers;
    environment.uiLanguage = [&language] { return language; };
    Host host(environment);

    ProjectSetup setup;
    setup.profile = 1;
    setup.vendor = "Morvane";
    setup.chipName = "RZA2M";
    setup.target = "-";
    setup.addOns = host.profiles.FindProfile(1)->second.middlePlugins;
    CProject* made = host.projects.CreateNewProject(setup);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(host.plugins.loadedPlugins.size(), 3u);
    ASSERT_TRUE(made->Save(work + "/made.tvc"));
    EXPECT_NE(ReadFile(work + "/made.tvc").find(" compiler=\"GCC\">"), std::string::npos);
    EXPECT_EQ(made->StyleSheetTemplate(), folder.Path("KuvoProject.xsl"));
    language = 1033;
    EXPECT_EQ(made->StyleSheetTemplate(), folder.Path("KuvoProject.1033.xsl"));

    // A project naming another compiler selects it for its generation.
    std::string text = ProjectText({kKernelGuid, kCpuGuid, kMiddleGuid}, "Standard",
                                   "  <TinyKernel/>\n  <TinyCpu/>\n  <TinyMiddle/>\n");
    text.replace(text.find("compiler=\"GCC\""), 14, "compiler=\"CLANG\"");
    WriteFile(work + "/clang.tvc", text);
    ASSERT_EQ(host.projects.OpenProject(work + "/clang.tvc"), CProjectManager::OpenResult::Opened);
    EXPECT_EQ(compilers.GetCompilerName(), "CLANG");
    ASSERT_TRUE(host.projects.GetCurrentProject()->Save(work + "/saved.tvc"));
    EXPECT_NE(ReadFile(work + "/saved.tvc").find(" compiler=\"CLANG\">"), std::string::npos);
    EXPECT_TRUE(boxes.requests.empty());
}

} // namespace
