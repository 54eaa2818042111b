// The RZ/A2 plug-in's texts: each once with both languages, and the two
// tables made of them alike but for their texts.

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/PluginResourceTable.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageResources.h"

#include "Platform/testsupport/TextTables.h"

#include <gtest/gtest.h>

TEST(CpuTexts, EachIdOnceWithBothTexts) {
    testsupport::ExpectCompletePairs({{"strings", &PluginTexts()}, {"page rows", &RZAPageTexts()}});
}

TEST(CpuTexts, BothLanguagesHaveOneLayout) {
    testsupport::ExpectOneLayoutInTwoLanguages(PluginResourceTable(), PluginTableIn(1033));
}
