#include "Configurator/FolderMacros.h"

#include <gtest/gtest.h>

namespace {

TEST(FolderMacros, FilledFromTheProgramFolder) {
    const CFolderMacros macros("/A/B");
    const struct {
        const char* macro;
        const char* folder;
    } cases[] = {
        {"$(KUVO_CFG)", "/A/B"},
        {"$(KUVO_ROOT)", "/A"},
        {"$(KUVO_CFG_CMP)", "/A/B/Compact"},
        {"$(KUVO_CFG_CMP_KERNEL)", "/A/B/Compact/Kernel"},
        {"$(KUVO_CFG_CMP_CPU)", "/A/B/Compact/CPU"},
        {"$(KUVO_CFG_STD)", "/A/B/Standard"},
        {"$(KUVO_CFG_STD_KERNEL)", "/A/B/Standard/Kernel"},
        {"$(KUVO_CFG_STD_CPU)", "/A/B/Standard/CPU"},
        {"$(KUVO_CFG_STDM)", "/A/B/Standard+M"},
        {"$(KUVO_CFG_STDM_KERNEL)", "/A/B/Standard+M/Kernel"},
        {"$(KUVO_CFG_STDM_CPU)", "/A/B/Standard+M/CPU"},
        {"$(kuvo_cfg)", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(macros.Get(c.macro), c.folder) << c.macro;
    EXPECT_EQ(CFolderMacros("/B").Get("$(KUVO_ROOT)"), "/");
}

TEST(FolderMacros, OnlyAWholeFirstPartIsReplaced) {
    const CFolderMacros macros("/A/B");
    const struct {
        const char* path;
        const char* expanded;
    } cases[] = {
        {"$(KUVO_CFG)/Middle/x.plugin", "/A/B/Middle/x.plugin"},
        {"$(KUVO_CFG)\\Middle\\x.plugin", "/A/B/Middle/x.plugin"},
        {"$(kuvo_cfg)/Middle/x.plugin", "$(kuvo_cfg)/Middle/x.plugin"},
        {"x/$(KUVO_CFG)/y", "x/$(KUVO_CFG)/y"},
        {"$(KUVO_CFG)x/y", "$(KUVO_CFG)x/y"},
        {"/abs//doubled/path", "/abs/doubled/path"},
        {"rel\\\\a\\b", "rel/a/b"},
        {"", ""},
        {"$(KUVO_ROOT)", "/A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(macros.Expand(c.path), c.expanded) << c.path;
}

} // namespace
