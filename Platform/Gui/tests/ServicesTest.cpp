/*
 * Exercises the Windows-style services of the GUI layer through results a caller can observe:
 * clipboard, beeps, file dialogs, menus, resource modules, wait cursor, timers and progress.
 * Several cases put a recorder on the stack, queue answers in it, call the service and then read
 * back what was requested. Recorders, resource scopes, wait cursors and progress notes act from
 * construction to the end of their block, so the nesting of the braces is part of what is tested.
 * Registered modules and the progress handler last longer than a block, so the cases that set them
 * also undo them, after the scopes that use them have closed.
 */
#include "Platform/Gui/Services.h"
#include "Platform/Gui/Dialog.h"
#include "Platform/Gui/Menu.h"
#include "Platform/Gui/Resources.h"
#include "Platform/testsupport/GuiTest.h"

#include "Encoding/Babel.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using Platform::Ctl;
using Platform::Test::CGuiTest;

namespace {

class Services : public CGuiTest {};

// The language library loaded further down has a template 200 as well, with the caption
// "Greeting". Comparing the address of this one, or the caption, therefore tells which module
// answered a lookup.
const Platform::DialogTemplate kGreeting = {200,
                                            "挨拶",
                                            120,
                                            60,
                                            WS_POPUP | WS_CAPTION,
                                            "MS UI Gothic",
                                            9,
                                            {
                                                {1001, Ctl::Static, "こんにちは"},
                                                {IDOK, Ctl::DefPushButton, "OK"},
                                            }};

// String 101 is absent here and 102 is absent from the language library, so each lookup shows
// where its text came from. Menu 300 is a flat list in which MF_POPUP opens a submenu and MF_END
// closes the current level: "Exit" ends File, "View" is both a submenu and the last entry of the
// bar, and "Toolbar" ends View. The result is a bar of two entries, the first of them holding
// three.
const Platform::ResourceTable kBuiltIn = {
    1041,
    {{100, "Project"}, {102, "Only built in"}},
    {&kGreeting},
    {{300,
      {
          {0, "File(&F)", MF_POPUP},
          {32775, "New", 0},
          {0, "", MF_SEPARATOR},
          {57665, "Exit", MF_END},
          {0, "View(&V)", MF_POPUP | MF_END},
          {59392, "Toolbar", MF_CHECKED | MF_END},
      }}},
    {},
    {},
    {},
};

} // namespace

TEST_F(Services, ClipboardKeepsAPrivateFormatByName) {
    const UINT format = RegisterClipboardFormat("KuvoTaskList");
    // Windows gives registered formats numbers from 0xC000 up, which keeps them apart from
    // predefined ones such as CF_TEXT.
    EXPECT_GE(format, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormat("KuvoTaskList"), format) << "one name, one format";
    EXPECT_EQ(GetClipboardFormatName(format), "KuvoTaskList");
    // The explicit length keeps the zero byte in the middle: 3 escaped bytes, a space and 4
    // letters make 8. Built from the literal alone, the string would end after its first byte and
    // the round trip would prove nothing about binary data.
    const std::string bytes("\x01\x00\xFF task", 8);
    // Both formats go in with one call and have to be readable side by side afterwards.
    ASSERT_TRUE(Platform::SetClipboardData({{format, bytes}, {CF_TEXT, "TASK1"}}));
    EXPECT_TRUE(Platform::IsClipboardFormatAvailable(format));
    std::string back;
    ASSERT_TRUE(Platform::GetClipboardData(format, back));
    EXPECT_EQ(back, bytes);
    ASSERT_TRUE(Platform::GetClipboardData(CF_TEXT, back));
    EXPECT_EQ(back, "TASK1");
    // Registering a name only yields a number; the format becomes available once data is stored
    // under it.
    EXPECT_FALSE(Platform::IsClipboardFormatAvailable(RegisterClipboardFormat("Other")));

    // Tests of other components use the recorder instead of the system's.
    {
        // Takes over SetClipboardData until the block closes. The "x" written under the same
        // format must show up in the recorder alone, which the read after the block confirms by
        // still finding the eight bytes.
        Platform::CClipboardRecorder recorder;
        Platform::SetClipboardData({{format, "x"}});
        ASSERT_EQ(recorder.history.size(), 1u);
        EXPECT_EQ(recorder.content[0].data, "x");
    }
    ASSERT_TRUE(Platform::GetClipboardData(format, back));
    EXPECT_EQ(back, bytes) << "the system's clipboard was never touched by the recorder";
}

TEST_F(Services, BeepFileDialogAndPopupMenuAreRecorded) {
    Platform::CBeepRecorder beeps;
    MessageBeep(MB_SIMPLEBEEP);
    MessageBeep(MB_ICONWARNING);
    EXPECT_EQ(beeps.beeps, (std::vector<UINT>{MB_SIMPLEBEEP, MB_ICONWARNING}));

    Platform::CFileDialogRecorder files;
    Platform::FileDialogResult chosen;
    chosen.answer = IDOK;
    chosen.paths = {"/tmp/out/KuvoProject.tvc"};
    // Results are used up one per dialog. The save dialog below takes this entry, so the folder
    // picker after it finds the queue empty and answers IDCANCEL, yet its request is recorded all
    // the same.
    files.results.push_back(chosen);
    // FALSE as the first argument asks for a save dialog, which the recorder shows as open being
    // false.
    CFileDialog save(FALSE, "tvc", "KuvoProject.tvc", OFN_OVERWRITEPROMPT, "Project (*.tvc)|*.tvc||");
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), "/tmp/out/KuvoProject.tvc");
    // The chosen path is taken apart without separators: the extension comes back without its dot
    // and the folder without a trailing slash.
    EXPECT_EQ(save.GetFileExt(), "tvc");
    EXPECT_EQ(save.GetFolderPath(), "/tmp/out");
    CFolderPickerDialog folder("/tmp");
    EXPECT_EQ(folder.DoModal(), IDCANCEL) << "an empty queue cancels";
    ASSERT_EQ(files.requests.size(), 2u);
    EXPECT_FALSE(files.requests[0].open);
    EXPECT_EQ(files.requests[0].defaultExt, "tvc");
    EXPECT_TRUE(files.requests[1].folder);

    Platform::CPopupMenuRecorder popups;
    // A queued choice is a command id, not a position. With TPM_RETURNCMD that id becomes the
    // return value of TrackPopupMenu, hence the comparison with 57665.
    popups.choices.push_back(57665);
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 57634, "Copy");
    menu.AppendMenu(MF_STRING, 57665, "Clear");
    Platform::CMessageWindow owner([](UINT, WPARAM, LPARAM) { return LRESULT(0); });
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr), BOOL(57665));
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0][1].text, "Clear");
}

TEST_F(Services, MenusLoadFromTemplatesAndChange) {
    const HINSTANCE module = Platform::RegisterResourceModule(&kBuiltIn, "menus");
    // LoadMenu takes no module argument and looks in the current one, so the scope has to be in
    // place before the menu is loaded.
    Platform::CResourceScope scope(module);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(300));
    ASSERT_EQ(menu.GetMenuItemCount(), 2u);
    CMenu* file = menu.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetMenuItemCount(), 3u);
    EXPECT_EQ(file->GetMenuItemID(0), 32775u);
    // The separator counts as an item and reports id 0, so positions in the submenu include it.
    EXPECT_EQ(file->GetMenuItemID(1), 0u);
    // The item sits in the View submenu while the query goes to the bar: a lookup by command
    // searches the submenus too, whereas one by position stays on its own level.
    EXPECT_TRUE(menu.GetMenuState(59392, MF_BYCOMMAND) & MF_CHECKED);
    menu.CheckMenuItem(59392, MF_BYCOMMAND | MF_UNCHECKED);
    EXPECT_FALSE(menu.GetMenuState(59392, MF_BYCOMMAND) & MF_CHECKED);
    // A placeholder replaced by entries, as the compiler menu does.
    file->InsertMenu(1, MF_BYPOSITION | MF_STRING, 10000, "gcc");
    // The insertion at position 1 put "gcc" between "New" and the separator. Removing "New" moves
    // it up to position 0, so the next check covers both steps.
    file->RemoveMenu(32775, MF_BYCOMMAND);
    EXPECT_EQ(file->GetMenuItemID(0), 10000u);
    std::string text;
    menu.GetMenuString(10000, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "gcc");

    // Update handlers decide the state before a menu opens.
    class COwner : public CWnd {
    public:
        COwner() {
            MapUpdateUI(10000, [](CCmdUI* ui) { ui->SetRadio(TRUE); });
            MapUpdateUI(57665, [](CCmdUI* ui) { ui->Enable(FALSE); });
        }
    } owner;
    // Runs the owner's update handlers for the items of this one submenu. The handlers see only a
    // CCmdUI, and their calls end up as menu state: SetRadio(TRUE) reads back as MF_CHECKED and
    // Enable(FALSE) as MF_GRAYED.
    Platform::UpdateMenuItems(file->GetSafeHmenu(), &owner);
    EXPECT_TRUE(file->GetMenuState(10000, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(file->GetMenuState(57665, MF_BYCOMMAND) & MF_GRAYED);
    // Ends the scope early, because its destructor would otherwise run only after the module has
    // been unregistered, leaving a removed module current in between.
    scope.Restore();
    Platform::UnregisterResourceModule(module);
}

TEST_F(Services, ResourceScopesSwitchTheModuleAndTheLanguageLibraryReplacesTexts) {
    const HINSTANCE builtIn = Platform::RegisterResourceModule(&kBuiltIn, "LangTest");
    // The language id goes in front of the ".so" ending: "LangTest.so" with 1033 becomes
    // "LangTest.1033.so".
    const std::string libraryPath = Platform::LanguageLibraryPath(KUVO_TEST_BIN_DIR "/LangTest.so", 1033);
    EXPECT_EQ(libraryPath, KUVO_TEST_BIN_DIR "/LangTest.1033.so");
    // A name without the ending gets id and ending appended. The dot in "dir.d" belongs to the
    // directory and must not be taken for the start of an extension.
    EXPECT_EQ(Platform::LanguageLibraryPath("dir.d/Plain", 1033), "dir.d/Plain.1033.so");
    std::string error;
    const HINSTANCE english = Platform::LoadResourceLibrary(libraryPath, &error);
    ASSERT_NE(english, nullptr) << error;
    EXPECT_EQ(Platform::GetResourceTable(english)->language, 1033);
    // A library that cannot be loaded gives null and leaves a reason in the error string, rather
    // than ending the program.
    EXPECT_EQ(Platform::LoadResourceLibrary(KUVO_TEST_BIN_DIR "/NoSuch.1033.so", &error), nullptr);
    EXPECT_FALSE(error.empty());

    {
        Platform::CResourceScope japanese(builtIn);
        EXPECT_EQ(AfxGetResourceHandle(), builtIn);
        EXPECT_EQ(AfxLoadString(100), "Project");
        EXPECT_EQ(Platform::FindDialogTemplate(200), &kGreeting);
        {
            // The inner scope puts the language library in front while the outer one stays behind
            // it. Text 101 comes from the library, template 200 is found in both and the library's
            // wins, and text 102 falls through to the built-in table.
            Platform::CResourceScope inner(english);
            EXPECT_EQ(AfxLoadString(101), "Only in English");
            EXPECT_NE(Platform::FindDialogTemplate(200), &kGreeting);
            EXPECT_STREQ(Platform::FindDialogTemplate(200)->caption, "Greeting");
            // What the language library lacks comes from the chain.
            EXPECT_EQ(AfxLoadString(102), "Only built in");
        }
        EXPECT_EQ(AfxGetResourceHandle(), builtIn);
        char buffer[8];
        // "Project" has 7 characters, so with the terminator it exactly fills the 8 bytes. The
        // return value does not count the terminator.
        EXPECT_EQ(LoadString(builtIn, 100, buffer, sizeof buffer), 7);
        // A size of 4 leaves room for 3 characters and the terminator, so the text is cut to "Pro"
        // and 3 is returned.
        EXPECT_EQ(LoadString(builtIn, 100, buffer, 4), 3) << "cut to the buffer";
        EXPECT_STREQ(buffer, "Pro");
        // LoadString asks only the module it is given. Text 102 is missing from the language
        // library, so this returns 0, although AfxLoadString found it through the chain just
        // above.
        EXPECT_EQ(LoadString(english, 102, buffer, sizeof buffer), 0);
    }
    // Starts out non-empty so that the check below can tell that a failed load clears the string
    // instead of leaving it alone.
    std::string missing = "x";
    EXPECT_FALSE(AfxLoadString(99999, missing));
    EXPECT_TRUE(missing.empty());

    // A dialog made inside a scope takes that module's template.
    {
        Platform::CResourceScope scope(english);
        Platform::CModalDialogDriver driver;
        std::string caption;
        // The caption is read by the driver while DoModal is still running, since the window no
        // longer exists once the call has returned.
        driver.handlers.push_back([&](HWND dialog) { caption = GetWindowTextString(dialog); });
        CDialog dialog(200);
        dialog.DoModal();
        EXPECT_EQ(caption, "Greeting");
    }
    // Both modules are released only after the last scope naming them has closed.
    Platform::FreeResourceLibrary(english);
    Platform::UnregisterResourceModule(builtIn);
}

TEST_F(Services, WaitCursorNests) {
    EXPECT_EQ(Platform::WaitCursorDepth(), 0);
    {
        CWaitCursor outer;
        {
            CWaitCursor inner;
            EXPECT_EQ(Platform::WaitCursorDepth(), 2);
            // Restore gives up the inner cursor before its block ends, taking the depth from 2 to
            // 1. The destructor still runs at the closing brace and must not count down again, or
            // the next check would see 0.
            inner.Restore();
            EXPECT_EQ(Platform::WaitCursorDepth(), 1);
        }
        EXPECT_EQ(Platform::WaitCursorDepth(), 1);
    }
    EXPECT_EQ(Platform::WaitCursorDepth(), 0);
}

TEST_F(Services, TimersDeliverWmTimerToTheirWindow) {
    const Platform::DialogTemplate t = {400, "t", 50, 30, WS_POPUP, "MS UI Gothic", 9, {}};
    class CTimed : public CDialog {
    public:
        using CDialog::CDialog;
        std::vector<UINT_PTR> ticks;
        void OnTimer(UINT_PTR id) override { ticks.push_back(id); }
    } dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&t, nullptr));
    // The timer is killed before the event loop has a chance to run, so id 1 must not appear among
    // the ticks later on. The second KillTimer finds nothing to stop and returns false.
    dialog.SetTimer(1, 1);
    EXPECT_TRUE(dialog.KillTimer(1));
    EXPECT_FALSE(dialog.KillTimer(1));
    ::SendMessage(dialog.GetSafeHwnd(), WM_TIMER, 5, 0);
    // SendMessage calls the handler before it returns. OnTimer receives the number passed as
    // wParam, here 5, without a timer of that id having been set.
    EXPECT_EQ(dialog.ticks, (std::vector<UINT_PTR>{5}));
    // A posted message arrives once the event loop runs, after the caller.
    dialog.PostMessage(WM_TIMER, 6, 0);
    EXPECT_EQ(dialog.ticks.size(), 1u);
    Platform::Test::Pump();
    EXPECT_EQ(dialog.ticks, (std::vector<UINT_PTR>{5, 6}));
    dialog.DestroyWindow();
}

TEST_F(Services, MenuButtonReportsTheChosenCommandWithItsClick) {
    const Platform::DialogTemplate t = {
        410, "m", 120, 40, WS_POPUP, "MS UI Gothic", 9, {{3100, Ctl::MenuButton, "追加", 5, 5, 60, 14}}};
    class CHolder : public CDialog {
    public:
        using CDialog::CDialog;
        // Binds the member to control 3100 during the dialog's data exchange. The menu, the
        // command result and the clicks below all go through this member, so the dialog must be
        // created first.
        void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 3100, button); }
        CMenuButton button;
    } dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&t, nullptr));
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 501, "TCP");
    menu.AppendMenu(MF_STRING, 502, "UDP");
    // Only the handle is handed over; the local CMenu has to stay alive until the last click is
    // done.
    dialog.button.m_hMenu = menu.GetSafeHmenu();
    std::vector<int> results;
    // The result is read inside the command handler, so it must already be set when the click is
    // reported.
    dialog.MapCommand(3100, [&] { results.push_back(dialog.button.m_nMenuResult); });
    Platform::CPopupMenuRecorder popups;
    // One answer per click: the first picks "UDP" (502), the second closes the menu. The 0 must
    // replace the earlier 502, as a leftover result would repeat the last command.
    popups.choices = {502, 0};
    Platform::Test::Click(dialog.button.GetSafeHwnd());
    Platform::Test::Click(dialog.button.GetSafeHwnd());
    EXPECT_EQ(results, (std::vector<int>{502, 0})) << "closing the menu without a choice gives 0";
    ASSERT_EQ(popups.shown.size(), 2u);
    EXPECT_EQ(popups.shown[0].size(), 2u);
    dialog.DestroyWindow();
}

// ---- progress of a long step

TEST_F(Services, ProgressNotesNestAndOnlyChangesReachTheService) {
    Platform::CProgressRecorder recorder;
    {
        Platform::CProgressNote outer("開く");
        outer.SetText("a");
        // The same text again produces no event, which is why "1:a" appears only once in the
        // expected list.
        outer.SetText("a");
        {
            // A nested note neither opens nor closes the display: its title and its end stay out
            // of the events, while texts set through it are passed on.
            Platform::CProgressNote inner("ignored");
            inner.SetText("b");
            for (int i = 0; i < 2000; ++i)
                inner.Pulse();
        }
        outer.SetText("c");
    }
    std::vector<std::string> seen;
    size_t pulses = 0;
    // Pulses are counted apart from the other events because how many get through depends on the
    // clock. That is also why they are checked against an upper limit and not an exact number.
    for (const Platform::ProgressEvent& e : recorder.events) {
        if (e.kind == Platform::ProgressEvent::Pulse)
            ++pulses;
        else
            seen.push_back(std::to_string(int(e.kind)) + ":" + e.text);
    }
    // The number is the event kind: 0 for the outer title, 1 for a changed text, 3 for the end,
    // which carries no text.
    EXPECT_EQ(seen, (std::vector<std::string>{"0:開く", "1:a", "1:b", "1:c", "3:"}));
    EXPECT_LE(pulses, 5u) << "pulses are passed on a few times a second, not on every call";
}

namespace {

// Finds the progress window by its object name among the top-level widgets. Null means that there
// is none, which is how the end of a note is checked.
QWidget* ProgressWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("KuvoProgress"))
            return w;
    return nullptr;
}

} // namespace

// The window of the window mode: over the main window, what is being done,
// the busy cursor; it gives way to a box that asks something, and goes at
// the end.
TEST_F(Services, TheProgressWindowShowsTheStepAndGivesWayToABox) {
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, "owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400), nullptr, 0));
    owner.MoveWindow(100, 80, 600, 400);
    Platform::Test::ShowAndActivate(owner.GetSafeHwnd());
    // The setter returns the handler it replaces; it is kept so that it can be put back at the end
    // of the test.
    const Platform::ProgressHandler previous = Platform::SetProgressHandler(Platform::WindowProgress);
    {
        // Texts cross this interface in code page 932, while the literals here are UTF-8, so they
        // are converted on the way in. The window's title and tooltip come back as Unicode and are
        // compared directly.
        Platform::CProgressNote note(babel::utf8_to_sjis_cp932("開いています"));
        note.SetText(babel::utf8_to_sjis_cp932("/home/user/大きな/project.tvc"));
        QWidget* window = ProgressWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("開いています"));
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        const auto* label = window->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        // The complete path is expected in the tooltip; of the visible text the test only requires
        // that it is not empty.
        EXPECT_EQ(label->toolTip(), QStringLiteral("/home/user/大きな/project.tvc"));
        EXPECT_FALSE(label->text().isEmpty());

        bool hiddenDuringBox = false;
        // WindowMessageBox does not return until the box is closed, so the look at the window is
        // queued beforehand and runs in the box's own event loop. Closing the box from here is
        // what lets the call return.
        QTimer::singleShot(0, [&] {
            hiddenDuringBox = !window->isVisible();
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        Platform::MessageBoxRequest request;
        request.text = "question";
        request.type = MB_OK;
        Platform::WindowMessageBox(request);
        EXPECT_TRUE(hiddenDuringBox);
        EXPECT_TRUE(window->isVisible()) << "back after the box";
    }
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Platform::SetProgressHandler(previous);
    owner.DestroyWindow();
}

// ---- the folder picker

// A folder typed that does not exist yet is offered to be made, and made
// when the user agrees; refused, the picker stays open.
TEST_F(Services, TheFolderPickerMakesATypedFolderWhenTheUserAgrees) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // Neither of the two levels below the temporary folder exists, so agreeing has to create both.
    const QString wanted = temp.path() + QStringLiteral("/出力/new");
    Platform::CMessageBoxRecorder boxes;
    boxes.answers = {IDNO, IDYES};
    bool stayedOpen = false;
    // Queued before the picker opens and run by its modal loop. The first accept meets the answer
    // IDNO, the second IDYES.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(wanted);
        // accept() is protected in QFileDialog, so it is invoked by name. The direct connection
        // runs it at once, so the next line already sees its outcome.
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection); // No
        stayedOpen = dialog->isVisible() && !QFileInfo::exists(wanted);
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection); // Yes
    });
    Platform::FileDialogRequest request;
    request.folder = true;
    request.open = true;
    request.fileName = babel::utf8_to_sjis_cp932(temp.path().toStdString());
    const Platform::FileDialogResult result = Platform::WindowFileDialog(request);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(boxes.requests.size(), 2u);
    EXPECT_EQ(boxes.requests[0].type, UINT(MB_ICONQUESTION | MB_YESNO));
    // The question has to name the folder the user typed; its text is converted back from code
    // page 932 for the search.
    EXPECT_NE(babel::sjis_cp932_to_utf8(boxes.requests[0].text).find(wanted.toStdString()),
              std::string::npos);
    EXPECT_TRUE(QFileInfo(wanted).isDir());
    ASSERT_EQ(result.answer, IDOK);
    ASSERT_EQ(result.paths.size(), 1u);
    EXPECT_EQ(babel::sjis_cp932_to_utf8(result.paths[0]), wanted.toStdString());
}
