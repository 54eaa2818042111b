// The kernel's document and windows name each key and description control
// through the model's entries (Model/KernelStdKeys.h): none of them writes
// a "CFG_..." or "IDC_..." literal that the model writes.

#include "Platform/testsupport/LayerKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

const std::filesystem::path kPlugin =
    std::filesystem::path(KUVO_SOURCE_DIR) / "Plugins/Kernel/KuvoStdKnlCortexA";

} // namespace

TEST(KernelLayerKeys, WrittenNamesAreWholeKeyAndControlLiterals) {
    const struct {
        const char* text;
        std::set<std::string> names;
    } cases[] = {
        {"Spin(\"IDC_ED_STKSZ\", \"CFG_STKSZ\", &T::set_stksz)", {"IDC_ED_STKSZ", "CFG_STKSZ"}},
        // A name taken from an entry, or written in a comment without its quotes, is no literal.
        {"Spin(KernelStdKeys::kStksz.control, KernelStdKeys::kStksz.key, &T::set_stksz)", {}},
        {"// the task's CFG_STKSZ, IDC_ED_STKSZ", {}},
        {"\"<xmlattr>.CFG_STKSZ\" \"XCFG_A\" \"CFG_lower\" \"IDS_PAGE_TASK\"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(testsupport::WrittenKeyNames(c.text), c.names) << c.text;
}

TEST(KernelLayerKeys, NoLayerWritesAKeyOrControlNameOfTheModel) {
    const size_t declared = testsupport::ExpectNoLayerWritesAModelKey(kPlugin);
    EXPECT_GT(declared, 150u) << "the model's sources are not where the test looks: " << kPlugin;
}
