// The host's readers (project file, options, compiler definitions, plug-in
// files, chip catalogue) on inputs that used to crash the program (deep
// nesting), keep it busy for many seconds (thousands of attributes on one
// element) or never end (a device, a pipe).

#include "Common/ChipFile.h"
#include "Common/PathUtils.h"
#include "Common/testsupport/HostileXml.h"
#include "Configurator/Compiler.h"
#include "Configurator/Configuration.h"
#include "Configurator/HostStrings.h"
#include "Configurator/PluginManager.h"
#include "HostFixture.h"

namespace {

class HostileInput : public HostFixture {
protected:
    std::vector<HostileXml::File> Files(const std::string& root, const std::string& inside,
                                        bool withDevice = true) {
        // Starting from an empty folder removes the files of an earlier call, so the paths from
        // one call must not be used after the next.
        HostTest::FreshFolder(Work("hostile"));
        return HostileXml::Files(Work("hostile"), root, inside, withDevice);
    }
};

TEST_F(HostileInput, AProjectFileIsRefusedAndTheOpenProjectStays) {
    Start();
    // Both parts are what an ordinary project would hold: current version, existing profile, known
    // GUID. The refusal can then be put down to the hostile form and not to the content.
    const std::string root = "KuvoProject fileversion=\"300\" profile=\"Standard\"";
    const std::string inside = "<Plugins><guid>" + std::string(HostTest::kCpuGuid) + "</guid></Plugins>";
    // The files are made again for the second pass, in which no project is open and the current
    // project has to stay null.
    for (const bool withProject : {true, false}) {
        for (const HostileXml::File& file : Files(root, inside)) {
            if (withProject) {
                ASSERT_NE(CreateProject(), nullptr);
            }
            // Taken after any project was created. Comparing the pointers covers both passes,
            // since null has to stay null just as an open project has to stay the same object.
            CProject* before = Projects().GetCurrentProject();
            // Requests from creating the project are dropped, so that the last one below can only
            // come from OpenProject.
            boxes.requests.clear();
            EXPECT_EQ(Projects().OpenProject(file.path), CProjectManager::OpenResult::NotOpened) << file.name;
            EXPECT_EQ(Projects().GetCurrentProject(), before) << file.name;
            ASSERT_FALSE(boxes.requests.empty()) << file.name;
            EXPECT_EQ(boxes.requests.back().text, LoadHostString(IDS_PROJECT_BROKEN)) << file.name;
            // The next round creates its own project or expects none, so it has to begin with
            // nothing open.
            Projects().CloseProject();
        }
    }
}

TEST_F(HostileInput, OptionsCompilersPluginFilesAndCataloguesAreRefused) {
    Start();
    // The options file is written anew when it cannot be read: no device here.
    for (const HostileXml::File& file :
         Files("ToolsOptions", "<PropertyValue name=\"x\">1</PropertyValue>", false)) {
        // A new manager for each file, so that options from an earlier round cannot stand in for
        // the defaults. Backup does not occur in the hostile files: finding it shows that the
        // defaults were filled in.
        CConfigurationManager optionsFile;
        CConfiguration* options = optionsFile.Load(file.path);
        ASSERT_NE(options, nullptr) << file.name;
        EXPECT_NE(CConfigurationManager::FindProperty(options, "SourceGen.General.Backup"), nullptr)
            << "the defaults, " << file.name;
    }

    for (const HostileXml::File& file : Files("compilers", "<compiler name=\"GCC\" enable=\"true\"/>")) {
        CCompilerManager compilers;
        // A refused file still gives a root, but one without children. The file lists an enabled
        // GCC, so an empty root also shows that no part was taken over before the refusal.
        ASSERT_NE(compilers.Load(file.path), nullptr) << file.name;
        EXPECT_TRUE(compilers.GetRoot()->children.empty()) << file.name;
    }

    for (const HostileXml::File& file : Files("plugin class=\"cfgCpuPlugin\"", "<DllFile>x.so</DllFile>"))
        EXPECT_EQ(ReadPluginFileInfo(app->FolderMacros(), file.path), nullptr) << file.name;

    for (const HostileXml::File& file : Files("Chips vendor=\"V\"", "<chip name=\"A\"/>")) {
        CChipFile catalogue;
        // A mark to detect a half-done load: the file says "V", and a refused file has to leave
        // both the vendor and the chip list as they were.
        catalogue.vendor = "kept";
        std::string error;
        EXPECT_FALSE(catalogue.Load(error, file.path.c_str())) << file.name;
        EXPECT_EQ(catalogue.vendor, "kept") << file.name;
        EXPECT_TRUE(catalogue.chips.empty()) << file.name;
    }
}

// Installation data is read whole: a file over the cap is refused before it is read.
TEST_F(HostileInput, DataFilesOverTheSizeCapAreRefusedUnread) {
    Start();
    const std::string file = Work("hostile") + "/large.xml";
    HostTest::FreshFolder(Work("hostile"));
    // The text lacks its end tag, and growing the file below fills it with zero bytes. A reader
    // that got as far as parsing would give another reason than the size, so the exact message
    // shows that the cap was checked first.
    HostTest::WriteFile(file, "<compilers><compiler name=\"GCC\" enable=\"true\"/>");
    // One byte over the limit, the smallest size that must be refused.
    std::filesystem::resize_file(file, kMaxDataFileBytes + 1);
    const std::string reason = "the file has " + std::to_string(kMaxDataFileBytes + 1) +
                               " bytes, more than the " + std::to_string(kMaxDataFileBytes) +
                               " a data file may have";

    CCompilerManager compilers;
    ASSERT_NE(compilers.Load(file), nullptr);
    EXPECT_TRUE(compilers.GetRoot()->children.empty());
    CChipFile catalogue;
    std::string why;
    EXPECT_FALSE(catalogue.Load(why, file.c_str()));
    EXPECT_EQ(why, reason);
    // Cleared so that the next comparison cannot pass on the text left by the catalogue.
    why.clear();
    EXPECT_EQ(ReadPluginFile(app->FolderMacros(), nullptr, file, app->Messages(), &why), nullptr);
    EXPECT_EQ(why, reason);
}

} // namespace
