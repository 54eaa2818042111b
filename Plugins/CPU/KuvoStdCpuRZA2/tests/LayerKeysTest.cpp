// Document/ and UI/ name each setting's key, description parameter and
// control through the model's entries (Model/RZASettingKeys.h), so that no
// name is written in two layers: a "CFG_..." or "IDC_..." literal of a
// non-test source of Document/ or UI/ that a non-test source of Model/ also
// writes is a second place to change.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kPlugin = fs::path(KUVO_SOURCE_DIR) / "Plugins/CPU/KuvoStdCpuRZA2";

// The keys and control names a source text writes as whole literals.
std::set<std::string> WrittenNames(const std::string& text) {
    static const std::regex literal("\"((CFG|IDC)_[A-Z0-9_]+)\"");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator();
         ++it)
        names.insert((*it)[1].str());
    return names;
}

// The names each non-test source of a layer writes, by its path below the plug-in folder.
std::map<std::string, std::set<std::string>> LayerNames(const char* layer) {
    std::map<std::string, std::set<std::string>> files;
    for (auto it = fs::recursive_directory_iterator(kPlugin / layer);
         it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && it->path().filename() == "tests") {
            it.disable_recursion_pending();
            continue;
        }
        const std::string extension = it->path().extension().string();
        if (!it->is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files[fs::relative(it->path(), kPlugin).generic_string()] = WrittenNames(text.str());
    }
    return files;
}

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
        EXPECT_EQ(WrittenNames(c.text), c.names) << c.text;
}

TEST(CpuLayerKeys, NoLayerWritesAKeyOrControlNameOfTheModel) {
    // Each name the model writes, with the first file that does.
    std::map<std::string, std::string> model;
    for (const auto& [file, names] : LayerNames("Model"))
        for (const std::string& name : names)
            model.emplace(name, file);
    ASSERT_GT(model.size(), 60u) << "the model's sources are not where the test looks: " << kPlugin;

    for (const char* layer : {"Document", "UI"})
        for (const auto& [file, names] : LayerNames(layer))
            for (const std::string& name : names)
                if (const auto declared = model.find(name); declared != model.end())
                    ADD_FAILURE() << file << " writes \"" << name << "\", which " << declared->second
                                  << " writes too: name it through the model's entry";
}
