#include "Common/TalCommandLineInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using Switches = std::map<std::string, std::string>;

struct Parsed {
    Switches switches;
    std::string fileName;
    CCommandLineInfo::ShellCommand shellCommand;
};

Parsed Parse(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"Configurator"};
    for (const auto& a : args)
        argv.push_back(a.c_str());
    CTalCommandLineInfo info;
    info.ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    const auto& map = info.GetSwitches();
    return {Switches(map.begin(), map.end()), info.m_strFileName, info.m_nShellCommand};
}

} // namespace

// Whether a switch took a value: a switch that needs one and stands last or
// before another switch has none, whatever "TRUE" the map holds for it.
TEST(TalCommandLineInfo, HasValue) {
    const struct {
        std::vector<std::string> args;
        bool f;
        bool o;
    } cases[] = {
        {{"-f", "a.tvc", "-o", "out"}, true, true},
        {{"-f", "a.tvc", "-o"}, true, false},
        {{"-f", "-o", "out"}, false, true},
        {{"-o", "out", "-o"}, false, false}, // the last occurrence counts
        {{"-f", "TRUE"}, true, false},       // a value that reads TRUE is a value
        {{}, false, false},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv{"Configurator"};
        for (const auto& a : c.args)
            argv.push_back(a.c_str());
        CTalCommandLineInfo info;
        info.ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(info.HasValue("f"), c.f) << c.args.size();
        EXPECT_EQ(info.HasValue("o"), c.o) << c.args.size();
    }
}

// Arguments are the system's UTF-8: what code page 932 cannot hold is kept
// aside as given, so that the caller refuses it instead of using a '?' name.
TEST(TalCommandLineInfo, ArgumentsCodePage932CannotHoldAreKeptAside) {
    const char* argv[] = {"Configurator", "-f", "/p/\xE5\x87\xBA.tvc", "-o", "/tmp/out\xC3\xA9"};
    CTalCommandLineInfo info;
    info.ParseCommandLine(5, argv);
    std::string value;
    ASSERT_TRUE(info.Lookup("f", value));
    EXPECT_EQ(value, "/p/\x8F\x6F.tvc");
    EXPECT_EQ(info.m_unusableArguments, std::vector<std::string>{"/tmp/out\xC3\xA9"});
}

TEST(TalCommandLineInfo, Switches) {
    struct Case {
        std::vector<std::string> args;
        Switches switches;
        std::string fileName; // the framework's first plain argument
    };
    const Case cases[] = {
        {{"-f", "a.tvc", "-o", "out"}, {{"f", "a.tvc"}, {"o", "out"}}, "a.tvc"},
        {{"-nologo"}, {{"nologo", "TRUE"}}, ""},
        {{"-o"}, {{"o", "TRUE"}}, ""},
        {{"-f", "-o", "out"}, {{"f", "TRUE"}, {"o", "out"}}, "out"},
        {{"a.tvc", "-f"}, {{"f", "TRUE"}}, "a.tvc"},
        {{"-F", "x"}, {{"F", "x"}}, "x"},
        {{"-f", "a", "-f", "b"}, {{"f", "b"}}, "a"},
        {{"-f", "a", "b"}, {{"f", "a"}}, "a"},
        {{"/home/u/p.tvc"}, {}, "/home/u/p.tvc"}, // a leading '/' is a path, not a switch
        {{"-f", "/home/u/p.tvc", "-o", "/tmp/out", "-nologo"},
         {{"f", "/home/u/p.tvc"}, {"o", "/tmp/out"}, {"nologo", "TRUE"}},
         "/home/u/p.tvc"},
        {{}, {}, ""},
    };
    for (const Case& c : cases) {
        const Parsed p = Parse(c.args);
        std::string line;
        for (const auto& a : c.args)
            line += a + " ";
        EXPECT_EQ(p.switches, c.switches) << line;
        EXPECT_EQ(p.fileName, c.fileName) << line;
        EXPECT_EQ(p.shellCommand, c.fileName.empty() ? CCommandLineInfo::FileNew : CCommandLineInfo::FileOpen)
            << line;
    }
}

TEST(TalCommandLineInfo, LookupIsCaseSensitive) {
    const char* argv[] = {"Configurator", "-F", "x"};
    CTalCommandLineInfo info;
    info.ParseCommandLine(3, argv);
    std::string value = "unchanged";
    EXPECT_FALSE(info.Lookup("f", value));
    EXPECT_EQ(value, "unchanged");
    EXPECT_TRUE(info.Lookup("F", value));
    EXPECT_EQ(value, "x");
    EXPECT_TRUE(info.m_bShowSplash);
}

TEST(TalCommandLineInfo, ArgumentsBecomeCodePage932) {
    // "表.tvc" as the system passes it (UTF-8) and as it is held in memory.
    const char* argv[] = {"Configurator", "-f", "/p/\xE8\xA1\xA8.tvc"};
    CTalCommandLineInfo info;
    info.ParseCommandLine(3, argv);
    std::string value;
    ASSERT_TRUE(info.Lookup("f", value));
    EXPECT_EQ(value, "/p/\x95\x5C.tvc");
    EXPECT_EQ(info.m_strFileName, "/p/\x95\x5C.tvc");
}

TEST(TalCommandLineInfo, DerivedParsersSeeEveryArgument) {
    struct Recorder : CCommandLineInfo {
        std::vector<std::string> seen;
        void ParseParam(const char* param, BOOL flag, BOOL last) override {
            seen.push_back(std::string(flag ? "switch " : "plain ") + param + (last ? " last" : ""));
            CCommandLineInfo::ParseParam(param, flag, last);
        }
    };
    const char* argv[] = {"prog", "-a", "/b", "c", "-"};
    Recorder r;
    r.ParseCommandLine(5, argv);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"switch a", "plain /b", "plain c", "switch  last"}));
    EXPECT_EQ(r.m_strFileName, "/b");
    EXPECT_EQ(r.m_nShellCommand, CCommandLineInfo::FileOpen);
}

// What the program checks its switches against: every one as given, in
// order, with "--" switches keeping their second '-'; values and paths are none.
TEST(TalCommandLineInfo, SwitchesInTheOrderGiven) {
    const char* argv[] = {"Configurator", "--help", "-f", "a.tvc", "/tmp/out", "-x", "-", "--help", "-f"};
    CTalCommandLineInfo info;
    info.ParseCommandLine(9, argv);
    EXPECT_EQ(info.GetSwitchOrder(), (std::vector<std::string>{"-help", "f", "x", "", "-help", "f"}));
}
