// The stack's texts: each model text once with both languages, and the
// built-in table and the English one made of the same pairs alike but for
// their texts.

#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiTexts.h"

#include "PluginFramework/ZoltpResourceTable.h"

#include "Platform/Gui/TextPairs.h"
#include "Platform/testsupport/TextTables.h"

#include <gtest/gtest.h>

TEST(LirraTexts, EachModelIdOnceWithBothTexts) {
    testsupport::ExpectCompletePairs({{"model strings", &LirraStdModelTextPairs()}});
}

TEST(LirraTexts, BothLanguagesHaveOneLayout) {
    // The English language library's table, assembled as it is.
    Platform::ResourceTable english = ZoltpEnglishTable(LirraStdModelStringsIn(1033));
    LirraAddUiTexts(english);
    testsupport::ExpectOneLayoutInTwoLanguages(LirraStdResourceTable(), english);
}
