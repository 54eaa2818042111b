/*
 * Drives the script engine with real Lua code and checks what comes back, then tests the file copy
 * and the output naming beside it. In the query tests a script calls ZoltGetParamInteger or
 * ZoltGetParamString, the engine passes the question to a fake document, and the answer is read
 * back as a global of the engine's Lua state. Other tests run fixture scripts or snippets and
 * check error texts, path encoding, memory growth, binders and precompiled scripts. An engine has
 * to be initialised before it runs anything, and its globals last from one script to the next. The
 * copy tests need no engine: they compare bytes, file times and the record of written files.
 */
#include "PluginFramework/ZoltScriptEngine.h"
#include "PluginFramework/ZoltEmbeddedModules.h"
#include "PluginFramework/ZoltOutputFile.h"
#include "PluginFramework/ZoltpDocument.h"
#include "PluginFramework/ZoltpLuaBinder.h"

#include "Common/NativePath.h"
#include "Encoding/Babel.h"
#include "Platform/FileCache.h"

#include "ScriptTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <map>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A document that answers from two maps and records every query.
class CFakeDocument : public CZoltpDocument {
public:
    // One entry per GetParam call. The key is kept as a copy, so tests can read it after the
    // script that passed it has ended.
    struct Query {
        std::string key;
        int valueType;
        int index;
        int mode;
        bool requesterNull;
    };

    // Holds the answer for index 0. GetParam adds the index to it, so a test can tell from the
    // number which index arrived.
    std::map<std::string, int> integers;
    std::map<std::string, std::string> texts;
    std::vector<Query> queries;
    // Makes GetParam throw after it has recorded the query, standing for a document that fails
    // while answering.
    bool throwOnQuery = false;
    bool textForEveryQuery = false; // answers a text even where an integer is asked

    // From here to HandleRequest the overrides give fixed answers and change nothing, which leaves
    // GetParam as the only part of the fake with behaviour.
    CZoltConfigs* GetConfigs() override { return nullptr; }
    DEXML::CZoltDexmlSettings* GetSettings() override { return nullptr; }
    void Initialize() override {}
    void Reset() override {}
    bool Open(const char*, ZoltErrors&) override { return false; }
    bool SaveAs(const char*, ZoltErrors&) override { return false; }
    bool LoadDescription(const char*, ZoltErrors&) override { return false; }
    int Generate(const char*, const char*, LogCallback) override { return 0; }
    int OutputResource(const char*, LogCallback) override { return 0; }
    bool Check(int, LogCallback) override { return false; }
    bool Validate(LogCallback) override { return true; }
    int HandleRequest(ZoltpControlRequest*) override { return 0; }

    // Returns 1 after writing the answer through value, or 0 with value left untouched when the
    // key is not in the map asked. The caller therefore has to supply its own default for an
    // unknown key.
    int GetParam(const char* key, int valueType, int index, int mode, void* value,
                 CZoltpApp* requester) override {
        // Recorded before the throw and the lookups, so that failed and unanswered queries count
        // too. Tests that expect no query at all depend on this.
        queries.push_back({key, valueType, index, mode, requester == nullptr});
        if (throwOnQuery)
            throw std::runtime_error("configs not loaded");
        // An integer answer is the stored number plus the index: CFG_TICK holds 10, so index 2
        // gives 12. With textForEveryQuery set, an integer query skips this branch and gets a text
        // written to its buffer instead.
        if (valueType == ZOLTP_VALUE_INT && !textForEveryQuery) {
            const auto found = integers.find(key);
            if (found == integers.end())
                return 0;
            *static_cast<int*>(value) = found->second + index;
            return 1;
        }
        const auto found = texts.find(key);
        if (found == texts.end())
            return 0;
        // The copy is bounded by ZOLTP_PARAM_TEXT_SIZE, not by the caller's real buffer, so value
        // must have room for that many characters whichever type was asked for.
        ZoltpCopyText(static_cast<char*>(value), ZOLTP_PARAM_TEXT_SIZE, found->second);
        return 1;
    }
};

// Gives each test a fresh document and an engine already initialised on it. Tests change the
// document's flags directly and then run snippets.
class ScriptEngineQueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // CFG_TSK_OBJECT is in both maps on purpose: if the engine did ask for it, the script
        // would see 1234 or "pointer" instead of the empty answer.
        m_document.integers = {{"CFG_TICK", 10}, {"CFG_TSK_COUNT", 3}, {"CFG_TSK_OBJECT", 1234}};
        m_document.texts = {
            {"CFG_NAME", "kernel"}, {"CFG_TSK_OBJECT", "pointer"}, {"CFG_LONG", std::string(255, 'x')}};
        // A fatal failure here makes the test framework skip the test body, so no test runs on an
        // engine without a state.
        ASSERT_TRUE(m_engine.Initialize(nullptr));
    }

    // Returns the error text, empty when the script succeeded. The fixed name query.lua is what
    // error messages are matched against.
    std::string Run(const std::string& text) { return scripttest::Run(m_engine, text, "query.lua"); }
    lua_State* L() { return m_engine.GetLuaState(); }

    // Must stay declared before the engine, which is built with its address. Members are destroyed
    // in reverse order, so the document also outlives the engine.
    CFakeDocument m_document;
    CZoltScriptEngine m_engine{&m_document};
};

// Covers a known key, a second index, an unknown key and a key that has only a text. A query
// without an answer has to reach the script as the number 0, not as nil.
TEST_F(ScriptEngineQueryTest, IntegerQueriesAskTheDocumentForAnInteger) {
    ASSERT_EQ(Run("tick = ZoltGetParamInteger('CFG_TICK', 0)\n"
                  "third = ZoltGetParamInteger('CFG_TICK', 2)\n"
                  "unknown = ZoltGetParamInteger('CFG_NONE', 0)\n"
                  "text_key = ZoltGetParamInteger('CFG_NAME', 0)"),
              "");
    EXPECT_EQ(scripttest::GlobalNumber(L(), "tick"), 10);
    // The stored 10 plus index 2, which shows that the script's second argument reached the
    // document.
    EXPECT_EQ(scripttest::GlobalNumber(L(), "third"), 12);
    EXPECT_EQ(scripttest::GlobalType(L(), "unknown"), "number");
    EXPECT_EQ(scripttest::GlobalNumber(L(), "unknown"), 0);
    EXPECT_EQ(scripttest::GlobalNumber(L(), "text_key"), 0);
    // Four queries for four calls: the two that gave 0 were really asked and went unanswered.
    ASSERT_EQ(m_document.queries.size(), 4u);
    for (const auto& query : m_document.queries) {
        EXPECT_EQ(query.valueType, ZOLTP_VALUE_INT);
        EXPECT_EQ(query.mode, ZOLTP_MODE_QUERY);
        EXPECT_TRUE(query.requesterNull);
    }
    EXPECT_EQ(m_document.queries[1].index, 2);
}

// The text counterpart: an unanswered query gives nil here, where the integer function gives 0.
// CFG_TICK exists only as an integer, so asking for it as a text finds nothing.
TEST_F(ScriptEngineQueryTest, TextQueriesAskTheDocumentForAText) {
    ASSERT_EQ(Run("name = ZoltGetParamString('CFG_NAME', 1)\n"
                  "long = ZoltGetParamString('CFG_LONG', 0)\n"
                  "unknown = ZoltGetParamString('CFG_TICK', 0)"),
              "");
    EXPECT_EQ(scripttest::GlobalString(L(), "name"), "kernel");
    // All 255 characters have to come through, which catches a buffer or a copy that cuts a long
    // answer short.
    EXPECT_EQ(scripttest::GlobalString(L(), "long"), std::string(255, 'x'));
    EXPECT_EQ(scripttest::GlobalType(L(), "unknown"), "nil");
    ASSERT_EQ(m_document.queries.size(), 3u);
    EXPECT_EQ(m_document.queries[0].key, "CFG_NAME");
    EXPECT_EQ(m_document.queries[0].valueType, ZOLTP_VALUE_TEXT);
    EXPECT_EQ(m_document.queries[0].index, 1);
    EXPECT_EQ(m_document.queries[0].mode, ZOLTP_MODE_QUERY);
    EXPECT_TRUE(m_document.queries[0].requesterNull);
}

// A key ending in OBJECT, in either case, is answered as empty by the engine itself. The two
// results of 0 for "lower" and "inner" would look the same if the document had been asked, so the
// recorded queries are what tells them apart.
TEST_F(ScriptEngineQueryTest, ObjectKeysAreNeverAsked) {
    ASSERT_EQ(Run("as_integer = ZoltGetParamInteger('CFG_TSK_OBJECT', 0)\n"
                  "as_text = ZoltGetParamString('CFG_TSK_OBJECT', 0)\n"
                  "lower = ZoltGetParamInteger('CFG_TSK_object', 0)\n"
                  "inner = ZoltGetParamInteger('CFG_OBJECT_COUNT', 0)"),
              "");
    EXPECT_EQ(scripttest::GlobalNumber(L(), "as_integer"), 0);
    EXPECT_EQ(scripttest::GlobalType(L(), "as_text"), "nil");
    EXPECT_EQ(scripttest::GlobalNumber(L(), "lower"), 0);
    // Only the key that merely contains the word reaches the document.
    ASSERT_EQ(m_document.queries.size(), 1u);
    EXPECT_EQ(m_document.queries[0].key, "CFG_OBJECT_COUNT");
}

// Argument errors have to be raised before the document is asked, and a C++ exception thrown by
// the document has to come out as an ordinary script error carrying its text.
TEST_F(ScriptEngineQueryTest, BadQueryArgumentsAndDocumentFailuresAreScriptErrors) {
    EXPECT_NE(Run("x = ZoltGetParamInteger()").find("bad argument #1 to 'ZoltGetParamInteger'"),
              std::string::npos);
    EXPECT_NE(Run("x = ZoltGetParamString('CFG_NAME')").find("bad argument #2 to 'ZoltGetParamString'"),
              std::string::npos);
    // Neither bad call got as far as the document.
    EXPECT_TRUE(m_document.queries.empty());

    m_document.throwOnQuery = true;
    const std::string error = Run("\nx = ZoltGetParamInteger('CFG_TICK', 0)");
    EXPECT_NE(error.find("query.lua:2: ZoltGetParamInteger: configs not loaded"), std::string::npos) << error;
    EXPECT_NE(Run("x = ZoltGetParamString('CFG_NAME', 0)").find("ZoltGetParamString: configs not loaded"),
              std::string::npos);
}

// The document writes 255 characters where an integer was asked for. Only the type of n is
// checked, since its value is whatever those bytes make. The second query shows that the engine
// still works afterwards.
TEST_F(ScriptEngineQueryTest, AWholeTextAnswerToAnIntegerQueryStaysInItsBuffer) {
    m_document.textForEveryQuery = true;
    ASSERT_EQ(Run("n = ZoltGetParamInteger('CFG_LONG', 0)\nafter = ZoltGetParamString('CFG_NAME', 0)"), "");
    EXPECT_EQ(scripttest::GlobalType(L(), "n"), "number");
    EXPECT_EQ(scripttest::GlobalString(L(), "after"), "kernel");
}

// An index outside the range of int is answered as empty without a query. 2^40 has 32 zero low
// bits, so plain truncation would turn it into index 0 and give 10 for CFG_TICK, and the expected
// 0 rules that out.
TEST_F(ScriptEngineQueryTest, IndexBeyondAnIntIsNotAsked) {
    ASSERT_EQ(
        Run("big = ZoltGetParamInteger('CFG_TICK', 2^40)\nname = ZoltGetParamString('CFG_NAME', -2^40)"), "");
    EXPECT_EQ(scripttest::GlobalNumber(L(), "big"), 0);
    EXPECT_EQ(scripttest::GlobalType(L(), "name"), "nil");
    EXPECT_TRUE(m_document.queries.empty());
}

// With no document the functions still exist and give their empty answers, 0 and nil, instead of
// raising an error.
TEST(ScriptEngineTest, WithoutADocumentQueriesAreNotAnswered) {
    CZoltScriptEngine engine;
    ASSERT_TRUE(engine.Initialize(nullptr));
    ASSERT_EQ(engine.GetDocument(), nullptr); // no plug-in object in this program
    ASSERT_EQ(scripttest::Run(
                  engine, "n = ZoltGetParamInteger('CFG_TICK', 0)\ns = ZoltGetParamString('CFG_NAME', 0)"),
              "");
    EXPECT_EQ(scripttest::GlobalNumber(engine.GetLuaState(), "n"), 0);
    EXPECT_EQ(scripttest::GlobalType(engine.GetLuaState(), "s"), "nil");
}

// The whole path in one run: the script asks the document for a name and a number and writes them
// to the output path given to RunScript. The script and output paths can still be read from the
// engine after the run.
TEST(ScriptEngineTest, ScriptWritesTheOutputFileItIsGiven) {
    const fs::path folder = scripttest::WorkFolder("output");
    CFakeDocument document;
    document.integers = {{"CFG_TICK", 10}};
    document.texts = {{"CFG_NAME", "kernel"}};
    CZoltScriptEngine engine(&document);
    ASSERT_TRUE(engine.Initialize(nullptr));
    const std::string output = (folder / "kernel_cfg.h").string();
    std::string error;
    ASSERT_TRUE(
        engine.RunScript(scripttest::FixtureScript("write_output.lua").c_str(), output.c_str(), error))
        << error;
    EXPECT_EQ(testsupport::ReadFile(output), "/* kernel */\n#define TICK 10\n");
    EXPECT_EQ(engine.GetScriptFile(), scripttest::FixtureScript("write_output.lua"));
    EXPECT_EQ(engine.GetOutputFile(), output);
}

// ZoltGetOutputFile has to answer for the script now running, not for the first one the state saw.
// The paths are only passed through here, and neither snippet opens them.
TEST(ScriptEngineTest, OutputFileAnswerFollowsEachScript) {
    CZoltScriptEngine engine;
    ASSERT_TRUE(engine.Initialize(nullptr));
    ASSERT_EQ(scripttest::Run(engine, "first = ZoltGetOutputFile()", "a.lua", "out/a.c"), "");
    ASSERT_EQ(scripttest::Run(engine, "second = ZoltGetOutputFile()", "b.lua", "out/b.h"), "");
    EXPECT_EQ(scripttest::GlobalString(engine.GetLuaState(), "first"), "out/a.c");
    EXPECT_EQ(scripttest::GlobalString(engine.GetLuaState(), "second"), "out/b.h");
}

// Three scripts share one table: the first sets count to 1, the second raises it to 2 and the
// third reads it.
TEST(ScriptEngineTest, GlobalsStayForTheNextScriptOfTheEngine) {
    CZoltScriptEngine engine;
    ASSERT_TRUE(engine.Initialize(nullptr));
    ASSERT_EQ(scripttest::Run(engine, "shared = { count = 1 }", "first.lua"), "");
    ASSERT_EQ(scripttest::Run(engine, "shared.count = shared.count + 1", "second.lua"), "");
    ASSERT_EQ(scripttest::Run(engine, "count = shared.count", "third.lua"), "");
    EXPECT_EQ(scripttest::GlobalNumber(engine.GetLuaState(), "count"), 2);

    // A second engine has a state of its own, so the table made above does not exist there.
    CZoltScriptEngine other;
    ASSERT_TRUE(other.Initialize(nullptr));
    ASSERT_EQ(scripttest::Run(other, "kind = type(shared)", "other.lua"), "");
    EXPECT_EQ(scripttest::GlobalString(other.GetLuaState(), "kind"), "nil");
}

TEST(ScriptEngineTest, AScriptRewrittenWhileFilesAreKeptRunsAsRewritten) {
    // A run keeps the files it reads; the same script, rewritten in place
    // at the same size, is read again, and one left alone is served as kept.
    const Platform::FileCacheScope kept;
    CZoltScriptEngine engine;
    ASSERT_TRUE(engine.Initialize(nullptr));
    ASSERT_EQ(scripttest::Run(engine, "value = 1", "same.lua"), "");
    // The text is as long as the one before it, so the file's size alone cannot reveal the change.
    // A stale copy would leave value at 1.
    ASSERT_EQ(scripttest::Run(engine, "value = 2", "same.lua"), "");
    EXPECT_EQ(scripttest::GlobalNumber(engine.GetLuaState(), "value"), 2);
    // This path must be the one the Run helper wrote the snippet to, or the lookup in the cache
    // below would miss it.
    const std::string script = (fs::path(testsupport::TestWorkPath("snippets")) / "same.lua").string();
    ASSERT_NE(Platform::FindCachedFile(script), nullptr);
    std::string error;
    ASSERT_TRUE(engine.RunScript(script.c_str(), "", error)) << error;
    EXPECT_EQ(scripttest::GlobalNumber(engine.GetLuaState(), "value"), 2);
}

// Covers a script that does not compile, one that raises an error and one that does not exist. The
// message goes to the caller as it stands, without a stack traceback.
TEST(ScriptEngineTest, FailuresGiveTheInterpretersMessageNamingScriptAndLine) {
    CZoltScriptEngine engine;
    ASSERT_TRUE(engine.Initialize(nullptr));
    const std::string missing = scripttest::FixtureScript("no_such_script.lua");
    const struct {
        std::string script;
        std::string message;
    } cases[] = {
        {scripttest::FixtureScript("syntax_error.lua"), "syntax_error.lua:3: 'then' expected near 'them'"},
        {scripttest::FixtureScript("runtime_error.lua"), "runtime_error.lua:4: cannot write kernel_cfg.c"},
        {missing, "cannot open " + missing + ": No such file or directory"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(engine.RunScript(c.script.c_str(), "out.c", error)) << c.script;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(error.find("stack traceback"), std::string::npos) << error;
    }
    // The state is still usable.
    EXPECT_EQ(scripttest::Run(engine, "after = 1"), "");
    EXPECT_EQ(scripttest::GlobalNumber(engine.GetLuaState(), "after"), 1);
    // An empty stack shows that the failed runs left no message or function behind. Leftovers
    // would pile up over many scripts in one state.
    EXPECT_EQ(lua_gettop(engine.GetLuaState()), 0);
}

TEST(ScriptEngineTest, RunTimeErrorsOfEveryKind) {
    CZoltScriptEngine engine;
    ASSERT_TRUE(engine.Initialize(nullptr));
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"local a = 1\nMissingFunction()",
         "errors.lua:2: attempt to call global 'MissingFunction' (a nil value)"},
        {"error({})", "(error object is a table value)"},
        {"error('plain', 0)", "plain"},
        {"#!/usr/bin/env lua\nlocal t = nil\nprint(t.x)",
         "errors.lua:3: attempt to index local 't' (a nil value)"},
        {"return", ""},
    };
    for (const auto& c : cases) {
        const std::string error = scripttest::Run(engine, c.text, "errors.lua");
        // An empty message marks the case that must succeed. It needs its own comparison, because
        // searching for an empty string finds a match in any error text.
        if (*c.message == '\0') {
            EXPECT_EQ(error, "") << c.text;
        } else {
            EXPECT_NE(error.find(c.message), std::string::npos) << c.text << ": " << error;
        }
    }
}

// The engine takes paths in code page 932 and has to convert them itself to reach the disk. The
// last character of the folder name ends in the byte 0x5C, which is also the backslash, so code
// that splits the path byte by byte would cut the name.
TEST(ScriptEngineTest, ScriptUnderAJapaneseFolderIsFoundThroughItsCodePage932Path) {
    const std::string folderName = babel::unicode_to_sjis_cp932(babel::utf8_to_unicode("スクリプト表"));
    const std::string root = scripttest::WorkFolder("cp932").string();
    const std::string folder = root + "/" + folderName;
    // The test creates the folder and the script under the native name, while RunScript is given
    // the code page 932 form of the same path.
    fs::create_directories(ToNativePath(folder));
    const std::string script = folder + "/bad.lua";
    testsupport::WriteFile(ToNativePath(script), "x = 1\nerror('stop')");
    CZoltScriptEngine engine;
    ASSERT_TRUE(engine.Initialize(nullptr));
    std::string error;
    EXPECT_FALSE(engine.RunScript(script.c_str(), "", error));
    EXPECT_NE(error.find("bad.lua:2: stop"), std::string::npos) << error;
    EXPECT_NE(error.find(folderName), std::string::npos) << "the message names the path as held in memory";
}

// Paths are code page 932 in memory; what a script hands to io.open, lfs or
// dofile must be the system's own form, or a Japanese folder is never found.
TEST(ScriptEngineTest, ScriptsGetNativePathsForTheirOutputAndTheirOwnFolder) {
    const std::string root = scripttest::WorkFolder("native").string();
    const std::string scripts = root + "/" + babel::utf8_to_sjis_cp932("スクリプト表");
    const std::string output = root + "/" + babel::utf8_to_sjis_cp932("出力 先");
    fs::create_directories(ToNativePath(scripts));
    fs::create_directories(ToNativePath(output));
    testsupport::WriteFile(ToNativePath(scripts + "/helper.lua"), "return { text = 'from the helper' }\n");
    // The script finds its own folder from its chunk name, which begins with "@" and must hold the
    // native path. If that path, or the one from ZoltGetOutputFile, were still in code page 932,
    // dofile, lfs or io.open would fail on it.
    testsupport::WriteFile(ToNativePath(scripts + "/gen.c.lua"),
                           "local here = debug.getinfo(1, 'S').source:match('^@(.*[/\\\\])')\n"
                           "local helper = dofile(here .. 'helper.lua')\n"
                           "assert(lfs.attributes(here, 'mode') == 'directory')\n"
                           "local out = assert(io.open(ZoltGetOutputFile(), 'w'))\n"
                           "out:write(helper.text)\n"
                           "out:close()\n");
    CZoltScriptEngine engine;
    ASSERT_TRUE(engine.Initialize(nullptr));
    std::string error;
    ASSERT_TRUE(engine.RunScript((scripts + "/gen.c.lua").c_str(), (output + "/gen.c").c_str(), error))
        << error;
    EXPECT_EQ(testsupport::ReadFile(ToNativePath(output + "/gen.c")), "from the helper");
    // The conversion is for the script only: the engine still reports the path as the caller gave
    // it.
    EXPECT_EQ(engine.GetOutputFile(), output + "/gen.c");

    // The interpreter's message about a native path comes back in code page 932.
    const std::string missing = root + "/" + babel::utf8_to_sjis_cp932("無い") + "/gen.c";
    // The same script now fails at io.open because the output's folder does not exist, and assert
    // raises the interpreter's message with the path in it.
    EXPECT_FALSE(engine.RunScript((scripts + "/gen.c.lua").c_str(), missing.c_str(), error));
    EXPECT_NE(error.find(missing + ": No such file or directory"), std::string::npos)
        << babel::sjis_cp932_to_utf8(error);
}

// The libraries are checked by use or by the type of one member. The global lfs and what require
// returns must be the same table, so scripts may use either.
TEST(ScriptEngineTest, StandardLibrariesAndLfsAreOpen) {
    const fs::path folder = scripttest::WorkFolder("libraries");
    CZoltScriptEngine engine;
    ASSERT_TRUE(engine.Initialize(nullptr));
    const std::string text =
        "local dir = [[" + folder.string() +
        "]]\n"
        "same = require('lfs') == lfs\n"
        "mode = lfs.attributes(dir).mode\n"
        "assert(lfs.mkdir(dir .. '/made'))\n"
        "for name in lfs.dir(dir) do if name == 'made' then found = name end end\n"
        "libs = type(string.format) .. type(table.concat) .. type(math.floor) .. type(io.open) ..\n"
        "    type(os.time) .. type(debug.traceback) .. type(package.loaded) .. type(bit)";
    ASSERT_EQ(scripttest::Run(engine, text), "");
    lua_State* L = engine.GetLuaState();
    lua_getglobal(L, "same");
    EXPECT_TRUE(lua_toboolean(L, -1));
    lua_pop(L, 1);
    EXPECT_EQ(scripttest::GlobalString(L, "mode"), "directory");
    EXPECT_EQ(scripttest::GlobalString(L, "found"), "made");
    // Six functions, from string.format to debug.traceback, then two tables, package.loaded and
    // bit. A library that was not opened would make the snippet fail or put "nil" in this text.
    EXPECT_EQ(scripttest::GlobalString(L, "libs"),
              "functionfunctionfunctionfunctionfunctionfunctiontabletable");
    EXPECT_TRUE(fs::is_directory(folder / "made"));
}

// A state put off collecting while it is small still collects once it has
// grown: a loop that drops all it makes (tens of MiB over the run) keeps the
// state within a few MiB throughout, whatever it makes.
TEST(ScriptEngineTest, ALongLoopKeepsNoMoreThanAFewMiBOfItsGarbage) {
    const struct {
        const char* what;
        const char* body;
    } loops[] = {
        {"strings", "local s = ('x'):rep(100) .. i"},
        {"tables", "local t = { i, i + 1, name = 'n' .. i, { i } }"},
        {"closures", "local f = function() return i end"},
    };
    for (const auto& loop : loops) {
        CZoltScriptEngine engine; // a new state each: the first collection is what is tested
        ASSERT_TRUE(engine.Initialize(nullptr));
        // The peak is sampled inside the loop, because a reading at the end could come just after
        // a collection and hide the growth. For strings alone, 200000 values of at least 101
        // characters make over 19 MiB of garbage.
        const std::string text = std::string("most = 0\n"
                                             "for i = 1, 200000 do\n  ") +
                                 loop.body +
                                 "\n  local now = collectgarbage('count')\n"
                                 "  if now > most then most = now end\n"
                                 "end\n";
        ASSERT_EQ(scripttest::Run(engine, text, "loop.lua"), "") << loop.what;
        // collectgarbage('count') gives KiB, so the limit is 2 MiB.
        EXPECT_LT(scripttest::GlobalNumber(engine.GetLuaState(), "most"), 2048) << loop.what << " (KiB)";
    }
}

// Without a state RunScript has to return false with a message, even though the fixture script
// exists.
TEST(ScriptEngineTest, WithoutInitializeEveryScriptFails) {
    CZoltScriptEngine engine;
    std::string error;
    EXPECT_FALSE(engine.RunScript(scripttest::FixtureScript("write_output.lua").c_str(), "x", error));
    EXPECT_NE(error.find("not initialised"), std::string::npos);
}

// Binders that go wrong while registering.
class CThrowingBinder : public CZoltpLuaBinder {
public:
    // The text thrown here is what Initialize must keep and what later script errors must repeat.
    void Register(lua_State*) override { throw std::runtime_error("description missing"); }
};

// Counts its registrations and leaves a global in the state, so a test can check both how often it
// ran and that scripts see the result.
class CCountingBinder : public CZoltpLuaBinder {
public:
    int calls = 0;
    void Register(lua_State* L) override {
        ++calls;
        lua_pushnumber(L, 42);
        lua_setglobal(L, "registered");
    }
};

// The second Initialize reports success but keeps the state it has, so the binder is not called
// again.
TEST(ScriptEngineTest, BinderRegistersOncePerState) {
    CCountingBinder binder;
    CZoltScriptEngine engine;
    EXPECT_TRUE(engine.Initialize(&binder));
    EXPECT_TRUE(engine.Initialize(&binder));
    EXPECT_EQ(binder.calls, 1);
    ASSERT_EQ(scripttest::Run(engine, "seen = registered"), "");
    EXPECT_EQ(scripttest::GlobalNumber(engine.GetLuaState(), "seen"), 42);
}

// An exception from the binder must not leave Initialize. It returns false, the engine has no
// state, and each later run fails with the binder's text, so the cause still shows where the
// script fails.
TEST(ScriptEngineTest, BinderFailureFailsInitializeAndEveryScript) {
    CThrowingBinder binder;
    CZoltScriptEngine engine;
    EXPECT_FALSE(engine.Initialize(&binder));
    EXPECT_EQ(engine.GetInitializeError(), "description missing");
    EXPECT_EQ(engine.GetLuaState(), nullptr);
    std::string error;
    EXPECT_FALSE(engine.RunScript(scripttest::FixtureScript("write_output.lua").c_str(), "x", error));
    EXPECT_NE(error.find("description missing"), std::string::npos) << error;
}

// The compiled form of text, as the build makes it (tools/LuaCompile.cpp).
std::string Compiled(const std::string& text, const std::string& name) {
    lua_State* L = luaL_newstate();
    std::string out;
    // The "=" makes Lua use the name as it stands in messages. The check is a non-fatal one
    // because a fatal one cannot be used in a function that returns a value.
    EXPECT_EQ(luaL_loadbuffer(L, text.data(), text.size(), ("=" + name).c_str()), 0) << text;
    // lua_dump delivers the bytes in pieces, so the writer appends to the string passed through as
    // target. Returning 0 tells it to go on.
    lua_dump(
        L,
        [](lua_State*, const void* bytes, size_t size, void* target) {
            static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
            return 0;
        },
        &out);
    lua_close(L);
    return out;
}

// A script (or a file run with dofile) whose bytes are a built text runs from
// the compiled form given with it, under its own file's name; any other file,
// and a built one whose form the interpreter refuses, is compiled as read.
// The compiled forms here differ from their texts to show which ran.
TEST(ScriptEngineTest, BuiltScriptsRunFromTheirCompiledFormUnderTheirFilesName) {
    // The return values tell the sources apart as well: 1 is the helper's text, 2 its compiled
    // form and 3 the unrelated file.
    const std::string helperText = "helped = 'text'\nreturn 1";
    const std::string scriptText = "ran = 'text'";
    const std::string refusedText = "refused = 'text'";
    const std::string helper = Compiled("helped = 'compiled'\nreturn 2", "helper.lua");
    const std::string script = Compiled(
        "ran = 'compiled'\nsource = debug.getinfo(1, 'S').source\nif fail then error('stop') end", "main.lua");
    // Of this interpreter's layout but another version: loading it fails.
    const std::string refused = std::string("\033Lua\x52\x00\x01\x04", 8) + char(sizeof(size_t)) +
                                std::string("\x04\x08\x00", 3) + std::string(sizeof(size_t), '\0') + "x";
    // The pointers refer to the strings' own storage, so the strings have to live as long as the
    // table is used. Here they are locals of the whole test.
    const auto bytes = [](const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); };
    const ZoltEmbeddedModule built[] = {
        {"helper.lua", bytes(helperText), helperText.size(), bytes(helper), helper.size()},
        {"main.lua", bytes(scriptText), scriptText.size(), bytes(script), script.size()},
        {"refused.lua", bytes(refusedText), refusedText.size(), bytes(refused), refused.size()},
    };
    CZoltScriptEngine engine;
    engine.SetBuiltScripts(built, std::size(built));
    ASSERT_TRUE(engine.Initialize(nullptr));
    const fs::path folder = scripttest::WorkFolder("built");
    testsupport::WriteFile(folder / "helper.lua", helperText);
    testsupport::WriteFile(folder / "other.lua", "helped = 'other'\nreturn 3");
    testsupport::WriteFile(folder / "refused.lua", refusedText);
    const std::string main = (folder / "main.lua").string();
    testsupport::WriteFile(main, scriptText);

    std::string error;
    ASSERT_TRUE(engine.RunScript(main.c_str(), "out.c", error)) << error;
    lua_State* L = engine.GetLuaState();
    EXPECT_EQ(scripttest::GlobalString(L, "ran"), "compiled");
    // The form was compiled under the bare name main.lua, so finding the full path here shows that
    // the engine put the file's own name in its place.
    EXPECT_EQ(scripttest::GlobalString(L, "source"), "@" + main);
    // Globals persist, so this makes the next run of main.lua take its error branch.
    ASSERT_EQ(scripttest::Run(engine, "fail = true"), "");
    EXPECT_FALSE(engine.RunScript(main.c_str(), "out.c", error));
    EXPECT_NE(error.find("main.lua:3: stop"), std::string::npos) << error;

    const std::string dir = folder.string() + "/";
    // helper.lua holds exactly the built text and runs compiled. other.lua has different bytes and
    // runs as read.
    const struct {
        const char* file;
        const char* helped;
        int result;
    } files[] = {{"helper.lua", "compiled", 2}, {"other.lua", "other", 3}};
    for (const auto& f : files) {
        ASSERT_EQ(scripttest::Run(engine, "result = dofile('" + dir + f.file + "')"), "") << f.file;
        EXPECT_EQ(scripttest::GlobalString(L, "helped"), f.helped) << f.file;
        EXPECT_EQ(scripttest::GlobalNumber(L, "result"), f.result) << f.file;
    }
    // The interpreter rejects this compiled form because of its version, so the file's text must
    // run instead, with no error reaching the script.
    ASSERT_EQ(scripttest::Run(engine, "dofile('" + dir + "refused.lua')"), "");
    EXPECT_EQ(scripttest::GlobalString(L, "refused"), "text");
    // The same text under a name that is not in the table, this time through RunScript: the
    // refused form must not make the run fail.
    testsupport::WriteFile(folder / "refused_main.lua", refusedText);
    ASSERT_TRUE(engine.RunScript((dir + "refused_main.lua").c_str(), "out.c", error)) << error;
    EXPECT_EQ(scripttest::GlobalString(L, "refused"), "text");
    // A missing file fails as dofile says it.
    EXPECT_NE(scripttest::Run(engine, "dofile('" + dir + "none.lua')").find("cannot open " + dir + "none.lua"),
              std::string::npos);
    EXPECT_EQ(lua_gettop(L), 0);
}

// CopyFileIfChanged against a target that is absent, of other bytes (older
// or newer) or of the source's bytes: a target is a copy of the source when
// it holds its bytes, whatever its time.
TEST(CopyFileIfChangedTest, CopiesWhatDiffersUnlessForced) {
    // The result says whether the target ends up as a copy of the source, and copied says whether
    // it was written. They differ for a target that already holds the same bytes: success with
    // nothing written.
    const struct {
        const char* name;
        bool sourceExists;
        const char* target; // nullptr: absent
        int targetAge;      // seconds after the source
        bool force;
        bool result;
        bool copied;
    } cases[] = {
        {"absent target", true, nullptr, 0, false, true, true},
        {"older target", true, "old", -5, false, true, true},
        {"newer target of other bytes", true, "old", 5, false, true, true},
        {"target of the same bytes", true, "new contents", -5, false, true, false},
        {"target of the same bytes, forced", true, "new contents", -5, true, true, true},
        {"absent target, forced", true, nullptr, 0, true, true, true},
        {"missing source", false, "old", -5, false, false, false},
        {"missing source, forced", false, "old", -5, true, false, false},
    };
    // A day in the past, so a file written during the test cannot have this time by chance.
    // Finding it on the target proves that it was carried over from the source.
    const auto base = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const auto& c : cases) {
        const fs::path folder = scripttest::WorkFolder("copy");
        const fs::path source = folder / "source.h";
        const fs::path target = folder / "target.h";
        if (c.sourceExists) {
            testsupport::WriteFile(source, "new contents");
            fs::last_write_time(source, base);
        }
        if (c.target) {
            testsupport::WriteFile(target, c.target);
            fs::last_write_time(target, base + std::chrono::seconds(c.targetAge));
        }
        std::string error;
        // Taken anew for each case, because the count covers the whole process and the check below
        // must see only this copy.
        const std::uint64_t before = ZoltWrittenCount();
        EXPECT_EQ(CopyFileIfChanged(source.c_str(), target.c_str(), error, c.force), c.result) << c.name;
        // Done means the target is this run's copy, written or found whole.
        EXPECT_EQ(ZoltWrittenSince(target.string(), before), c.result) << c.name;
        if (c.copied) {
            EXPECT_EQ(testsupport::ReadFile(target), "new contents") << c.name;
            // Without the source's time the target would carry the moment of writing, about a day
            // later than base.
            EXPECT_EQ(fs::last_write_time(target), base) << c.name << ": the source's time goes with it";
        } else if (c.target) {
            // Covers both the target that needed no copy and the one whose source is missing: its
            // bytes and its time, 5 seconds before the source's, must survive.
            EXPECT_EQ(testsupport::ReadFile(target), c.target) << c.name;
            EXPECT_EQ(fs::last_write_time(target), base + std::chrono::seconds(c.targetAge))
                << c.name << ": left as it is";
        }
        if (!c.result) {
            EXPECT_NE(error.find("Cannot open file \"" + source.string() + "\" for reading"),
                      std::string::npos)
                << c.name << ": " << error;
        }
    }
}

// A target that is the source itself, by its own name or through a link, is
// left as it is: nothing is written, and no temporary stays beside it.
TEST(CopyFileIfChangedTest, ACopyOntoItselfLeavesTheFile) {
    for (const bool forced : {false, true}) {
        const fs::path folder = scripttest::WorkFolder("copy-self");
        const fs::path source = folder / "source.h";
        testsupport::WriteFile(source, "contents");
        // The link holds only the file name, which is resolved from the link's own folder and so
        // leads to source.h beside it.
        fs::create_symlink(source.filename(), folder / "link.h");
        const auto time = fs::last_write_time(source);
        for (const fs::path& target : {source, folder / "link.h"}) {
            std::string error;
            EXPECT_TRUE(CopyFileIfChanged(source.c_str(), target.c_str(), error, forced)) << target << error;
            EXPECT_EQ(testsupport::ReadFile(source), "contents") << target;
            // Opening the source for writing as its own target would empty it before it was read.
            // The unchanged time shows that it was not rewritten, even when forced.
            EXPECT_EQ(fs::last_write_time(source), time) << target;
        }
        EXPECT_TRUE(fs::is_symlink(folder / "link.h"));
        // Two entries, the source and the link; a leftover temporary would make a third.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << forced;
    }
}

// The source can be read but the target's folder does not exist, so the failure is on the writing
// side and the message must name the target.
TEST(CopyFileIfChangedTest, UnwritableTargetFailsWithTheCopysText) {
    const fs::path folder = scripttest::WorkFolder("copy-fail");
    const fs::path source = folder / "source.h";
    testsupport::WriteFile(source, "x");
    const fs::path target = folder / "no-such-folder" / "target.h";
    std::string error;
    EXPECT_FALSE(CopyFileIfChanged(source.c_str(), target.c_str(), error, false));
    EXPECT_NE(error.find(target.string()), std::string::npos) << error;
}

// Only the last extension goes: kernel_cfg.c.lua becomes kernel_cfg.c under the output folder.
// Dots in folder names do not count, and both slash and backslash end the folder part. A name that
// is nothing but ".lua" is kept whole. An output folder ending in a slash gets no second one, and
// an empty one gives the bare name.
TEST(ScriptOutputFileTest, CutsTheExtensionWithinTheFileNameOnly) {
    const struct {
        const char* outputDir;
        const char* script;
        const char* output;
    } cases[] = {
        {"out", "/plugin/scripts/kernel_cfg.c.lua", "out/kernel_cfg.c"},
        {"out", "scripts\\kernel_id.h.lua", "out/kernel_id.h"},
        {"build.out/src", "scripts/Makefile", "build.out/src/Makefile"},
        {"/a.b/out", "/x.y/noext", "/a.b/out/noext"},
        {"out/", "a.lua", "out/a"},
        {"out", ".lua", "out/.lua"},
        {"", "gen.lua", "gen"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoltScriptOutputFile(c.outputDir, c.script), c.output) << c.script;
}

} // namespace
