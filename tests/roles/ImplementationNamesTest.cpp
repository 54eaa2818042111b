// Names against the C implementation, through the whole program on the
// network sample: a name C merely reserves ("_X", "__x") generates in every
// plug-in's roles and compiles for the host and the Cortex-A9; a name the
// compiler, a standard header, the kernel's generated files or the C
// library define ends the run with status 1 and a line naming who defines
// it, in the user's language.

#include "RoleSupport.h"

namespace {

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// text with every whole word from replaced by to.
std::string WithWord(std::string text, const std::string& from, const std::string& to) {
    size_t replaced = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        const bool whole = (at == 0 || !IsWordChar(text[at - 1])) &&
                           (at + from.size() == text.size() || !IsWordChar(text[at + from.size()]));
        if (!whole) {
            at += from.size();
            continue;
        }
        text.replace(at, from.size(), to);
        at += to.size();
        ++replaced;
    }
    EXPECT_GT(replaced, 0u) << from << " is not in the sample";
    return text;
}

// Where a name stands in the sample: the word it replaces and the key. A
// UART's device ID is its driver's, which the chip's description names: a
// name stands in both; one refused leaves the kernel's device as it was,
// which would be refused first.
struct Place {
    const char* word;
    const char* key;
    bool settingAlone = false;
};
const Place kTaskFunction{"main_task", "CFG_TASK"};
const Place kTaskId{"ID_MAIN_TASK", "CFG_TSKID"};
const Place kUartId{"DID_UART1", "CFG_UARTID", true};
const Place kSocketId{"ID_SOC2", "CFG_LIRRA_SOCID"};

class ImplementationNames : public ProgramFolderTest {
protected:
    // The network sample with names in place of words; its project file.
    std::string Project(const std::vector<std::pair<Place, std::string>>& names) {
        const std::string path = CopySample("RZA2M-Net", work + "/project");
        const std::string chip = bin + "/Standard/CPU/RZA2/RZA2M.dexml";
        std::string project = ReadFile(path);
        if (m_description.empty())
            m_description = ReadFile(chip);
        std::string description = m_description;
        for (const auto& [place, name] : names) {
            if (place.settingAlone) {
                const std::string element =
                    std::string("<") + place.key + ">" + place.word + "</" + place.key + ">";
                project = WithWord(project, element,
                                   std::string("<") + place.key + ">" + name + "</" + place.key + ">");
            } else {
                project = WithWord(project, place.word, name);
            }
            if (description.find(place.word) != std::string::npos)
                description = WithWord(description, place.word, name);
        }
        WriteFile(path, project);
        WriteFile(chip, description);
        return path;
    }

private:
    std::string m_description; // the chip's, as installed
};

TEST_F(ImplementationNames, NamesCReservesThatNothingDefinesGenerateAndCompile) {
    const std::vector<std::pair<Place, std::string>> names = {
        {kTaskFunction, "_Main_task"},
        {{"shell_task", "CFG_TASK"}, "__main_task"},
        {kTaskId, "_ID_Main"},
        {{"ID_SHELL_TASK", "CFG_TSKID"}, "__id_shell"},
        {{"DID_UART1", "CFG_UARTID"}, "_Undef"},
        {{"DID_UART2", "CFG_UARTID"}, "__uart2"},
        {kSocketId, "_Soc2"},
        {{"ID_SOC1", "CFG_LIRRA_SOCID"}, "__soc1"},
    };
    ASSERT_EQ(Run(Project(names), out), 0) << errors;
    std::string sources;
    for (const std::string& file : FileNames(out))
        sources += ReadFile(out + "/" + file);
    for (const auto& [place, name] : names)
        EXPECT_NE(sources.find(name), std::string::npos) << name << " (" << place.key << ") is in no source";
    ExpectSourcesCompileEverywhere(work, out);
}

// Each name alone; the line's end: who defines it.
const struct {
    Place place;
    const char* name;
    const char* definer; // the line's end, in Japanese
} kRefused[] = {
    {kTaskFunction, "KUVO_x", "kernel_cfg.h が定義する名前です。"},
    {kTaskFunction, "TMAX_TPRI", "kernel_cfg.h が定義する名前です。"},
    {kTaskFunction, "_kernel_idle", "kernel_cfg.c が定義する名前です。"},
    {kTaskFunction, "VP_INT", "kernel_types.h が定義する名前です。"},
    {kTaskFunction, "printf", "C ライブラリの関数の名前です。"},
    {kTaskFunction, "INT8_MAX", "stdint.h が定義する名前です。"},
    {kTaskFunction, "size_t", "stddef.h が定義する名前です。"},
    {kTaskFunction, "__GNUC__", "C コンパイラが定義する名前です。"},
    {kTaskFunction, "_Alignas", "C コンパイラが定義する名前です。"},
    {kTaskId, "TA_HLNG", "kernel_types.h が定義する名前です。"},
    {kTaskId, "KERNEL_ID_H", "kernel_id.h が定義する名前です。"},
    {kTaskId, "NULL", "stddef.h が定義する名前です。"},
    {kTaskId, "__INT8_TYPE__", "C コンパイラが定義する名前です。"},
    {kUartId, "INT8_MAX", "stdint.h が定義する名前です。"},
    {kUartId, "__attribute__", "C コンパイラが定義する名前です。"},
    {kSocketId, "uint8_t", "stdint.h が定義する名前です。"},
    {kSocketId, "size_t", "stddef.h が定義する名前です。"},
    {kSocketId, "__LINE__", "C コンパイラが定義する名前です。"},
    {kSocketId, "_Static_assert", "C コンパイラが定義する名前です。"},
};

TEST_F(ImplementationNames, NamesTheImplementationDefinesAreRefusedNamingWhoDefinesThem) {
    for (const auto& c : kRefused) {
        SCOPED_TRACE(std::string(c.place.key) + " = " + c.name);
        EXPECT_EQ(Run(Project({{c.place, c.name}}), out), 1) << errors;
        EXPECT_NE(errors.find(std::string(c.place.key) + " = \"" + c.name + "\": " + c.definer),
                  std::string::npos)
            << errors;
    }
}

TEST_F(ImplementationNames, TheLinesAreInTheUsersLanguage) {
    WriteLanguageOptions(bin, 1033);
    const struct {
        Place place;
        const char* name;
        const char* line;
    } cases[] = {
        {kTaskFunction, "INT8_MAX", "CFG_TASK = \"INT8_MAX\": a name stdint.h defines."},
        {kTaskId, "_kernel_x", "CFG_TSKID = \"_kernel_x\": a name kernel_cfg.c defines."},
        {kUartId, "size_t", "CFG_UARTID = \"size_t\": a name stddef.h defines."},
        {kSocketId, "__LINE__", "CFG_LIRRA_SOCID = \"__LINE__\": a name the compiler defines."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(Project({{c.place, c.name}}), out), 1) << errors;
        EXPECT_NE(errors.find(c.line), std::string::npos) << c.line << "\n" << errors;
    }
}

} // namespace
