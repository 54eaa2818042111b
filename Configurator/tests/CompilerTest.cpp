/*
 * Checks how compiler definitions are read from a .compiler file, how one of them becomes the
 * selected one, and how the application finds that file and reports one it cannot use. The earlier
 * tests hand XML text to Read, which takes it through a file, a CCompilerManager and a
 * CCompilerSelection, and then look at command ids and the selected name. The last two lay out a
 * program folder with a Compiler subfolder and drive CConfiguratorApp, while a message box
 * recorder takes what the user would see.
 */
#include "Configurator/Compiler.h"
#include "Configurator/ConfiguratorApp.h"
#include "Encoding/Babel.h"
#include "HostTestFolder.h"
#include "Platform/MessageBox.h"

#include <gtest/gtest.h>

using namespace HostTest;

namespace {

class Compilers : public ::testing::Test {
protected:
    // Replaces both the file and the definitions member, so a selection returned by an earlier
    // Read must not be used after the next one: what it points into is gone by then.
    CCompilerSelection Read(const std::string& text) {
        FreshFolder(TestWorkFolder());
        WriteFile(TestWorkFolder() + "/x.compiler", text);
        definitions = CCompilerManager();
        CCompilerSelection selection;
        selection.Assign(definitions.Load(TestWorkFolder() + "/x.compiler"));
        return selection;
    }

    // The definitions the last Read loaded, which its selection points into.
    CCompilerManager definitions;

    // Returns -2 when the root has no entry of that name, which keeps a compiler that was not read
    // apart from a disabled one, whose commandId is -1. The cast is unchecked and relies on the
    // root's children being compiler entries.
    static int IdOf(const CCompilerSelection& selection, const std::string& name) {
        const auto it = selection.root->children.find(name);
        return it == selection.root->children.end()
                   ? -2
                   : static_cast<CCompilerCategory*>(it->second.get())->commandId;
    }
};

TEST_F(Compilers, EnabledCompilersAreNumberedInNameOrderAndTheLastDefaultIsSelected) {
    CCompilerSelection s = Read("<compilers>\n"
                                "  <compiler name=\"B\" enable=\"true\" default=\"true\"/>\n"
                                "  <Compiler name=\"A\" enable=\"1\"/>\n"
                                "  <compiler name=\"C\" enable=\"false\" default=\"true\"/>\n"
                                "  <compiler name=\"A\" enable=\"true\" default=\"true\"/>\n"
                                "  <compiler name=\"D\" enable=\"yes\"/>\n"
                                "  <other name=\"E\" enable=\"true\"/>\n"
                                "</compilers>\n");
    // Ids start at 10000 and follow the names, not the file: B stands first in the text but comes
    // after A, so it gets 10001. The disabled ones use up no number.
    EXPECT_EQ(IdOf(s, "A"), 10000);
    EXPECT_EQ(IdOf(s, "B"), 10001);
    EXPECT_EQ(IdOf(s, "C"), -1); // disabled: never default
    EXPECT_EQ(IdOf(s, "D"), -1); // "yes" is no boolean
    EXPECT_EQ(IdOf(s, "E"), -2);
    EXPECT_EQ(s.selected, 10001); // the first "A" (not default) stays; B is the default
    EXPECT_EQ(s.GetCompilerName(), "B");
}

TEST_F(Compilers, SelectionByName) {
    CCompilerSelection s =
        Read("<compilers><compiler name=\"A\" enable=\"true\"/>"
             "<compiler name=\"Z\" enable=\"false\"/><compiler name=\"Y\" enable=\"false\"/>"
             "</compilers>");
    // With no default in the file nothing is selected. 0 cannot be mistaken for a compiler, since
    // the ids of enabled ones start at 10000.
    EXPECT_EQ(s.selected, 0);
    EXPECT_EQ(s.GetCompilerName(), "");
    s.SelectCompilerByName("A");
    EXPECT_EQ(s.GetCompilerName(), "A");
    // A name that is not found leaves the earlier selection in place, unlike
    // SelectProjectCompiler, which goes back to the default.
    EXPECT_FALSE(s.SelectCompilerByName("missing"));
    EXPECT_EQ(s.GetCompilerName(), "A");
    // A disabled compiler is none to select: never the -1 that would name
    // the first disabled one.
    EXPECT_FALSE(s.SelectCompilerByName("Z"));
    EXPECT_EQ(s.selected, 10000);
    EXPECT_EQ(s.GetCompilerName(), "A");
}

// A and C disabled, B the default: a project naming C, or a compiler the
// definitions lack, generates with B, whatever was selected before.
TEST_F(Compilers, AProjectNamingADisabledOrUnknownCompilerGetsTheDefault) {
    CCompilerSelection s = Read("<compilers><compiler name=\"A\" enable=\"false\"/>"
                                "<compiler name=\"B\" enable=\"true\" default=\"true\"/>"
                                "<compiler name=\"C\" enable=\"false\"/>"
                                "<compiler name=\"D\" enable=\"true\"/></compilers>");
    // The order of the rows matters, as one selection goes through them all. D is chosen just
    // before "Unknown", so the B that follows can only come from the default and not from a
    // selection left standing.
    const std::pair<const char*, const char*> cases[] = {
        {"C", "B"}, {"D", "D"}, {"Unknown", "B"}, {"A", "B"}, {"", "B"}, {"D", "D"}, {"B", "B"},
    };
    for (const auto& [named, used] : cases) {
        s.SelectProjectCompiler(named);
        EXPECT_EQ(s.GetCompilerName(), used) << named;
    }
}

TEST_F(Compilers, AFileOfAnotherRootOrNoXmlHoldsNoCompilers) {
    // One text is well formed with a foreign root, the other cannot be parsed. Both must still
    // give a selection with a root, only an empty one, so that callers can look through its
    // children.
    for (const char* text : {"<other><compiler name=\"A\" enable=\"true\"/></other>", "not xml <"}) {
        CCompilerSelection s = Read(text);
        EXPECT_TRUE(s.root->children.empty()) << text;
        EXPECT_EQ(s.GetCompilerName(), "");
    }
}

TEST_F(Compilers, TheFirstDefinitionFileInNameOrderIsTaken) {
    FreshFolder(TestWorkFolder() + "/prog");
    CConfiguratorApp app(TestWorkFolder() + "/prog");
    // The Compiler folder does not exist yet, which gives an empty name and, on loading, one
    // message.
    EXPECT_EQ(app.FindCompilerDefinitionFile(), "");
    Platform::CMessageBoxRecorder boxes;
    EXPECT_FALSE(app.LoadCompilerDefinitions());
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(babel::sjis_cp932_to_utf8(boxes.requests[0].text), "コンパイラ定義情報の取得に失敗しました。");
    fs::create_directories(TestWorkFolder() + "/prog/Compiler/a.compiler"); // a folder does not count
    WriteFile(TestWorkFolder() + "/prog/Compiler/c.compiler",
              "<compilers><compiler name=\"C\" enable=\"true\" default=\"true\"/></compilers>");
    // Written after c.compiler, so that taking b shows the order of names at work and not that of
    // creation. The folder a.compiler would sort before both if folders counted, and
    // b.compiler.txt has the wrong ending.
    WriteFile(TestWorkFolder() + "/prog/Compiler/b.compiler",
              "<compilers><compiler name=\"B\" enable=\"true\" default=\"true\"/></compilers>");
    WriteFile(TestWorkFolder() + "/prog/Compiler/b.compiler.txt", "");
    EXPECT_EQ(app.FindCompilerDefinitionFile(), "b.compiler");
    EXPECT_TRUE(app.LoadCompilerDefinitions());
    EXPECT_EQ(app.GetCompilerName(), "B");
    app.ExitInstance();
}

// Definitions that cannot be read are the installation's fault: one line
// naming the file and why, and the run ends as a failed installation, never
// generating for no compiler.
TEST_F(Compilers, UnreadableDefinitionsAreNamedAsTheInstallations) {
    // The first text breaks off inside an element, the second is sound XML with the wrong root.
    // Each gets an application of its own, so the failure of one run cannot account for the result
    // of the next.
    for (const char* text : {"<compilers><compiler name=\"A\"", "<other/>"}) {
        FreshFolder(TestWorkFolder() + "/prog");
        WriteFile(TestWorkFolder() + "/prog/Compiler/a.compiler", text);
        CConfiguratorApp app(TestWorkFolder() + "/prog");
        Platform::CMessageBoxRecorder boxes;
        EXPECT_FALSE(app.LoadCompilerDefinitions()) << text;
        ASSERT_EQ(boxes.requests.size(), 1u) << text;
        const std::string line = babel::sjis_cp932_to_utf8(boxes.requests[0].text);
        const std::string start =
            "コンパイラ定義ファイル " + TestWorkFolder() + "/prog/Compiler/a.compiler を使えません: ";
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. The cause after it is checked only for being there, not for its wording.
        EXPECT_EQ(line.rfind(start, 0), 0u) << line;
        EXPECT_GT(line.size(), start.size()) << "the cause follows";
        EXPECT_EQ(app.ExitInstance(), 3) << text;
    }
}

} // namespace
