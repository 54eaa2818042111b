// The chip a project names: read from the project file's CPU section; a file
// that cannot be read leaves the texts as they were and hands back the
// reader's message, shown by no one here.

#include "PluginFramework/ZoltpProductPlugin.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include "Platform/MessageBox.h"

#include <gtest/gtest.h>

namespace {

// The errors of the calls that only their result is asked of.
ZoltErrors ignored;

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
        const std::string file = testsupport::TestWorkFolder() + "/" + c.name + ".tvc";
        if (c.project)
            testsupport::WriteFile(file, c.project);
        std::string vendor = "old vendor", chip = "old chip", target = "old target";
        Platform::CMessageBoxRecorder boxes;
        ZoltErrors errors;
        EXPECT_EQ(ZoltpReadProjectChip(file.c_str(), &vendor, &chip, &target, errors), c.read);
        EXPECT_TRUE(boxes.requests.empty());
        if (c.read) {
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
        }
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
    EXPECT_TRUE(ZoltpReadProjectChip(file.c_str(), nullptr, &chip, nullptr, ignored));
    EXPECT_EQ(chip, "N");
    EXPECT_FALSE(ZoltpReadProjectChip(static_cast<const char*>(nullptr), nullptr, &chip, nullptr, ignored));
    EXPECT_EQ(chip, "N");
}

} // namespace
