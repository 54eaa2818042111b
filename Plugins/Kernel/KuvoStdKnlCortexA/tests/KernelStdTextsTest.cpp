// The kernel plug-in's texts: each once with both languages, and the two
// tables made of them alike but for their texts.

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdDialogTemplates.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSysIds.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSysTemplates.h"

#include "Platform/Gui/TextPairs.h"
#include "Platform/testsupport/TextTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

// A text left out of a list of them is a compile error, never a shift of
// the texts after it.
static_assert(!std::is_default_constructible_v<Platform::Bilingual>);

TEST(KernelTexts, EachIdOnceWithBothTexts) {
    testsupport::ExpectCompletePairs({{"strings", &KernelStdTexts()},
                                      {"dialog rows", &KernelStdDialogTexts()},
                                      {"system page rows", &KernelStdSysTexts()}});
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
        const char* taskCaption;  // of a dialog made from rows
        const char* miscCaption;  // of a page made from rows
        const char* profileLabel; // of the system view, placed by hand
    };
    for (const Case& c : {Case{1041, "カーネル", "タスク", "その他", "プロファイルの選択"},
                          Case{1033, "Kernel", "Task", "Misc", "Profile"},
                          Case{1031, "カーネル", "タスク", "その他", "プロファイルの選択"}}) {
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
        EXPECT_STREQ(text(IDS_SYS_MISC), c.miscCaption);
        const auto view =
            std::find_if(table.dialogs.begin(), table.dialogs.end(),
                         [](const Platform::DialogTemplate* d) { return d->id == IDD_SYS_VIEW; });
        ASSERT_NE(view, table.dialogs.end());
        ASSERT_GE((*view)->controls.size(), 2u);
        EXPECT_STREQ((*view)->controls[1].text, c.profileLabel);
    }
}
