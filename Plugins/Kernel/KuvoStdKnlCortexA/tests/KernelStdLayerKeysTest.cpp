// The kernel's document and windows name each key and description control
// through the model's entries (Model/KernelStdKeys.h, whose object keys are
// the framework's PluginFramework/ZoltKernelKeys.h): none of them writes a
// "CFG_..." or "IDC_..." literal that the model or the framework writes, no
// window row takes a setting's control and its key apart from its entry,
// and the Lua binder names the kinds by their entries, not by stems of its own.

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdKeys.h"

#include "Platform/testsupport/LayerKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace {

const std::filesystem::path kPlugin =
    std::filesystem::path(KUVO_SOURCE_DIR) / "Plugins/Kernel/KuvoStdKnlCortexA";
const std::filesystem::path kFrameworkKeys =
    std::filesystem::path(KUVO_SOURCE_DIR) / "PluginFramework/ZoltKernelKeys.h";

// An entry's control, parameter or second control read apart from the
// entry: the pairing of a control with a key restated at the row.
const std::regex kEntryPartRead(R"(\b(k[A-Z]\w*\.(?:control|parameter|otherControl))\b)");

// The stems of the kinds' keys, as their count keys have them: "TSK" of CFG_TSK_COUNT.
std::set<std::string> KindStems() {
    static const std::regex count("\"CFG_([A-Z]+)_COUNT\"");
    const std::string text = testsupport::SourceText(kFrameworkKeys);
    std::set<std::string> stems;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), count); it != std::sregex_iterator(); ++it)
        stems.insert((*it)[1].str());
    return stems;
}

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
    const size_t declared = testsupport::ExpectNoLayerWritesAModelKey(kPlugin, {}, {kFrameworkKeys});
    EXPECT_GT(declared, 250u) << "the model's sources are not where the test looks: " << kPlugin;
}

TEST(KernelLayerKeys, RowsAndStemsAreFoundAsWritten) {
    const struct {
        const char* text;
        std::set<std::string> parts;
    } rows[] = {
        {"NumberRow(IDC_TICK, IDC_TICK_SPIN, kTick.control, kTick.key, field)", {"kTick.control"}},
        {"CheckRow(IDC_OVR_USE, kOvrEna.control, kOvrEna.parameter, field)",
         {"kOvrEna.control", "kOvrEna.parameter"}},
        {"RadioRow(IDC_BLKSZ_OTHER, kMpfdirect.otherControl, kMpfdirect.key, direct)",
         {"kMpfdirect.otherControl"}},
        // The entry whole, or its key alone (an attribute's buttons), pairs nothing.
        {"NumberRow(IDC_TICK, IDC_TICK_SPIN, kTick, field); CheckRow(IDC_TA_ACT, \"TA_ACT\", kTskatr2.key)",
         {}},
        {"setting.control, m_kTick.control", {}},
    };
    for (const auto& c : rows) {
        std::set<std::string> parts;
        const std::string text = c.text;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kEntryPartRead);
             it != std::sregex_iterator(); ++it)
            parts.insert((*it)[1].str());
        EXPECT_EQ(parts, c.parts) << c.text;
    }
    const std::set<std::string> stems = KindStems();
    EXPECT_EQ(stems.size(), 19u) << "the framework's count keys are not where the test looks";
    EXPECT_EQ(testsupport::WrittenLiterals(R"(if (is("TSK")) x = "SEM"; // "MBX")", stems),
              (std::set<std::string>{"TSK", "SEM", "MBX"}));
    EXPECT_EQ(testsupport::WrittenLiterals(R"("TSKX" "tsk" "ZoltGetKernelStdTask" 'T')", stems),
              std::set<std::string>{});
}

// A window row takes a setting as its entry, control and key together; only
// the row makers open the entry.
TEST(KernelLayerKeys, NoWindowRowTakesAnEntryApart) {
    const std::set<std::string> makers = {"UI/KernelStdSettingRows.h", "UI/KernelStdObjectEdit.h"};
    for (const auto& [file, parts] : testsupport::LayerMatches(kPlugin, "UI", kEntryPartRead, makers))
        for (const std::string& part : parts)
            ADD_FAILURE() << file << " reads " << part
                          << ": pass the entry to a row maker of KernelStdSettingRows.h";
}

// The Lua binder finds a kind by the stem of its entries' keys, never by a
// stem it writes itself.
TEST(KernelLayerKeys, TheLuaBinderWritesNoStemOfAKind) {
    const std::filesystem::path binder = kPlugin / "Document/KernelStdLuaBinder.cpp";
    const std::string text = testsupport::SourceText(binder);
    ASSERT_FALSE(text.empty()) << binder;
    for (const std::string& stem : testsupport::WrittenLiterals(text, KindStems()))
        ADD_FAILURE() << binder << " writes \"" << stem << "\": take the kind's stem from its entry";
}

namespace {

// A setting's entry handed to a row whole: the names the model declares
// entries by. An attribute button takes the entry's key alone, and its
// label is the bit's, not the setting's.
std::string WholeEntryPattern() {
    static const std::regex declared(R"(inline constexpr KernelStdKey (k\w+) =)");
    const std::string text = testsupport::SourceText(kPlugin / "Model/KernelStdKeys.h");
    std::string names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), declared); it != std::sregex_iterator();
         ++it)
        names += (names.empty() ? "" : "|") + (*it)[1].str();
    return R"(\b(?:)" + names + R"()\b(?!\.key\b))";
}

} // namespace

TEST(KernelLayerKeys, RowsRestatingALabelAreFound) {
    const std::string entry = WholeEntryPattern();
    ASSERT_NE(entry.find("|kStksz|"), std::string::npos) << entry;
    const struct {
        const char* text;
        size_t restating;
    } cases[] = {
        {"OnGrid(NumberRow(IDC_STKSZ, IDC_STKSZ_SPIN, kStksz, KERNEL_FIELD(stksz)), IDS_DLG_STKSZ, 236, 239)",
         1},
        {"OnGrid(TextRow(IDC_EXINF, kAlmexinf, f).Chars(kKernelExtendedChars), IDS_DLG_EXINF, 153, 156)", 1},
        {"NumberRow(IDC_TICK, IDC_TICK_SPIN, kTick, f).Text(IDS_SYS_TICK)", 1},
        // The label the entry names, a bit's button, a row of no setting.
        {"OnGrid(NumberRow(IDC_STKSZ, IDC_STKSZ_SPIN, kStksz, KERNEL_FIELD(stksz)), 236, 239)", 0},
        {"InGroup(CheckRow(IDC_TA_ACT, \"TA_ACT\", kTskatr2.key, atr2, ZoltpChoice::BitSet, 0x02), "
         "IDS_DLG_TA_ACT, "
         "41, 130)",
         0},
        {"OnGrid(Name(KERNEL_FIELD(name)), IDS_DLG_TASK_NAME, 260, 263), StaticRow(IDC_STATIC, "
         "IDS_DLG_WAIT_QUEUE)",
         0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(testsupport::RowsRestatingALabel(c.text, entry).size(), c.restating) << c.text;
}

// A setting's row takes its label from the setting's entry, never one of its
// own: no row maker call naming an entry has a label written beside it.
TEST(KernelLayerKeys, EveryRowTakesItsLabelFromTheEntry) {
    const std::string pattern = WholeEntryPattern();
    const std::regex entry(pattern);
    std::multiset<std::string> found;
    size_t rowsNamingAnEntry = 0;
    for (auto it = std::filesystem::directory_iterator(kPlugin / "UI");
         it != std::filesystem::directory_iterator(); ++it) {
        const std::string extension = it->path().extension().string();
        if (!it->is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        const std::string text = testsupport::SourceText(it->path());
        const std::string file = "UI/" + it->path().filename().string();
        rowsNamingAnEntry += size_t(
            std::distance(std::sregex_iterator(text.begin(), text.end(), entry), std::sregex_iterator()));
        for (const std::string& row : testsupport::RowsRestatingALabel(text, pattern)) {
            std::smatch named;
            std::regex_search(row, named, entry);
            found.insert(file + " " + named.str());
        }
    }
    EXPECT_EQ(found, std::multiset<std::string>{});
    EXPECT_GT(rowsNamingAnEntry, 40u) << "the windows' sources are not where the test looks: " << kPlugin;
}

TEST(KernelLayerKeys, NoKeyOfAnotherPluginIsWrittenAsALiteral) {
    const size_t known = testsupport::ExpectNoKeyOfAnotherPlugin(KUVO_SOURCE_DIR, kPlugin);
    EXPECT_GT(known, 100u) << "the other plug-ins' keys are not where the test looks";
}

// An attribute word is written once, with its bits, in the framework's
// declaration: the model reads the description by it, the windows load and
// save their buttons by it, the lists word attributes from it. The string
// table, whose texts show the words, is the one other place.
TEST(KernelLayerKeys, AttributeWordsAreWrittenOnlyInTheirDeclaration) {
    const std::regex word("\"(TA_[A-Z]+)\"");
    const std::string declaration = testsupport::SourceText(std::filesystem::path(KUVO_SOURCE_DIR) /
                                                            "PluginFramework/ZoltKernelAttributes.h");
    EXPECT_GE(std::distance(std::sregex_iterator(declaration.begin(), declaration.end(), word),
                            std::sregex_iterator()),
              19);
    for (const char* layer : {"Model", "Document", "UI"})
        for (const auto& [file, words] :
             testsupport::LayerMatches(kPlugin, layer, word, {"Model/KernelStdTexts.cpp"}))
            for (const std::string& written : words)
                ADD_FAILURE() << file << " writes \"" << written
                              << "\": take the word from its declaration (ZoltKernelAttributes.h)";
}

// The plug-in's headers are included by one name, from the source root
// ("Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdKeys.h"), as the other
// plug-ins include theirs: never bare nor from a layer's folder. A test
// folder's own fixtures are included from beside them.
TEST(KernelLayerKeys, HeadersAreIncludedFromTheSourceRoot) {
    namespace fs = std::filesystem;
    std::set<std::string> layerHeaders;
    for (const char* layer : {"Model", "Document", "UI"})
        for (const auto& entry : fs::directory_iterator(kPlugin / layer))
            if (entry.path().extension() == ".h")
                layerHeaders.insert(entry.path().filename().string());
    ASSERT_GT(layerHeaders.size(), 30u) << kPlugin;
    static const std::regex include(R"re(#include "([^"]+)")re");
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kPlugin)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h")
            continue;
        ++files;
        const std::string text = testsupport::SourceText(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), include); it != std::sregex_iterator();
             ++it) {
            const std::string name = (*it)[1].str();
            const bool fromLayer =
                name.rfind("Model/", 0) == 0 || name.rfind("Document/", 0) == 0 || name.rfind("UI/", 0) == 0;
            const bool bare = name.find('/') == std::string::npos && layerHeaders.count(name);
            EXPECT_FALSE(fromLayer || bare) << entry.path() << " includes \"" << name << "\"";
        }
    }
    EXPECT_GT(files, 100u);
}

// Every entry states the role its value has in the C a generator writes (its
// own, or its object field's), or that no generator writes it; kAll holds
// every entry the declaration makes.
TEST(KernelLayerKeys, EveryEntryStatesItsCRole) {
    const std::string declarations = testsupport::SourceText(kPlugin / "Model/KernelStdKeys.h");
    EXPECT_EQ(testsupport::DeclaredEntries(declarations, "KernelStdKey"), std::size(KernelStdKeys::kAll))
        << "an entry is missing from kAll";
    EXPECT_EQ(testsupport::ExpectEveryEntryStatesARole(KernelStdKeys::kAll), std::size(KernelStdKeys::kAll));
    // An object field's entry takes the framework's role.
    EXPECT_TRUE(KernelStdKeys::kStksz.Written());
    EXPECT_EQ(KernelStdKeys::kStksz.CRole().type, ZoltKernelKeys::kStksz.role.type);
    EXPECT_FALSE(KernelStdKeys::kTskidRange.Written());
}
