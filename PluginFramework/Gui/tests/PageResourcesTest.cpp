// A block of page resources keeps its templates where its list points, also
// once moved into a static; appending it keeps what the table had.

#include "PluginFramework/Gui/ZoltpPageResources.h"

#include <gtest/gtest.h>

#include <cstring>

using Platform::Ctl;

namespace {

// Stores the caller's pointers for caption and label, so pass string literals or text that
// outlives the template.
Platform::DialogTemplate Page(UINT id, const char* caption, const char* label) {
    Platform::DialogTemplate page;
    page.id = id;
    page.caption = caption;
    page.cx = 200;
    page.cy = 90;
    page.controls = {{1001, Ctl::Static, label, 7, 9, 60, 8}, {1002, Ctl::Edit, "", 70, 7, 80, 14}};
    return page;
}

ZoltpPageResources Block() {
    ZoltpPageResources block({Page(101, "タスク", "関数名"), Page(102, "セマフォ", "OK")});
    block.strings = {{201, "タスク"}};
    block.menus = {{301, {{0, "Profile", MF_POPUP | MF_END}}}};
    return block;
}

TEST(PageResources, TheListPointsAtTheBlocksOwnTemplatesAfterAMove) {
    // The block moves twice, by construction and then by assignment. The list holds pointers to
    // templates, so after both moves they must lead into the storage that assigned now owns; the
    // reads through them check this, not just the count.
    ZoltpPageResources moved = Block();
    ZoltpPageResources assigned;
    assigned = std::move(moved);
    ASSERT_EQ(assigned.dialogs.size(), 2u);
    EXPECT_EQ(assigned.dialogs[0]->id, 101u);
    EXPECT_STREQ(assigned.dialogs[1]->caption, "セマフォ");
    EXPECT_STREQ(assigned.dialogs[0]->controls[0].text, "関数名");
}

TEST(PageResources, AppendingKeepsWhatTheTableHad) {
    // The table takes over pointers to the block's templates, not copies, as the pointer
    // comparisons show, so the block must outlive the table.
    const ZoltpPageResources block = Block();
    const Platform::DialogTemplate own = Page(100, "カーネル", "");
    Platform::ResourceTable table;
    table.dialogs = {&own};
    table.strings = {{200, "カーネル"}};
    ZoltpAddPageResources(table, block);
    ASSERT_EQ(table.dialogs.size(), 3u);
    EXPECT_EQ(table.dialogs[0], &own);
    EXPECT_EQ(table.dialogs[1], block.dialogs[0]);
    EXPECT_EQ(table.dialogs[2], block.dialogs[1]);
    ASSERT_EQ(table.strings.size(), 2u);
    EXPECT_EQ(table.strings[1].id, 201u);
    ASSERT_EQ(table.menus.size(), 1u);
    EXPECT_EQ(table.menus[0].id, 301u);
}

struct Words {
    const char* caption;
};

ZoltpPageResources BuildWith(const Words& w) {
    return ZoltpPageResources({Page(101, w.caption, "")});
}

TEST(PageResources, EnglishIsTheBlockOf1033AndJapaneseOfAnyOther) {
    // The builder is handed over as a function and run on both sets of words, the Japanese one
    // first.
    const ZoltpLanguageBlocks blocks(BuildWith, Words{"タスク"}, Words{"Task"});
    EXPECT_STREQ(blocks.For(1033).dialogs[0]->caption, "Task");
    // Neither German (1031) nor the neutral language 0 has words here, so both fall back to the
    // Japanese block.
    for (LANGID language : {LANGID(1041), LANGID(1031), LANGID(0)})
        EXPECT_STREQ(blocks.For(language).dialogs[0]->caption, "タスク") << language;
}

} // namespace
