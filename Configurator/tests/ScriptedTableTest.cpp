// Plug-ins whose function table answers as a test says: the answers the
// tiny plug-ins never give (a refused item, an item without a name, an old
// API level, a device plug-in).

#include "Encoding/Babel.h"
#include "HostFixture.h"

#include <map>
#include <utility>

using namespace HostTest;

namespace {

// What the scripted table answers; one plug-in at a time uses it.
struct Script {
    // The return value of the count request, kept apart from the count itself so that a refusal
    // (0) can still come with a count.
    int countAnswer = 1;
    int count = 0;
    // Per item index: the answer and the name (null: none given).
    std::map<unsigned, std::pair<int, const char*>> items;
    int apiLevel = 110;
    int paramAnswer = 0;
    // Every request and backup in the order it came; tests clear it before the step they measure.
    std::vector<std::string> calls;
};

// Global because the table holds plain function pointers, which carry no object to find the script
// by.
Script g_script;

// Logs the request before answering, so refused ones are counted too.
int ScriptedHandleRequest(unsigned code, WPARAM wParam, LPARAM lParam) {
    g_script.calls.push_back("HandleRequest " + std::to_string(code) + " " + std::to_string(wParam));
    if (code == REQ_GET_MEM_USAGE_COUNT) {
        *reinterpret_cast<int*>(lParam) = g_script.count;
        // The count has been written even when this is 0: the host must go by the answer, not by
        // the number it finds.
        return g_script.countAnswer;
    }
    if (code == REQ_GET_MEM_USAGE_ITEM) {
        const auto it = g_script.items.find(static_cast<unsigned>(wParam));
        // An index the script does not list is refused and the info left untouched.
        if (it == g_script.items.end())
            return 0;
        auto* info = reinterpret_cast<ZoltpMemUsageInfo*>(lParam);
        // Name and size are filled in for a refused item as well, so only the answer tells the
        // host to skip it. The name may be null.
        info->name = it->second.second;
        info->size = 7;
        return it->second.first;
    }
    if (code == REQ_GET_PARAM)
        return g_script.paramAnswer;
    return 0;
}

int ScriptedApiLevel() {
    return g_script.apiLevel;
}

int ScriptedBackup(const char* outputDir, const char* extension) {
    g_script.calls.push_back(std::string("BackupSource ") + outputDir + " " + extension);
    return 0;
}

// Position decides which call an entry answers: API level first, request handler seventh, backup
// last. An entry added or dropped in between would shift those after it.
CZoltpPluginFunctions g_table = {
    ScriptedApiLevel, nullptr, nullptr,       nullptr, nullptr, nullptr, ScriptedHandleRequest,
    nullptr,          nullptr, nullptr,       nullptr, nullptr, nullptr, nullptr,
    nullptr,          nullptr, ScriptedBackup};

// A record bound to a real library whose table is then replaced by the script.
template <class Kind> class CScripted : public Kind {
public:
    // The guid and library must be set before LoadPlugin, which gets nothing but the record. The
    // table is swapped only after loading, so loading itself runs against the real library and
    // leaves no calls in the script.
    bool Bind(CPluginManager& plugins) {
        m_plugins = &plugins;
        this->guid = "{SCRIPTED}";
        this->dllFile = TinyLibrary("TinyApiOnly");
        if (!plugins.LoadPlugin(this))
            return false;
        this->m_table = &g_table;
        return true;
    }
    // Unloads while the Kind part of the record still exists. Tests declare the record after the
    // project is created, so it goes before the fixture is torn down. A record never bound has no
    // manager and is left alone.
    ~CScripted() override {
        if (m_plugins)
            m_plugins->UnloadPlugin(this);
    }

private:
    CPluginManager* m_plugins = nullptr;
};

class ScriptedTable : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The script outlives each test, so answers set by an earlier one must not carry over.
        g_script = Script();
    }
};

TEST_F(ScriptedTable, MemoryUsageItemsRefusedOrWithoutANameAreSkipped) {
    Start();
    ASSERT_NE(CreateProject(false), nullptr);
    CScripted<CMiddlePlugin> scripted;
    ASSERT_TRUE(scripted.Bind(Plugins()));
    // In the second case item 1 is refused between two good ones: all three indexes are asked and
    // A and C remain. A repeated name is asked for twice but listed once.
    const struct {
        const char* name;
        int countAnswer;
        int count;
        std::map<unsigned, std::pair<int, const char*>> items;
        std::vector<std::string> listed;
    } cases[] = {
        {"count refused", 0, 2, {{0, {1, "A"}}, {1, {1, "B"}}}, {}},
        {"refused item, then more", 1, 3, {{0, {1, "A"}}, {1, {0, "B"}}, {2, {1, "C"}}}, {"A", "C"}},
        {"no name", 1, 2, {{0, {1, nullptr}}, {1, {1, "B"}}}, {"B"}},
        {"a name twice", 1, 2, {{0, {1, "A"}}, {1, {1, "A"}}}, {"A"}},
        {"negative count", 1, -1, {{0, {1, "A"}}}, {}},
    };
    for (const auto& c : cases) {
        g_script.countAnswer = c.countAnswer;
        g_script.count = c.count;
        g_script.items = c.items;
        g_script.calls.clear();
        const auto items = Plugins().GetMemoryUsage();
        std::vector<std::string> names;
        for (const auto& item : *items)
            names.push_back(item.name);
        EXPECT_EQ(names, c.listed) << c.name;
        // Every index below the count is asked, whatever the earlier answers.
        const int asked = static_cast<int>(
            std::count_if(g_script.calls.begin(), g_script.calls.end(), [](const std::string& call) {
                // Matches the start of the entry only, since the item index follows the code.
                return call.rfind("HandleRequest " + std::to_string(REQ_GET_MEM_USAGE_ITEM), 0) == 0;
            }));
        // A refused count or one of -1 leads to no item requests at all; a count of 3 leads to
        // three.
        EXPECT_EQ(asked, c.countAnswer && c.count > 0 ? c.count : 0) << c.name;
    }
    // The last case left a count of -1, so both are set again; countAnswer is still 1.
    g_script.items = {{0, {1, "A"}}};
    g_script.count = 1;
    EXPECT_EQ(babel::sjis_cp932_to_utf8(frame->Handler().MemoryUsageText()),
              "(RAM使用量) A :7, 合計 :7 byte");
}

TEST_F(ScriptedTable, OnlyPluginsOfLevel110OrMoreBackUpTheirFiles) {
    Start();
    ASSERT_NE(CreateProject(false), nullptr);
    CScripted<CMiddlePlugin> scripted;
    ASSERT_TRUE(scripted.Bind(Plugins()));
    for (int level : {109, 110, 111}) {
        // The level changes after the plug-in was bound, so this passes only if the host asks for
        // it at the time of the backup. At 109 the plug-in is passed over, and the result is 0 all
        // the same.
        g_script.apiLevel = level;
        g_script.calls.clear();
        EXPECT_EQ(Plugins().BackupSourceAll("/out", "bak"), 0);
        EXPECT_EQ(std::count(g_script.calls.begin(), g_script.calls.end(), "BackupSource /out bak"),
                  level >= 110 ? 1 : 0)
            << level;
    }
}

TEST_F(ScriptedTable, AQueryForTheDeviceKindReachesADevicePlugin) {
    Start();
    ASSERT_NE(CreateProject(false), nullptr);
    CScripted<CDevicePlugin> device;
    ASSERT_TRUE(device.Bind(Plugins()));
    int value = 0;
    ZoltpParamRequest request{"CFG_X", ZOLTP_VALUE_INT, 0, ZOLTP_MODE_QUERY, &value, nullptr};
    // The 5 shows that the plug-in's own answer comes back unchanged, not reduced to 0 or 1.
    for (int answer : {0, 5}) {
        g_script.paramAnswer = answer;
        g_script.calls.clear();
        EXPECT_EQ(
            SendMessage(frame->GetSafeHwnd(), UM_GET_PLUGIN_VALUE, 3, reinterpret_cast<LPARAM>(&request)),
            answer);
        // Comparing the whole list also shows that the plug-in was asked just once, with the kind
        // 3 passed on to it.
        EXPECT_EQ(g_script.calls,
                  std::vector<std::string>{"HandleRequest " + std::to_string(REQ_GET_PARAM) + " 3"});
        EXPECT_TRUE(frame->Handler().ValueRequestKinds().empty());
    }
    // Asked for another kind, the device plug-in is not.
    g_script.calls.clear();
    EXPECT_EQ(SendMessage(frame->GetSafeHwnd(), UM_GET_PLUGIN_VALUE, 4, reinterpret_cast<LPARAM>(&request)),
              0);
    EXPECT_TRUE(g_script.calls.empty());
}

} // namespace
