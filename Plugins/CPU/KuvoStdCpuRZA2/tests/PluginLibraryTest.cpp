// The plug-in library as the host sees it: loaded from its installation
// folder, with its own data.

#include "CpuTestSupport.h"

#include "PluginFramework/testsupport/PluginBinding.h"

#include "Platform/Module.h"
#include "Platform/Process.h"

#include <elf.h>

#include <algorithm>
#include <cstring>

namespace {

// The library, its .plugin description, the stylesheet and the templates the test compares against
// are all found below this folder. It has to be defined before kLibrary, which is built from it
// during the same in-order initialisation.
const std::string kPluginDir = KUVO_RZA2_PLUGIN_DIR;
const std::string kLibrary = kPluginDir + "/KuvoStdCpuRZA2.so";

// The names the library's dynamic symbol table defines for others to bind.
std::vector<std::string> ExportedSymbols(const std::string& path) {
    const std::string image = testsupport::ReadFile(path);
    std::vector<std::string> names;
    // A file too short for an ELF header gives an empty list, so the comparison fails instead of
    // the copy below running past the end.
    if (image.size() < sizeof(Elf64_Ehdr))
        return names;
    Elf64_Ehdr header;
    std::memcpy(&header, image.data(), sizeof header);
    // Section headers form a table at e_shoff with entries e_shentsize bytes apart: with 64-byte
    // entries, index 3 starts 192 bytes into it. Copying into a local avoids relying on the
    // alignment of the string's buffer.
    auto section = [&](size_t index) {
        Elf64_Shdr shdr;
        std::memcpy(&shdr, image.data() + header.e_shoff + index * header.e_shentsize, sizeof shdr);
        return shdr;
    };
    for (size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr symbols = section(i);
        if (symbols.sh_type != SHT_DYNSYM)
            continue;
        // The sh_link of a symbol table is the index of the string table that its st_name offsets
        // point into.
        const Elf64_Shdr strings = section(symbols.sh_link);
        for (size_t offset = 0; offset + sizeof(Elf64_Sym) <= symbols.sh_size; offset += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            std::memcpy(&symbol, image.data() + symbols.sh_offset + offset, sizeof symbol);
            const int binding = ELF64_ST_BIND(symbol.st_info);
            const int visibility = ELF64_ST_VISIBILITY(symbol.st_other);
            // Undefined entries are imports. Unique symbols count beside global and weak ones,
            // since g++ gives that binding to statics of inline functions, and other modules can
            // bind them too.
            if (symbol.st_shndx == SHN_UNDEF ||
                (binding != STB_GLOBAL && binding != STB_WEAK && binding != STB_GNU_UNIQUE))
                continue;
            // Hidden and internal symbols cannot be bound from another module; protected ones can,
            // although the library's own references to them stay inside it.
            if (visibility != STV_DEFAULT && visibility != STV_PROTECTED)
                continue;
            names.push_back(image.data() + strings.sh_offset + symbol.st_name);
        }
    }
    // Sorting makes the result independent of the order in which the linker laid out the table.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(CpuPluginLibrary, ExportsExactlyItsThreeEntryPoints) {
    EXPECT_EQ(ExportedSymbols(kLibrary),
              (std::vector<std::string>{"GetPluginApi", "ZoltpFinishPlugin", "ZoltpStartPlugin"}));
}

TEST(CpuPluginLibrary, StartsFromItsInstallationSavesAndGenerates) {
    Platform::CMessageBoxRecorder boxes;
    CPluginBinding library(kLibrary);
    ASSERT_NE(library.module, nullptr) << library.error;
    ASSERT_TRUE(library.table && library.start && library.finish);

    // The host's discovery first: empty chip texts, the information record, finish.
    CFakeHostFrame frame;
    const std::string cfgDir = KUVO_BIN_DIR;
    const std::string rootDir = fs::path(cfgDir).parent_path().string();
    const std::string pluginFile = kPluginDir + "/KuvoStdCpuRZA2.plugin";
    // The record holds bare pointers into rootDir and cfgDir, so both strings must outlive it; it
    // serves both starts below. 1041 is the Japanese language identifier, hence the Japanese
    // result text expected further down.
    ZoltpHostInfo host{frame.Handle(), 1041, rootDir.c_str(), cfgDir.c_str()};
    ZoltpChipInfo discovery{"", "", "", {0, 0, 0, 0}};
    ASSERT_EQ(library.start(&host, &discovery, pluginFile.c_str()), 0);
    ZoltpPluginInfo info{};
    ASSERT_EQ(library.table->GetPluginInfo(&info), &info);
    EXPECT_STREQ(info.guid, "{FFADF68A-AD71-4F83-8F45-82C97B8FB624}");
    // The name is the chip followed by the board in brackets, so two empty texts leave only the
    // brackets.
    EXPECT_STREQ(info.displayName, "()");
    EXPECT_STREQ(info.productName, "RZ/A2 Plugin");
    EXPECT_STREQ(info.fileVersion, "1.0.0.0");
    EXPECT_STREQ(info.fileDescription, "RZ/A2 Plugin for Kuvo/Standard");
    EXPECT_STRNE(info.legalCopyright, "");
    library.finish();

    // Then a project for the catalogue's chip and board.
    ZoltpChipInfo chip{"Kuvo", "RZ/A2M", "RZ/A2M Evaluation Board", {0, 0, 0, 0}};
    ASSERT_EQ(library.start(&host, &chip, pluginFile.c_str()), 0);
    library.table->GetPluginInfo(&info);
    EXPECT_STREQ(info.displayName, "RZ/A2M(RZ/A2M Evaluation Board)");
    // The preset text shows that a request answered with 0 leaves the buffer alone.
    char buffer[256] = "none";
    EXPECT_EQ(
        library.table->HandleRequest(REQ_GET_INIT_PROJECT, sizeof buffer, reinterpret_cast<LPARAM>(buffer)),
        0);
    EXPECT_STREQ(buffer, "none");
    ASSERT_EQ(library.table->NewProject(nullptr), 0);
    EXPECT_TRUE(library.table->Validate());

    const fs::path folder = testsupport::TestWorkFolder();
    const std::string hostPart =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<KuvoProject fileversion=\"300\"/>\n";
    const fs::path project = folder / "KuvoProject.tvc";
    testsupport::WriteFile(project, hostPart);
    ASSERT_TRUE(library.table->SaveProject(project.string().c_str()));
    EXPECT_NE(testsupport::ReadFile(project).find(
                  "<chip vendor=\"Kuvo\" name=\"RZ/A2M\" target=\"RZ/A2M Evaluation Board\"/>"),
              std::string::npos);
    const fs::path exportFile = folder / "KuvoProject.xml";
    testsupport::WriteFile(exportFile, hostPart);
    // Saving under .xml also puts the stylesheet beside the export, unchanged from the plug-in's
    // folder.
    ASSERT_TRUE(library.table->SaveProject(exportFile.string().c_str()));
    EXPECT_EQ(testsupport::ReadFile(folder / "KuvoStdCpuRZA2.xsl"),
              testsupport::ReadFile(kPluginDir + "/KuvoStdCpuRZA2.xsl"));

    const fs::path out = folder / "out";
    fs::create_directories(out);
    EXPECT_EQ(library.table->GenerateSource(out.string().c_str(), "GCC"), 0);
    EXPECT_EQ(frame.Texts(), ResultLines(out, Cp932("成功")));
    EXPECT_EQ(testsupport::ReadFile(out / "rza2m_cpu.h"),
              testsupport::ReadFile(kPluginDir + "/Templates/rza2m_cpu.h"));
    // The description's clock: 12 MHz on the first input, the highest ratio.
    const std::string settings = testsupport::ReadFile(out / "rza2m_cpu_cfg.h");
    // 12000000 Hz times 44 gives 528000000 Hz.
    EXPECT_NE(settings.find("#define RZA2M_I_CLK_HZ 528000000UL\n"), std::string::npos) << settings;

    // The generated and copied headers are C a compiler takes.
    testsupport::WriteFile(out / "check.c",
                           "#include \"rza2m_cpu.h\"\nunsigned long core_clock = RZA2M_I_CLK_HZ;\n");
    // check.c includes only rza2m_cpu.h yet uses RZA2M_I_CLK_HZ, so it compiles only if the copied
    // header brings in the generated rza2m_cpu_cfg.h. The command runs in out, where both are
    // found, and -Werror turns a warning into a nonzero result.
    EXPECT_EQ(Platform::RunShellCommand(out.string(),
                                        "gcc -std=c99 -Wall -Wextra -Werror -fsyntax-only check.c", 0),
              0);
    library.finish();
    EXPECT_TRUE(boxes.requests.empty());
}
