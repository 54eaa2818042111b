// What the stack's generated files see, found from its scripts and the
// headers they name: an ID macro must be none of it (after the kernel's
// headers, which the kernel checks, with stackOnly); a function or table
// none of its macros, types and declarations, and no function of the C
// library.

#include "LirraSeenNames.h"

#include "Platform/testsupport/SettledFiles.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include "Encoding/Babel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

const char kScript[] = R"lua(-- net_cfg.c.lua: a comment's "lirra_comment_table" is none
local w = gen.writer()
w.line('#include "kernel_id.h"')
w.line('#include "lirra_cfg.h"')
w.line("#include \"lirra_net_types.h\"")
w.line("ER %s(UINT netif, VP arg);", op)
w.line("static const LIRRA_OPS lirra_netif%d_ops[] = {", i)
w.line([[const LIRRA_NET_CFG lirra_net_cfg = {]])
error(string.format('"%s" is missing from lirra_net_types.h', name), 0)
)lua";

const char kHelper[] = R"lua(local M = {}
M.proto = "void %s(UINT client, const UB *message)"
return M
)lua";

const char kStackHeader[] = R"(#ifndef LIRRA_NET_TYPES_H
#define LIRRA_NET_TYPES_H
#include "kernel_types.h"
typedef ER (*LIRRA_OPS)(UINT netif, VP arg);
typedef struct { UH mtu; } LIRRA_NET_CFG;
extern const LIRRA_NET_CFG lirra_net_cfg;
#endif
)";

const char kKernelHeader[] = R"(#ifndef KERNEL_TYPES_H
#define KERNEL_TYPES_H
#include <stdint.h>
typedef int ER; typedef unsigned int UINT; typedef void *VP; typedef uint16_t UH; typedef uint8_t UB;
typedef struct t_ctsk { VP exinf; } T_CTSK;
#endif
)";

class StackSeenNames : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string work = testsupport::TestWorkFolder("seen");
        testsupport::WriteFile(work + "/Scripts/net_cfg.c.lua", kScript);
        testsupport::WriteFile(work + "/Scripts/NetGen.lua", kHelper);
        testsupport::WriteFile(work + "/Templates/lirra_net_types.h", kStackHeader);
        testsupport::WriteFile(work + "/Kernel/kernel_types.h", kKernelHeader);
        seen.Read(work + "/Templates", work + "/Kernel", work + "/Scripts");
    }

    // The problem texts in the Japanese of the built-in table, as UTF-8.
    static std::string Utf8(const std::string& text) { return babel::sjis_cp932_to_utf8(text); }

    CLirraSeenNames seen;
};

TEST_F(StackSeenNames, MacrosAreNoneOfWhatTheFilesSee) {
    const struct {
        const char* name;
        const char* origin; // "" : taken
        bool kernelsToo;    // a name of the kernel's headers, which stackOnly leaves
    } cases[] = {
        {"LIRRA_NET_TYPES_H", "lirra_net_types.h", false},
        {"LIRRA_OPS", "lirra_net_types.h", false},
        {"mtu", "lirra_net_types.h", false},           // a member
        {"lirra_net_cfg", "lirra_net_types.h", false}, // declared by the header and written by the script
        {"KERNEL_ID_H", "kernel_id.h", true},          // the guard of a generated header the script includes
        {"LIRRA_CFG_H", "lirra_cfg.h", false},
        {"lirra_netif7_ops", "net_cfg.c", false}, // the script's own table, any number
        {"netif", "lirra_net_types.h", false},    // a parameter of a header's and of a script's prototype
        {"client", "lirra_*.c", false},           // a parameter of a helper's prototype
        {"net_cfg_c_unused", "net_cfg.c", false}, // what an empty file declares
        {"exinf", "kernel_types.h", true},
        {"T_CTSK", "kernel_types.h", true},
        {"uint8_t", "stdint.h", true},
        {"lirra_netif_ops", "", false}, // no number where the script has one
        {"lirra_comment_table", "", false},
        {"lirra_net_types", "", false}, // a file's name
        {"ID_MINE", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string problem = Utf8(seen.MacroProblem(c.name));
        if (*c.origin == '\0') {
            EXPECT_EQ(problem, "");
            continue;
        }
        EXPECT_NE(problem.find(c.origin), std::string::npos) << problem;
        EXPECT_EQ(seen.MacroProblem(c.name, true).empty(), c.kernelsToo);
    }
}

TEST_F(StackSeenNames, DeclarationsAreNoneOfTheMacrosTypesAndDeclarations) {
    const struct {
        const char* name;
        const char* said; // "" : taken
    } cases[] = {
        {"LIRRA_OPS", "lirra_net_types.h が定義する"},
        {"UB", "kernel_types.h が定義する"},
        {"INT8_C", "stdint.h が定義する"},
        {"lirra_netif2_ops", "net_cfg.c が定義する"},
        {"KERNEL_ID_H", "kernel_id.h が定義する"},
        {"printf", "C ライブラリの関数"},
        {"abs", "C ライブラリの関数"},
        {"main", "main"},
        // A member, tag or parameter takes nothing from a function.
        {"mtu", ""},
        {"t_ctsk", ""},
        {"netif", ""},
        {"lirra_my_callback", ""},
    };
    for (const auto& c : cases) {
        const std::string problem = Utf8(seen.DeclarationProblem(c.name));
        if (*c.said == '\0')
            EXPECT_EQ(problem, "") << c.name;
        else
            EXPECT_NE(problem.find(c.said), std::string::npos) << c.name << ": " << problem;
    }
}

TEST(StackSeenNamesPattern, DigitsAndWordsStandForTheirPlaceholders) {
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"lirra_netif1_ops", "lirra_netif%d_ops", true},
        {"lirra_netif12_ops", "lirra_netif%d_ops", true},
        {"lirra_netif_ops", "lirra_netif%d_ops", false},
        {"lirra_netifx_ops", "lirra_netif%d_ops", false},
        {"lirra_dhcpd_opt1_22", "lirra_dhcpd_opt%d_%d", true},
        {"lirra_dhcpd_opt1_", "lirra_dhcpd_opt%d_%d", false},
        {"lirra_a_b_cfg", "lirra_%s_cfg", true},
        {"lirra__cfg", "lirra_%s_cfg", false},
        {"lirra_table", "lirra_table", true},
        {"lirra_tables", "lirra_table", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LirraMatchesNamePattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST(StackSeenNamesMissing, FoldersThatCannotBeReadAddNothing) {
    CLirraSeenNames seen;
    seen.Read("/nonexistent/templates", "/nonexistent/kernel", "/nonexistent/scripts");
    EXPECT_EQ(seen.MacroProblem("mtu"), "");
    EXPECT_EQ(seen.DeclarationProblem("my_callback"), "");
    EXPECT_NE(seen.DeclarationProblem("printf"), "");
}

// What a reading found is kept between runs and taken back whole while
// none of the files it looked at changed: a script edited, a script added
// to the folder, or a header put where an include looks first makes the
// next reading read the files again.
TEST(StackSeenNamesKept, AKeptReadingAnswersAsTheFilesDoUntilOneChanges) {
    const std::string work = testsupport::TestWorkFolder("kept");
    ASSERT_EQ(setenv("XDG_CACHE_HOME", (work + "/cache").c_str(), 1), 0);
    testsupport::WriteFile(work + "/Scripts/net_cfg.c.lua", kScript);
    testsupport::WriteFile(work + "/Scripts/NetGen.lua", kHelper);
    testsupport::WriteFile(work + "/Templates/lirra_net_types.h", kStackHeader);
    testsupport::WriteFile(work + "/Kernel/kernel_types.h", kKernelHeader);
    const auto read = [&] {
        CLirraSeenNames seen;
        seen.Read(work + "/Templates", work + "/Kernel", work + "/Scripts");
        return seen;
    };
    const auto keptFiles = [&] {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(work + "/cache/kuvo-configurator/readings"))
            files.push_back(entry.path());
        return files;
    };

    // Files changed within the last tenth of a second are not kept from.
    testsupport::WaitUntilSettled(work);
    const CLirraSeenNames fresh = read();
    ASSERT_EQ(keptFiles().size(), 1u);
    const CLirraSeenNames taken = read();
    EXPECT_EQ(taken.Kept(), fresh.Kept());
    for (const char* name : {"mtu", "LIRRA_OPS", "lirra_net_cfg", "lirra_netif7_ops", "netif", "client", "UINT",
                             "T_CTSK", "KERNEL_ID_H", "net_cfg_c_unused", "my_callback", "printf"}) {
        EXPECT_EQ(taken.MacroProblem(name), fresh.MacroProblem(name)) << name;
        EXPECT_EQ(taken.MacroProblem(name, true), fresh.MacroProblem(name, true)) << name;
        EXPECT_EQ(taken.DeclarationProblem(name), fresh.DeclarationProblem(name)) << name;
    }
    EXPECT_NE(taken.DeclarationProblem("lirra_netif7_ops"), "");

    struct Change {
        const char* what;
        std::string file;
        std::string text;
        const char* name; // a name only the changed files give
    };
    const Change changes[] = {
        {"a script edited", work + "/Scripts/NetGen.lua",
         std::string(kHelper) + "M.table = \"lirra_edited_table\"\n", "lirra_edited_table"},
        {"a script added", work + "/Scripts/dhcp_cfg.c.lua", "w.line(\"int lirra_added_table;\")\n",
         "lirra_added_table"},
        {"a header where an include looks first", work + "/Templates/kernel_types.h",
         "typedef int SHADOW_T;\n", "SHADOW_T"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        EXPECT_EQ(read().DeclarationProblem(change.name), "");
        testsupport::WriteFile(change.file, change.text);
        EXPECT_NE(read().DeclarationProblem(change.name), "");
        EXPECT_NE(read().DeclarationProblem(change.name), ""); // and kept so
        EXPECT_EQ(keptFiles().size(), 1u);
    }
}

// A kept reading taken back answers as the files do for every word of the
// headers and for names declared after it, and is kept again as it was.
TEST(StackSeenNamesKept, AKeptReadingAndWhatIsDeclaredAfterAnswerAsTheFilesDo) {
    const std::string work = testsupport::TestWorkFolder("kept-words");
    ASSERT_EQ(setenv("XDG_CACHE_HOME", (work + "/cache").c_str(), 1), 0);
    testsupport::WriteFile(work + "/Scripts/net_cfg.c.lua", kScript);
    testsupport::WriteFile(work + "/Scripts/NetGen.lua", kHelper);
    testsupport::WriteFile(work + "/Templates/lirra_net_types.h", kStackHeader);
    testsupport::WriteFile(work + "/Kernel/kernel_types.h", kKernelHeader);
    testsupport::WaitUntilSettled(work);
    CLirraSeenNames fresh;
    fresh.Read(work + "/Templates", work + "/Kernel", work + "/Scripts");
    CLirraSeenNames taken;
    taken.Read(work + "/Templates", work + "/Kernel", work + "/Scripts");
    ASSERT_EQ(taken.Kept(), fresh.Kept());
    std::vector<std::string> names;
    for (const char* text : {kScript, kHelper, kStackHeader, kKernelHeader})
        for (size_t i = 0; text[i];) {
            size_t end = i;
            while (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')
                ++end;
            if (end > i)
                names.emplace_back(text + i, end - i);
            i = end > i ? end : i + 1;
        }
    for (const char* name : {"rza2m_ether0_open", "A_DECLARED_ONE", "a", "zzz", "_", "0x10"})
        names.push_back(name);
    for (CLirraSeenNames* seen : {&fresh, &taken}) {
        seen->AddDeclared("rza2m_ether0_open", "lirra_cfg.c");
        seen->AddDeclared("A_DECLARED_ONE", "lirra_cfg.c");
        seen->AddDeclared("UINT", "lirra_cfg.c");
    }
    EXPECT_EQ(taken.Kept(), fresh.Kept());
    EXPECT_NE(fresh.Kept().find("A_DECLARED_ONE "), std::string::npos);
    for (const std::string& name : names) {
        EXPECT_EQ(taken.MacroProblem(name), fresh.MacroProblem(name)) << name;
        EXPECT_EQ(taken.MacroProblem(name, true), fresh.MacroProblem(name, true)) << name;
        EXPECT_EQ(taken.DeclarationProblem(name), fresh.DeclarationProblem(name)) << name;
    }
    EXPECT_NE(taken.MacroProblem("A_DECLARED_ONE"), "");
    EXPECT_NE(taken.MacroProblem("UINT"), "");
    EXPECT_EQ(taken.Kept(), fresh.Kept());
}

// The words of every file of a folder, in the order first met.
std::vector<std::string> WordsOfFolder(const std::string& folder) {
    std::vector<std::string> words;
    std::set<std::string> seen;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (size_t i = 0; i < text.size();) {
            size_t end = i;
            while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
                ++end;
            if (end > i && seen.insert(text.substr(i, end - i)).second)
                words.push_back(text.substr(i, end - i));
            i = end > i ? end : i + 1;
        }
    }
    return words;
}

// The headers are read only once a name asked about is among their words;
// every answer is the one the whole reading gives. The stack's own scripts
// and headers, asked about the scripts' words first (most are in no
// header), then the headers' words, then names of neither.
TEST(StackSeenNamesInstalled, AnswersAreThoseOfTheWholeReading) {
    const std::string lirra = std::string(KUVO_SOURCE_DIR) + "/Plugins/Middle/LirraStd/data";
    const std::string kernel = std::string(KUVO_SOURCE_DIR) + "/Plugins/Kernel/KuvoStdKnlCortexA/data/Templates";
    CLirraSeenNames whole;
    CLirraSeenNames asked;
    for (CLirraSeenNames* seen : {&whole, &asked}) {
        seen->Read(lirra + "/Templates", kernel, lirra + "/Scripts");
        seen->AddDeclared("rza2m_ether0_open", "lirra_cfg.c");
    }
    EXPECT_GT(whole.Headers().All().size(), 100u);
    std::vector<std::string> names = WordsOfFolder(lirra + "/Scripts");
    for (const std::string& word : WordsOfFolder(lirra + "/Templates"))
        names.push_back(word);
    for (const char* name : {"my_task", "ID_MINE", "KERNEL_ID_H", "LIRRA_CFG_H", "rza2m_ether0_open", "printf"})
        names.push_back(name);
    size_t taken = 0;
    for (const std::string& name : names) {
        const std::string macro = whole.MacroProblem(name);
        EXPECT_EQ(asked.MacroProblem(name), macro) << name;
        EXPECT_EQ(asked.MacroProblem(name, true), whole.MacroProblem(name, true)) << name;
        EXPECT_EQ(asked.DeclarationProblem(name), whole.DeclarationProblem(name)) << name;
        taken += !macro.empty();
    }
    EXPECT_GT(taken, 100u);
    EXPECT_LT(taken, names.size());
}

} // namespace
