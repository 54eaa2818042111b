// The description loader on its own, without a document or a host: the
// stack description and its extensions, and which problems of theirs a
// project is told of.

#include "LirraDescription.h"
#include "LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/Model/LirraConfigs.h"

#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The errors of the calls that only their result is asked of.
ZoltErrors ignored;

namespace fs = std::filesystem;

// The descriptions a project reads and the project's data.
struct Loaded {
    // A document on its own: no plug-in object, so no folders to expand with.
    CLirraStdDocument owner;
    CLirraSettings settings;
    CLirraPPPSettings ppp;
    CLirraSSLSettings ssl;
    CLirraDescription description{owner, settings, ppp, ssl};
    CLirraConfigs configs{&settings};

    // What the project is told of: "" when nothing, else the file's name.
    std::string Problem() const {
        std::string file;
        std::string cause;
        if (!description.FindInstallationProblem(configs, file, cause))
            return "";
        EXPECT_FALSE(cause.empty()) << file;
        return fs::path(file).filename().string();
    }
};

TEST(DescriptionLoader, AnExtensionThatDoesNotReadIsTheProblemOfAProjectThatUsesItOnly) {
    const std::string folder = testsupport::TestWorkFolder();
    const std::string description = folder + "/LirraStd.dexml";
    testsupport::WriteFile(description,
                           "<Settings><Configurations><Category name=\"General\"/>"
                           "<Category name=\"NetApplication\"/><Category name=\"Interface\">"
                           "<Parameter symbol=\"CFG_EXTENSION_PPP\">ppp/ppp.dexml</Parameter></Category>"
                           "</Configurations></Settings>");
    testsupport::WriteFile(folder + "/lib/ppp/ppp.dexml", "<Settings><Configurations>");
    testsupport::WriteFile(folder + "/ssl/LirraSsl.dexml", "<Settings");

    Loaded loaded;
    ASSERT_TRUE(loaded.description.LoadStack(description.c_str()));
    loaded.description.LoadExtensions(folder + "/lib", ignored);
    EXPECT_TRUE(loaded.description.IsLoaded());
    EXPECT_FALSE(loaded.ppp.IsAvailable());
    EXPECT_FALSE(loaded.description.IsSslLoaded());
    // The parameter presets are not this test's.
    loaded.configs.customize = true;
    EXPECT_EQ(loaded.Problem(), "");

    loaded.configs.ssl.enable = true;
    EXPECT_EQ(loaded.Problem(), "LirraSsl.dexml");
    loaded.configs.ssl.enable = false;

    Lirra::Standard::CZoltNetIf link;
    link.set_devname("PPP0");
    loaded.configs.interfaces.push_back(link);
    EXPECT_EQ(loaded.Problem(), "ppp.dexml");

    // A new load forgets the problems of the last.
    testsupport::WriteFile(
        folder + "/lib/ppp/ppp.dexml",
        "<Settings><Configurations><Category name=\"PPP_v1\"/></Configurations></Settings>");
    testsupport::WriteFile(folder + "/ssl/LirraSsl.dexml", "<Settings><Configurations/></Settings>");
    ASSERT_TRUE(loaded.description.LoadStack(description.c_str()));
    loaded.description.LoadExtensions(folder + "/lib", ignored);
    EXPECT_TRUE(loaded.ppp.IsAvailable());
    loaded.configs.ssl.enable = true;
    EXPECT_EQ(loaded.Problem(), "");
}

TEST(DescriptionLoader, WithoutAReadableStackDescriptionTheProblemIsItsFile) {
    const std::string folder = testsupport::TestWorkFolder();
    testsupport::WriteFile(folder + "/LirraStd.dexml", "<Settings><Configurations>");
    Loaded loaded;
    EXPECT_FALSE(loaded.description.LoadStack((folder + "/LirraStd.dexml").c_str()));
    EXPECT_FALSE(loaded.description.IsLoaded());
    EXPECT_EQ(loaded.Problem(), "LirraStd.dexml");
    EXPECT_EQ(loaded.description.GetLatestVersion(), nullptr);
    EXPECT_EQ(loaded.description.GetStackVersion(0), 200u);
}

} // namespace
