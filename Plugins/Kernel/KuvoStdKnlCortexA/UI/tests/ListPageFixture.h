#pragma once

// The kernel plug-in object of the test program started in a host frame of
// the offscreen window system, with a project open: its page tree and list
// pages as the host shows them. Message boxes and the clipboard are recorded;
// the host frame answers the CPU plug-in's interrupt ranges.

#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdListPageTemplates.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdListView.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/tests/KernelPluginStart.h"

#include "Encoding/Babel.h"
#include "Platform/Gui/Frame.h"
#include "Platform/Gui/Services.h"
#include "Platform/MessageBox.h"
#include "Platform/testsupport/GuiTest.h"
#include "PluginFramework/Gui/ZoltpFormManager.h"
#include "PluginFramework/ZoltpPluginExports.h"
#include "PluginFramework/testsupport/LanguageLibraryScope.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

// A frame as the host's: it lays its view out and answers the CPU
// plug-in's integer values by key.
class CTestHostFrame : public CFrameWnd {
public:
    CTestHostFrame() {
        MapMessage(UM_GET_PLUGIN_VALUE, [this](WPARAM kind, LPARAM lParam) -> LRESULT {
            auto* request = reinterpret_cast<ZoltpParamRequest*>(lParam);
            const auto found = cpuValues.find(request->key ? request->key : "");
            if (kind != ZOLTP_KIND_CPU || found == cpuValues.end() || request->valueType != ZOLTP_VALUE_INT)
                return 0;
            *static_cast<int*>(request->value) = found->second;
            return 1;
        });
    }
    std::map<std::string, int> cpuValues;
};

class ListPageTest : public Platform::Test::CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        ASSERT_TRUE(frame.LoadFrame(0, WS_OVERLAPPEDWINDOW));
        frame.MoveWindow(0, 0, 1000, 700);
        frame.ShowWindow(SW_SHOW);
        dir = testsupport::TestWorkFolder();
        plugin = StartKernelPlugin(host, frame.GetSafeHwnd(), dir,
                                   KUVO_BIN_DIR "/Standard/Kernel/KuvoStdKnlCortexA/KuvoStdKnlCortexA.dexml",
                                   ZoltpChipInfo{"Morvane", "RZA2M", "-", {0, 0, 0, 0}});
        ASSERT_TRUE(plugin);
        document = plugin->GetKernelDocument();
        project = dir + "/KuvoProject.tvc";
        // A project with objects of every kind, none of another plug-in.
        std::filesystem::copy_file(testsupport::TestDataFile("ListPages.tvc"), project);
        // The pages are made in the language in use when the project opens.
        if (Language() == 1033) {
            ASSERT_TRUE(english.Load(KUVO_KERNEL_PLUGIN_DIR "/KuvoStdKnlCortexA.1033.so")) << english.error;
        }
        ASSERT_EQ(plugin->OpenProject(project.c_str()), 0);
        ASSERT_NE(plugin->GetFormManager(), nullptr);
    }

    void TearDown() override {
        ZoltpEntry::Finish();
        frame.DestroyWindow();
        english.Release();
        CGuiTest::TearDown();
    }

    // The user interface's language: 1041 (built in) or 1033.
    virtual LANGID Language() const { return 1041; }

    GUI::IZoltpFormManager& Forms() { return *plugin->GetFormManager(); }
    CKernelStdConfigs& Configs() { return *document->GetConfigs(); }

    // Selects page index in the tree as the host does, and answers its view.
    template <class View> View& Show(unsigned index) {
        Forms().ActivateForm(index);
        GUI::ZoltpPageEntry entry;
        EXPECT_TRUE(Forms().GetPageEntry(index, entry));
        auto* view = dynamic_cast<View*>(CWnd::FromHandle(entry.view));
        EXPECT_NE(view, nullptr) << "page " << index;
        Platform::Test::Pump();
        return *view;
    }

    static HWND Item(CWnd& view, int id) { return GetDlgItem(view.GetSafeHwnd(), id); }

    // The texts of a list's rows, one line each, cells joined by '|'.
    static std::string Rows(CListCtrl& list) {
        std::string rows;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            for (int column = 0; column < list.GetColumnCount(); ++column)
                rows += (column ? "|" : "") + babel::sjis_cp932_to_utf8(list.GetItemText(row, column));
            rows += "\n";
        }
        return rows;
    }

    // The rows shown as selected.
    static std::vector<int> Selected(CListCtrl& list) {
        std::vector<int> rows;
        for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0;
             row = list.GetNextItem(row, LVNI_SELECTED))
            rows.push_back(row);
        return rows;
    }

    static std::string Cp932(const std::string& utf8) { return babel::utf8_to_sjis_cp932(utf8); }

    CLanguageLibraryScope english;
    Platform::CMessageBoxRecorder boxes;
    CTestHostFrame frame;
    ZoltpHostInfo host{};
    std::string dir;
    std::string project;
    CKuvoStdKnlCortexA* plugin = nullptr;
    CKernelStdDocument* document = nullptr;
};
