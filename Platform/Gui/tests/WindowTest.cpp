// Application object, top-level windows, mouse menus, the multi-line edit and
// the window mode's message box.

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Frame.h"
#include "Platform/Gui/Services.h"
#include "Platform/Gui/WndImpl.h"
#include "Platform/testsupport/GuiTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using Platform::Ctl;
using Platform::Test::CGuiTest;

namespace {

class Windows : public CGuiTest {};

// Logs the order of the start and end calls, so a test can tell whether ExitInstance ran after a
// refused start as well as after a normal run.
class CRunApp : public CWinApp {
public:
    explicit CRunApp(bool start) : m_start(start) {}
    BOOL InitInstance() override {
        log.push_back("init");
        // A refused start returns before a frame is made, so no close request is queued either.
        if (!m_start)
            return FALSE;
        auto* frame = new CFrameWnd;
        if (!frame->LoadFrame(0))
            return FALSE;
        m_pMainWnd = frame;
        // The unique_ptr owns the frame, while m_pMainWnd only points to it. That pointer can thus
        // become null when the window closes without the object being deleted at that moment.
        m_frame.reset(frame);
        // Closing the main window ends the loop.
        QTimer::singleShot(0, [frame] { frame->SendMessage(WM_CLOSE); });
        return TRUE;
    }
    int ExitInstance() override {
        log.push_back("exit");
        // A value other than 0, so the tests can see that RunApplication hands back the result of
        // ExitInstance.
        return 3;
    }
    std::vector<std::string> log;

private:
    bool m_start;
    std::unique_ptr<CFrameWnd> m_frame;
};

const Platform::DialogTemplate kNotes = {
    70,
    "notes",
    200,
    120,
    WS_POPUP | WS_CAPTION,
    "MS UI Gothic",
    9,
    {
        {2, Ctl::Edit, "", 5, 5, 190, 110, ES_MULTILINE | WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL},
    }};

} // namespace

TEST_F(Windows, ApplicationRunsItsLoopOnlyAfterASuccessfulStart) {
    int argc = 0;
    {
        // Constructing the object is enough to make it the one AfxGetApp returns. The block ends
        // this application before the second is constructed.
        CRunApp app(false);
        EXPECT_EQ(AfxGetApp(), &app);
        // With InitInstance returning FALSE no loop is entered, otherwise the call would wait for
        // a window that was never made. ExitInstance still runs and supplies the 3.
        EXPECT_EQ(Platform::RunApplication(app, argc, nullptr, Platform::WindowMode::Headless), 3);
        EXPECT_EQ(app.log, (std::vector<std::string>{"init", "exit"}));
    }
    CRunApp app(true);
    // Here the loop does run. It ends through the WM_CLOSE that InitInstance queued with a zero
    // timer, which can only fire once the loop is turning.
    EXPECT_EQ(Platform::RunApplication(app, argc, nullptr, Platform::WindowMode::Headless), 3);
    EXPECT_EQ(app.log, (std::vector<std::string>{"init", "exit"}));
    EXPECT_EQ(app.m_pMainWnd, nullptr) << "the main window is gone";
    EXPECT_FALSE(Platform::IsMessageLoopRunning());
}

TEST_F(Windows, PopupWindowShowsAnImageAtItsOwnSize) {
    static const unsigned char kDot[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0x12,
        0x16, 0xF1, 0x4D, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xE0,
        0x3A, 0x21, 0x07, 0x41, 0x0C, 0x70, 0x16, 0x00, 0x37, 0xDC, 0x05, 0xA1, 0x7E, 0xC9, 0x58,
        0x45, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    // Image 310 is the only entry of this module, so 311 serves as the unknown id in the checks
    // below. The table is registered by address and is static, so it outlives the registration.
    static const Platform::ResourceTable table = {1041, {}, {}, {}, {}, {}, {{310, kDot, sizeof kDot}}};
    const HINSTANCE module = Platform::RegisterResourceModule(&table, "splash");
    {
        Platform::CResourceScope scope(module);
        SIZE size;
        // The size is read before there is a window, because the window is then created with
        // exactly these dimensions.
        ASSERT_TRUE(Platform::GetImageSize(310, &size));
        EXPECT_EQ(size.cx, 3);
        EXPECT_EQ(size.cy, 2);
        EXPECT_FALSE(Platform::GetImageSize(311, &size));
        CWnd splash;
        ASSERT_TRUE(splash.CreateEx(WS_EX_TOPMOST, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, size.cx, size.cy),
                                    nullptr, 0));
        CStatic picture;
        // The control starts at 1 by 1, so its initial rectangle says nothing about the image's 3
        // by 2.
        ASSERT_TRUE(picture.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), &splash));
        EXPECT_TRUE(picture.SetImage(310));
        EXPECT_FALSE(picture.SetImage(311));
        EXPECT_TRUE(splash.IsWindowVisible());
        EXPECT_EQ(splash.GetParent(), nullptr);
    }
    Platform::UnregisterResourceModule(module);
}

TEST_F(Windows, ContextMenuOfAWindowReplacesTheToolkitsOwn) {
    class CLog : public CEdit {
    public:
        void OnContextMenu(CWnd*, CPoint) override { ++menus; } // no Default(): ours only
        int menus = 0;
    } log;
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&kNotes, nullptr));
    // Attaches the log object to the edit the template already created, so the right click on that
    // control arrives in its OnContextMenu.
    ASSERT_TRUE(log.SubclassDlgItem(2, &dialog));
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    Platform::Test::RightClick(log.GetSafeHwnd());
    EXPECT_EQ(log.menus, 1);
    // Checked straight after the click, while a menu of the toolkit would still be open.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no toolkit menu opened";
    log.UnsubclassWindow();
    dialog.DestroyWindow();
}

TEST_F(Windows, MultiLineEditHoldsCrLfLines) {
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&kNotes, nullptr));
    auto* edit = static_cast<CEdit*>(dialog.GetDlgItem(2));
    edit->SetWindowText("one\r\ntwo\r\nthree");
    EXPECT_EQ(edit->GetWindowText(), "one\r\ntwo\r\nthree");
    EXPECT_EQ(edit->GetLineCount(), 3);
    EXPECT_EQ(edit->SendMessage(EM_LINEINDEX, 2), 10);
    // EM_LINELENGTH takes a character position, not a line number. Position 10 lies in "three" and
    // gives 5; position 5 lies in "two" and gives 3.
    EXPECT_EQ(edit->SendMessage(EM_LINELENGTH, 10), 5);
    EXPECT_EQ(edit->SendMessage(EM_LINELENGTH, 5), 3);
    // The range 0 to -1 selects the whole text.
    edit->SetSel(0, -1);
    int start = -1, end = -1;
    edit->GetSel(start, end);
    EXPECT_EQ(start, 0);
    // The selection counts each line end as one character: 3 + 1 + 3 + 1 + 5 = 13, where the
    // message offsets above would reach 15. Positions from the two must not be mixed.
    EXPECT_EQ(end, 13) << "positions of the toolkit's text without CR";
    edit->ReplaceSel("");
    EXPECT_EQ(edit->GetWindowText(), "");
    dialog.DestroyWindow();
}

TEST_F(Windows, WindowModeMessageBoxMapsItsButtonsInTheUiLanguage) {
    struct Case {
        LANGID language;
        UINT type;
        const char* press; // button text, or null for Escape
        int expected;
        std::vector<std::string> buttons; // the texts shown
    };
    // The Japanese and English rows cover the same kinds of box with different texts. Button texts
    // include the mnemonic mark, since the comparison is with the full text of the button.
    const Case cases[] = {
        {1041, MB_OK, "OK", IDOK, {"OK"}},
        {1041, MB_YESNO | MB_ICONQUESTION, "いいえ(&N)", IDNO, {"はい(&Y)", "いいえ(&N)"}},
        {1041, MB_YESNOCANCEL, nullptr, IDCANCEL, {"はい(&Y)", "いいえ(&N)", "キャンセル"}},
        {1041, MB_OKCANCEL | MB_ICONWARNING, "OK", IDOK, {"OK", "キャンセル"}},
        {1041, MB_RETRYCANCEL, "再試行(&R)", IDRETRY, {"再試行(&R)", "キャンセル"}},
        {1033, MB_YESNOCANCEL, "&No", IDNO, {"&Yes", "&No", "Cancel"}},
        {1033, MB_RETRYCANCEL, "Cancel", IDCANCEL, {"Retry", "Cancel"}},
        {1033, MB_ABORTRETRYIGNORE, "Ignore", IDIGNORE, {"Abort", "Retry", "Ignore"}},
    };
    for (const Case& c : cases) {
        Platform::SetUiLanguage(c.language);
        std::vector<std::string> shown;
        // Queued before the box opens and run by its modal loop. The references to the case and
        // the list stay valid because the box closes within the same round of the loop.
        QTimer::singleShot(0, [&c, &shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                shown.push_back(b->text().toStdString());
            // Rejecting the box stands for Escape; with MB_YESNOCANCEL that must come out as
            // IDCANCEL.
            if (!c.press) {
                box->reject();
                return;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QString::fromUtf8(c.press)) {
                    b->click();
                    return;
                }
            ADD_FAILURE() << "no button " << c.press;
            // Without a matching button the box still has to be closed, or WindowMessageBox would
            // never return and the test would hang instead of failing.
            box->reject();
        });
        Platform::MessageBoxRequest request;
        request.text = "text";
        request.caption = "caption";
        request.type = c.type;
        EXPECT_EQ(Platform::WindowMessageBox(request), c.expected) << c.type;
        // The order of the buttons in a box depends on the platform's style, so both lists are
        // sorted and only the set of texts is compared.
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> expected = c.buttons;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << c.language << " " << c.type;
    }
    // Puts back 1041 so that the last row's English does not carry over into later tests.
    Platform::SetUiLanguage(1041);
}

// The toolkit's own dialogs speak the UI language: its translations are
// installed with it (Debian's qt6-translations-l10n).
TEST_F(Windows, TheToolkitsOwnTextsFollowTheUiLanguage) {
    // Asks the translators anew on every call, so it follows each change of language. Without a
    // translation Qt returns the source text, which is why English expects the text unchanged.
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:").toStdString(); };
    Platform::SetUiLanguage(1033);
    EXPECT_EQ(lookIn(), "Look in:");
    Platform::SetUiLanguage(1041);
    EXPECT_NE(lookIn(), "Look in:");
    // A different text alone could still be Latin; the absence of lower-case Latin letters shows
    // that the Japanese one is in use.
    EXPECT_EQ(lookIn().find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << lookIn();
    EXPECT_EQ(Platform::LanguageLocaleName(1041), "ja_JP");
    EXPECT_EQ(Platform::LanguageLocaleName(1033), "en_US");
    // An id without a known locale gives an empty name instead of a fallback.
    EXPECT_EQ(Platform::LanguageLocaleName(1234), "");
}

TEST_F(Windows, PopupsWithoutTitleBarHaveNoFrame) {
    struct Case {
        const char* name;
        DWORD style;
        bool frameless;
    };
    // In Win32, WS_CAPTION is two bits, one of which is WS_BORDER: 0x00C00000 against 0x00800000.
    // A plain test for any common bit would take the bordered pop-up for one with a title bar, so
    // the second row keeps the two apart.
    const Case cases[] = {
        {"pop-up", WS_POPUP, true},
        {"pop-up with a border", WS_POPUP | WS_BORDER, true},
        {"pop-up with a caption", WS_POPUP | WS_CAPTION, false},
        {"dialog frame and caption", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, false},
    };
    for (const Case& c : cases) {
        // Each style goes through both ways of making a window, from a template here and through
        // CreateEx below, and both must reach the same decision.
        const Platform::DialogTemplate t = {75, "", 60, 40, c.style, "MS UI Gothic", 9, {}};
        CDialog dialog;
        ASSERT_TRUE(dialog.CreateIndirect(&t, nullptr)) << c.name;
        QWidget* w = Platform::Gui::WndImpl::FromHandle(dialog.GetSafeHwnd())->widget;
        EXPECT_EQ(bool(w->windowFlags() & Qt::FramelessWindowHint), c.frameless) << c.name << ", template";
        dialog.DestroyWindow();

        CWnd window;
        ASSERT_TRUE(window.CreateEx(0, "", c.style, CRect(0, 0, 60, 40), nullptr, 0)) << c.name;
        w = Platform::Gui::WndImpl::FromHandle(window.GetSafeHwnd())->widget;
        EXPECT_EQ(bool(w->windowFlags() & Qt::FramelessWindowHint), c.frameless) << c.name << ", window";
        window.DestroyWindow();
    }
}

namespace {

// Records the button presses that pass by; eats them when asked.
class CPressLog : public CDialog {
public:
    BOOL PreTranslateMessage(MSG* msg) override {
        // The id comes from the window the message is addressed to, so an entry names the control
        // under the mouse although the dialog is the one logging it.
        if (msg->message == WM_LBUTTONDOWN || msg->message == WM_RBUTTONDOWN)
            presses.push_back({msg->message, ::GetDlgCtrlID(msg->hwnd)});
        // Returning TRUE ends the handling of the message here. Only left presses are eaten; right
        // presses go on to the base class either way.
        if (eat && msg->message == WM_LBUTTONDOWN)
            return TRUE;
        return CDialog::PreTranslateMessage(msg);
    }
    std::vector<std::pair<UINT, int>> presses;
    bool eat = false;
};

} // namespace

TEST_F(Windows, ButtonPressesWalkPreTranslateMessageOnceFromTheWindowUnderTheMouse) {
    const Platform::DialogTemplate t = {76,
                                        "presses",
                                        120,
                                        60,
                                        WS_POPUP | WS_CAPTION,
                                        "MS UI Gothic",
                                        9,
                                        {
                                            {5, Ctl::AutoCheckBox, "box", 7, 7, 80, 10},
                                            {6, Ctl::Static, "label", 7, 25, 80, 10},
                                        }};
    CPressLog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&t, nullptr));
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    const HWND box = GetDlgItem(dialog.GetSafeHwnd(), 5);

    Platform::Test::Click(box);
    Platform::Test::Click(GetDlgItem(dialog.GetSafeHwnd(), 6)); // a label passes the press to its dialog
    Platform::Test::RightClick(box);
    // One entry per press. The label's press appears once, under the label's own id 6, and is not
    // repeated for the dialog it is passed to.
    const std::vector<std::pair<UINT, int>> expected = {
        {WM_LBUTTONDOWN, 5}, {WM_LBUTTONDOWN, 6}, {WM_RBUTTONDOWN, 5}};
    EXPECT_EQ(dialog.presses, expected);
    // The one left click on the box has checked it; the presses on the label and with the right
    // button have not changed it.
    EXPECT_EQ(dialog.IsDlgButtonChecked(5), BST_CHECKED);

    // Eaten, the press never reaches the box.
    dialog.eat = true;
    Platform::Test::Click(box);
    // An automatic check box flips with every click, so a press that got through would have left
    // it unchecked here.
    EXPECT_EQ(dialog.IsDlgButtonChecked(5), BST_CHECKED);
    dialog.DestroyWindow();
}
