// The chip a project names: read from the project file's CPU section; a file
// that cannot be read leaves the texts as they were.

#include "PluginFramework/ZoltpProductPlugin.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>

namespace {

struct ChipCase {
    const char* name;
    const char* project; // nullptr: no file
    bool read;
    const char* vendor;
    const char* chip;
    const char* target;
};

TEST(ProjectChip, ReadFromTheCpuSectionOrLeftAlone) {
    const ChipCase cases[] = {
        {"whole", R"(<KuvoProject><CPU><chip vendor="V" name="R7S921053" target="EVB"/></CPU></KuvoProject>)",
         true, "V", "R7S921053", "EVB"},
        // A chip without a target: the missing attribute is "".
        {"no target", R"(<KuvoProject><CPU><chip vendor="V" name="R7S921053"/></CPU></KuvoProject>)", true,
         "V", "R7S921053", ""},
        {"broken", "<KuvoProject><CPU><chip", false, "old vendor", "old chip", "old target"},
        {"missing", nullptr, false, "old vendor", "old chip", "old target"},
    };
    for (const ChipCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = testsupport::TestWorkFolder() + "/project.tvc";
        if (c.project)
            testsupport::WriteFile(file, c.project);
        std::string vendor = "old vendor", chip = "old chip", target = "old target";
        EXPECT_EQ(ZoltpReadProjectChip(file.c_str(), &vendor, &chip, &target), c.read);
        EXPECT_EQ(vendor, c.vendor);
        EXPECT_EQ(chip, c.chip);
        EXPECT_EQ(target, c.target);
    }
}

TEST(ProjectChip, TextsNotAskedForAreSkipped) {
    const std::string file = testsupport::TestWorkFolder() + "/project.tvc";
    testsupport::WriteFile(file,
                           R"(<KuvoProject><CPU><chip vendor="V" name="N" target="T"/></CPU></KuvoProject>)");
    std::string chip;
    EXPECT_TRUE(ZoltpReadProjectChip(file.c_str(), nullptr, &chip, nullptr));
    EXPECT_EQ(chip, "N");
    EXPECT_FALSE(ZoltpReadProjectChip(static_cast<const char*>(nullptr), nullptr, &chip, nullptr));
    EXPECT_EQ(chip, "N");
}

} // namespace
