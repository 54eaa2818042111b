// The framework's readers (plug-in files, descriptions) on inputs that used to
// crash a reader (deep nesting), keep it busy for many seconds (thousands of
// attributes on one element) or never end (a device, a pipe).

#include "Common/PathUtils.h"
#include "Common/testsupport/HostileXml.h"
#include "Platform/MessageBox.h"
#include "PluginFramework/ZoltDexmlElement.h"
#include "PluginFramework/ZoltpPluginFile.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Reads the children of Configurations after the base class has read the node. Without this step,
// the later check that a refused file leaves no children would prove nothing.
class CSettingsRoot : public DEXML::CZoltDexmlSettings {
public:
    void Read(const DEXML::DexmlNode& node, DEXML::CZoltDexmlElement* owner) override {
        CZoltDexmlSettings::Read(node, owner);
        if (const DEXML::DexmlNode configurations = node.Child("Configurations"))
            ReadChildren(configurations);
    }
};

TEST(HostileInput, PluginFilesAreRefusedWithTheReason) {
    const std::string folder = testsupport::TestWorkFolder();
    for (const HostileXml::File& file : HostileXml::Files(folder, "plugin", "<DllFile>x.so</DllFile>")) {
        // A new object for each file, so that an empty DllFile below cannot hide something left by
        // an earlier file.
        CZoltpPluginFile plugin;
        std::string error;
        EXPECT_FALSE(plugin.Load(file.path.c_str(), "", "", error)) << file.name;
        // rfind with position 0 matches only at the start, so this checks a prefix and leaves the
        // line number open.
        EXPECT_EQ(error.rfind("XMLException Error at file \"" + file.path + "\", line ", 0), 0u) << error;
        EXPECT_NE(error.find("\n   Message: " + file.message), std::string::npos) << error;
        EXPECT_EQ(plugin.GetDllFile(), "") << file.name;
    }
}

TEST(HostileInput, DescriptionsAreRefusedWithTheReason) {
    const std::string folder = testsupport::TestWorkFolder();
    for (const HostileXml::File& file :
         HostileXml::Files(folder, "Settings", "<Configurations><Category name=\"c\"/></Configurations>")) {
        CSettingsRoot settings;
        // Records message boxes during the load: the refusal has to be told through GetReadError
        // alone.
        Platform::CMessageBoxRecorder boxes;
        EXPECT_FALSE(settings.Load(file.path.c_str())) << file.name;
        const std::string& error = settings.GetReadError();
        EXPECT_EQ(error.rfind("XMLException Error at file \"" + file.path + "\", line ", 0), 0u);
        // Two spaces stand before "Message" here, three in the plug-in file's error; the two
        // readers format their errors separately.
        EXPECT_NE(error.find("\n  Message: " + file.message), std::string::npos) << error;
        EXPECT_TRUE(settings.GetChildren().empty()) << file.name;
        EXPECT_TRUE(boxes.requests.empty()) << file.name;
    }
}

} // namespace

// Read whole into a tree many times their size: over the cap, refused unread.
TEST(HostileInput, PluginFilesAndDescriptionsOverTheSizeCapAreRefused) {
    const std::string file = testsupport::TestWorkFolder() + "/large.xml";
    testsupport::WriteFile(file, "<Settings><Configurations>");
    // Grows the file to one byte over the cap without the test writing that much. The elements
    // stay unclosed, so a reader that parsed first would report a syntax error instead of the
    // size.
    std::filesystem::resize_file(file, kMaxDataFileBytes + 1);
    const std::string message = "Message: the file has " + std::to_string(kMaxDataFileBytes + 1) +
                                " bytes, more than the " + std::to_string(kMaxDataFileBytes) +
                                " a data file may have";
    CZoltpPluginFile plugin;
    std::string error;
    EXPECT_FALSE(plugin.Load(file.c_str(), "", "", error));
    // The whole text is compared. Line and column are 0 because no parsing took place; the
    // settings error below has no column at all.
    EXPECT_EQ(error, "XMLException Error at file \"" + file + "\", line 0, column 0\n   " + message);

    CSettingsRoot settings;
    Platform::CMessageBoxRecorder boxes;
    EXPECT_FALSE(settings.Load(file.c_str()));
    EXPECT_EQ(settings.GetReadError(), "XMLException Error at file \"" + file + "\", line 0\n  " + message);
    EXPECT_TRUE(boxes.requests.empty());
}
