// The names the generated files' headers define, as the compilers see them:
// every macro and typedef name the installed kernel_types.h defines (with
// the standard headers it includes), taken from the host's and the target's
// preprocessor, is refused as a function name and as an ID name; every C
// library function the host's compiler knows as a built-in is refused as a
// function name.

#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"

#include "Platform/testsupport/TargetCompile.h"
#include "PluginFramework/testsupport/DocumentSteps.h"
#include "PluginFramework/testsupport/TestFiles.h"
#include "PluginFramework/tools/CImplementationNames.h"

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
        std::set<std::string> names;
        for (const auto& [name, macro] :
             cimpl::Macros(Output(work, compiler + " -std=c99 -E -dM kernel_types.h")))
            names.insert(name);
        const std::set<std::string> types =
            cimpl::TypedefNames(Output(work, compiler + " -std=c99 -E -P kernel_types.h"));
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
    const std::regex word(R"([A-Za-z_][A-Za-z0-9_]*)");
    for (auto it = std::sregex_iterator(preprocessed.begin(), preprocessed.end(), word);
         it != std::sregex_iterator(); ++it) {
        const std::string name = it->str();
        // The implementation's own names are the framework's (CImplementationNamesTest).
        if (!cimpl::IsReserved(name) && !ZoltIsC99Keyword(name) &&
            !document.GetDefinedNames().Find(name))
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
        EXPECT_TRUE(ZoltIsCLibraryFunction(name)) << name;
}

} // namespace
