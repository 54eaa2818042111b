// The kernel's readers of a project file on inputs that used to crash a
// reader (deep nesting), keep it busy for many seconds (thousands of
// attributes on one element) or never end (a device, a pipe).

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdConfigs.h"

#include "Common/testsupport/HostileXml.h"
#include "Platform/MessageBox.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(KernelHostileInput, ProjectFilesAreRefusedAndTheConfigsKept) {
    const std::string folder = testsupport::TestWorkFolder();
    const auto files = HostileXml::Files(folder, "KuvoProject fileversion=\"300\"",
                                         "<Kernel fileversion=\"301\"><Task CFG_TSKID=\"ID_B\"/></Kernel>");
    for (const HostileXml::File& file : files) {
        CKernelStdConfigs configs(nullptr);
        Kernel::Standard::CZoltTask task;
        task.Load(boost::property_tree::ptree(), false);
        configs.tasks.push_back(task);
        Platform::CMessageBoxRecorder boxes;
        ZoltErrors errors;
        EXPECT_FALSE(configs.Load(file.path.c_str(), nullptr, errors)) << file.name;
        EXPECT_EQ(configs.tasks.size(), 1u) << file.name;
        // The reader's message is handed back; the plug-in's open shows it.
        EXPECT_TRUE(boxes.requests.empty()) << file.name;
        ASSERT_EQ(errors.size(), 1u) << file.name;
        EXPECT_NE(errors[0].find("\n  Message: " + file.message), std::string::npos) << errors[0];
        errors.clear();
        EXPECT_FALSE(configs.LoadOldFormat(file.path.c_str(), errors)) << file.name;
        EXPECT_TRUE(boxes.requests.empty()) << file.name;
        EXPECT_EQ(errors.size(), 1u) << file.name;
        // The version lies in the root's start tag, which is sound in the deep file.
        EXPECT_EQ(configs.GetFileVersion(file.path.c_str()), file.name == "deep" ? 300 : -1) << file.name;
    }
}

} // namespace
