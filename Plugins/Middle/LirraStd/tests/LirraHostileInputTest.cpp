// The stack's readers of its project section and of its parameter files on
// inputs that used to crash a reader (deep nesting), keep it busy for many
// seconds (thousands of attributes on one element) or never end (a device, a
// pipe).

#include "LirraConfigs.h"
#include "StackOptions.h"

#include "Common/testsupport/HostileXml.h"
#include "Platform/MessageBox.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>

using namespace Lirra::Standard;

namespace {

TEST(LirraHostileInput, ProjectSectionsAndParameterFilesAreRefused) {
    const std::string folder = testsupport::TestWorkFolder();
    for (const HostileXml::File& file :
         HostileXml::Files(folder, "KuvoProject fileversion=\"300\"",
                           "<Middle-Lirra><General/><NetApplication/></Middle-Lirra>")) {
        CLirraSettings description;
        CLirraConfigs configs(&description);
        Platform::CMessageBoxRecorder boxes;
        ZoltErrors errors;
        EXPECT_FALSE(configs.Load(file.path.c_str(), nullptr, errors)) << file.name;
        // The reader's message is handed back; the plug-in's open shows it.
        EXPECT_TRUE(boxes.requests.empty()) << file.name;
        ASSERT_EQ(errors.size(), 1u) << file.name;
        EXPECT_NE(errors[0].find("\n  Message: " + file.message), std::string::npos) << errors[0];
    }
    // A parameter file of the installation shows no box: its cause is kept
    // for the one line that names it when the project needs it.
    for (const HostileXml::File& file : HostileXml::Files(folder, "LirraParams", "<Basic/>")) {
        StackOptions options;
        Platform::CMessageBoxRecorder boxes;
        std::string cause;
        EXPECT_FALSE(LoadStackParamFile(options, file.path, &cause)) << file.name;
        EXPECT_TRUE(boxes.requests.empty()) << file.name;
        EXPECT_NE(cause.find(file.message), std::string::npos) << file.name << ": " << cause;
    }
}

} // namespace
