// The names the generated files' headers define, as the compilers see them:
// every macro and typedef name the installed kernel_types.h defines (with
// the standard headers it includes), taken from the host's and the target's
// preprocessor, is refused as a function name and as an ID name; every C
// library function the host's compiler knows as a built-in is refused as a
// function name.

#include "KernelStdDocument.h"

#include "Platform/testsupport/TargetCompile.h"
#include "PluginFramework/testsupport/DocumentSteps.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

using namespace Kernel::Standard;

namespace {

const std::string kKernelData = std::string(KUVO_SOURCE_DIR) + "/Plugins/Kernel/KuvoStdKnlCortexA/data";

std::vector<std::string> g_lines;

void Record(const ZoltpLogMessage* message) {
    g_lines.emplace_back(message->text, size_t(message->length));
}

// What command prints on its standard output, run in folder.
std::string Output(const std::string& folder, const std::string& command) {
    const std::string out = folder + "/output.txt";
    EXPECT_EQ(Platform::RunShellCommand(folder, command + " > '" + out + "' 2>&1", 0), 0) << command;
    return testsupport::ReadFile(out);
}

bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

// The names of "#define NAME ..." lines.
std::set<std::string> MacroNames(const std::string& text) {
    std::set<std::string> names;
    const std::regex define(R"(^#define ([A-Za-z_][A-Za-z0-9_]*))");
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, match, define))
            names.insert(match[1]);
    }
    return names;
}

// The names preprocessed declarations give with typedef: "(*NAME)" of a
// function pointer, else the last name of each declarator, brace blocks,
// brackets and attributes aside.
std::set<std::string> TypedefNames(const std::string& text) {
    std::vector<std::string> tokens;
    for (size_t i = 0; i < text.size();) {
        if (IsLetter(text[i])) {
            size_t end = i;
            while (end < text.size() &&
                   (IsLetter(text[end]) || std::isdigit(static_cast<unsigned char>(text[end]))))
                ++end;
            tokens.push_back(text.substr(i, end - i));
            i = end;
        } else if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        } else {
            tokens.emplace_back(1, text[i++]);
        }
    }
    std::set<std::string> names;
    int braces = 0;
    size_t start = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i] == "{")
            ++braces;
        else if (tokens[i] == "}")
            --braces;
        if (tokens[i] != ";" || braces != 0)
            continue;
        std::vector<std::string> statement(tokens.begin() + long(start), tokens.begin() + long(i));
        start = i + 1;
        if (statement.empty() || statement[0] != "typedef")
            continue;
        std::vector<std::string> flat; // braces and parentheses of attributes left out
        int depth = 0;
        for (size_t t = 1; t < statement.size(); ++t) {
            const std::string& token = statement[t];
            if (token == "__attribute__") {
                int parens = 0;
                for (++t; t < statement.size(); ++t) {
                    parens += statement[t] == "(" ? 1 : statement[t] == ")" ? -1 : 0;
                    if (parens == 0)
                        break;
                }
                continue;
            }
            depth += token == "{" ? 1 : token == "}" ? -1 : 0;
            if (depth == 0 && token != "}")
                flat.push_back(token);
        }
        std::vector<std::string> declarator;
        int parens = 0;
        for (size_t t = 0; t <= flat.size(); ++t) {
            if (t == flat.size() || (flat[t] == "," && parens == 0)) {
                std::string name;
                for (size_t d = 0; d + 2 < declarator.size() && name.empty(); ++d)
                    if (declarator[d] == "(" && declarator[d + 1] == "*" && IsLetter(declarator[d + 2][0]))
                        name = declarator[d + 2];
                for (size_t d = 0; d < declarator.size() && name.empty(); ++d) {
                    if (declarator[d] == "[" || declarator[d] == "(")
                        break;
                    if (IsLetter(declarator[d][0]) &&
                        (d + 1 == declarator.size() || declarator[d + 1] == "[" || declarator[d + 1] == "("))
                        name = declarator[d];
                }
                if (!name.empty())
                    names.insert(name);
                declarator.clear();
                continue;
            }
            parens += flat[t] == "(" || flat[t] == "[" ? 1 : flat[t] == ")" || flat[t] == "]" ? -1 : 0;
            declarator.push_back(flat[t]);
        }
    }
    return names;
}

class HeaderNames : public ::testing::Test {
protected:
    void SetUp() override {
        work = testsupport::TestWorkFolder();
        testsupport::WriteFile(work + "/kernel_types.h",
                               testsupport::ReadFile(kKernelData + "/Templates/kernel_types.h"));
        document.Initialize();
        ASSERT_TRUE(testsupport::DescriptionLoaded(document, kKernelData + "/KuvoStdKnlCortexA.dexml"));
        ASSERT_TRUE(document.GetDefinedNames().ReadHeader(work + "/kernel_types.h"));
    }

    // The lines validation gives a project whose tasks have the names as
    // functions and whose semaphores have them as IDs.
    std::string LinesOf(const std::set<std::string>& names) {
        CKernelStdConfigs& c = *document.GetConfigs();
        c.Reset();
        c.general.set_tskid_max_usr(0);
        int n = 0;
        for (const std::string& name : names) {
            CZoltTask task;
            task.set_tskid("ID_T" + std::to_string(++n));
            task.set_task(name);
            c.tasks.push_back(task);
            CZoltSemaphore semaphore;
            semaphore.set_semid(name);
            c.semaphores.push_back(semaphore);
        }
        g_lines.clear();
        document.Validate(&Record);
        std::string all;
        for (const std::string& line : g_lines)
            all += line + "\n";
        return all;
    }

    std::string work;
    CKernelStdDocument document;
};

TEST_F(HeaderNames, NoMacroOrTypeOfTheInstalledHeaderIsTakenAsAFunctionOrIdName) {
    for (const std::string& compiler : TargetCompile::Compilers()) {
        SCOPED_TRACE(compiler);
        std::set<std::string> names = MacroNames(Output(work, compiler + " -std=c99 -E -dM kernel_types.h"));
        const std::set<std::string> types =
            TypedefNames(Output(work, compiler + " -std=c99 -E -P kernel_types.h"));
        ASSERT_TRUE(names.count("TA_HLNG") && names.count("INT8_MAX") && names.count("NULL"));
        ASSERT_TRUE(types.count("VP_INT") && types.count("T_MSG") && types.count("TASK_FP") &&
                    types.count("size_t"));
        names.insert(types.begin(), types.end());
        const std::string lines = LinesOf(names);
        for (const std::string& name : names) {
            EXPECT_NE(lines.find("CFG_TASK = \"" + name + "\""), std::string::npos)
                << name << " as a function";
            EXPECT_NE(lines.find("CFG_SEMID = \"" + name + "\""), std::string::npos) << name << " as an ID";
        }
    }
}

// Declared as the kernel declares a task, a function of the C library
// conflicts with the host compiler's built-in; the candidates are every name
// the host's C99 headers hold.
TEST_F(HeaderNames, TheCLibrarysBuiltInFunctionsAreNoFunctionNames) {
    const std::string headers = "assert complex ctype errno fenv float inttypes iso646 limits locale math "
                                "setjmp signal stdarg stdbool "
                                "stddef stdint stdio stdlib string tgmath time wchar wctype";
    std::string includes;
    std::istringstream words(headers);
    for (std::string header; words >> header;)
        includes += "#include <" + header + ".h>\n";
    testsupport::WriteFile(work + "/library.c", includes);
    const std::string preprocessed = Output(work, "gcc -std=c99 -E -P library.c");
    std::set<std::string> candidates;
    static const std::set<std::string> keywords = {
        "auto",     "break",  "case",   "char",     "const",     "continue", "default",  "do",
        "double",   "else",   "enum",   "extern",   "float",     "for",      "goto",     "if",
        "inline",   "int",    "long",   "register", "restrict",  "return",   "short",    "signed",
        "sizeof",   "static", "struct", "switch",   "typedef",   "union",    "unsigned", "void",
        "volatile", "while",  "_Bool",  "_Complex", "_Imaginary"};
    const std::regex word(R"([A-Za-z_][A-Za-z0-9_]*)");
    for (auto it = std::sregex_iterator(preprocessed.begin(), preprocessed.end(), word);
         it != std::sregex_iterator(); ++it) {
        const std::string name = it->str();
        const bool reserved = name.size() > 1 && name[0] == '_' && (name[1] == '_' || std::isupper(name[1]));
        if (!reserved && !keywords.count(name) && !document.GetDefinedNames().Find(name))
            candidates.insert(name);
    }
    std::string unit = "#include \"kernel_types.h\"\n";
    for (const std::string& name : candidates)
        unit += "extern void " + name + "(VP_INT exinf);\n";
    testsupport::WriteFile(work + "/declared.c", unit);
    const std::string log = work + "/declared.log";
    Platform::RunShellCommand(work,
                              "LC_ALL=C gcc -fsyntax-only -std=c99 -Wall -Wextra -pedantic -Werror -I. "
                              "declared.c > '" +
                                  log + "' 2>&1",
                              0);
    const std::string messages = testsupport::ReadFile(log);
    const std::regex builtin(R"(conflicting types for built-in function '([A-Za-z_0-9]+)')");
    std::set<std::string> builtins;
    for (auto it = std::sregex_iterator(messages.begin(), messages.end(), builtin);
         it != std::sregex_iterator(); ++it)
        builtins.insert((*it)[1]);
    ASSERT_TRUE(builtins.count("printf") && builtins.count("sqrtf")) << messages.substr(0, 2000);
    for (const std::string& name : builtins)
        EXPECT_TRUE(CKernelStdNames::IsLibraryFunction(name)) << name;
}

} // namespace
