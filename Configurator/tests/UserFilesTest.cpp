#include "Configurator/ConfiguratorApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The options (and the small INI) stay beside the data where the run may
// write them there, and are the user's otherwise.
TEST(UserFiles, AFileIsTheUsersOnlyWhereTheInstallationCannotBeWritten) {
    const std::string work = std::string(KUVO_TEST_WORK_DIR) + "/user-files";
    fs::remove_all(work);
    fs::create_directories(work + "/open");
    fs::create_directories(work + "/closed");
    std::ofstream(work + "/open/there.settings") << "x";
    std::ofstream(work + "/open/locked.settings") << "x";
    fs::permissions(work + "/open/locked.settings", fs::perms::owner_read | fs::perms::group_read);
    fs::permissions(work + "/closed", fs::perms::owner_read | fs::perms::owner_exec);
    // Who may write anything (root) never needs the user's copy.
    const bool everythingWritable = ::access((work + "/closed").c_str(), W_OK) == 0;
    const std::string home = "/home/u/.config";
    const struct {
        std::string installed;
        std::string configHome;
        std::string expected;
    } cases[] = {
        {work + "/open/KuvoConfigurator.settings", home, work + "/open/KuvoConfigurator.settings"},
        {work + "/open/there.settings", home, work + "/open/there.settings"},
        {work + "/open/locked.settings", home,
         everythingWritable ? work + "/open/locked.settings" : home + "/kuvo-configurator/locked.settings"},
        {work + "/closed/KuvoConfigurator.ini", home,
         everythingWritable ? work + "/closed/KuvoConfigurator.ini"
                            : home + "/kuvo-configurator/KuvoConfigurator.ini"},
        // Without a configuration folder there is nowhere else.
        {work + "/closed/KuvoConfigurator.ini", "", work + "/closed/KuvoConfigurator.ini"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WritableFileFor(c.installed, c.configHome), c.expected) << c.installed;
    fs::permissions(work + "/closed", fs::perms::owner_all);
    fs::remove_all(work);
}

} // namespace
