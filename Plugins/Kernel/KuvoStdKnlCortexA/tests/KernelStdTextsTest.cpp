// The kernel plug-in's texts: each once with both languages, and the two
// tables made of them alike but for their texts.

#include "KernelStdResourceTable.h"
#include "UI/KernelStdDialogTemplates.h"

#include "Platform/Gui/TextPairs.h"
#include "Platform/testsupport/TextTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

// A text left out of a list of them is a compile error, never a shift of
// the texts after it.
static_assert(!std::is_default_constructible_v<Platform::Bilingual>);

TEST(KernelTexts, EachIdOnceWithBothTexts) {
    testsupport::ExpectCompletePairs(
        {{"strings", &KernelStdTexts()}, {"dialog rows", &KernelStdDialogTexts()}});
}

TEST(KernelTexts, BothLanguagesHaveOneLayout) {
    testsupport::ExpectOneLayoutInTwoLanguages(KernelStdResourceTable(), KernelStdTableIn(1033));
}

// Each table takes its own column; a language other than English keeps the
// plug-in's own texts (Qt's translations give the standard buttons).
TEST(KernelTexts, EachLanguageTakesItsColumn) {
    struct Case {
        LANGID language;
        const char* pageKernel;
        const char* cancel; // of the task dialog
    };
    for (const Case& c : {Case{1041, "カーネル", "キャンセル"}, Case{1033, "Kernel", "Cancel"},
                          Case{1031, "カーネル", "キャンセル"}}) {
        SCOPED_TRACE(c.language);
        const Platform::ResourceTable table = KernelStdTableIn(c.language);
        EXPECT_EQ(table.language, c.language);
        const auto page =
            std::find_if(table.strings.begin(), table.strings.end(),
                         [](const Platform::StringResource& s) { return s.id == IDS_PAGE_KERNEL; });
        ASSERT_NE(page, table.strings.end());
        EXPECT_STREQ(page->text, c.pageKernel);
        const Platform::DialogTemplate* task = table.dialogs.front();
        EXPECT_STREQ(task->controls.back().text, c.cancel);
    }
}
