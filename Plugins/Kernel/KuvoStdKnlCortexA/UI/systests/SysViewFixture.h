#pragma once

// The kernel plug-in object of the test program started in a host frame of
// the offscreen window system with the installed description (or a variant
// of it), a copy of the sample project open, and the system view made and
// shown by the framework's form manager as the host's tree selection shows
// it. Input is given as a person gives it; message boxes are recorded.

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSysView.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/tests/KernelPluginStart.h"

#include "Encoding/Babel.h"
#include "Platform/Gui/Frame.h"
#include "Platform/Gui/Services.h"
#include "Platform/MessageBox.h"
#include "Platform/testsupport/GuiTest.h"
#include "PluginFramework/Gui/ZoltpFormManager.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpPluginExports.h"
#include "PluginFramework/testsupport/LanguageLibraryScope.h"
#include "PluginFramework/testsupport/PageTestKit.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace T = Platform::Test;

// The test kit's.
using pagetest::Checked;
using pagetest::Cp932;
using pagetest::Enabled;
using pagetest::EnabledOf;
using pagetest::Enter;
using pagetest::Item;
using pagetest::Put;
using pagetest::Replace;
using pagetest::Text;
using pagetest::Utf8;

inline std::string ReadText(const std::string& path) {
    return testsupport::ReadFile(path);
}

// The installed files.
const std::string kInstalledDescription = KUVO_KERNEL_PLUGIN_DIR "/KuvoStdKnlCortexA.dexml";
const std::string kSampleProject = KUVO_SOURCE_DIR "/samples/RZA2M/KuvoProject.tvc";

enum SysTab { kGeneralTab, kIdMaxTab, kOverrunTab, kMiscTab };

// Every control of the shown page in sight from left to right (a view may
// make the user scroll down, never sideways to find a field); the sheet's
// tab strip is wider than a small view and does not count.
inline void ExpectNothingBeyondTheRight(HWND view, const std::string& picture) {
    for (const std::string& finding : Platform::Test::CheckLayout(view).offPage) {
        if (finding.rfind("tab control", 0) != 0) {
            EXPECT_EQ(finding.find(" px right"), std::string::npos) << picture << ": " << finding;
        }
    }
}

class SysViewTest : public T::CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        dir = testsupport::TestWorkFolder();
        project = dir + "/KuvoProject.tvc";
    }

    void TearDown() override {
        T::Pump();
        ZoltpEntry::Finish();
        frame.DestroyWindow();
        english.Release();
        CGuiTest::TearDown();
    }

    // The plug-in started on a description (the installed one unless
    // given), the project opened (the sample unless given, with edit applied
    // to its text), the system view made and shown. language 1033 takes the
    // texts of the English language library.
    void Open(std::function<void(std::string&)> editProject = nullptr,
              std::string description = kInstalledDescription, LANGID language = 1041) {
        ASSERT_TRUE(frame.LoadFrame(0, WS_OVERLAPPEDWINDOW));
        frame.MoveWindow(0, 0, 1000, 760);
        frame.ShowWindow(SW_SHOW);
        plugin = StartKernelPlugin(host, frame.GetSafeHwnd(), dir, description,
                                   ZoltpChipInfo{"Morvane", "RZA2M", "-", {0, 0, 0, 0}});
        ASSERT_TRUE(plugin);
        document = plugin->GetKernelDocument();
        std::string text = ReadText(kSampleProject);
        if (editProject)
            editProject(text);
        testsupport::WriteFile(project, text);
        original = text;
        ASSERT_EQ(plugin->OpenProject(project.c_str()), 0);
        if (language == 1033) {
            ASSERT_TRUE(english.Load(KUVO_KERNEL_PLUGIN_DIR "/KuvoStdKnlCortexA.1033.so")) << english.error;
        }
        // The pages as the host asks for them: the kernel page first.
        auto forms = std::make_unique<GUI::CZoltpFormManager>();
        forms->SetFrame(&frame);
        struct {
            CZoltpDocument* document;
            int index;
        } context{document, 0};
        {
            CZoltpStaticModuleResource resources;
            ASSERT_NE(forms->AddForm(ZOLTP_RUNTIME_VIEW(CKernelStdSysView), &context,
                                     ZoltpLoadString(IDS_PAGE_KERNEL).c_str()),
                      nullptr);
        }
        plugin->SetFormManager(std::move(forms));
        Select();
    }

    // The kernel page selected in the tree, as the host does.
    void Select() {
        ASSERT_EQ(Request(REQ_SELECT_PAGE, 0, 0), 1);
        T::ShowAndActivate(frame.GetSafeHwnd());
        T::Pump();
    }

    int Request(unsigned code, WPARAM wParam, LPARAM lParam) {
        return plugin->HandleRequest(code, wParam, lParam);
    }

    CKernelStdSysView& View() {
        GUI::ZoltpPageEntry entry;
        EXPECT_TRUE(plugin->GetFormManager()->GetPageEntry(0, entry));
        return *dynamic_cast<CKernelStdSysView*>(CWnd::FromHandle(entry.view));
    }

    // Selects a tab as the user does, and answers its page's window.
    HWND Tab(SysTab tab) {
        T::ClickTab(View().Sheet().GetTabControl()->GetSafeHwnd(), tab);
        T::Pump();
        return Page(tab);
    }

    HWND Page(SysTab tab) {
        CPropertyPage* page = View().Sheet().GetPage(tab);
        return page ? page->GetSafeHwnd() : nullptr;
    }

    CKernelStdConfigs& Configs() { return *document->GetConfigs(); }
    Kernel::Standard::CZoltKernelStdGeneral& General() { return Configs().general; }

    // The installed description with a change to its text.
    std::string Description(const std::string& pattern, const std::string& with) {
        std::string text = ReadText(kInstalledDescription);
        Replace(text, pattern, with);
        const std::string path = dir + "/KuvoStdKnlCortexA.dexml";
        testsupport::WriteFile(path, text);
        return path;
    }

    // Saves the project as the host does: the page commit, then the file.
    bool SaveProject() {
        Request(REQ_COMMIT_PAGE, 0, 0);
        return plugin->SaveProject(project.c_str());
    }

    Platform::CMessageBoxRecorder boxes;
    CFrameWnd frame;
    ZoltpHostInfo host{};
    std::string dir;
    std::string project;
    std::string original;
    CLanguageLibraryScope english;
    CKuvoStdKnlCortexA* plugin = nullptr;
    CKernelStdDocument* document = nullptr;
};
