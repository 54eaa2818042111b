/*
 * Gives each host test its own program folder on disk and an application running on it. SetUp
 * prepares just the folder and the compiler definitions; the test then calls Start, which writes
 * the plug-in profile, makes the application and frame and discovers the plug-ins, and after that
 * CreateProject. TearDown shuts the application down before destroying it.
 */
#pragma once

#include "Configurator/testsupport/LoadedPlugins.h"

#include "Configurator/ConfiguratorApp.h"
#include "Configurator/HeadlessFrame.h"
#include "Configurator/OSProfileManager.h"
#include "Configurator/PluginManager.h"
#include "Configurator/ProjectManager.h"
#include "HostTestFolder.h"
#include "Platform/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// An application started on a test program folder with the tiny plug-ins,
// its frame without a screen, message boxes recorded.
class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after suite and test, so tests do not see each other's files.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = HostTest::MakeFolder(std::string(KUVO_TEST_WORK_DIR) + "/" + info->test_suite_name() + "." +
                                      info->name());
        folder.WriteCompilers();
    }

    void TearDown() override {
        // A test that never called Start has no application to shut down.
        if (app)
            app->ExitInstance();
        app.reset();
        frame.reset();
    }

    // Lays out the Standard profile (unless already written) and discovers.
    void Start(const std::string& kernelTiny = "", const std::string& cpuTiny = "",
               const std::string& middleTiny = "", const std::string& kernelChildren = "") {
        // A failed ASSERT in MakeApp leaves just MakeApp; this check also ends Start, before
        // discovery would use a half-made application.
        ASSERT_NO_FATAL_FAILURE(MakeApp(kernelTiny, cpuTiny, middleTiny, kernelChildren));
        app->DiscoverPlugins(frame.get(), 1041);
    }

    // Start up to the discovery.
    void MakeApp(const std::string& kernelTiny = "", const std::string& cpuTiny = "",
                 const std::string& middleTiny = "", const std::string& kernelChildren = "") {
        // On a second Start within a test the folder exists, so the four arguments have no effect
        // then.
        if (!HostTest::fs::exists(folder.Path("Standard")))
            folder.WriteStandardProfile(kernelTiny, cpuTiny, middleTiny, kernelChildren);
        app = std::make_unique<CConfiguratorApp>(folder.root);
        ASSERT_TRUE(app->LoadCompilerDefinitions());
        app->LoadOptions();
        frame = std::make_unique<CHeadlessFrame>(app->Plugins());
        app->Projects().SetInteractive(false);
    }

    CPluginManager& Plugins() { return app->Plugins(); }
    CProjectManager& Projects() { return app->Projects(); }
    COSProfileManager& Profiles() { return app->Profiles(); }

    // Call it after Start: the add-ons are the discovered middleware records of profile 1, which
    // must be found.
    ProjectSetup StandardSetup(bool withMiddle = true) {
        ProjectSetup setup;
        setup.profile = 1;
        setup.vendor = "Morvane";
        setup.chipName = "RZA2M";
        setup.target = "-";
        if (withMiddle) {
            auto profile = Profiles().FindProfile(1);
            for (CPluginBase* record : profile->second.middlePlugins)
                setup.addOns.push_back(record);
        }
        return setup;
    }

    // Returns null when no project was made, and then no output pane is created either.
    CProject* CreateProject(bool withMiddle = true) {
        CProject* project = Projects().CreateNewProject(StandardSetup(withMiddle));
        if (project)
            frame->CreateOutputPane();
        return project;
    }

    CPluginBase* Loaded(int kind) { return LoadedPlugin(Plugins(), kind); }

    bool SetParam(int kind, const char* key, int value) {
        return SetLoadedPluginParam(Plugins(), kind, key, value);
    }

    // Matches the start of a line, so a shorter prefix also counts calls with any arguments.
    int CountLog(const std::string& prefix) const {
        const auto lines = folder.LogLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&prefix](const std::string& line) {
            return line.compare(0, prefix.size(), prefix) == 0;
        }));
    }

    // Names a path beside the program folder, not in it, and creates nothing.
    std::string Work(const std::string& name) const {
        return HostTest::fs::path(folder.root).parent_path().string() + "/" + name;
    }

    // Declared first and so destroyed last: boxes opened while the application goes away are still
    // recorded.
    Platform::CMessageBoxRecorder boxes;
    HostTest::Folder folder;
    std::unique_ptr<CConfiguratorApp> app;
    std::unique_ptr<CHeadlessFrame> frame;
};
