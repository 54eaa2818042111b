// Document/ and UI/ name each setting's key and description control through
// the model's entries (Model/LirraNetAppKeys.h), so that no key or control
// name is written in two layers: a "CFG_..." or "IDC_..." literal of a
// non-test source of Document/ or UI/ that a non-test source of Model/ also
// writes is a second place to change.

#include "Platform/testsupport/LayerKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kPlugin = std::filesystem::path(KUVO_SOURCE_DIR) / "Plugins/Middle/LirraStd";

// Besides whole literals, the keys of the stack options' table, which it
// writes as names its macro makes literals of: F(INT, Basic, CFG_..., ...).
const std::vector<std::regex>& OptionKeys() {
    static const std::vector<std::regex> patterns{std::regex("\\bF\\((INT|BOOL), *\\w+, *(CFG_[A-Z0-9_]+) *,")};
    return patterns;
}

} // namespace

TEST(LayerKeys, WrittenNamesAreWholeKeyAndControlLiterals) {
    const struct {
        const char* text;
        std::set<std::string> names;
    } cases[] = {
        {"check.Flag(\"CFG_LIRRA_USE\");", {"CFG_LIRRA_USE"}},
        {"{\"CFG_LIRRA_PPP_AUTO_IP\", \"IDC_IP_AUTO\"}", {"CFG_LIRRA_PPP_AUTO_IP", "IDC_IP_AUTO"}},
        // A prefix written to be completed is written all the same.
        {"\"CFG_LIRRA_ETYPE_NO\" + std::to_string(n)", {"CFG_LIRRA_ETYPE_NO"}},
        {"// a key \"CFG_LIRRA_ETYPE_NO<n>\"", {}},
        {"\"<xmlattr>.CFG_LIRRA_IFID\" \"XCFG_A\" \"CFG_lower\" CFG_BARE IDC_BARE", {}},
        // A stack option's key, written bare in its table's line.
        {"F(INT, Basic, CFG_LIRRA_NETBUF_CNT, 4, 8, \"IDC_ED_NETBUF_CNT\", \\",
         {"CFG_LIRRA_NETBUF_CNT", "IDC_ED_NETBUF_CNT"}},
        {"options.CFG_LIRRA_NETBUF_CNT", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(testsupport::WrittenKeyNames(c.text, OptionKeys()), c.names) << c.text;
}

TEST(LayerKeys, NoLayerWritesAKeyOrControlNameOfTheModel) {
    const size_t declared = testsupport::ExpectNoLayerWritesAModelKey(kPlugin, OptionKeys());
    EXPECT_GT(declared, 100u) << "the model's sources are not where the test looks: " << kPlugin;
}

TEST(LayerKeys, NoKeyOfAnotherPluginIsWrittenAsALiteral) {
    const size_t known = testsupport::ExpectNoKeyOfAnotherPlugin(KUVO_SOURCE_DIR, kPlugin);
    EXPECT_GT(known, 100u) << "the other plug-ins' keys are not where the test looks";
}
