// The hand-placed templates of the edit dialogs, the system view and the list
// pages in both languages, held against the recorded copy: a helper that
// moves a control by one unit or drops a style bit shows here.

#include "UI/KernelStdDialogTemplates.h"
#include "UI/KernelStdListPageTemplates.h"
#include "UI/KernelStdSysTemplates.h"

#include "Platform/testsupport/TemplateDump.h"

#include <gtest/gtest.h>

namespace {

std::string DumpAll() {
    std::string out;
    for (LANGID language : {LANGID(1041), LANGID(1033)}) {
        out += "language " + std::to_string(language) + '\n';
        out += Platform::Test::DumpTemplates(KernelStdDialogResourcesFor(language).dialogs);
        out += Platform::Test::DumpTemplates(KernelStdSysResourcesFor(language).dialogs);
        out += Platform::Test::DumpTemplates(KernelStdListPageResourcesFor(language).dialogs);
    }
    return out;
}

TEST(KernelTemplates, EveryControlKeepsItsPlaceStyleAndText) {
    const std::string actual = DumpAll();
    const std::string recorded =
        Platform::Test::ReadTextFile(std::string(KUVO_TEST_DATA_DIR) + "/templates.txt");
    const std::string difference = Platform::Test::FirstDifference(recorded, actual);
    if (!difference.empty()) {
        const std::string path = std::string(KUVO_TEST_WORK_DIR) + "/templates.txt";
        Platform::Test::WriteTextFile(path, actual);
        ADD_FAILURE() << difference << "\n(the templates now: " << path << ")";
    }
}

} // namespace
