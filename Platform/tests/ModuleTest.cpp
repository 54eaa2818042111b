/*
 * Loads small fixture libraries through the Windows-style calls LoadLibrary, GetProcAddress and
 * FreeLibrary, and checks both the result and the error text each one leaves. The text belongs to
 * the latest call: a failure fills it and a success empties it, so it is read right after the call
 * in question. Paths go in as code page 932, and the loader's messages come back in it.
 */
#include "Platform/Module.h"

#include "Encoding/Babel.h"

#include "Platform/testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

using AnswerFunction = int (*)();

// True when the conversion really works: 93 FA must become the three UTF-8 bytes E6 97 A5.
bool realEncodingEngines() {
    return babel::sjis_cp932_to_utf8("\x93\xfa") == "\xe6\x97\xa5";
}

} // namespace

TEST(Module, BindsResolvesAndFrees) {
    HMODULE module = LoadLibrary(KUVO_MODULE_FIXTURE);
    ASSERT_NE(module, nullptr) << Platform::GetLastModuleError();
    EXPECT_EQ(Platform::GetLastModuleError(), "");

    auto answer = reinterpret_cast<AnswerFunction>(GetProcAddress(module, "KuvoFixtureAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(Platform::GetLastModuleError(), "");

    EXPECT_EQ(GetProcAddress(module, "KuvoFixtureNoSuchExport"), nullptr);
    EXPECT_NE(Platform::GetLastModuleError().find("KuvoFixtureNoSuchExport"), std::string::npos)
        << Platform::GetLastModuleError();

    // The failed lookup above left a text behind, so the empty text after this call shows that a
    // success clears it.
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(Platform::GetLastModuleError(), "");
}

TEST(Module, ExportsStayLocalToTheLibrary) {
    HMODULE module = LoadLibrary(KUVO_MODULE_FIXTURE);
    ASSERT_NE(module, nullptr) << Platform::GetLastModuleError();
    // Bound without RTLD_GLOBAL: another plug-in's lookups never find it.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "KuvoFixtureAnswer"), nullptr);
    FreeLibrary(module);
}

TEST(Module, UnresolvedSymbolsFailTheBindAtOnce) {
    // The undefined function is looked up while loading. With lazy binding the load would succeed
    // and the fault would show only when the function is called.
    EXPECT_EQ(LoadLibrary(KUVO_MODULE_FIXTURE_UNRESOLVED), nullptr);
    EXPECT_NE(Platform::GetLastModuleError().find("KuvoFixtureMissing"), std::string::npos)
        << Platform::GetLastModuleError();
}

TEST(Module, FailuresCarryTheLoaderText) {
    const fs::path folder = Platform::Test::FreshTestFolder("failures");
    const std::string missing = (folder / "NoSuchPlugin.so").string();
    const std::string notALibrary = (folder / "Text.so").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load is tried.
    std::ofstream(notALibrary) << "not a library\n";

    for (const std::string& path : {missing, notALibrary}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(LoadLibrary(path), nullptr);
        EXPECT_NE(Platform::GetLastModuleError().find(path), std::string::npos)
            << Platform::GetLastModuleError();
    }
}

TEST(Module, NullAndEmptyArgumentsReachNothing) {
    // dlopen("") and dlsym(NULL) would both reach the program itself.
    EXPECT_EQ(LoadLibrary(""), nullptr);
    EXPECT_NE(Platform::GetLastModuleError(), "");
    EXPECT_EQ(GetProcAddress(nullptr, "malloc"), nullptr);
    EXPECT_NE(Platform::GetLastModuleError(), "");
    EXPECT_FALSE(FreeLibrary(nullptr));

    HMODULE module = LoadLibrary(KUVO_MODULE_FIXTURE);
    ASSERT_NE(module, nullptr);
    // A null name is tried on a loaded module, so that the name alone can be the reason for the
    // null result.
    EXPECT_EQ(GetProcAddress(module, nullptr), nullptr);
    FreeLibrary(module);
}

TEST(Module, PathsAreCodePage932) {
    if (!realEncodingEngines())
        GTEST_SKIP() << "needs the code page 932 engines";
    // "モジュール" in UTF-8 on disk, in code page 932 in memory.
    const fs::path folder = Platform::Test::FreshTestFolder("\xe3\x83\xa2\xe3\x82\xb8\xe3\x83\xa5\xe3\x83\xbc\xe3\x83\xab");
    fs::copy_file(KUVO_MODULE_FIXTURE, folder / "Fixture.so");
    // Only the folder needs converting; the file name is ASCII and has the same bytes in both
    // encodings.
    const std::string cp932Path = babel::utf8_to_sjis_cp932(folder.string()) + "/Fixture.so";
    // The path must survive the way back to UTF-8, or a failed load below would say nothing about
    // how the loader treats it.
    ASSERT_EQ(babel::sjis_cp932_to_utf8(cp932Path), (folder / "Fixture.so").string());

    HMODULE module = LoadLibrary(cp932Path);
    ASSERT_NE(module, nullptr) << Platform::GetLastModuleError();
    EXPECT_NE(GetProcAddress(module, "KuvoFixtureAnswer"), nullptr);
    FreeLibrary(module);

    // The loader's text names the file in code page 932 too.
    const std::string missing = babel::utf8_to_sjis_cp932(folder.string()) + "/Missing.so";
    EXPECT_EQ(LoadLibrary(missing), nullptr);
    EXPECT_NE(Platform::GetLastModuleError().find(missing), std::string::npos);
}
