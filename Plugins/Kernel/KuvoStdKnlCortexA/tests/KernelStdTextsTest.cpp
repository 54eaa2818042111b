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
        const char* taskCaption; // of the dialog made from rows
        const char* cancel;      // of the first dialog placed by hand
    };
    for (const Case& c :
         {Case{1041, "カーネル", "タスク", "キャンセル"}, Case{1033, "Kernel", "Task", "Cancel"},
          Case{1031, "カーネル", "タスク", "キャンセル"}}) {
        SCOPED_TRACE(c.language);
        const Platform::ResourceTable table = KernelStdTableIn(c.language);
        EXPECT_EQ(table.language, c.language);
        const auto text = [&table](UINT id) {
            const auto it = std::find_if(table.strings.begin(), table.strings.end(),
                                         [id](const Platform::StringResource& s) { return s.id == id; });
            return it == table.strings.end() ? "(none)" : it->text;
        };
        EXPECT_STREQ(text(IDS_PAGE_KERNEL), c.pageKernel);
        EXPECT_STREQ(text(IDS_DLG_TASK), c.taskCaption);
        const std::vector<Platform::ControlTemplate>& controls = table.dialogs.front()->controls;
        const auto cancel = std::find_if(controls.begin(), controls.end(),
                                         [](const Platform::ControlTemplate& t) { return t.id == IDCANCEL; });
        ASSERT_NE(cancel, controls.end());
        EXPECT_STREQ(cancel->text, c.cancel);
    }
}
