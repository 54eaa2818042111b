// Document/ and UI/ name each setting's key, description parameter and
// control through the model's entries (Model/RZASettingKeys.h), so that no
// name is written in two layers: a "CFG_..." or "IDC_..." literal of a
// non-test source of Document/ or UI/ that a non-test source of Model/ also
// writes is a second place to change.

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"

#include "Platform/testsupport/LayerKeys.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <iterator>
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

// A row names its setting's entry whole and takes the label from it; a
// label written beside an entry, on the row or in the helper it is handed
// to, is the pairing written twice.
TEST(CpuLayerKeys, RowsThatSplitAnEntryOrRestateItsLabelAreFound) {
    const struct {
        const char* text;
        std::set<std::string> split;
        size_t restating;
    } cases[] = {
        {"NumberRow(IDC_A, IDC_A_SPIN, RZAKeys::kExtal1.control, RZAKeys::kExtal1.parameter, f).Text(IDS_A)",
         {"RZAKeys::kExtal1"},
         1},
        {"list(IDC_B + k, RZAKeys::kPinMode.parameter,\n RZAKeys::kPinMode.control, f)",
         {"RZAKeys::kPinMode"},
         0},
        // A label handed to the helper the row goes through.
        {"UartNumber(RZARow::Number(IDC_IPL, IDC_IPL_SPIN, RZAKeys::kUartLevel, f).Signed(), "
         "IDS_RZA_UART_IPL, 61)",
         {},
         1},
        {"rows.push_back(RZARow::Combo(IDC_R, RZAKeys::kRatio0, f)\n    .Style(WS_GROUP)\n    .Text(IDS_R));",
         {},
         1},
        // Whole entries, and labels of rows that are no setting's.
        {"RZARow::Number(IDC_IPL, IDC_IPL_SPIN, RZAKeys::kUartLevel, f).Signed().At(1, 2, 3, 4)", {}, 0},
        {"StaticRow(IDC_STATIC, IDS_RZA_HZ).At(1, 2, 3, 4), GroupRow(IDS_RZA_UART_FIFO)", {}, 0},
        {"{RZARow::Check(IDC_S, RZAKeys::kLowPowerSleep, f).At(7, 7, 97, 10)}, IDS_RZA_LOWPOWER", {}, 0},
        {"Control(category, RZAKeys::kExtal1.parameter, other.control)", {}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(testsupport::SplitEntries(c.text), c.split) << c.text;
        EXPECT_EQ(testsupport::RowsRestatingALabel(c.text, R"(RZAKeys::k\w+)").size(), c.restating) << c.text;
    }
}

TEST(CpuLayerKeys, EveryRowTakesItsSettingWholeFromTheEntry) {
    const size_t named = testsupport::ExpectRowsTakeTheirEntries(kPlugin, R"(RZAKeys::k\w+)");
    EXPECT_GT(named, 40u) << "the pages' sources are not where the test looks: " << kPlugin;
}

// The scripts' queries are answered by the keys of the entries: the
// document's answers write no key of their own.
TEST(CpuLayerKeys, TheAnswersToTheScriptsWriteNoKeyLiteral) {
    for (const char* file : {"Document/RZADocumentParams.cpp", "Document/CortexARDocument.cpp"}) {
        const std::filesystem::path answers = kPlugin / file;
        const std::string text = testsupport::SourceText(answers);
        ASSERT_FALSE(text.empty()) << answers;
        EXPECT_EQ(testsupport::WrittenKeyNames(text), std::set<std::string>{}) << file;
    }
}

// Only the entries write a key or a control name: the model's readers and
// checks, the document and the pages all take them from there, stems and
// formats of numbered names included.
TEST(CpuLayerKeys, NamesAreWrittenOnlyInTheEntries) {
    const struct {
        const char* text;
        std::set<std::string> names;
    } cases[] = {
        {"controls.Find(\"IDC_ED_INTNO\")", {"IDC_ED_INTNO"}},
        {"FindChild(\"CFG_P_\" + std::to_string(pin))", {"CFG_P_"}},
        {"Format(\"IDC_CB_FUNC%d\", k)", {"IDC_CB_FUNC%d"}},
        {"// the pin parameters \"CFG_P_<pin>\"", {"CFG_P_<pin>"}},
        {"\"<xmlattr>.CFG_RZ_EXTAL1\" \"XCFG_A\" CFG_BARE IDC_CLK_EXTAL1 RZAKeys::kExtal1.key", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(testsupport::WrittenNameLiterals(c.text), c.names) << c.text;

    const size_t sources = testsupport::ExpectOnlyDeclarationsWriteNames(kPlugin, {"Model/RZASettingKeys.h"});
    EXPECT_GT(sources, 40u) << "the plug-in's sources are not where the test looks: " << kPlugin;
}

// Each pin's function list is a member of one family: the same setting
// under a parameter and a control of the pin's own.
TEST(CpuLayerKeys, EveryPinOfTheFunctionFamilyHasItsOwnControl) {
    const auto& family = RZAKeys::kPinFunction;
    std::set<std::string> parameters;
    std::set<std::string> controls;
    for (int k = 0; k < family.kCount; ++k) {
        const RZAKeys::Setting& pin = family[k];
        const std::string number = std::to_string(k);
        ASSERT_TRUE(pin.parameter && pin.control) << k;
        EXPECT_EQ(std::string(pin.parameter), "CFG_P_" + number);
        EXPECT_EQ(std::string(pin.control), "IDC_CB_FUNC" + number);
        EXPECT_STREQ(pin.key, family.key);
        EXPECT_STREQ(pin.QueryKey(), family.QueryKey());
        EXPECT_EQ(pin.type, family.type);
        EXPECT_EQ(pin.label, family.label);
        EXPECT_EQ(pin.lowest, family.lowest);
        EXPECT_EQ(pin.highest, family.highest);
        EXPECT_EQ(pin.role.kind, family.role.kind);
        EXPECT_EQ(pin.role.type, family.role.type);
        parameters.insert(pin.parameter);
        controls.insert(pin.control);
    }
    EXPECT_EQ(parameters.size(), size_t(family.kCount));
    EXPECT_EQ(controls.size(), size_t(family.kCount));
    // The family itself is no control: nothing looks a list up by it.
    EXPECT_EQ(family.parameter, nullptr);
    EXPECT_EQ(family.control, nullptr);
    EXPECT_FALSE(family.Has(-1));
    EXPECT_FALSE(family.Has(family.kCount));
}

TEST(CpuLayerKeys, NoKeyOfAnotherPluginIsWrittenAsALiteral) {
    const size_t known = testsupport::ExpectNoKeyOfAnotherPlugin(KUVO_SOURCE_DIR, kPlugin);
    EXPECT_GT(known, 100u) << "the other plug-ins' keys are not where the test looks";
}

// Every setting states the role its value has in the C a generator writes,
// or that no generator writes it; the check finds an entry that states
// neither, and the two lists hold every setting the entries declare.
TEST(CpuLayerKeys, EverySettingStatesItsCRole) {
    static const RZAKeys::Setting unstated = RZAKeys::Setting{"CFG_UNSTATED"}.Is(RZAKeys::Type::kInt);
    static const RZAKeys::Setting unstatedWithoutKey = RZAKeys::Setting{""}.Described("CFG_PARAM", nullptr);
    // One entry without a role among stated ones, one named by its parameter.
    static const RZAKeys::Setting* const mixed[] = {&RZAKeys::kExtal1, &unstated, &RZAKeys::kCoreIntNo};
    static const RZAKeys::Setting* const byParameter[] = {&unstatedWithoutKey};
    EXPECT_NONFATAL_FAILURE(testsupport::ExpectEveryEntryStatesARole(mixed), "CFG_UNSTATED states no C role");
    EXPECT_NONFATAL_FAILURE(testsupport::ExpectEveryEntryStatesARole(byParameter),
                            "CFG_PARAM states no C role");
    EXPECT_TRUE(RZAKeys::kExtal1.Written());
    EXPECT_FALSE(RZAKeys::kCoreIntNo.Written());
    EXPECT_TRUE(RZAKeys::kCoreIntNo.Stated());

    const std::string declarations = testsupport::SourceText(kPlugin / "Model/RZASettingKeys.h");
    const size_t declared = testsupport::DeclaredEntries(declarations, "Setting") +
                            testsupport::DeclaredEntries(declarations, "Family");
    EXPECT_EQ(declared, std::size(RZAKeys::kAnsweredSettings) + std::size(RZAKeys::kOtherSettings))
        << "a setting is in neither kAnsweredSettings nor kOtherSettings";
    EXPECT_GT(declared, 40u);
    testsupport::ExpectEveryEntryStatesARole(RZAKeys::kAnsweredSettings);
    testsupport::ExpectEveryEntryStatesARole(RZAKeys::kOtherSettings);
    for (int k = 0; k < RZAKeys::kPinFunction.kCount; ++k)
        EXPECT_TRUE(RZAKeys::kPinFunction[k].Written()) << k;
}
