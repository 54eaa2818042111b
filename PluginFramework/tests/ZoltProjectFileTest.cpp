// Files a project names, read for the generators: native form of a code
// page 932 path, regular files only, a size cap, a line naming path and cause.

#include "ScriptTestSupport.h"

#include "PluginFramework/ZoltProjectFile.h"

#include "Encoding/Babel.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>

namespace fs = std::filesystem;

namespace {

std::string Cp932(const std::string& utf8) {
    return babel::utf8_to_sjis_cp932(utf8);
}

struct FileCase {
    const char* name;
    // The path (UTF-8, below the test's folder unless it starts with '/').
    std::string path;
    // "" when the file is read; else the cause.
    std::string cause;
    std::string bytes;
};

class ZoltProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = testsupport::TestWorkFolder("projectfile");
        testsupport::WriteFile(m_folder + "/証明書/ページ.html", "<p>ページ</p>");
        testsupport::WriteFile(m_folder + "/empty.bin", "");
        testsupport::WriteFile(m_folder + "/big.bin", std::string(101, 'x'));
        fs::create_directories(m_folder + "/folder");
        ASSERT_EQ(::mkfifo((m_folder + "/fifo").c_str(), 0600), 0);
    }

    // The path as the project holds it: code page 932.
    std::string Held(const std::string& path) const {
        return Cp932(path[0] == '/' ? path : m_folder + "/" + path);
    }

    std::string m_folder;
};

// Every kind of path in one table; a pipe or a device is refused at once,
// never waited on or read without end.
TEST_F(ZoltProjectFileTest, TakesRegularFilesWithinTheCap) {
    const FileCase cases[] = {
        {"a Japanese folder and name", "証明書/ページ.html", "", "<p>ページ</p>"},
        {"an empty file", "empty.bin", "", ""},
        {"missing", "none.html", "no such file", ""},
        {"a folder", "folder", "a folder, not a file", ""},
        {"a pipe", "fifo", "not a regular file (a pipe, a socket or a device)", ""},
        {"a device", "/dev/zero", "not a regular file (a pipe, a socket or a device)", ""},
        {"over the cap", "big.bin", "larger than 100 bytes, more than a target holds", ""},
        {"no path", "", "no file is named", ""},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.path.empty() ? std::string() : Held(c.path);
        std::string bytes = "stale";
        std::string cause;
        EXPECT_EQ(ZoltReadProjectFile(path, bytes, cause, 100), c.cause.empty());
        EXPECT_EQ(cause, c.cause);
        EXPECT_EQ(bytes, c.bytes);
        std::uint64_t size = 99;
        EXPECT_EQ(ZoltTestProjectFile(path, size, cause, 100), c.cause.empty());
        EXPECT_EQ(cause, c.cause);
        EXPECT_EQ(size, c.cause.empty() ? c.bytes.size() : 0u);
    }
}

// The scripts' face: the bytes, or nil and a line with the path as the
// project holds it and the cause; ZoltGen's project_file fails the script
// with that line.
TEST_F(ZoltProjectFileTest, ScriptsReadThroughTheFrameworkCall) {
    CZoltScriptEngine engine;
    ASSERT_TRUE(engine.Initialize(nullptr));
    lua_State* L = engine.GetLuaState();
    lua_pushstring(L, Held("証明書/ページ.html").c_str());
    lua_setglobal(L, "good");
    lua_pushstring(L, Held("folder").c_str());
    lua_setglobal(L, "bad");
    EXPECT_EQ(scripttest::Run(engine, "bytes = ZoltReadProjectFile(good)\n"
                                      "size = ZoltTestProjectFile(good)\n"
                                      "none, message = ZoltReadProjectFile(bad)\n"
                                      "assert(none == nil)\n"),
              "");
    EXPECT_EQ(scripttest::GlobalString(L, "bytes"), "<p>ページ</p>");
    EXPECT_EQ(scripttest::GlobalNumber(L, "size"), std::string("<p>ページ</p>").size());
    EXPECT_EQ(scripttest::GlobalString(L, "message"), "\"" + Held("folder") + "\": a folder, not a file");
    EXPECT_EQ(scripttest::Run(engine, "require('ZoltGen').project_file(bad, 'the web server: content 2')\n"),
              "the web server: content 2: \"" + Held("folder") + "\": a folder, not a file");
}

// The bytes as a constant array, sixteen to a line; no bytes give one 0.
TEST_F(ZoltProjectFileTest, ByteArraysOfFiles) {
    CZoltScriptEngine engine;
    ASSERT_TRUE(engine.Initialize(nullptr));
    const std::string out = m_folder + "/out.c";
    EXPECT_EQ(scripttest::Run(engine,
                              "local gen = require('ZoltGen')\n"
                              "local w = gen.writer()\n"
                              "gen.byte_array(w, 'static const UB a', string.rep('\\255', 17))\n"
                              "gen.byte_array(w, 'static const UB b', '')\n"
                              "w.save(ZoltGetOutputFile())\n",
                              "bytes.lua", out),
              "");
    std::string row;
    for (int i = 0; i < 16; ++i)
        row += i ? ", 0xFF" : "0xFF";
    EXPECT_EQ(testsupport::ReadFile(out), "static const UB a[17] = {\n    " + row +
                                              ",\n    0xFF,\n};\nstatic const UB b[1] = {\n    0\n};\n");
}

// Every byte value, and sizes about a row and about the rows made at a time,
// give the rows a byte at a time would.
TEST_F(ZoltProjectFileTest, ByteArraysOfEverySize) {
    CZoltScriptEngine engine;
    ASSERT_TRUE(engine.Initialize(nullptr));
    for (const int size : {1, 15, 16, 17, 256, 65535, 65536, 65537, 131072 + 33}) {
        SCOPED_TRACE(size);
        const std::string out = m_folder + "/out.c";
        EXPECT_EQ(scripttest::Run(engine,
                                  "local size = " + std::to_string(size) +
                                      "\n"
                                      "local gen = require('ZoltGen')\n"
                                      "local t = {}\n"
                                      "for i = 1, size do t[i] = string.char((i * 7 + 3) % 256) end\n"
                                      "local bytes = table.concat(t)\n"
                                      "local w = gen.writer()\n"
                                      "gen.byte_array(w, 'const UB x', bytes)\n"
                                      "w.save(ZoltGetOutputFile())\n",
                                  "bytes.lua", out),
                  "");
        std::string expected = "const UB x[" + std::to_string(size) + "] = {\n";
        char hex[8];
        for (int i = 1; i <= size; ++i) {
            std::snprintf(hex, sizeof hex, "0x%02X,", (i * 7 + 3) % 256);
            expected +=
                (i % 16 == 1 ? "    " : " ") + std::string(hex) + (i % 16 == 0 || i == size ? "\n" : "");
        }
        expected += "};\n";
        EXPECT_EQ(testsupport::ReadFile(out), expected);
    }
    // A part of the bytes; nothing when the part is empty; a part past the
    // bytes is refused.
    EXPECT_EQ(scripttest::Run(engine, "rows = ZoltByteRows('\\1\\2\\3', 2, 3)\n"
                                      "none = ZoltByteRows('\\1\\2\\3', 3, 2)\n"),
              "");
    EXPECT_EQ(scripttest::GlobalString(engine.GetLuaState(), "rows"), "    0x02, 0x03,");
    EXPECT_EQ(scripttest::GlobalString(engine.GetLuaState(), "none"), "");
    EXPECT_NE(scripttest::Run(engine, "ZoltByteRows('\\1', 1, 2)\n").find("past the last byte"),
              std::string::npos);
}

} // namespace
