/*
 * Checks which plug-ins a run finds below the profile folders and in what order, which it leaves
 * out, and how the records found are loaded for a project and released again. A test first writes
 * plug-in files, folders and links, then calls Start, which runs the discovery, and reads the
 * outcome from the profile, plug-in and project managers. The files have to be in place before
 * Start. Two further sources back up the lists: the log, in which the tiny test libraries note
 * their starts and finishes, and the recorded message boxes, which show what was reported to the
 * user.
 */
#include "HostFixture.h"

using namespace HostTest;

namespace {

// Keeps the order of the records, so a comparison with the result checks the order of the search
// as well as its content.
std::vector<std::string> Guids(const std::vector<CPluginBase*>& records) {
    std::vector<std::string> guids;
    for (CPluginBase* record : records)
        guids.push_back(record->guid);
    return guids;
}

// Gives the text of a middleware plug-in file in which only the GUID varies. The files can
// therefore share one library and still count as different plug-ins, or as the same one when the
// GUID is repeated.
std::string Middle(const std::string& guid) {
    return PluginFileText("cfgMiddlePlugin", TinyLibrary("TinyMiddle"), TinyElement("guid=\"" + guid + "\""));
}

class Discovery : public HostFixture {};

TEST_F(Discovery, ProfilesAreFoldersWithCpuPlugins) {
    folder.WriteStandardProfile();
    // Given the log of the standard profile, so that this plug-in's starts and finishes are among
    // those compared at the end.
    const std::string compactCpu = PluginFileText("cfgCpuPlugin", TinyLibrary("TinyCpu"),
                                                  TinyElement("guid=\"{C0}\" log=\"" + folder.log + "\""));
    WriteFile(folder.Path("Compact/CPU/TinyCpu.plugin"), compactCpu);
    // Has middleware but no CPU folder, so Other is no profile. The next file has a CPU folder,
    // but below a name that starts with a dot.
    WriteFile(folder.Path("Other/Middle/TinyMiddle.plugin"), Middle("{OTHER}"));
    WriteFile(folder.Path(".Hidden/CPU/TinyCpu.plugin"),
              PluginFileText("cfgCpuPlugin", TinyLibrary("TinyCpu"), TinyElement("guid=\"{HIDDEN}\"")));
    Start();
    COSProfileManager* profiles = &Profiles();
    ASSERT_EQ(profiles->profiles.size(), 2u);
    EXPECT_EQ(profiles->FindProfile(0)->first, "Compact");
    EXPECT_EQ(profiles->FindProfile(0)->second.id, 0);
    EXPECT_EQ(profiles->FindProfile(1)->second.id, 1);
    // An id without a profile gives the end of the map, so a caller has to compare before using
    // the result.
    EXPECT_EQ(profiles->FindProfile(2), profiles->profiles.end());
    EXPECT_EQ(Guids(profiles->FindProfile(0)->second.cpuPlugins), std::vector<std::string>{"{C0}"});
    EXPECT_EQ(Guids(profiles->FindProfile(1)->second.cpuPlugins), std::vector<std::string>{kCpuGuid});
    // The middleware of a profile, with its add-on entry; nothing stays loaded.
    const OSProfile& standard = profiles->FindProfile(1)->second;
    ASSERT_EQ(Guids(standard.middlePlugins), std::vector<std::string>{kMiddleGuid});
    ASSERT_EQ(standard.addOns.entries.size(), 1u);
    EXPECT_EQ(standard.addOns.entries.begin()->second.displayName, "TCP/IP");
    EXPECT_EQ(standard.addOns.entries.begin()->second.guid, kMiddleGuid);
    EXPECT_TRUE(profiles->FindProfile(0)->second.addOns.entries.empty()); // no Middle folder
    EXPECT_TRUE(Plugins().loadedPlugins.empty());
    // Discovery starts plug-ins to question them. Equal counts show that it finished as many as it
    // started.
    EXPECT_EQ(CountLog("Start"), CountLog("Finish"));
    EXPECT_TRUE(boxes.requests.empty());
}

// Each file below that must not be found stands for one reason to be passed over, and none of them
// may stop the search from reaching those after it.
TEST_F(Discovery, FolderSearchOrderHiddenLinksDuplicatesAndBrokenFiles) {
    folder.WriteStandardProfile();
    const std::string middle = folder.Path("Standard/Middle");
    // Takes away the standard middleware, so that the expected list holds nothing but what this
    // test writes.
    fs::remove_all(middle);
    const struct {
        const char* file;
        std::string text;
    } files[] = {
        {"a/TinyMiddle.plugin", Middle("{MA}")},
        {"B/TinyMiddle.plugin", Middle("{MB}")}, // capitals sort first
        {"c/Same.plugin", Middle("{MA}")},       // a GUID already known
        {"d/Broken.plugin", "<Plugin class=\"cfgMiddlePlugin\">"},
        {"e/NoGuid.plugin", Middle("")},
        {"e/NullGuid.plugin", PluginFileText("cfgMiddlePlugin", TinyLibrary("TinyMiddle"),
                                             TinyElement("guid=\"{NULL}\" nullGuid=\"true\""))},
        {"f/NoLibrary.plugin", PluginFileText("cfgMiddlePlugin", "/no/such.so", "")},
        {".hidden/Hidden.plugin", Middle("{HIDDEN}")},
        {"g/Upper.PLUGIN", Middle("{UPPER}")},
        {"g/Other.plugin.bak", Middle("{BAK}")},
        {".x.plugin", Middle("{DOT}")},
    };
    for (const auto& f : files)
        WriteFile(middle + "/" + f.file, f.text);
    // Lies outside the profile, so {LINKED} can be found only by following the link named h.
    WriteFile(Work("outside/Linked.plugin"), Middle("{LINKED}"));
    fs::create_directory_symlink(Work("outside"), middle + "/h");
    fs::create_directory_symlink(middle, middle + "/a/loop");     // a cycle is entered once
    fs::create_directory_symlink(Work("outside"), middle + "/i"); // the same folder again
    Start();
    const OSProfile& standard = Profiles().FindProfile(1)->second;
    // The folder B comes before a, as capitals have the lower character codes, and h comes last.
    // {MA} appears once although a and c both carry it, and {LINKED} once although h and i both
    // lead to it.
    EXPECT_EQ(Guids(standard.middlePlugins), (std::vector<std::string>{"{MB}", "{MA}", "{LINKED}"}));
    // The library that cannot be bound says why.
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text.rfind("\"/no/such.so\": ", 0), 0u) << boxes.requests[0].text;
}

// Plug-in files are told by their names as code page 932 holds them; a
// folder is searched whatever its name says.
TEST_F(Discovery, PluginFileNamesInEveryForm) {
    // The rows with j and l are the two to be found. The others fail by their bytes, by having
    // nothing before the ending, or by an ending that is one character too long or too short.
    folder.WriteStandardProfile();
    const std::string middle = folder.Path("Standard/Middle");
    fs::remove_all(middle);
    const struct {
        const char* file;
        const char* guid;
    } files[] = {
        {"j/\xe6\x97\xa5\xe6\x9c\xac.plugin", "{JAPANESE}"}, // two characters code page 932 holds
        {"k/\xff\xfe.plugin", "{UNHELD}"},                     // bytes no character is made of
        {"l/Folder.plugin/Inner.plugin", "{INNER}"},
        {"m/.plugin", "{DOT}"},
        {"m/plugin", "{BARE}"},
        {"m/x.pluginx", "{LONGER}"},
        {"m/x.plugi", "{SHORTER}"},
    };
    for (const auto& f : files)
        WriteFile(middle + "/" + f.file, Middle(f.guid));
    Start();
    // Folder.plugin is a folder in spite of its ending: it is searched, which gives {INNER}, and
    // is not itself read as a plug-in file.
    EXPECT_EQ(Guids(Profiles().FindProfile(1)->second.middlePlugins),
              (std::vector<std::string>{"{JAPANESE}", "{INNER}"}));
    // The record names the file as code page 932 holds it.
    const std::vector<CPluginBase*>& found = Profiles().FindProfile(1)->second.middlePlugins;
    ASSERT_FALSE(found.empty());
    // The six UTF-8 bytes of the name on disk have become four bytes of code page 932. The
    // record's path is therefore not always the byte string that the file system knows.
    EXPECT_EQ(found[0]->pluginFile, middle + "/j/\x93\xfa\x96\x7b.plugin");
}

TEST_F(Discovery, ADuplicateGuidInALaterProfileIsInNeitherOfItsLists) {
    folder.WriteStandardProfile();
    WriteFile(folder.Path("Compact/CPU/TinyCpu.plugin"),
              PluginFileText("cfgCpuPlugin", TinyLibrary("TinyCpu"), TinyElement("guid=\"{C0}\"")));
    // Carries the GUID of the standard profile's middleware, which makes the file searched later
    // the duplicate, whichever profile it belongs to.
    WriteFile(folder.Path("Compact/Middle/Dup.plugin"), Middle(kMiddleGuid));
    Start();
    COSProfileManager* profiles = &Profiles();
    // "Compact" is searched first.
    EXPECT_EQ(Guids(profiles->FindProfile(0)->second.middlePlugins), std::vector<std::string>{kMiddleGuid});
    // The later file is dropped altogether: it gives no record, no place in its profile's list and
    // no add-on entry, and the profile does not borrow the record of the earlier one.
    EXPECT_TRUE(profiles->FindProfile(1)->second.middlePlugins.empty());
    EXPECT_TRUE(profiles->FindProfile(1)->second.addOns.entries.empty());
    // Two CPU plug-ins and one middleware: four files were searched, and the duplicate left no
    // record.
    EXPECT_EQ(Plugins().discoveredPlugins.size(), 3u);
}

TEST_F(Discovery, KernelReachedThroughTheCpuPlugin) {
    Start();
    CPluginBase* cpu = Profiles().FindProfile(1)->second.cpuPlugins.at(0);
    // The first request, which may have to start the kernel plug-in to read it. The count of
    // starts is taken only after it, so that the later requests can be held to none.
    CPluginBase* kernel = Plugins().FindKernelPluginOf(cpu);
    ASSERT_NE(kernel, nullptr);
    EXPECT_NE(kernel->ToKernelPlugin(), nullptr);
    EXPECT_EQ(kernel->guid, kKernelGuid);
    // Finding the kernel does not keep it loaded; its library is bound only when a project needs
    // it.
    EXPECT_FALSE(kernel->IsBound());
    // The discovered record, not a second one; its file is not loaded and
    // started again, however the CPU plug-in spells its path.
    const int starts = CountLog("Start");
    EXPECT_EQ(Plugins().FindKernelPluginOf(cpu), kernel);
    const std::string spelled = cpu->kernelPluginFile;
    // Names the same file with a step up and a doubled slash. Compared as plain text it would look
    // like another file, and would be loaded a second time.
    cpu->kernelPluginFile = folder.Path("Standard/Kernel/../Kernel/TinyKernel//TinyKernel.plugin");
    EXPECT_EQ(Plugins().FindKernelPluginOf(cpu), kernel);
    // Puts the path back as discovery set it, since the record stays in use.
    cpu->kernelPluginFile = spelled;
    EXPECT_EQ(CountLog("Start"), starts);
    // A kernel plug-in names no kernel of its own, so asking for one gives null and not the
    // plug-in itself.
    EXPECT_EQ(Plugins().FindKernelPluginOf(kernel), nullptr);
    EXPECT_EQ(kernel->styleSheet, folder.Path("Standard/Kernel/TinyKernel/TinyKernel.xsl"));
}

TEST_F(Discovery, ChipCatalogueMergesVendorsSortedByName) {
    folder.WriteStandardProfile();
    WriteFile(folder.Path("Standard/CPU/Second/Second.plugin"),
              PluginFileText("cfgCpuPlugin", TinyLibrary("TinyCpu"),
                             "  <ChipFile>$(KUVO_CFG)/Standard/CPU/Second/chips.xml</ChipFile>\n" +
                                 TinyElement("guid=\"{C2}\"")));
    // Lists RZA1L before RZA and uses the vendor name that the standard CPU plug-in also uses, so
    // the result shows both the merging and the sorting.
    WriteFile(folder.Path("Standard/CPU/Second/chips.xml"),
              "<c vendor=\"Morvane\"><chip name=\"RZA1L\"/><chip name=\"RZA\"/></c>");
    Start();
    const auto& catalogue = Profiles().FindProfile(1)->second.chipCatalogue;
    ASSERT_EQ(catalogue.size(), 1u);
    std::vector<std::string> names;
    for (const CChipData& chip : catalogue.at("Morvane"))
        names.push_back(chip.name);
    // Two chips from each plug-in in one list. RZA comes first, as a name sorts before the longer
    // ones that begin with it.
    EXPECT_EQ(names, (std::vector<std::string>{"RZA", "RZA1H", "RZA1L", "RZA2M"}));
    // Although the catalogue is merged, each chip still leads back to the plug-in that listed it.
    // The vendor is compared with regard to case, and profile 0 does not exist here, so the last
    // two lookups find nothing.
    EXPECT_EQ(Projects().FindCpuPlugin(1, "Morvane", "RZA1L")->guid, "{C2}");
    EXPECT_EQ(Projects().FindCpuPlugin(1, "Morvane", "RZA2M")->guid, kCpuGuid);
    EXPECT_EQ(Projects().FindCpuPlugin(1, "morvane", "RZA2M"), nullptr);
    EXPECT_EQ(Projects().FindCpuPlugin(0, "Morvane", "RZA2M"), nullptr);
}

TEST_F(Discovery, ProjectPluginsLoadKernelCpuMiddlewareAndUnloadAgain) {
    Start();
    CProject* project = CreateProject();
    ASSERT_NE(project, nullptr);
    // The order is part of the check: the kernel is loaded first, then the CPU plug-in, then the
    // middleware.
    EXPECT_EQ(Guids(Plugins().loadedPlugins), (std::vector<std::string>{kKernelGuid, kCpuGuid, kMiddleGuid}));
    for (CPluginBase* record : Plugins().loadedPlugins)
        EXPECT_TRUE(record->IsBound());
    // As many calls as there are plug-ins loaded for the project.
    EXPECT_EQ(CountLog("NewProject (null)"), 3);
    Projects().CloseProject();
    EXPECT_TRUE(Plugins().loadedPlugins.empty());
    // Closing the project empties only the list of loaded plug-ins. The discovered records live
    // on, unbound, and can serve the next project.
    for (CPluginBase* record : Plugins().discoveredPlugins)
        EXPECT_FALSE(record->IsBound());
    EXPECT_EQ(Projects().GetCurrentProject(), nullptr);
}

TEST_F(Discovery, LoadingRefusesASecondRecordOfAGuid) {
    Start();
    CreateProject(false);
    CMiddlePlugin twin;
    // The GUID of the CPU plug-in already loaded, on a record of another kind with another
    // library: the GUID alone decides that it is refused, and its library is not bound.
    twin.guid = kCpuGuid;
    twin.dllFile = TinyLibrary("TinyMiddle");
    EXPECT_FALSE(Plugins().LoadPlugin(&twin));
    EXPECT_FALSE(twin.IsBound());
    // A record that cannot be bound stays listed until everything is unloaded.
    CMiddlePlugin broken;
    broken.guid = "{BROKEN}";
    broken.dllFile = "/no/such.so";
    EXPECT_FALSE(Plugins().LoadPlugin(&broken));
    Plugins().UnloadPlugin(&broken);
    // The failed load returned false but left its record in the list, and unloading that one
    // record does not take it out.
    EXPECT_EQ(Plugins().loadedPlugins.back(), &broken);
    // Has to come before the end of the test: the list holds a plain pointer to broken, which is a
    // local object.
    Plugins().UnloadAll();
    EXPECT_TRUE(Plugins().loadedPlugins.empty());
}

// A run without a window finds the same plug-ins and opens the same
// project; what only the window shows (the chip catalogue, the add-on list
// with the middleware started once more to fill it) it leaves out.
TEST_F(Discovery, ARunWithoutAWindowLeavesOutTheListsOnly) {
    folder.WriteStandardProfile();
    // A fatal failure inside a helper only leaves that helper; the wrapper makes it end this test
    // too, before app is used.
    ASSERT_NO_FATAL_FAILURE(MakeApp());
    // Takes the place of Start, which asks for the lists as well. The last argument, false, is
    // what leaves them out.
    app->DiscoverPlugins(frame.get(), 1041, false);
    const OSProfile& standard = Profiles().FindProfile(1)->second;
    EXPECT_EQ(Guids(standard.cpuPlugins), std::vector<std::string>{kCpuGuid});
    EXPECT_EQ(Guids(standard.middlePlugins), std::vector<std::string>{kMiddleGuid});
    EXPECT_TRUE(standard.addOns.entries.empty());
    EXPECT_TRUE(standard.chipCatalogue.empty());
    EXPECT_TRUE(Plugins().loadedPlugins.empty());
    // Counted before the project is made, so that it holds the starts of discovery alone and can
    // be compared with those of the second run.
    const int starts = CountLog("Start");
    EXPECT_EQ(starts, CountLog("Finish"));
    EXPECT_TRUE(boxes.requests.empty());
    // The chips are read where a new project needs them.
    ASSERT_NE(CreateProject(), nullptr);
    EXPECT_EQ(Guids(Plugins().loadedPlugins), (std::vector<std::string>{kKernelGuid, kCpuGuid, kMiddleGuid}));
    // Ends the first run in the middle of the test, so that a second one can begin over the same
    // files. The test framework calls TearDown again at the end, for that second run.
    TearDown();

    // With the lists: the middleware is started once more, nothing else differs.
    folder.ClearLog();
    Start();
    // The log was emptied in between, so this counts the second run alone: if the first took n
    // starts, this one takes n + 1, the extra one being the middleware asked for its add-on entry.
    EXPECT_EQ(CountLog("Start"), starts + 1);
    EXPECT_EQ(Guids(Profiles().FindProfile(1)->second.middlePlugins), std::vector<std::string>{kMiddleGuid});
    EXPECT_EQ(Profiles().FindProfile(1)->second.addOns.entries.size(), 1u);
}

// A folder of more entries than one read of it returns is listed whole, in
// name order; a plug-in folder that is a file is none.
TEST_F(Discovery, LargeFoldersAreListedWholeAndAFileIsNoFolder) {
    folder.WriteStandardProfile();
    const std::string middle = folder.Path("Standard/Middle");
    const std::string filler(120, 'f');
    // The names are 125 to 127 bytes long, which makes 50,690 bytes for the 400 of them.
    for (int i = 0; i < 400; ++i)
        WriteFile(middle + "/m/" + std::to_string(i) + filler + ".txt", "");
    WriteFile(middle + "/m/" + filler + "z.plugin", Middle("{LAST}"));
    // Written after {LAST} but expected before it. The name 0.plugin sorts before the fillers that
    // begin with 0, as the dot comes before f, while the other name begins with f and so follows
    // all that begin with a digit.
    WriteFile(middle + "/m/0.plugin", Middle("{FIRST}"));
    WriteFile(folder.Path("Compact/CPU"), "not a folder");
    Start();
    EXPECT_EQ(Guids(Profiles().FindProfile(1)->second.middlePlugins),
              (std::vector<std::string>{kMiddleGuid, "{FIRST}", "{LAST}"}));
    // Compact is no profile, as its CPU entry is a file. Standard still has the id 1, so an id is
    // not a position among the profiles found.
    EXPECT_EQ(Profiles().FindProfile(0), Profiles().profiles.end());
    std::vector<CPluginBase*> found;
    // A file and a missing folder are answered alike, with false and with the list left as it was.
    EXPECT_FALSE(Plugins().ScanFolder(folder.Path("Compact/CPU"), found));
    EXPECT_FALSE(Plugins().ScanFolder(folder.Path("Compact/none"), found));
    EXPECT_TRUE(found.empty());
}

} // namespace
