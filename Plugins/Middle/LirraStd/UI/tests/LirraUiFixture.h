#pragma once

// The stack plug-in object of the test program started in a host frame of
// the offscreen window system as the program starts it, on the installed
// description (or a copy with changes), a new project made, and its pages
// made by its own page tree. The frame hands what the plug-in sends to a
// recording fake of the host, which answers the kernel's tasks and the
// CPU's cores from tables. Input is given as a person gives it; message
// boxes are recorded.

#include "LirraDocTestSupport.h"

#include "Plugins/Middle/LirraStd/UI/GeneralView.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiIds.h"

#include "PluginFramework/Gui/ZoltpFormManager.h"
#include "PluginFramework/testsupport/LanguageLibraryScope.h"
#include "PluginFramework/testsupport/PageTestKit.h"

#include "Platform/Gui/Services.h"

namespace lirraui {

using namespace pagetest;
using lirradoc::CRecordingHost;

const std::string kPluginDir = KUVO_LIRRA_PLUGIN_DIR;
const std::string kInstalledDescription = kPluginDir + "/LirraStd.dexml";

// The tabs of the general view's sheet, in their order.
enum OptionTab { kBasic, kIp, kArp, kTcp, kUdp, kIpv6 };

class LirraWindows : public T::CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        dir = testsupport::TestWorkFolder();
        ASSERT_TRUE(frame.LoadFrame(0, WS_OVERLAPPEDWINDOW));
        frame.MoveWindow(0, 0, 1000, 720);
        frame.ShowWindow(SW_SHOW);
        // The RZ/A2M's one core and the kernel's own tasks of the sample.
        host.cpu.ints["CFG_CPU_CORE_COUNT"][-1] = 1;
        host.cpu.ints["CFG_CPU_COREID"][-1] = 0;
        host.cpu.texts["CFG_CPU_CORE"][-1] = "CortexA9";
        Tasks({"ID_MAIN_TSK", "ID_LED_TSK"});
    }

    void TearDown() override {
        T::Pump();
        if (started)
            ZoltpEntry::Finish();
        frame.DestroyWindow();
        english.Release();
        CGuiTest::TearDown();
    }

    // The kernel's own tasks of core 0, in kernel order.
    void Tasks(const std::vector<std::string>& ids) {
        host.kernel.ints["CFG_TSK_COUNT"][0] = int(ids.size());
        host.kernel.ints["CFG_TSKEXTNL"][-1] = 0;
        host.kernel.texts["CFG_TSKID"].clear();
        for (size_t i = 0; i < ids.size(); ++i)
            host.kernel.texts["CFG_TSKID"][int(i)] = ids[i];
    }

    // The installed description with edit applied to its text, in the
    // test's folder; its path.
    std::string Description(std::function<void(std::string&)> edit) {
        std::string text = testsupport::ReadFile(kInstalledDescription);
        edit(text);
        const std::string path = dir + "/LirraStd.dexml";
        testsupport::WriteFile(path, text);
        return path;
    }

    // The plug-in started in the frame (the installed description unless
    // given), a new project made, its views made; 1033 takes the texts of
    // the English language library.
    void Start(const std::string& description = kInstalledDescription, LANGID language = 1041) {
        std::string plugin = testsupport::ReadFile(kPluginDir + "/LirraStd.plugin");
        Replace(plugin, "<DexmlFile>.*</DexmlFile>", "<DexmlFile>" + description + "</DexmlFile>");
        const std::string pluginFile = dir + "/LirraStd.plugin";
        testsupport::WriteFile(pluginFile, plugin);
        root = std::filesystem::path(KUVO_BIN_DIR).parent_path().string();
        ZoltpHostInfo info{frame.GetSafeHwnd(), 1041, root.c_str(), KUVO_BIN_DIR};
        ZoltpChipInfo chip{"Kuvo", "RZ/A2M", "RZ/A2M Evaluation Board", {0, 0, 0, 0}};
        started = ZoltpEntry::Start(&ZoltpEntry::Create<CLirraStd>, &info, &chip, pluginFile.c_str()) == 0;
        ASSERT_TRUE(started);
        Document()->SetPluginFolder(kPluginDir);
        if (language == 1033) {
            ASSERT_TRUE(english.Load(kPluginDir + "/LirraStd.1033.so")) << english.error;
        }
        ASSERT_EQ(Plugin()->NewProject(nullptr), 0);
        host.Clear();
    }

    CLirraStd* Plugin() const { return dynamic_cast<CLirraStd*>(ZoltpEntry::Instance()); }
    CLirraStdDocument* Document() const { return Plugin()->GetLirraDocument(); }
    CLirraConfigs& Configs() const { return Document()->GetLirraConfigs(); }

    int Request(unsigned code, WPARAM wParam = 0, LPARAM lParam = 0) {
        return Plugin()->HandleRequest(code, wParam, lParam);
    }

    // The general view selected in the navigation tree, as the host selects
    // it: described and loaded anew.
    CGeneralView& Select() {
        EXPECT_EQ(Request(REQ_SELECT_PAGE, 0), 1);
        T::ShowAndActivate(frame.GetSafeHwnd());
        T::Pump();
        return ActiveView();
    }
    // The general view as it is shown (selected first when it is not).
    CGeneralView& General() {
        if (auto* view = dynamic_cast<CGeneralView*>(frame.GetDlgItem(int(GUI::kZoltpActivePaneId))))
            return *view;
        return Select();
    }
    HWND View() { return General().GetSafeHwnd(); }

    // An option page brought up by its tab, as the user does; its window.
    HWND Tab(OptionTab tab) {
        CGeneralView& view = General();
        T::ClickTab(view.Sheet().Sheet().GetTabControl()->GetSafeHwnd(), tab);
        T::Pump();
        return Page(tab);
    }
    CGeneralView& ActiveView() {
        auto* view = dynamic_cast<CGeneralView*>(frame.GetDlgItem(int(GUI::kZoltpActivePaneId)));
        if (!view)
            throw std::runtime_error("the general view is not shown");
        return *view;
    }
    HWND Page(OptionTab tab) {
        GUI::CZoltpPropertyPage* page = General().Sheet().GetPage(tab);
        return page ? page->GetSafeHwnd() : nullptr;
    }

    // Use and custom setting switched on as the user does.
    void Customize() {
        HWND view = View();
        if (!Checked(view, IDC_LIRRA_USE))
            ClickOn(view, IDC_LIRRA_USE);
        if (!Checked(view, IDC_LIRRA_CUSTOMIZE))
            ClickOn(view, IDC_LIRRA_CUSTOMIZE);
        boxes.requests.clear();
        host.Clear();
    }

    // The host's commit before a save, as the program sends it.
    void Commit() { Request(REQ_COMMIT_PAGE); }
    // The frame's client (the view area) made width x height pixels.
    void ResizeViewArea(int width, int height) {
        CRect window, client;
        frame.GetWindowRect(&window);
        frame.GetClientRect(&client);
        frame.MoveWindow(0, 0, width + window.Width() - client.Width(),
                         height + window.Height() - client.Height());
        T::Pump();
    }
    void Resize(const ViewSize& size) { ResizeViewArea(size.width, size.height); }
    // The captions of the navigation tree's pages (UTF-8), in order.
    std::vector<std::string> PageCaptions() {
        int count = 0;
        Request(REQ_GET_PAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count));
        std::vector<std::string> captions;
        for (int i = 0; i < count; ++i) {
            char caption[ZOLTP_PAGE_CAPTION_SIZE] = {};
            ZoltpPageInfo info{nullptr, caption, -1, -1, -1};
            Request(REQ_GET_PAGE_INFO, WPARAM(i), reinterpret_cast<LPARAM>(&info));
            captions.push_back(Utf8(caption));
        }
        return captions;
    }
    // The view of the page with this caption (UTF-8), selected as the host
    // selects it: described and loaded anew.
    // (Either of two captions: the tree's texts are those of the language in use at start.)
    template <class View> View& ShowPage(const std::string& caption, const std::string& other = "") {
        const std::vector<std::string> captions = PageCaptions();
        auto found = std::find(captions.begin(), captions.end(), caption);
        if (found == captions.end() && !other.empty())
            found = std::find(captions.begin(), captions.end(), other);
        if (found == captions.end())
            throw std::runtime_error("no page " + caption);
        EXPECT_EQ(Request(REQ_SELECT_PAGE, WPARAM(found - captions.begin())), 1);
        T::ShowAndActivate(frame.GetSafeHwnd());
        T::Pump();
        auto* view = dynamic_cast<View*>(frame.GetDlgItem(int(GUI::kZoltpActivePaneId)));
        if (!view)
            throw std::runtime_error(caption + " is not shown");
        return *view;
    }

    Platform::CMessageBoxRecorder boxes;
    lirradoc::CFakeNetwork network;
    CRecordingHost host;
    CForwardingFrame frame{[this] { return host.Handle(); }};
    CLanguageLibraryScope english;
    bool started = false;
    std::string dir;
    std::string root;
};

} // namespace lirraui
