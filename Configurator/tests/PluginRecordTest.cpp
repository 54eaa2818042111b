/*
 * Checks the plug-in records of the configurator: which kind of record a class word makes, how a
 * record is filled from its XML file, how it binds a shared library, and how long that library
 * stays loaded after the record lets it go. The cases write small files or copy tiny libraries
 * into the work folder, build records through CreatePluginProxy or ReadPluginFileInfo, or
 * directly, and compare their fields. A CMessageBoxRecorder created before a failing Load collects
 * the messages. Libraries outlive their records within the process, so the last three tests end
 * with FreeResidentLibraries.
 */
#include "Configurator/PluginManager.h"
#include "HostTestFolder.h"
#include "Platform/MessageBox.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>

using namespace HostTest;

namespace {

// Each word goes through the factory, and the kind is read back by trying the record's six casts.
// No record leaves kind 0, which is what a shortened word, an empty one and one with a trailing
// space expect: the whole word must match, and nothing is trimmed.
TEST(PluginRecord, ClassWordsMakeTheirKindWhateverTheLetterCase) {
    const struct {
        const char* word;
        int kind; // 0 none, 1 kernel, 2 CPU, 3 device, 4 middleware, 5 I/O, 6 IDE
    } cases[] = {
        {"cfgKernelPlugin", 1},  {"CFGKERNELPLUGIN", 1},
        {"cfgkernelplugin", 1},  {"cfgCpuPlugin", 2},
        {"cfgDevicePlugin", 3},  {"cfgMiddlePlugin", 4},
        {"cfgIOPlugin", 5},      {"cfgIDEPlugin", 6},
        {"cfgKernel", 0},        {"", 0},
        {"cfgKernelPlugin ", 0},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CPluginBase> record(CreatePluginProxy(c.word));
        int kind = 0;
        if (record) {
            // The casts stand in the order of the kind numbers, so index i means kind i + 1: a
            // record that answers ToMiddlePlugin sets kinds[3] and gives kind 4.
            const int kinds[] = {record->ToKernelPlugin() != nullptr, record->ToCpuPlugin() != nullptr,
                                 record->ToDevicePlugin() != nullptr, record->ToMiddlePlugin() != nullptr,
                                 record->ToIOPlugin() != nullptr,     record->ToIDEPlugin() != nullptr};
            int answered = 0;
            for (int i = 0; i < 6; ++i) {
                if (kinds[i]) {
                    kind = i + 1;
                    ++answered;
                }
            }
            // The loop overwrites kind on each hit, so a record answering two casts would show
            // just the later one. The count catches that, and also a record that answers none.
            EXPECT_EQ(answered, 1) << c.word;
            EXPECT_STREQ(record->GetApiName(), "GetPluginApi");
            EXPECT_EQ(record->GetHostApiLevel(), 110u);
        }
        EXPECT_EQ(kind, c.kind) << c.word;
    }
}

// One record goes through three failed loads in turn. The recorder is not cleared between them, so
// the expected number of boxes grows from 0 to 1 to 2.
TEST(PluginRecord, BindingFailures) {
    Platform::CMessageBoxRecorder boxes;
    CKernelPlugin record;
    // An empty path fails without a message and leaves the binding's path empty. A missing library
    // that was actually named, as in the next step, is reported.
    EXPECT_FALSE(record.Load(""));
    EXPECT_TRUE(boxes.requests.empty());
    EXPECT_EQ(record.GetBinding().dllPath, "");

    EXPECT_FALSE(record.Load("/no/such/library.so"));
    EXPECT_FALSE(record.IsBound());
    // The path asked for is kept in the binding although nothing was bound.
    EXPECT_EQ(record.GetBinding().dllPath, "/no/such/library.so");
    ASSERT_EQ(boxes.requests.size(), 1u);
    // rfind with position 0 tests for a prefix. What follows the quoted path is left unchecked, as
    // the dynamic loader's wording differs between systems.
    EXPECT_EQ(boxes.requests[0].text.rfind("\"/no/such/library.so\": ", 0), 0u) << boxes.requests[0].text;
    EXPECT_EQ(boxes.requests[0].type & MB_ICONMASK, MB_ICONERROR);

    // A library without the table export.
    const std::string platform = std::string(KUVO_BIN_DIR) + "/libKuvoPlatform.so";
    // This library exists and can be opened, so the failure comes one step later, at the lookup of
    // GetPluginApi. The message holds nothing from the loader and can be compared whole.
    EXPECT_FALSE(record.Load(platform));
    EXPECT_FALSE(record.IsBound());
    ASSERT_EQ(boxes.requests.size(), 2u);
    EXPECT_EQ(boxes.requests[1].text, "GetPluginApi is not found : " + platform);
    // Without a table there is nothing to call through, so the record answers by itself: -1 for a
    // start and 0 for the API level.
    EXPECT_EQ(record.Start(nullptr, nullptr), -1);
    EXPECT_EQ(record.GetPluginApiLevel(), 0u);
}

// The root element may have any name, as its class attribute decides the kind. The text holds
// repeated, nested and wrongly cased elements to show which of them count.
TEST(PluginRecord, PluginFileInfoReadsPathsWithoutBinding) {
    FreshFolder(TestWorkFolder());
    const CFolderMacros macros(TestWorkFolder());
    WriteFile(TestWorkFolder() + "/x.plugin",
              "<?xml version=\"1.0\"?>\n<Anything class=\"cfgCpuPlugin\">\n"
              "  <DllFile>first.so</DllFile><DllFile>$(KUVO_CFG)/second.so</DllFile>\n"
              "  <DexmlFile>$(KUVO_CFG)\\d.dexml</DexmlFile><dexmlfile>ignored</dexmlfile>\n"
              "  <CompilerDir>$(KUVO_ROOT)/cmp</CompilerDir><KernelPlugin>k.plugin</KernelPlugin>\n"
              "  <StyleSheet>s.xsl</StyleSheet><Nested><DllFile>no</DllFile></Nested>\n"
              "  <ChipFile>c1.xml</ChipFile><ChipFile>c2.xml</ChipFile>\n"
              "</Anything>\n");
    // The path handed in may hold a macro too; the record keeps the expanded form in pluginFile.
    std::unique_ptr<CPluginBase> record(ReadPluginFileInfo(macros, "$(KUVO_CFG)/x.plugin"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->pluginFile, TestWorkFolder() + "/x.plugin");
    // Of two DllFile children the last one wins. The third, inside Nested, comes later still but
    // is not a direct child of the root and is passed over.
    EXPECT_EQ(record->dllFile, TestWorkFolder() + "/second.so");
    // The backslash in the file becomes a slash. The lower-case dexmlfile that follows would have
    // replaced the value if element names were matched without regard to case.
    EXPECT_EQ(record->dexmlFile, TestWorkFolder() + "/d.dexml");
    // KUVO_ROOT is the parent of the folder that KUVO_CFG stands for.
    EXPECT_EQ(record->compilerDir, fs::path(TestWorkFolder()).parent_path().string() + "/cmp");
    // A value without a macro stays as written; it is not joined to the folder of the plug-in
    // file.
    EXPECT_EQ(record->kernelPluginFile, "k.plugin");
    EXPECT_EQ(record->styleSheet, "s.xsl");
    // An element that the file lacks leaves its field empty and does not fail the read.
    EXPECT_EQ(record->guid, "");
    EXPECT_FALSE(record->IsBound());
    ASSERT_NE(record->ToCpuPlugin(), nullptr);
    // For ChipFile the first entry is taken, the opposite of DllFile above.
    EXPECT_EQ(record->ToCpuPlugin()->GetChipFilePath(), "c1.xml");

    const struct {
        const char* text;
    } skipped[] = {
        {"<Plugin><DllFile>a.so</DllFile></Plugin>"}, // no class
        {"<Plugin class=\"cfgNothing\"/>"},           // unknown class
        {"<Plugin class=\"cfgCpuPlugin\">"},          // unparsable
        {"<?xml version=\"1.0\"?>\n<!-- only -->\n"}, // no element
    };
    for (const auto& c : skipped) {
        WriteFile(TestWorkFolder() + "/bad.plugin", c.text);
        // The unique_ptr frees a record that was returned against expectation, so a failing case
        // does not leak it.
        EXPECT_EQ(std::unique_ptr<CPluginBase>(ReadPluginFileInfo(macros, TestWorkFolder() + "/bad.plugin")),
                  nullptr)
            << c.text;
    }
}

// The list begins at the first chip element and then takes one entry for each sibling after it,
// whatever that element is. The vendor in front is skipped, while the board between the chips has
// no name and gives an empty entry: "A", "", "B".
TEST(PluginRecord, SupportChipsFromTheFirstChipOn) {
    FreshFolder(TestWorkFolder());
    const CFolderMacros macros(TestWorkFolder());
    WriteFile(TestWorkFolder() + "/m.plugin",
              "<Plugin class=\"cfgMiddlePlugin\"><SupportChip>$(KUVO_CFG)/chips.xml</SupportChip>"
              "<SupportChip>other.xml</SupportChip></Plugin>");
    WriteFile(TestWorkFolder() + "/chips.xml",
              "<root><vendor name=\"V\"/><chip name=\"A\"/><board/><chip name=\"B\"/></root>");
    std::unique_ptr<CPluginBase> record(ReadPluginFileInfo(macros, TestWorkFolder() + "/m.plugin"));
    ASSERT_NE(record, nullptr);
    CMiddlePlugin* middle = record->ToMiddlePlugin();
    ASSERT_NE(middle, nullptr);
    // The file read is the first SupportChip of the plug-in file, with its macro expanded here;
    // other.xml does not exist and is not needed.
    middle->LoadSupportChips(macros);
    EXPECT_EQ(middle->supportChips, (std::vector<std::string>{"A", "", "B"}));
    // The second load meets an unclosed root. The list must be neither emptied nor extended, so
    // its size stays 3.
    WriteFile(TestWorkFolder() + "/chips.xml", "<root><chip name=\"A\">");
    middle->LoadSupportChips(macros);
    EXPECT_EQ(middle->supportChips.size(), 3u); // unchanged when unparsable
}

// The catalogue's and the support-chip list's entries come from the parse
// that made the record: the plug-in file is not parsed again for them (a
// file changed or damaged since still gives what was read). A record made
// without reading its file reads them from it when asked.
TEST(PluginRecord, LaterEntriesComeFromTheParseThatMadeTheRecord) {
    FreshFolder(TestWorkFolder());
    const CFolderMacros macros(TestWorkFolder());
    const std::string file = TestWorkFolder() + "/p.plugin";
    // A record answers just for its own element: a CPU record ignores SupportChip and a middleware
    // record ignores ChipFile. The first of several entries counts, and an entry that holds an
    // element instead of text gives an empty string.
    const struct {
        const char* classWord;
        const char* entries;
        const char* expected;
    } cases[] = {
        {"cfgCpuPlugin", "<ChipFile>c1.xml</ChipFile><ChipFile>c2.xml</ChipFile>", "c1.xml"},
        {"cfgCpuPlugin", "<SupportChip>s.xml</SupportChip>", ""},
        {"cfgMiddlePlugin", "<SupportChip>s1.xml</SupportChip><SupportChip>s2.xml</SupportChip>", "s1.xml"},
        {"cfgMiddlePlugin", "<ChipFile>c.xml</ChipFile><SupportChip><x/></SupportChip>", ""},
    };
    // The table holds CPU and middleware classes alone, so a record that is not a CPU one can be
    // used as middleware without a null check.
    const auto entry = [](CPluginBase& record) {
        if (CCpuPlugin* cpu = record.ToCpuPlugin())
            return cpu->GetChipFilePath();
        return record.ToMiddlePlugin()->GetSupportChipFilePath();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        const std::string text =
            std::string("<Plugin class=\"") + c.classWord + "\"><DllFile>a.so</DllFile>" + c.entries + "</Plugin>";
        WriteFile(file, text);
        std::unique_ptr<CPluginBase> record(ReadPluginFileInfo(macros, file));
        ASSERT_NE(record, nullptr);
        // The file is damaged after the parse that made the record. Going back to it would give an
        // empty entry, so the expected value can come from the first parse alone.
        WriteFile(file, "<Plugin class=\"cfgCpuPlugin\">");
        EXPECT_EQ(entry(*record), c.expected) << "from the one parse";

        // This record comes straight from the factory and has seen no file; its path is set by
        // hand.
        std::unique_ptr<CPluginBase> made(CreatePluginProxy(c.classWord));
        made->pluginFile = file;
        EXPECT_EQ(entry(*made), "") << "its file cannot be parsed";
        WriteFile(file, text);
        // The same record that just failed is asked again once the file is whole. A failed read
        // must therefore not be remembered as an empty entry.
        EXPECT_EQ(entry(*made), c.expected) << "read from its file";
    }
}

} // namespace

TEST(PluginRecord, ALibraryLetGoStaysBoundUntilItsFileIsReplaced) {
    const std::string folder = FreshFolder(TestWorkFolder());
    const std::string library = folder + "/plugin.so";
    fs::copy_file(TinyLibrary("TinyApiOnly"), library);
    // RTLD_NOLOAD loads nothing and gives a handle only when the library is already in the
    // process. That handle counts as a reference, so it is closed at once; otherwise the probe
    // itself would keep the library loaded.
    const auto stillLoaded = [&library] {
        void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle)
            dlclose(handle);
        return handle != nullptr;
    };
    {
        CKernelPlugin first;
        ASSERT_TRUE(first.Load(library));
        first.Unload();
        EXPECT_FALSE(first.IsBound());
        // Let go by the record, not by the process: the next binding needs no load.
        EXPECT_TRUE(stillLoaded());
        CKernelPlugin second;
        ASSERT_TRUE(second.Load(library));
        EXPECT_TRUE(second.IsBound());
    }
    // Another library in its place (an update): the new file is bound, here
    // one without the table.
    fs::remove(library);
    // The old file is removed before the copy because copy_file refuses an existing target. The
    // new library also becomes a file of its own, and the one still mapped keeps its contents.
    fs::copy_file(TinyLibrary("TinyNoApi"), library);
    Platform::CMessageBoxRecorder boxes;
    CKernelPlugin third;
    EXPECT_FALSE(third.Load(library));
    // The message proves that the new file was looked at: TinyApiOnly, had it been reused from
    // memory, has the table and would have bound.
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, "GetPluginApi is not found : " + library);
    CDynamicLibBase::FreeResidentLibraries();
}

// A library replaced while a record holds it is not kept for the next
// record: what is kept is the file as it was bound.
TEST(PluginRecord, ALibraryReplacedWhileBoundIsBoundAnew) {
    const std::string folder = FreshFolder(TestWorkFolder());
    const std::string library = folder + "/plugin.so";
    fs::copy_file(TinyLibrary("TinyApiOnly"), library);
    {
        CKernelPlugin first;
        ASSERT_TRUE(first.Load(library));
        // The swap happens between Load and Unload. When the record lets go, the path already
        // names another file, so keeping the old library under that path would wrongly satisfy the
        // second record.
        fs::remove(library);
        fs::copy_file(TinyLibrary("TinyNoApi"), library);
        first.Unload();
    }
    Platform::CMessageBoxRecorder boxes;
    CKernelPlugin second;
    EXPECT_FALSE(second.Load(library));
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, "GetPluginApi is not found : " + library);
    CDynamicLibBase::FreeResidentLibraries();
}

// The records walked for a relayed query are those BoundPlugins gives, in
// the same order, however many are loaded and whichever are bound.
TEST(PluginRecord, TheBoundSnapshotIsBoundPlugins) {
    const std::string folder = FreshFolder(TestWorkFolder());
    const CFolderMacros macros(folder);
    Platform::CMessageBoxRecorder boxes;
    // The counts lie around the eight places: none, one, just below, exactly, just above and well
    // above. With every third record unbound, 9 loaded records give 6 bound ones, and 13 give 9,
    // the one case where the bound ones alone exceed eight.
    for (const std::size_t count : {0u, 1u, 7u, 8u, 9u, 13u}) {
        SCOPED_TRACE(count);
        CPluginManager plugins(macros, boxes);
        // The records are owned here, while the manager's list holds plain pointers to them.
        std::vector<std::unique_ptr<CMiddlePlugin>> records;
        for (std::size_t i = 0; i < count; ++i) {
            records.push_back(std::make_unique<CMiddlePlugin>());
            // Every third one unbound, in the middle and at the ends of the eight kept in place.
            if (i % 3 != 1) {
                ASSERT_TRUE(records.back()->Load(TinyLibrary("TinyMiddle")));
            }
            plugins.loadedPlugins.push_back(records.back().get());
        }
        const std::vector<CPluginBase*> expected = plugins.BoundPlugins();
        std::vector<CPluginBase*> walked;
        for (CPluginBase* record : CPluginManager::BoundSnapshot(plugins))
            walked.push_back(record);
        EXPECT_EQ(walked, expected);
        // Taken before the walk: a record let go on the way is still walked.
        if (!expected.empty()) {
            std::vector<CPluginBase*> seen;
            for (CPluginBase* record : CPluginManager::BoundSnapshot(plugins)) {
                seen.push_back(record);
                plugins.loadedPlugins.clear();
            }
            EXPECT_EQ(seen, expected);
        }
        // The records are declared after the manager and so are destroyed before it. The list is
        // emptied first, or the manager would be left with pointers to records that are gone.
        plugins.loadedPlugins.clear();
        for (auto& record : records)
            record->Unload();
    }
    CDynamicLibBase::FreeResidentLibraries();
}
