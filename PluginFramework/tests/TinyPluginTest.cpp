// Loads the tiny plug-ins as the host does and drives every table entry and request.

#include "TinyHost.h"

#include "Platform/Gui/Resources.h"
#include "Platform/MessageBox.h"

#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

// One plug-in under test. name is at once the library's name, the folder below TinyPluginDir() and
// the stem of the description and style sheet files, so "TinyCpu" leads to TinyCpu/TinyCpu.dexml.
// kind is the number that relayed requests carry, and cls is the class name written into the
// .plugin file.
struct TinyKind {
    const char* name;
    int kind;
    const char* cls;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TinyKind. Without it a failing case would show the raw bytes of the struct instead of the
// plug-in's name.
void PrintTo(const TinyKind& kind, std::ostream* os) {
    *os << kind.name;
}

const TinyKind kKinds[] = {
    {"TinyKernel", ZOLTP_KIND_KERNEL, "cfgKernelPlugin"},
    {"TinyCpu", ZOLTP_KIND_CPU, "cfgCpuPlugin"},
    {"TinyMiddle", ZOLTP_KIND_MIDDLE, "cfgMiddlePlugin"},
};

// Runs nm and keeps what follows the last space of each output line, so "0000000000001139 T
// GetPluginApi" gives "GetPluginApi". If the pipe cannot be opened the set is empty, which fails
// the comparisons with the expected names instead of passing them unnoticed.
std::set<std::string> definedDynamicSymbols(const std::string& library) {
    std::set<std::string> names;
    FILE* pipe = popen(("nm -D --defined-only '" + library + "'").c_str(), "r");
    if (!pipe)
        return names;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string text = line;
        // fgets keeps the line end. Left in place it would become part of the symbol, and
        // "GetPluginApi\n" equals no expected name.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        const size_t space = text.rfind(' ');
        names.insert(space == std::string::npos ? text : text.substr(space + 1));
    }
    // A stream from popen has to be closed with pclose, which also waits for the child process to
    // end.
    pclose(pipe);
    return names;
}

// Compares whole lines: a line that merely contains the wanted text does not count.
bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Stands for a project file as the host leaves it before SaveProject is called: a root element
// with one empty child and no plug-in section yet.
const char* const kProjectSkeleton = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                     "<KuvoProject fileversion=\"300\" appversion=\"300\">\n"
                                     "  <Propertys/>\n</KuvoProject>\n";

} // namespace

// Holds no state of its own. Each test binds the library again, so no started object is carried
// from one test to the next.
class TinyPluginTest : public ::testing::TestWithParam<TinyKind> {};

// Set equality works in both directions: a helper symbol that becomes visible by accident fails
// this test just as a missing entry point does.
TEST_P(TinyPluginTest, ExportsExactlyTheThreeEntryPoints) {
    const std::set<std::string> expected = {"GetPluginApi", "ZoltpStartPlugin", "ZoltpFinishPlugin"};
    EXPECT_EQ(definedDynamicSymbols(TinyLibrary(GetParam().name)), expected);
}

// Binds the library but never calls start, so the table exists while no plug-in object does. The
// arguments hold marker values, which show that an entry without an object does not write through
// the pointers it gets.
TEST_P(TinyPluginTest, TableWithoutAnObjectAnswersTheDefaultsAndTouchesNothing) {
    CPluginBinding lib;
    ASSERT_TRUE(lib.Bind(TinyLibrary(GetParam().name))) << lib.error;
    CZoltpPluginFunctions* table = lib.table;
    EXPECT_EQ(lib.getApi(), table) << "the same table every time";

    // Six different letters tell the fields apart. guid is the last field of the struct, hence "f"
    // in the check below.
    ZoltpPluginInfo info{"a", "b", "c", "d", "e", "f"};
    int count = 77;
    EXPECT_EQ(table->GetApiLevel(), 0);
    EXPECT_EQ(table->GetPluginInfo(&info), nullptr);
    EXPECT_STREQ(info.guid, "f");
    EXPECT_EQ(table->GetIconResourceId(), 0);
    EXPECT_EQ(table->GetBitmapResourceId(), 0);
    EXPECT_EQ(table->GetIcon(), nullptr);
    EXPECT_EQ(table->GetBitmap(), nullptr);
    // A result of 0 means the request was not served, and then the 77 in count has to survive.
    EXPECT_EQ(table->HandleRequest(REQ_GET_PAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count)), 0);
    EXPECT_EQ(count, 77);
    table->Reserved7(1);
    // Two conventions meet in this table. The project and generation entries return 0 for success
    // and -1 here, while SaveProject, Validate and Reserved15 return a truth value, for which
    // failure is false.
    EXPECT_EQ(table->NewProject(nullptr), -1);
    EXPECT_EQ(table->OpenProject("x.tvc"), -1);
    EXPECT_EQ(table->MigrateProject("x.tvc"), -1);
    EXPECT_FALSE(table->SaveProject("x.tvc")) << "no object is a failed save";
    EXPECT_EQ(table->GenerateSource("out", "gcc"), -1);
    EXPECT_EQ(table->OutputResource("out"), -1);
    EXPECT_FALSE(table->Validate());
    EXPECT_FALSE(table->Reserved15(0));
    EXPECT_EQ(table->BackupSource("out", "bak"), -1);
    lib.finish(); // finishing what never started does nothing
}

// One long run in a fixed order, because later steps use what earlier ones left: pages need a
// project, MigrateProject reads the file that SaveProject wrote, and the call log is read only
// after the last finish.
TEST_P(TinyPluginTest, DrivesEveryEntryAndRequestThenFinishesTwice) {
    const TinyKind& kind = GetParam();
    const std::string folder = testsupport::TestWorkFolder();
    const std::string log = folder + "/calls.log";
    // The sum fills the twelve digits of the last group: kind 1 gives 100000000001. The value
    // differs from a plug-in's built-in GUID, so the checks below prove that the one in the
    // .plugin file wins.
    const std::string guid = "{11111111-2222-3333-4444-" + std::to_string(100000000000 + kind.kind) + "}";
    const std::string pluginFile = folder + "/" + kind.name + ".plugin";
    const std::string home = TinyPluginDir() + "/" + kind.name;
    // These attributes drive the expectations further down: pages="3" is the later page count, log
    // names the file read at the end, and initProject is a relative path that comes back joined to
    // the plug-in's home folder. The two Mem elements become items 0 and 1 of the memory usage
    // list.
    testsupport::WriteFile(
        pluginFile, TinyPluginFileText(
                        kind.cls, TinyLibrary(kind.name), home + "/" + kind.name + ".dexml",
                        home + "/" + kind.name + ".xsl",
                        "guid=\"" + guid + "\" pages=\"3\" log=\"" + log + "\" initProject=\"init/Init.tvc\"",
                        "<Param key=\"CFG_A\" int=\"42\"/><Param key=\"CFG_T\" text=\"hello\"/>"
                        "<Mem name=\"stack\" size=\"512\"/><Mem name=\"heap\" size=\"64\"/>"));

    CPluginBinding lib;
    // Fatal on failure, since the rest of the test calls through lib.table.
    ASSERT_TRUE(lib.Bind(TinyLibrary(kind.name))) << lib.error;
    CZoltpPluginFunctions* table = lib.table;
    // Declared after the binding and so destroyed before it: the host frame holds the table's
    // address and must not outlive the library that the table lives in.
    CTinyHostFrame host;
    host.AddPlugin(kind.kind, table);

    const ZoltpHostInfo hostInfo{host.Handle(), ZOLTP_LANG_JAPANESE, "/root", "/root/cfg"};
    const ZoltpChipInfo chip{"Vendor", "Chip", "Board", {0, 0, 0, 0}};
    ASSERT_EQ(lib.start(&hostInfo, &chip, pluginFile.c_str()), 0);

    ZoltpPluginInfo info{};
    // With an object the entry returns the pointer it was given. Without one it returns null, as
    // the test above checks.
    EXPECT_EQ(table->GetPluginInfo(&info), &info);
    EXPECT_EQ(info.guid, guid);
    EXPECT_STREQ(info.displayName, kind.name);
    EXPECT_STREQ(info.productName, "Tiny plug-in") << "from the library's version block";
    EXPECT_EQ(std::string(info.fileVersion), "1.0." + std::to_string(kind.kind) + ".0");
    EXPECT_EQ(std::string(info.fileDescription), std::string(kind.name) + ": a plug-in for tests");
    EXPECT_STREQ(info.legalCopyright, "\x83\x65\x83\x58\x83\x67\x97\x70") << "code page 932";
    EXPECT_EQ(table->GetApiLevel(), 110);
    // The resource numbers are derived from the kind too, so kind 2 has icon 9002 and bitmap 9102.
    // GetIcon and GetBitmap still return null: the plug-in names its pictures by number and hands
    // out no handles.
    EXPECT_EQ(table->GetIconResourceId(), 9000 + kind.kind);
    EXPECT_EQ(table->GetBitmapResourceId(), 9100 + kind.kind);
    EXPECT_EQ(table->GetIcon(), nullptr);
    EXPECT_EQ(table->GetBitmap(), nullptr);

    // Pages exist once a project does.
    int count = -1;
    // Starting from -1 shows that the 0 was really written. The request counts as served (1)
    // although there are no pages yet, whereas committing a page is refused (0).
    EXPECT_EQ(table->HandleRequest(REQ_GET_PAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count)), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(table->HandleRequest(REQ_COMMIT_PAGE, 0, 0), 0) << "no page to commit";
    // This call creates the pages. The same count request gives 0 before it and 3 after it.
    EXPECT_EQ(table->NewProject(nullptr), 0);
    EXPECT_EQ(table->HandleRequest(REQ_GET_PAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count)), 1);
    EXPECT_EQ(count, 3);

    char caption[ZOLTP_PAGE_CAPTION_SIZE];
    // The caller supplies the caption buffer and the plug-in writes into it through the pointer in
    // the struct. The -5 values are markers that the request has to replace, here with image 1 and
    // parent 0 for page 1.
    ZoltpPageInfo page{nullptr, caption, -5, -5, -5};
    EXPECT_EQ(table->HandleRequest(REQ_GET_PAGE_INFO, 1, reinterpret_cast<LPARAM>(&page)), 1);
    EXPECT_TRUE(IsWindow(page.hwnd));
    EXPECT_EQ(std::string(caption), std::string(kind.name) + " page 1");
    EXPECT_EQ(page.image, 1);
    EXPECT_EQ(page.parentIndex, 0);
    // With three pages the valid indexes are 0 to 2, so 3 is the first one outside. The request
    // returns 0 and leaves the struct alone. caption is shared with the request above and
    // therefore not checked again.
    ZoltpPageInfo untouched{nullptr, caption, -5, -5, -5};
    EXPECT_EQ(table->HandleRequest(REQ_GET_PAGE_INFO, 3, reinterpret_cast<LPARAM>(&untouched)), 0);
    EXPECT_EQ(untouched.image, -5);
    // The call log has to show "ActivateForm 2" for this request. Selecting 99 next leaves page 2
    // the active one, so the commit that follows is logged as "SaveData 2".
    EXPECT_EQ(table->HandleRequest(REQ_SELECT_PAGE, 2, 0), 1);
    EXPECT_EQ(table->HandleRequest(REQ_SELECT_PAGE, 99, 0), 1) << "outside the list: nothing, still served";
    EXPECT_EQ(table->HandleRequest(REQ_COMMIT_PAGE, 0, 0), 1);
    EXPECT_EQ(table->HandleRequest(REQ_HIDE_ACTIVE_VIEW, 0, 0), 1);
    // For a page that exists the result is the command's own number, 321, and the log gets
    // "RouteCommand 0 321 7": page, command, second field. Page 3 does not exist and gives 0.
    ZoltpCommandRoute route{321, 7, nullptr, nullptr};
    EXPECT_EQ(table->HandleRequest(REQ_ROUTE_COMMAND, 0, reinterpret_cast<LPARAM>(&route)), 321);
    EXPECT_EQ(table->HandleRequest(REQ_ROUTE_COMMAND, 3, reinterpret_cast<LPARAM>(&route)), 0);

    // Memory usage.
    EXPECT_EQ(table->HandleRequest(REQ_GET_MEM_USAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count)), 1);
    EXPECT_EQ(count, 2);
    // Items are numbered from 0 in the order of the Mem elements, so 1 is "heap" with 64. Index 2
    // is past the end and must leave "keep" in place.
    ZoltpMemUsageInfo mem{nullptr, 0};
    EXPECT_EQ(table->HandleRequest(REQ_GET_MEM_USAGE_ITEM, 1, reinterpret_cast<LPARAM>(&mem)), 1);
    EXPECT_STREQ(mem.name, "heap");
    EXPECT_EQ(mem.size, 64);
    ZoltpMemUsageInfo memUntouched{"keep", 5};
    EXPECT_EQ(table->HandleRequest(REQ_GET_MEM_USAGE_ITEM, 2, reinterpret_cast<LPARAM>(&memUntouched)), 0);
    EXPECT_STREQ(memUntouched.name, "keep");

    // Relayed queries: answered for the plug-in's own kind only.
    int number = 0;
    // The answer is written through the pointer in the request, so the one struct can be sent
    // again: number is reset before the next call to show whether anything was written.
    ZoltpParamRequest numberRequest{"CFG_A", ZOLTP_VALUE_INT, 0, ZOLTP_MODE_QUERY, &number, nullptr};
    EXPECT_EQ(table->HandleRequest(REQ_GET_PARAM, kind.kind, reinterpret_cast<LPARAM>(&numberRequest)), 1);
    EXPECT_EQ(number, 42);
    number = 0;
    // Picks a kind that is not the plug-in's own: kind 2 is asked for 1, the others for 2. Such a
    // query gives 0 even though the key CFG_A is known here.
    EXPECT_EQ(
        table->HandleRequest(REQ_GET_PARAM, kind.kind == 2 ? 1 : 2, reinterpret_cast<LPARAM>(&numberRequest)),
        0);
    EXPECT_EQ(number, 0);
    char text[ZOLTP_PARAM_TEXT_SIZE] = {};
    ZoltpParamRequest textRequest{"CFG_T", ZOLTP_VALUE_TEXT, 0, ZOLTP_MODE_QUERY, text, nullptr};
    EXPECT_EQ(table->HandleRequest(REQ_GET_PARAM, kind.kind, reinterpret_cast<LPARAM>(&textRequest)), 1);
    EXPECT_STREQ(text, "hello");
    // This key has no Param element in the .plugin file. The plug-in answers it by itself, with
    // the GUID from the guid attribute.
    ZoltpParamRequest guidRequest{"CFG_TINY_GUID", ZOLTP_VALUE_TEXT, 0, ZOLTP_MODE_QUERY, text, nullptr};
    EXPECT_EQ(table->HandleRequest(REQ_GET_PARAM, kind.kind, reinterpret_cast<LPARAM>(&guidRequest)), 1);
    EXPECT_EQ(std::string(text), guid);
    // CFG_T is stored as text, so asking for it as a number is refused, not converted. The unknown
    // key ends at 0 as well, because this .plugin file sets no relay attribute to pass it on.
    ZoltpParamRequest mismatch{"CFG_T", ZOLTP_VALUE_INT, 0, ZOLTP_MODE_QUERY, &number, nullptr};
    EXPECT_EQ(table->HandleRequest(REQ_GET_PARAM, kind.kind, reinterpret_cast<LPARAM>(&mismatch)), 0);
    ZoltpParamRequest unknown{"CFG_NONE", ZOLTP_VALUE_INT, 0, ZOLTP_MODE_QUERY, &number, nullptr};
    EXPECT_EQ(table->HandleRequest(REQ_GET_PARAM, kind.kind, reinterpret_cast<LPARAM>(&unknown)), 0);

    // The kernel plug-in does not serve control requests even for its own kind, while the CPU and
    // middle plug-ins do. With 3 as the kind the request is refused by each of the three.
    ZoltpControlRequest control{"CFG_C", 0, 0, 0, &number, nullptr, "UART0"};
    EXPECT_EQ(table->HandleRequest(REQ_CONTROL, kind.kind, reinterpret_cast<LPARAM>(&control)),
              kind.kind == ZOLTP_KIND_KERNEL ? 0 : 1);
    EXPECT_EQ(table->HandleRequest(REQ_CONTROL, 3, reinterpret_cast<LPARAM>(&control)), 0);

    // Only the address of this variable matters, as a non-null argument. Adding is served by the
    // kernel plug-in alone; removing and updating return 0 for the kernel too.
    int object = 0;
    EXPECT_EQ(table->HandleRequest(REQ_ADD_KERNEL_OBJECT, 1, reinterpret_cast<LPARAM>(&object)),
              kind.kind == ZOLTP_KIND_KERNEL ? 1 : 0);
    EXPECT_EQ(table->HandleRequest(REQ_REMOVE_KERNEL_OBJECT, 1, reinterpret_cast<LPARAM>(&object)), 0);
    EXPECT_EQ(table->HandleRequest(REQ_UPDATE_KERNEL_OBJECT, 1, reinterpret_cast<LPARAM>(&object)), 0);

    // The buffer's size travels in the first argument and its address in the second. Only the CPU
    // plug-in fills it: "init/Init.tvc" from the .plugin file comes back with the home folder in
    // front. For the other kinds the marker text must remain.
    char initProject[256] = "untouched";
    EXPECT_EQ(
        table->HandleRequest(REQ_GET_INIT_PROJECT, sizeof initProject, reinterpret_cast<LPARAM>(initProject)),
        kind.kind == ZOLTP_KIND_CPU ? 1 : 0);
    EXPECT_EQ(std::string(initProject), kind.kind == ZOLTP_KIND_CPU ? home + "/init/Init.tvc" : "untouched");

    // Requests that the plug-in does not serve return 0, even while an object exists.
    EXPECT_EQ(table->HandleRequest(0x800B, 0, 0), 0);
    EXPECT_EQ(table->HandleRequest(0x8108, 0, 0), 0);
    // The entry returns nothing, so its effect is checked through the line "Reserved7 5" in the
    // call log.
    table->Reserved7(5);

    // Project road: the host writes its part, the plug-in adds its section.
    const std::string project = folder + "/KuvoProject.tvc";
    testsupport::WriteFile(project, kProjectSkeleton);
    EXPECT_TRUE(table->SaveProject(project.c_str()));
    const std::string saved = testsupport::ReadFile(project);
    EXPECT_NE(saved.find("<Param key=\"CFG_A\" int=\"42\"/>"), std::string::npos) << saved;
    // The second save meets a file that already has the plug-in's section. The section must be
    // replaced, not added again, or the file would grow with each save.
    EXPECT_TRUE(table->SaveProject(project.c_str()));
    EXPECT_EQ(testsupport::ReadFile(project), saved) << "saving twice gives the same bytes";
    // A file name ending in .xml takes another road: besides saving, the plug-in puts its style
    // sheet next to the exported file. The project folder is not the plug-in's home, so finding
    // the .xsl there proves it was written by the save.
    const std::string exportFile = folder + "/KuvoProject.xml";
    testsupport::WriteFile(exportFile, kProjectSkeleton);
    EXPECT_TRUE(table->SaveProject(exportFile.c_str()));
    EXPECT_EQ(testsupport::ReadFile(folder + "/" + kind.name + ".xsl"), "<xsl:stylesheet/>\n");
    // The ending in capitals is not accepted as a project: the save reports failure.
    EXPECT_FALSE(table->SaveProject((folder + "/KuvoProject.TVC").c_str()));

    // Open a project whose section says the settings are invalid.
    const std::string other = folder + "/Other.tvc";
    // The section's element is named after the kind. For kind 2 the file reads
    // <KuvoProject><TinyCpu validate="false"><Param key="CFG_A" int="7"/></TinyCpu></KuvoProject>.
    testsupport::WriteFile(other, std::string("<KuvoProject><Tiny") +
                                      (kind.kind == 1   ? "Kernel"
                                       : kind.kind == 2 ? "Cpu"
                                                        : "Middle") +
                                      " validate=\"false\"><Param key=\"CFG_A\" int=\"7\"/></Tiny" +
                                      (kind.kind == 1   ? "Kernel"
                                       : kind.kind == 2 ? "Cpu"
                                                        : "Middle") +
                                      "></KuvoProject>");
    EXPECT_EQ(table->OpenProject(other.c_str()), 0);
    EXPECT_EQ(table->HandleRequest(REQ_GET_PAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count)), 1);
    EXPECT_EQ(count, 3) << "pages are built once";
    // numberRequest still points at number, which now receives 7: the opened project's value has
    // replaced the 42 that came from the .plugin file.
    EXPECT_EQ(table->HandleRequest(REQ_GET_PARAM, kind.kind, reinterpret_cast<LPARAM>(&numberRequest)), 1);
    EXPECT_EQ(number, 7);
    // Dropped first, so that the message found below can only come from Validate.
    host.lines.clear();
    EXPECT_FALSE(table->Validate());
    EXPECT_TRUE(contains(host.lines, std::string(kind.name) + ": invalid settings"));
    // The file saved earlier has no validate="false" in its section, so reading it makes the
    // settings valid again. This needs the save above to have happened before the invalid project
    // was opened.
    EXPECT_EQ(table->MigrateProject(project.c_str()), 0);
    EXPECT_TRUE(table->Validate());
    EXPECT_EQ(table->MigrateProject((folder + "/missing.tvc").c_str()), -1);

    // Cleared again because the number of lines is checked: generating has to report exactly one.
    host.lines.clear();
    EXPECT_EQ(table->GenerateSource(folder.c_str(), "gcc"), 0);
    EXPECT_TRUE(fs::exists(fs::path(folder) / (std::string("Tiny") +
                                               (kind.kind == 1   ? "Kernel"
                                                : kind.kind == 2 ? "Cpu"
                                                                 : "Middle") +
                                               ".txt")));
    // Fatal, because the next line reads element 0. There, rfind with start position 0 tests for a
    // prefix.
    ASSERT_EQ(host.lines.size(), 1u);
    EXPECT_EQ(host.lines[0].rfind("Generated ", 0), 0u);
    EXPECT_EQ(table->OutputResource(folder.c_str()), 0);
    EXPECT_FALSE(table->Reserved15(0));
    EXPECT_EQ(table->BackupSource(folder.c_str(), "bak"), 0);

    // Finish twice, then the table is back to its defaults; a new start makes a new object.
    lib.finish();
    lib.finish();
    EXPECT_EQ(table->GetApiLevel(), 0);
    EXPECT_FALSE(table->SaveProject(project.c_str()));
    // The library stays bound and the table pointer stays valid across finish and start. The new
    // object adds to the same log file, so the lines of the first one are still there.
    ASSERT_EQ(lib.start(&hostInfo, &chip, pluginFile.c_str()), 0);
    EXPECT_EQ(table->GetApiLevel(), 110);
    lib.finish();

    // Read after the last finish, since the second "Destroyed" line is written only then.
    const std::vector<std::string> calls = testsupport::ReadLines(log);
    // finish ran three times for two objects, so two lines are right: one for each start and none
    // for the repeated call.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Destroyed"), 2) << "each object deleted exactly once";
    // 1041 is the Japanese language number passed as ZOLTP_LANG_JAPANESE, and "language=no" says
    // that no language library was loaded for it.
    EXPECT_TRUE(contains(calls, "Start 1041 Vendor|Chip|Board language=no"));
    EXPECT_TRUE(contains(calls, "NewProject (null)"));
    EXPECT_TRUE(contains(calls, "LoadDescription " + home + "/" + kind.name + ".dexml"));
    EXPECT_TRUE(contains(calls, "RouteCommand 0 321 7"));
    EXPECT_TRUE(contains(calls, "ActivateForm 2"));
    EXPECT_TRUE(contains(calls, "SaveData 2"));
    EXPECT_TRUE(contains(calls, "Reserved7 5"));
    EXPECT_TRUE(contains(calls, "BackupSource " + folder + " bak"));
}

// Runs each TEST_P above once for each entry of kKinds.
INSTANTIATE_TEST_SUITE_P(Kinds, TinyPluginTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<TinyKind>& info) {
                             // The name becomes the end of the test's name, as in
                             // Kinds/TinyPluginTest.ExportsExactlyTheThreeEntryPoints/TinyCpu.
                             // googletest accepts only letters, digits and underscores here, and
                             // the names must differ.
                             return std::string(info.param.name);
                         });

// A .plugin file that cannot be parsed must not keep the plug-in from starting: the user gets one
// warning and the object goes on with its built-in values.
TEST(TinyPlugins, UnreadablePluginFileWarnsOnceAndStillStarts) {
    // Has to exist before start is called, as it collects the message boxes that the plug-in would
    // otherwise show.
    Platform::CMessageBoxRecorder boxes;
    CPluginBinding lib;
    ASSERT_TRUE(lib.Bind(TinyLibrary("TinyMiddle"))) << lib.error;
    const std::string folder = testsupport::TestWorkFolder();
    const std::string broken = folder + "/Broken.plugin";
    testsupport::WriteFile(broken, "<Plugin class=\"cfgMiddlePlugin\"><DllFile>x</Plugin>");
    const ZoltpHostInfo hostInfo{nullptr, ZOLTP_LANG_JAPANESE, "", ""};
    const ZoltpChipInfo chip{"", "", "", {0, 0, 0, 0}};
    EXPECT_EQ(lib.start(&hostInfo, &chip, broken.c_str()), 0);
    ASSERT_EQ(boxes.requests.size(), 1u);
    const std::string& text = boxes.requests[0].text;
    EXPECT_EQ(text.rfind("Error: File " + broken + "\nMessage: XMLException Error at file \"" + broken +
                             "\", line 1,",
                         0),
              0u)
        << text;
    // The type also carries other flags, such as the buttons. The mask leaves just the icon to
    // compare.
    EXPECT_EQ(boxes.requests[0].type & MB_ICONMASK, MB_ICONWARNING);
    ZoltpPluginInfo info{};
    lib.table->GetPluginInfo(&info);
    // No guid attribute could be read from the broken file, so the plug-in falls back to its own.
    EXPECT_STREQ(info.guid, "{7A1D0004-0000-4000-8000-000000000004}") << "the built-in GUID";
    lib.finish();
}

TEST(TinyPlugins, LanguageLibraryOnlyForALanguageOtherThanJapanese) {
    // A copy of the kernel plug-in with language libraries for 1033 and 1041 beside it.
    const std::string folder = testsupport::TestWorkFolder();
    const std::string source = TinyPluginDir() + "/TinyKernel/";
    // The language library's name is the plug-in's own with the language number before ".so", so
    // the copies need the stem TinyLang to be found. copy_file throws if the target already
    // exists, so the folder must not hold them yet.
    fs::copy_file(source + "TinyKernel.so", folder + "/TinyLang.so");
    fs::copy_file(source + "TinyKernel.1033.so", folder + "/TinyLang.1033.so");
    // A decoy: it holds the English texts under the Japanese number. If the plug-in looked for a
    // library for 1041, the log would show "Texts English" in the first round.
    fs::copy_file(source + "TinyKernel.1033.so", folder + "/TinyLang.1041.so");
    const std::string log = folder + "/calls.log";
    const std::string pluginFile = folder + "/TinyLang.plugin";
    testsupport::WriteFile(pluginFile, TinyPluginFileText("cfgKernelPlugin", folder + "/TinyLang.so", "", "",
                                                          "log=\"" + log + "\""));
    CPluginBinding lib;
    ASSERT_TRUE(lib.Bind(folder + "/TinyLang.so")) << lib.error;
    const ZoltpChipInfo chip{"", "", "", {0, 0, 0, 0}};
    // One binding serves three rounds. The finish in each of them removes the object, so the next
    // start chooses its texts anew.
    for (uint32_t lang : {1041u, 1033u, 1031u}) {
        const ZoltpHostInfo hostInfo{nullptr, lang, "", ""};
        ASSERT_EQ(lib.start(&hostInfo, &chip, pluginFile.c_str()), 0);
        lib.finish();
    }
    const std::vector<std::string> calls = testsupport::ReadLines(log);
    // Two lines for each round. The chip's three names are empty here, so the "Vendor|Chip|Board"
    // part shrinks to "||".
    const std::vector<std::string> expected = {
        "Start 1041 || language=no",  "Texts built-in TinyKernel|only built-in",
        "Start 1033 || language=yes", "Texts English|only built-in",
        "Start 1031 || language=no",  "Texts built-in TinyKernel|only built-in",
    };
    // The log holds other lines as well, such as "Destroyed". Keeping just these two sorts
    // preserves their order.
    std::vector<std::string> seen;
    for (const std::string& line : calls)
        if (line.rfind("Start ", 0) == 0 || line.rfind("Texts ", 0) == 0)
            seen.push_back(line);
    EXPECT_EQ(seen, expected) << "1041 looks for no library, 1031 has none: the built-in texts";
}

// Resource numbers are the same in each plug-in, so a lookup that searched all loaded libraries
// could return a neighbour's text. Both plug-ins write to one log, which therefore shows their
// texts in the order of the starts.
TEST(TinyPlugins, EachPluginTakesItsOwnTextsWhileOthersWithTheSameIdsAreLoaded) {
    const std::string folder = testsupport::TestWorkFolder();
    const std::string log = folder + "/calls.log";
    testsupport::WriteFile(folder + "/k.plugin",
                           TinyPluginFileText("cfgKernelPlugin", "", "", "", "log=\"" + log + "\""));
    testsupport::WriteFile(folder + "/c.plugin",
                           TinyPluginFileText("cfgCpuPlugin", "", "", "", "log=\"" + log + "\""));
    CPluginBinding kernel;
    CPluginBinding cpu;
    ASSERT_TRUE(kernel.Bind(TinyLibrary("TinyKernel"))) << kernel.error;
    ASSERT_TRUE(cpu.Bind(TinyLibrary("TinyCpu"))) << cpu.error;
    const ZoltpChipInfo chip{"", "", "", {0, 0, 0, 0}};
    // Both in English: only the kernel has a language library.
    const ZoltpHostInfo hostInfo{nullptr, 1033, "", ""};
    ASSERT_EQ(kernel.start(&hostInfo, &chip, (folder + "/k.plugin").c_str()), 0);
    // The CPU plug-in starts while the kernel's English texts are loaded. It must use its own
    // built-in texts and not borrow the kernel's.
    ASSERT_EQ(cpu.start(&hostInfo, &chip, (folder + "/c.plugin").c_str()), 0);
    // Started once more with the CPU plug-in loaded in between: the kernel must still get its
    // English texts.
    ASSERT_EQ(kernel.start(&hostInfo, &chip, (folder + "/k.plugin").c_str()), 0);
    cpu.finish();
    kernel.finish();
    std::vector<std::string> texts;
    for (const std::string& line : testsupport::ReadLines(log))
        if (line.rfind("Texts ", 0) == 0)
            texts.push_back(line);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Texts English|only built-in", "Texts built-in TinyCpu|only built-in",
                                        "Texts English|only built-in"}));
}

TEST(TinyPlugins, AnUnloadedPluginLeavesNoResourcesBehind) {
    const std::string folder = testsupport::TestWorkFolder();
    testsupport::WriteFile(folder + "/k.plugin", TinyPluginFileText("cfgKernelPlugin", "", "", "", ""));
    const ZoltpChipInfo chip{"", "", "", {0, 0, 0, 0}};
    // Language 1033 makes the kernel plug-in load its language library too, so the tables of two
    // libraries have to be gone afterwards.
    const ZoltpHostInfo hostInfo{nullptr, 1033, "", ""};
    {
        // Lives in its own block, because the binding's destructor unloads the library and the
        // checks below must run after that.
        CPluginBinding kernel;
        ASSERT_TRUE(kernel.Bind(TinyLibrary("TinyKernel"))) << kernel.error;
        ASSERT_EQ(kernel.start(&hostInfo, &chip, (folder + "/k.plugin").c_str()), 0);
        kernel.finish();
    }
    // A table of the unloaded library left registered would be read here.
    EXPECT_EQ(Platform::FindDialogTemplate(4242), nullptr);
    std::string text;
    EXPECT_FALSE(AfxLoadString(9000, text)) << text;
}

// Shows both a relayed answer and the end of a relay loop. Each plug-in hands keys it doesn't know
// to the other through the host, and only the host's record of the kinds under way stops them from
// calling each other forever.
TEST(TinyPlugins, QueriesRelayedThroughTheHostStopAtAKindUnderWay) {
    const std::string folder = testsupport::TestWorkFolder();
    const std::string log = folder + "/calls.log";
    // The CPU plug-in passes unknown keys to the kernel, the kernel passes them back.
    testsupport::WriteFile(folder + "/k.plugin",
                           TinyPluginFileText("cfgKernelPlugin", "", "", "",
                                              "relay=\"2\" log=\"" + log + "\"",
                                              "<Param key=\"CFG_KERNEL_ONLY\" int=\"5\"/>"));
    testsupport::WriteFile(folder + "/c.plugin",
                           TinyPluginFileText("cfgCpuPlugin", "", "", "", "relay=\"1\" log=\"" + log + "\""));
    CPluginBinding kernel;
    CPluginBinding cpu;
    ASSERT_TRUE(kernel.Bind(TinyLibrary("TinyKernel"))) << kernel.error;
    ASSERT_TRUE(cpu.Bind(TinyLibrary("TinyCpu"))) << cpu.error;
    CTinyHostFrame host;
    // The host finds the target of a relayed query by its kind, so both tables have to be
    // registered before the first query.
    host.AddPlugin(ZOLTP_KIND_KERNEL, kernel.table);
    host.AddPlugin(ZOLTP_KIND_CPU, cpu.table);
    const ZoltpHostInfo hostInfo{host.Handle(), ZOLTP_LANG_JAPANESE, "", ""};
    const ZoltpChipInfo chip{"", "", "", {0, 0, 0, 0}};
    ASSERT_EQ(kernel.start(&hostInfo, &chip, (folder + "/k.plugin").c_str()), 0);
    ASSERT_EQ(cpu.start(&hostInfo, &chip, (folder + "/c.plugin").c_str()), 0);
    kernel.table->NewProject(nullptr);
    cpu.table->NewProject(nullptr);

    int value = 0;
    ZoltpParamRequest known{"CFG_KERNEL_ONLY", ZOLTP_VALUE_INT, 0, 0, &value, nullptr};
    // The CPU plug-in has no such key and asks the host for kind 1. The kernel finds 5 in its own
    // .plugin file and the value reaches the caller's variable.
    EXPECT_EQ(cpu.table->HandleRequest(REQ_GET_PARAM, ZOLTP_KIND_CPU, reinterpret_cast<LPARAM>(&known)), 1);
    EXPECT_EQ(value, 5) << "the CPU plug-in got the kernel's answer through the host";

    // The query above was relayed too, so the counter starts again from 0.
    host.relayed = 0;
    ZoltpParamRequest nobody{"CFG_NOBODY", ZOLTP_VALUE_INT, 0, 0, &value, nullptr};
    EXPECT_EQ(cpu.table->HandleRequest(REQ_GET_PARAM, ZOLTP_KIND_CPU, reinterpret_cast<LPARAM>(&nobody)), 0);
    // CPU -> kernel (kind 1), kernel -> CPU (kind 2), CPU -> kernel again: kind 1 is under way, refused.
    EXPECT_EQ(host.relayed, 3);
    // A kind must leave the record when its call returns, also after a refusal. One left behind
    // would block later queries to that kind.
    EXPECT_TRUE(host.underWay.empty());

    kernel.finish();
    cpu.finish();
}

// TinyNoApi is only inspected with nm, while TinyApiOnly is also bound to see how far a partly
// usable library gets.
TEST(TinyPlugins, BrokenLibrariesLackTheirExports) {
    EXPECT_EQ(definedDynamicSymbols(TinyLibrary("TinyApiOnly")), std::set<std::string>{"GetPluginApi"});
    EXPECT_EQ(definedDynamicSymbols(TinyLibrary("TinyNoApi")),
              (std::set<std::string>{"ZoltpStartPlugin", "ZoltpFinishPlugin"}));
    CPluginBinding apiOnly;
    // Binding fails because the start and finish functions are absent, yet GetPluginApi was found
    // and its table is kept.
    EXPECT_FALSE(apiOnly.Bind(TinyLibrary("TinyApiOnly")));
    ASSERT_NE(apiOnly.table, nullptr);
    EXPECT_EQ(apiOnly.table->GetApiLevel(), 0) << "a table without an object";
}

TEST(TinyPlugins, StartResultAndANullGuidOnDemand) {
    const std::string folder = testsupport::TestWorkFolder();
    const std::string pluginFile = folder + "/odd.plugin";
    testsupport::WriteFile(pluginFile, TinyPluginFileText("cfgMiddlePlugin", "", "", "",
                                                          "startResult=\"-3\" nullGuid=\"true\""));
    CPluginBinding lib;
    ASSERT_TRUE(lib.Bind(TinyLibrary("TinyMiddle"))) << lib.error;
    const ZoltpHostInfo hostInfo{nullptr, ZOLTP_LANG_JAPANESE, "", ""};
    const ZoltpChipInfo chip{"", "", "", {0, 0, 0, 0}};
    // The plug-in's own result reaches the caller unchanged, negative values included.
    EXPECT_EQ(lib.start(&hostInfo, &chip, pluginFile.c_str()), -3);
    ZoltpPluginInfo info{"x", "x", "x", "x", "x", "x"};
    lib.table->GetPluginInfo(&info);
    // The "x" was overwritten with null, which proves that an object exists in spite of the -3:
    // without one the entry leaves the struct untouched. That is why finish is still called.
    EXPECT_EQ(info.guid, nullptr);
    lib.finish();
}
