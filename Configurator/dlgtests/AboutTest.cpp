/*
 * Checks the About box by running it modally over the fixture's plug-ins. Each test queues a
 * handler in driver and then opens the dialog; the handler runs while it is open, makes its checks
 * and clicks OK, which lets the opening call return. What remains after the dialog, such as
 * message boxes shown and links opened, is checked afterwards. SetUp breaks one kernel reference,
 * so that the list also has a CPU plug-in without a kernel.
 */
#include "Configurator/AboutDlg.h"

#include "DialogFixture.h"

#include "Configurator/DialogResources.h"
#include "Configurator/FrameResources.h"
#include "Platform/Gui/Images.h"

namespace {

using namespace DialogTest;
using Platform::Test::Click;

// The window must be a CAboutDlg: for any other the cast gives null, which cannot be dereferenced.
CAboutDlg& AboutOf(HWND dialog) {
    return *dynamic_cast<CAboutDlg*>(CWnd::FromHandle(dialog));
}

// Refuses every clipboard call. It installs itself on construction and puts the previous clipboard
// back on destruction, so the object's scope bounds the failure.
class FailingClipboard : public Platform::IClipboard {
public:
    FailingClipboard() : m_previous(Platform::SetClipboard(this)) {}
    ~FailingClipboard() override { Platform::SetClipboard(m_previous); }
    bool Set(const std::vector<Platform::ClipboardItem>&) override { return false; }
    bool Get(UINT, std::string&) override { return false; }
    bool Has(UINT) override { return false; }

private:
    Platform::IClipboard* m_previous;
};

class About : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        WriteProfiles(true);
        // The Zeta plug-in names a kernel plug-in file that is not there.
        const std::string zeta = folder.Path("Standard/CPU/C/TinyCpu.plugin");
        std::string text = ReadFile(zeta);
        // WriteCpu wrote "$(KUVO_CFG)/Standard/Kernel/TinyKernel/TinyKernel.plugin", which becomes
        // "$(KUVO_CFG)/none.plugin". Were that path not in the file, find would give npos and
        // replace would throw, so a changed path in WriteCpu shows up here at once.
        text.replace(text.find("Standard/Kernel/TinyKernel/TinyKernel.plugin"),
                     std::string("Standard/Kernel/TinyKernel/TinyKernel.plugin").size(), "none.plugin");
        WriteFile(zeta, text);
        Start();
    }
    Platform::CModalDialogDriver driver;
};

TEST_F(About, TheProgramAndEveryPluginLibraryWithTheirVersions) {
    // The plug-ins of both profiles use these three libraries, so the same names come back row
    // after row: Compact gives 2 rows, Standard 2 for A, 2 for B, 1 for C and 2 for the
    // middleware, 9 in all.
    const std::string cpu = TinyLibrary("TinyCpu"), kernel = TinyLibrary("TinyKernel"),
                      middle = TinyLibrary("TinyMiddle");
    driver.handlers.push_back([&](HWND dialog) {
        CAboutDlg& about = AboutOf(dialog);
        EXPECT_EQ(about.GetDlgItemText(1002), "Kuvo Configurator");
        EXPECT_EQ(Utf8(about.GetDlgItemText(1003)), "Version 3.0.0 - ダイアログ試験");
        EXPECT_EQ(about.GetDlgItemText(1004), "Copyright (C) Kuvo Configurator developers");
        EXPECT_EQ(about.GetDlgItemText(1010), kMakerWebSite);
        EXPECT_EQ(Utf8(about.m_list.GetColumnText(0)), "プラグインファイル");
        EXPECT_EQ(Utf8(about.m_list.GetColumnText(1)), "バージョン");
        // Profiles in name order; per CPU plug-in its kernel (when its file reads), then the middleware.
        EXPECT_EQ(Column(about.m_list), (std::vector<std::string>{cpu, kernel,                   // Compact
                                                                  cpu, kernel, cpu, kernel, cpu, // Standard
                                                                  middle, middle}));
        EXPECT_EQ(Column(about.m_list, 1),
                  (std::vector<std::string>{"1.0.2.0", "1.0.1.0", "1.0.2.0", "1.0.1.0", "1.0.2.0", "1.0.1.0",
                                            "1.0.2.0", "1.0.4.0", "1.0.4.0"}));
        // The program's icon stands at the top left.
        HICON icon = nullptr;
        // The children are asked in turn until one answers with an icon, so the test needs no
        // control id for it.
        for (HWND child = GetWindow(dialog, GW_CHILD); child && !icon; child = GetWindow(child, GW_HWNDNEXT))
            icon = reinterpret_cast<HICON>(::SendMessage(child, STM_GETICON, 0, 0));
        ASSERT_NE(icon, nullptr);
        SIZE size{};
        EXPECT_FALSE(GetBitmapSize(reinterpret_cast<HBITMAP>(icon), &size)) << "an icon, no bitmap";
        EXPECT_EQ(icon, LoadIcon(nullptr, IDR_MAINFRAME)) << "the program's, shared";
        ExpectShot(dialog, "AboutBox");
        Click(GetDlgItem(dialog, IDOK));
    });
    RunAboutBox(Profiles());
    // The checks above sit in the handler; a box that never opened would leave them unrun, and
    // this count catches that.
    ASSERT_EQ(driver.opened.size(), 1u);
    EXPECT_EQ(Utf8(driver.opened[0].caption), "KuvoConfiguratorのバージョン情報");
}

TEST_F(About, AVersionWithoutSpecialBuildHasNoSuffix) {
    driver.handlers.push_back([&](HWND dialog) {
        EXPECT_EQ(AboutOf(dialog).GetDlgItemText(1002), "Tiny plug-in");
        EXPECT_EQ(AboutOf(dialog).GetDlgItemText(1003), "Version 1.0.4.0");
    });
    // Built directly on one library, the dialog shows that library's name and version in place of
    // the program's.
    CAboutDlg(nullptr, TinyLibrary("TinyMiddle")).DoModal();
}

TEST_F(About, CopyPutsTheListOnTheClipboard) {
    Platform::CClipboardRecorder clipboard;
    driver.handlers.push_back([&](HWND dialog) {
        CAboutDlg& about = AboutOf(dialog);
        Click(::GetDlgItem(about.GetSafeHwnd(), 1023));
        ASSERT_EQ(clipboard.content.size(), 1u);
        EXPECT_EQ(clipboard.content[0].format, CF_TEXT);
        // "Kuvo Configurator" has 17 characters, so 13 blanks fill the column of 30 before
        // "Version".
        const std::string& text = clipboard.content[0].data;
        // The product in a column of 30, then each plug-in's library (longer than
        // the column here, so the version follows at once) in the profiles' order.
        const std::string expected = "Kuvo Configurator             Version 3.0.0 - ダイアログ試験\n" +
                                     TinyLibrary("TinyCpu") + "Version 1.0.2.0\n" +
                                     TinyLibrary("TinyKernel") + "Version 1.0.1.0\n" +
                                     TinyLibrary("TinyCpu") + "Version 1.0.2.0\n" +
                                     TinyLibrary("TinyKernel") + "Version 1.0.1.0\n" +
                                     TinyLibrary("TinyCpu") + "Version 1.0.2.0\n" +
                                     TinyLibrary("TinyKernel") + "Version 1.0.1.0\n" +
                                     TinyLibrary("TinyCpu") + "Version 1.0.2.0\n" +
                                     TinyLibrary("TinyMiddle") + "Version 1.0.4.0\n" +
                                     TinyLibrary("TinyMiddle") + "Version 1.0.4.0\n";
        EXPECT_EQ(Utf8(text), expected);
        // A long name is not cut; the version follows it at once.
        const std::string name(40, 'N');
        // The new text goes into the control and BuildCopyText must pick it up from there. The 40
        // characters overrun the column of 30; rfind at position 0 compares only the start of the
        // text.
        about.SetDlgItemText(1002, name);
        EXPECT_EQ(about.BuildCopyText().rfind(name + "Version ", 0), 0u);
        Click(GetDlgItem(dialog, IDOK));
    });
    RunAboutBox(Profiles());
}

TEST_F(About, AClipboardFailureIsShownAndTheLinkOpensTheSite) {
    FailingClipboard clipboard;
    std::vector<std::string> opened;
    // The opener holds a reference to opened, so the previous one must be back before this test's
    // locals go.
    const LinkOpener previous = SetLinkOpener([&](const std::string& url) { opened.push_back(url); });
    driver.handlers.push_back([&](HWND dialog) {
        // Set returns false here; the message box this raises is checked through boxes once the
        // dialog has closed.
        Click(GetDlgItem(dialog, 1023));
        EXPECT_TRUE(IsWindowVisible(dialog)) << "the dialog stays";
        Click(GetDlgItem(dialog, 1010));
        Click(GetDlgItem(dialog, IDOK));
    });
    RunAboutBox(Profiles());
    SetLinkOpener(previous);
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(Utf8(boxes.requests[0].text).rfind("クリップボードへの登録に失敗しました： ", 0), 0u);
    EXPECT_TRUE(boxes.requests[0].type & MB_ICONERROR);
    EXPECT_EQ(opened, std::vector<std::string>{kMakerWebSite});
}

} // namespace
