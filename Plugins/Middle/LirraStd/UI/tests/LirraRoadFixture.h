#pragma once

// The stack plug-in beside the kernel and CPU plug-in libraries of the
// build, in the offscreen host frame that relays between them: the road
// tests open a project, use the windows, save as the host saves and run
// the program headless on the result.

#include "LirraUiFixture.h"

#include "PluginFramework/testsupport/RelayHost.h"
#include "PluginFramework/testsupport/RoadTest.h"

namespace lirraui {

namespace fs = std::filesystem;

class Road : public T::CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        dir = testsupport::TestWorkFolder();
        ASSERT_TRUE(frame.LoadFrame(0, WS_OVERLAPPEDWINDOW));
        frame.MoveWindow(0, 0, 1000, 720);
        frame.ShowWindow(SW_SHOW);
        others = std::make_unique<roadtest::CInstalledKernelAndCpu>(frame.GetSafeHwnd());
        ASSERT_TRUE(others->Started());
        relay.kernel = others->kernel.table;
        relay.cpu = others->cpu.table;
        const std::string root = fs::path(KUVO_BIN_DIR).parent_path().string();
        ZoltpHostInfo host{frame.GetSafeHwnd(), 1041, root.c_str(), KUVO_BIN_DIR};
        ZoltpChipInfo chip{"Kuvo", "RZ/A2M", "RZ/A2M Evaluation Board", {0, 0, 0, 0}};
        started = ZoltpEntry::Start(&ZoltpEntry::Create<CLirraStd>, &host, &chip,
                                    (kPluginDir + "/LirraStd.plugin").c_str()) == 0;
        ASSERT_TRUE(started);
        // The presets and net devices of the installed plug-in, not of the test program's folder.
        Lirra()->GetLirraDocument()->SetPluginFolder(kPluginDir);
    }

    void TearDown() override {
        T::Pump();
        if (started)
            ZoltpEntry::Finish();
        others.reset();
        frame.DestroyWindow();
        CGuiTest::TearDown();
    }

    CLirraStd* Lirra() const { return dynamic_cast<CLirraStd*>(ZoltpEntry::Instance()); }
    CLirraConfigs& Configs() const { return Lirra()->GetLirraDocument()->GetLirraConfigs(); }

    // The view of that class as the host shows it (the page shown committed
    // first), found in the tree wherever it stands.
    template <class View> View& Show() {
        Lirra()->HandleRequest(REQ_COMMIT_PAGE, 0, 0);
        int count = 0;
        Lirra()->HandleRequest(REQ_GET_PAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count));
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(Lirra()->HandleRequest(REQ_SELECT_PAGE, WPARAM(i), 0), 1);
            T::ShowAndActivate(frame.GetSafeHwnd());
            T::Pump();
            if (auto* view = dynamic_cast<View*>(frame.GetDlgItem(int(GUI::kZoltpActivePaneId))))
                return *view;
        }
        throw std::runtime_error("the view is not in the tree");
    }
    // The general view as the host shows it.
    CGeneralView& General() { return Show<CGeneralView>(); }
    HWND Tab(CGeneralView& view, OptionTab tab) {
        T::ClickTab(view.Sheet().Sheet().GetTabControl()->GetSafeHwnd(), tab);
        T::Pump();
        return view.Sheet().GetPage(tab)->GetSafeHwnd();
    }

    // Saved as the host saves: the page committed, then every plug-in's section.
    void Save() {
        Lirra()->HandleRequest(REQ_COMMIT_PAGE, 0, 0);
        ASSERT_TRUE(others->Save(project));
        ASSERT_TRUE(Lirra()->SaveProject(project.c_str()));
    }

    Platform::CMessageBoxRecorder boxes;
    CRelayHostFrame relay{ZOLTP_KIND_MIDDLE};
    CForwardingFrame frame{[this] { return relay.Handle(); }};
    std::unique_ptr<roadtest::CInstalledKernelAndCpu> others;
    bool started = false;
    std::string dir;
    std::string project;
};

} // namespace lirraui
