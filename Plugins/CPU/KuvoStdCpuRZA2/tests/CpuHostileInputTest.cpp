// The CPU plug-in's readers (its plug-in file, the chip catalogue, its
// section of the project file) on inputs that used to crash a reader (deep
// nesting), keep it busy for many seconds (thousands of attributes on one
// element) or never end (a device, a pipe).

#include "Common/ChipFile.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CortexARConfigs.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/ZoltpPluginFileCpu.h"

#include "Common/testsupport/HostileXml.h"
#include "Platform/MessageBox.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(CpuHostileInput, CataloguesAndPluginFilesAreRefusedWithTheReason) {
    const std::string folder = testsupport::TestWorkFolder();
    for (const HostileXml::File& file :
         HostileXml::Files(folder, "Chips vendor=\"V\"", "<chip name=\"A\"/>")) {
        CChipFile catalogue;
        std::string error;
        EXPECT_FALSE(catalogue.Load(error, file.path.c_str())) << file.name;
        EXPECT_TRUE(catalogue.chips.empty()) << file.name;
        EXPECT_NE(error.find("\n   Message: " + file.message), std::string::npos) << error;

        CZoltpPluginFileCpu plugin;
        EXPECT_FALSE(plugin.Load(file.path.c_str(), "", "", error)) << file.name;
        EXPECT_NE(error.find("\n   Message: " + file.message), std::string::npos) << error;
    }
}

TEST(CpuHostileInput, ProjectFilesAreRefusedWithTheReason) {
    const std::string folder = testsupport::TestWorkFolder();
    for (const HostileXml::File& file :
         HostileXml::Files(folder, "KuvoProject fileversion=\"300\"", "<CPU><chip name=\"RZ/A2M\"/></CPU>")) {
        CCortexARConfigs configs(nullptr);
        Platform::CMessageBoxRecorder boxes;
        ZoltErrors errors;
        EXPECT_FALSE(configs.Load(file.path.c_str(), nullptr, errors)) << file.name;
        // The reader's message is handed back; the plug-in's open shows it.
        EXPECT_TRUE(boxes.requests.empty()) << file.name;
        ASSERT_EQ(errors.size(), 1u) << file.name;
        EXPECT_NE(errors[0].find("\n  Message: " + file.message), std::string::npos) << errors[0];
    }
}

} // namespace
