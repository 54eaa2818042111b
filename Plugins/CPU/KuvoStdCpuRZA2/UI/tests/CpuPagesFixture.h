#pragma once

// The RZ/A2 plug-in object of the test program and the real kernel plug-in
// library of the build, started in a host frame of the offscreen window
// system as the program starts them (kernel first), a project made or
// opened for both, and the CPU pages made by the plug-in's own page tree.
// The frame relays between the plug-ins as the program's frame does and
// keeps every kernel-object message the CPU plug-in sends. Input is given
// as a person gives it; message boxes are recorded.

#include "RealPlugins.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/UI/ClockView.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/CortexARView.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/EtherView.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/GPIOView.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageIds.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/TimerView.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/UartView.h"

#include "PluginFramework/Gui/ZoltpFormManager.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/testsupport/LanguageLibraryScope.h"
#include "PluginFramework/testsupport/PageTestKit.h"

#include "Platform/Gui/Frame.h"
#include "Platform/Gui/Services.h"
#include "Platform/testsupport/GuiTest.h"

#include <stdexcept>

namespace T = Platform::Test;
// The test kit's (the CPU's tests have their own Cp932).
using pagetest::CForwardingFrame;
using pagetest::Checked;
using pagetest::Enabled;
using pagetest::EnabledOf;
using pagetest::Enter;
using pagetest::Item;
using pagetest::Leave;
using pagetest::Picture;
using pagetest::Replace;
using pagetest::Text;
using pagetest::Utf8;
using pagetest::Visible;

const std::string kSampleProject = KUVO_SOURCE_DIR "/samples/RZA2M/KuvoProject.tvc";

// The host's frame: views live in it; plug-in messages go to the relay, the
// kernel-object messages are kept first as "add|remove|update <wParam>
// <object>" (DescribeKernelObject).
class CPagesHostFrame : public CForwardingFrame {
public:
    explicit CPagesHostFrame(CRelayHostFrame& relay) : CForwardingFrame([&relay] { return relay.Handle(); }) {
        onMessage = [this](UINT message, WPARAM w, LPARAM l) {
            const char* verb = message == UM_ADD_KERNEL_OBJECT      ? "add"
                               : message == UM_REMOVE_KERNEL_OBJECT ? "remove"
                               : message == UM_UPDATE_KERNEL_OBJECT ? "update"
                                                                    : nullptr;
            if (verb)
                sent.push_back(std::string(verb) + " " + std::to_string(w) + " " +
                               DescribeKernelObject(w, l));
        };
    }

    std::vector<std::string> sent;
};

class CpuPages : public T::CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        dir = testsupport::TestWorkFolder();
        project = dir + "/KuvoProject.tvc";
        ASSERT_TRUE(frame.LoadFrame(0, WS_OVERLAPPEDWINDOW));
        frame.MoveWindow(0, 0, 1000, 720);
        frame.ShowWindow(SW_SHOW);
    }

    void TearDown() override {
        T::Pump();
        if (cpuStarted)
            ZoltpEntry::Finish();
        if (kernelStarted)
            kernelLibrary.finish();
        frame.DestroyWindow();
        english.Release();
        CGuiTest::TearDown();
    }

    // Both plug-ins started for a chip (the RZ/A2M on its board unless
    // given), the CPU plug-in with a plug-in file (the installed one unless
    // given); 1033 takes the CPU plug-in's texts from its English library.
    void Start(LANGID language = 1041, const std::string& chipName = "RZ/A2M",
               const std::string& cpuPluginFile = KUVO_RZA2_PLUGIN_DIR "/KuvoStdCpuRZA2.plugin",
               const std::string& cfgDir = KUVO_BIN_DIR) {
        const std::string kernelFolder = std::string(KUVO_BIN_DIR) + "/Standard/Kernel/KuvoStdKnlCortexA";
        cfg = cfgDir;
        root = fs::path(cfg).parent_path().string();
        host = ZoltpHostInfo{frame.GetSafeHwnd(), 1041, root.c_str(), cfg.c_str()};
        chip = ZoltpChipInfo{"Kuvo", nullptr, "RZ/A2M Evaluation Board", {0, 0, 0, 0}};
        chipText = chipName;
        chip.chipName = chipText.c_str();
        ASSERT_TRUE(kernelLibrary.Bind(kernelFolder + "/KuvoStdKnlCortexA.so")) << kernelLibrary.error;
        relay.kernel = kernelLibrary.table;
        const std::string kernelPlugin = kernelFolder + "/KuvoStdKnlCortexA.plugin";
        kernelStarted = kernelLibrary.start(&host, &chip, kernelPlugin.c_str()) == 0;
        ASSERT_TRUE(kernelStarted);
        cpuStarted =
            ZoltpEntry::Start(&ZoltpEntry::Create<CKuvoStdCpuRZA>, &host, &chip, cpuPluginFile.c_str()) == 0;
        ASSERT_TRUE(cpuStarted);
        if (language == 1033) {
            ASSERT_TRUE(english.Load(KUVO_RZA2_PLUGIN_DIR "/KuvoStdCpuRZA2.1033.so")) << english.error;
        }
    }

    // The installed chip descriptions copied into the test's folder, one of
    // them changed by edit; the path of a plug-in file naming their catalogue.
    std::string ChangedDescriptions(const std::string& file, std::function<void(std::string&)> edit) {
        const std::string folder = dir + "/descriptions";
        fs::create_directories(folder);
        for (const char* name : {"RZA2Chips.xml", "RZA2M.dexml", "RZA2M_GPIO.dexml", "Ethernet.dexml"}) {
            std::string text = testsupport::ReadFile(fs::path(KUVO_RZA2_PLUGIN_DIR) / name);
            if (file == name)
                edit(text);
            testsupport::WriteFile(folder + "/" + name, text);
        }
        std::string plugin = testsupport::ReadFile(KUVO_RZA2_PLUGIN_DIR "/KuvoStdCpuRZA2.plugin");
        Replace(plugin, "<ChipFile>.*</ChipFile>", "<ChipFile>" + folder + "/RZA2Chips.xml</ChipFile>");
        testsupport::WriteFile(folder + "/KuvoStdCpuRZA2.plugin", plugin);
        return folder + "/KuvoStdCpuRZA2.plugin";
    }

    // A copy of the sample project (edit applied to its text) opened by both.
    void Open(std::function<void(std::string&)> edit = nullptr) {
        std::string text = testsupport::ReadFile(kSampleProject);
        if (edit)
            edit(text);
        testsupport::WriteFile(project, text);
        original = text;
        ASSERT_EQ(Kernel()->OpenProject(project.c_str()), 0);
        ASSERT_EQ(Cpu()->OpenProject(project.c_str()), 0);
        frame.sent.clear();
    }

    // A new project made by both.
    void New() {
        ASSERT_EQ(Kernel()->NewProject(nullptr), 0);
        ASSERT_EQ(Cpu()->NewProject(nullptr), 0);
        frame.sent.clear();
    }

    CZoltpPluginFunctions* Kernel() const { return kernelLibrary.table; }
    CZoltpPluginFunctions* Cpu() const { return ZoltpEntry::GetApi(); }
    CKuvoStdCpuRZA* Plugin() const { return dynamic_cast<CKuvoStdCpuRZA*>(ZoltpEntry::Instance()); }
    CRZADocument* Document() const { return dynamic_cast<CRZADocument*>(Plugin()->GetDocument()); }
    CRZAConfigs& Configs() const { return *Document()->GetRZAConfigs(); }

    int Request(unsigned code, WPARAM wParam = 0, LPARAM lParam = 0) {
        return Cpu()->HandleRequest(code, wParam, lParam);
    }

    // The page tree as the host asks for it: "<caption> <image>/<selected image> <parent>" per page.
    std::vector<std::string> PageTree() {
        std::vector<std::string> items;
        int count = 0;
        Request(REQ_GET_PAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count));
        for (int i = 0; i < count; ++i) {
            char caption[ZOLTP_PAGE_CAPTION_SIZE] = {};
            ZoltpPageInfo info{nullptr, caption, -9, -9, -9};
            Request(REQ_GET_PAGE_INFO, WPARAM(i), reinterpret_cast<LPARAM>(&info));
            items.push_back(Utf8(caption) + " " + std::to_string(info.image) + "/" +
                            std::to_string(info.selectedImage) + " " + std::to_string(info.parentIndex));
        }
        return items;
    }

    // Selects a page of the tree as the host does; its view.
    template <class View> View& Show(int page) {
        EXPECT_EQ(Request(REQ_SELECT_PAGE, WPARAM(page)), 1);
        T::ShowAndActivate(frame.GetSafeHwnd());
        T::Pump();
        auto* view = dynamic_cast<View*>(frame.GetDlgItem(int(GUI::kZoltpActivePaneId)));
        if (!view)
            throw std::runtime_error("page " + std::to_string(page) + " is not the view asked for");
        return *view;
    }

    // Saves the project as the host does: the page commit, then the file.
    bool Save() {
        Request(REQ_COMMIT_PAGE);
        return Cpu()->SaveProject(project.c_str());
    }

    // Writes a picture of a window into the test's folder of pictures.
    // Also every value whole in its field.
    void Render(const std::string& name, HWND window, T::Fit fit = T::Fit::Whole) {
        Picture(window, name, fit);
        EXPECT_EQ(T::CutValues(window), std::vector<std::string>{}) << name;
    }

    Platform::CMessageBoxRecorder boxes;
    CRelayHostFrame relay{ZOLTP_KIND_CPU};
    CPagesHostFrame frame{relay};
    CPluginBinding kernelLibrary;
    bool kernelStarted = false;
    bool cpuStarted = false;
    CLanguageLibraryScope english;
    ZoltpHostInfo host{};
    ZoltpChipInfo chip{};
    std::string chipText;
    std::string cfg;
    std::string root;
    std::string dir;
    std::string project;
    std::string original;
};

// Controls of a window, beside the test kit's.
inline CComboBox& Combo(CWnd& page, int id) {
    return *dynamic_cast<CComboBox*>(page.GetDlgItem(id));
}
