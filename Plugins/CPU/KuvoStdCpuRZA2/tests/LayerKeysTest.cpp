// Document/ and UI/ name each setting's key, description parameter and
// control through the model's entries (Model/RZASettingKeys.h), so that no
// name is written in two layers: a "CFG_..." or "IDC_..." literal of a
// non-test source of Document/ or UI/ that a non-test source of Model/ also
// writes is a second place to change.

#include "Platform/testsupport/LayerKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

const std::filesystem::path kPlugin = std::filesystem::path(KUVO_SOURCE_DIR) / "Plugins/CPU/KuvoStdCpuRZA2";

} // namespace

TEST(CpuLayerKeys, WrittenNamesAreWholeKeyAndControlLiterals) {
    const struct {
        const char* text;
        std::set<std::string> names;
    } cases[] = {
        {"NumberRow(IDC_CLK_EXTAL1, IDC_CLK_EXTAL1_SPIN, \"IDC_ED_EXTAL1\", \"CFG_EXTAL1\",",
         {"IDC_ED_EXTAL1", "CFG_EXTAL1"}},
        // A prefix written to be completed is written all the same.
        {"FindChild(\"CFG_P_\" + std::to_string(pin))", {"CFG_P_"}},
        {"// the pin parameters \"CFG_P_<pin>\"", {}},
        {"\"<xmlattr>.CFG_RZ_EXTAL1\" \"XCFG_A\" \"CFG_lower\" CFG_BARE IDC_CLK_EXTAL1", {}},
        {"RZAKeys::kExtal1.key", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(testsupport::WrittenKeyNames(c.text), c.names) << c.text;
}

TEST(CpuLayerKeys, NoLayerWritesAKeyOrControlNameOfTheModel) {
    const size_t declared = testsupport::ExpectNoLayerWritesAModelKey(kPlugin);
    EXPECT_GT(declared, 60u) << "the model's sources are not where the test looks: " << kPlugin;
}
