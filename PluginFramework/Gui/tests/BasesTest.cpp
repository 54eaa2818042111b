// The dialog, property page, property sheet, form view and form manager
// bases on the offscreen platform.

#include "PluginFramework/Gui/ZoltpDialog.h"
#include "PluginFramework/Gui/ZoltpFormManager.h"
#include "PluginFramework/Gui/ZoltpFormView.h"
#include "PluginFramework/Gui/ZoltpPropertyPage.h"
#include "PluginFramework/ZoltpRequests.h"

#include "Platform/Gui/Services.h"
#include "Platform/testsupport/GuiTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using Platform::Ctl;
using Platform::Test::CGuiTest;

namespace {

// Both ids are reused by several templates below. Each template makes its own window, so the
// numbers don't clash, but IDC_BOX is a check box on kPage and an edit on kTallViewTemplate.
constexpr int IDC_FIELD = 1200;
constexpr int IDC_BOX = 1201;

const Platform::DialogTemplate kEditDialog = {
    820,
    "編集",
    200,
    80,
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "MS UI Gothic",
    9,
    {
        {IDC_FIELD, Ctl::Edit, "", 7, 7, 100, 14, WS_TABSTOP},
        {IDOK, Ctl::DefPushButton, "OK", 90, 60, 50, 14, WS_TABSTOP},
        {IDCANCEL, Ctl::PushButton, "キャンセル", 143, 60, 50, 14, WS_TABSTOP},
    }};

class Bases : public CGuiTest {};

} // namespace

// Runs every pair of key and focused control, four dialogs in all. The driver's handler acts while
// DoModal is still running: it presses the key, notes whether the dialog is still up, then clicks
// OK to end the loop.
TEST_F(Bases, ReturnAndEscapeNeverCloseAPlugInDialog) {
    for (UINT key : {VK_RETURN, VK_ESCAPE}) {
        for (int control : {IDC_FIELD, int(IDOK)}) {
            Platform::CModalDialogDriver driver;
            // Starts false, so a handler that never ran fails the check as well.
            bool openAfterKey = false;
            driver.handlers.push_back([&](HWND dialog) {
                Platform::Test::PressKey(GetDlgItem(dialog, control), key);
                // Read before the click. A dialog closed by Return on OK would also give IDOK, so
                // the result of DoModal alone can't tell the two apart.
                openAfterKey = IsWindowVisible(dialog);
                Platform::Test::Click(GetDlgItem(dialog, IDOK));
            });
            GUI::CZoltpDialog dialog(&kEditDialog);
            EXPECT_EQ(dialog.DoModal(), IDOK);
            EXPECT_TRUE(openAfterKey) << "key " << key << " in control " << control;
        }
    }
}

namespace {

const Platform::DialogTemplate kPage = {
    830,
    "ページ",
    150,
    60,
    WS_CHILD,
    "MS UI Gothic",
    9,
    {
        {IDC_FIELD, Ctl::Edit, "", 7, 7, 100, 14, WS_TABSTOP},
        {IDC_BOX, Ctl::AutoCheckBox, "使用する", 7, 27, 100, 10, WS_TABSTOP},
    }};

// A page that records its steps; its box stays disabled by its own rule.
class CRecordingPage : public GUI::CZoltpPropertyPage {
public:
    // The log is held by reference and shared by all pages of a sheet, which makes the order
    // between pages visible. It has to outlive the pages.
    CRecordingPage(std::vector<std::string>& log, std::string name)
        : CZoltpPropertyPage(&kPage), m_log(log), m_name(std::move(name)) {}
    void SaveData() override { m_log.push_back(m_name + " save"); }
    void LoadData() override { m_log.push_back(m_name + " load"); }
    void UpdateControlStates() override {
        // Logged before the window check, so a call on a page without a window is recorded too.
        m_log.push_back(m_name + " update");
        // The sheet also runs this rule on pages that were not shown yet, and those have no box to
        // look up.
        if (GetSafeHwnd())
            GetDlgItem(IDC_BOX)->EnableWindow(FALSE);
    }
    // Only for a page that has its window: the control is used without a null check.
    bool FieldEnabled() { return GetDlgItem(IDC_FIELD)->IsWindowEnabled(); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

// A plain dialog that serves as the parent window. The tests make it modeless with CreateIndirect
// and destroy it themselves.
class CHost : public CDialog {
public:
    CHost() : CDialog(&kEditDialog) {}
};

} // namespace

// Only the first two of the three pages ever get a window. The enable state must therefore reach a
// page that exists (p1), one made while the sheet is disabled (p2) and one that is never made
// (p3).
TEST_F(Bases, SheetEnableStateReachesPagesShownLater) {
    CHost host;
    ASSERT_TRUE(host.CreateIndirect(&kEditDialog, nullptr));
    std::vector<std::string> log;
    CRecordingPage first(log, "p1");
    CRecordingPage second(log, "p2");
    CRecordingPage third(log, "p3");
    GUI::CZoltpPropertySheet sheet;
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.AddPage(&third);
    ASSERT_TRUE(sheet.Create(&host));
    EXPECT_TRUE(sheet.GetStyle() & WS_TABSTOP);
    // WS_EX_CONTROLPARENT lets the host's keyboard navigation step into the controls of the pages.
    EXPECT_TRUE(sheet.GetExStyle() & WS_EX_CONTROLPARENT);
    EXPECT_TRUE(first.IsInitialised());
    EXPECT_FALSE(second.IsInitialised()) << "a page is made when first shown";

    // Creating the sheet may already have written steps; from here the log shows only what
    // SetEnable causes.
    log.clear();
    sheet.SetEnable(FALSE);
    EXPECT_FALSE(first.FieldEnabled());
    EXPECT_TRUE(log.empty()) << "disabling runs no page rule";

    // The second page gets its window only now, after SetEnable(FALSE) has returned, so the sheet
    // has to remember the state and apply it to the new page.
    sheet.SetActivePage(1);
    EXPECT_TRUE(second.IsInitialised());
    EXPECT_FALSE(second.FieldEnabled()) << "comes up disabled";
    EXPECT_FALSE(second.GetDlgItem(IDC_BOX)->IsWindowEnabled());

    log.clear();
    sheet.SetEnable(TRUE);
    // In page order: children enabled (when there is a window), then the page's rule.
    const std::vector<std::string> expected = {"p1 update", "p2 update", "p3 update"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(first.FieldEnabled());
    EXPECT_TRUE(second.FieldEnabled());
    EXPECT_FALSE(second.GetDlgItem(IDC_BOX)->IsWindowEnabled()) << "narrowed again by the page's rule";

    log.clear();
    // Each call runs over all pages before it returns, in the order they were added. The third
    // page has no window and its overrides are called all the same, so an override that touches
    // controls must check for the window first.
    sheet.SaveData();
    sheet.LoadData();
    const std::vector<std::string> steps = {"p1 save", "p2 save", "p3 save", "p1 load", "p2 load", "p3 load"};
    EXPECT_EQ(log, steps);
    // The child goes before its parent, and both go while the pages and the log they write to are
    // still alive.
    sheet.DestroyWindow();
    host.DestroyWindow();
}

namespace {

const Platform::DialogTemplate kViewTemplate = {
    840, "", 200, 100, WS_CHILD, "MS UI Gothic", 9, {{IDC_FIELD, Ctl::Edit, "", 7, 7, 100, 14, WS_TABSTOP}}};

// Sums up the calls of all views in one test. The manager makes views from their class alone, so a
// log can't be passed to their constructor and they reach it through g_log.
struct ViewLog {
    std::vector<std::string> calls;
    int saves = 0;
    int commands = 0;
};
// Set from SetUp to TearDown only. The views use it without a null check, so none may run outside
// that span.
ViewLog* g_log = nullptr;

class CTestView : public GUI::CZoltpFormView {
public:
    CTestView() : CZoltpFormView(&kViewTemplate) {
        // The same id has two handlers, one for the command itself and one for its user interface
        // state. RouteCommand picks between them by the notification code.
        MapCommand(500, [] { ++g_log->commands; });
        MapUpdateUI(500, [](CCmdUI* ui) { ui->Enable(FALSE); });
    }
    void OnInitialUpdate() override {
        // Notes the id the window has at this moment, before the base class runs. This is how the
        // tests see whether the view was the main pane (59648) or parked while it was initialised.
        g_log->calls.push_back("init " + std::to_string(GetDlgCtrlID()));
        CZoltpFormView::OnInitialUpdate();
    }
    // Counts the call and leaves out the base class, so saves is the number of commits that
    // reached a view.
    void SaveData() override { ++g_log->saves; }
};

// A view class whose window cannot be made.
class CBrokenView : public GUI::CZoltpFormView {
public:
    CBrokenView() : CZoltpFormView(nullptr) {}
};

// The frame fits its main pane into its client area when it is resized.
class CTestFrame : public CWnd {
public:
    void OnSize(UINT, int cx, int cy) override {
        // Only the child with the main pane id is resized; parked pages keep their size. Before a
        // page is shown there is no such child, hence the null check.
        if (CWnd* view = GetDlgItem(int(GUI::kZoltpActivePaneId)))
            view->MoveWindow(0, 0, cx, cy);
    }
};

// The members are destroyed in reverse order: the manager first, then the frame and host its views
// lived in, and the log last.
class FormManager : public CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        // Must come before the first view is made, because OnInitialUpdate writes to the log.
        g_log = &log;
        ASSERT_TRUE(host.CreateIndirect(&kEditDialog, nullptr));
        // The tests count on this size: a view laid out by the frame is 300 wide, and the tall
        // page doesn't fit into a height of 200.
        ASSERT_TRUE(frame.CreateChild("", WS_VISIBLE, CRect(0, 0, 300, 200), &host, 77));
        forms.SetFrame(frame.GetSafeHwnd());
    }
    void TearDown() override {
        // The views go first, while the frame and g_log are still valid. Destroying the host then
        // takes the frame's window with it.
        forms.DestroyAllForms();
        host.DestroyWindow();
        g_log = nullptr;
        CGuiTest::TearDown();
    }
    // The page must have its view already; one added with AddPage has a null view until it is
    // made.
    int IdOf(unsigned index) { return forms.Pages()[index].view->GetDlgCtrlID(); }
    ViewLog log;
    CHost host;
    CTestFrame frame;
    GUI::CZoltpFormManager forms;
};

} // namespace

TEST_F(FormManager, PagesAreParkedUnderTheirIndexAndTheShownOneIsTheMainPane) {
    // An arbitrary address. The test only compares the pointer it gets back.
    CZoltpDocument* document = reinterpret_cast<CZoltpDocument*>(0x1234);
    // The first element is the document that each view returns from GetDocument.
    const void* context[2] = {document, nullptr};
    for (const char* caption : {"システム", "タスク", "セマフォ"})
        ASSERT_NE(forms.AddForm(ZOLTP_RUNTIME_VIEW(CTestView), context, caption), nullptr);
    // A view that can't be made adds no page, so the count below stays at three.
    EXPECT_EQ(forms.AddForm(ZOLTP_RUNTIME_VIEW(CBrokenView), context, "x"), nullptr);
    ASSERT_EQ(forms.GetPageCount(), 3u);
    // A parked page has the id 59648 + 1 + its index: page 0 has 59649 and page 2 has 59651. The
    // number 59648 itself is kept for the page on show.
    EXPECT_EQ(IdOf(0), 59649);
    EXPECT_EQ(IdOf(1), 59650);
    EXPECT_EQ(IdOf(2), 59651);
    for (const auto& page : forms.Pages()) {
        EXPECT_FALSE(page.view->GetStyle() & WS_VISIBLE);
        EXPECT_EQ(page.view->GetDocument(), document);
        EXPECT_EQ(page.view->GetFormManager(), &forms);
        EXPECT_EQ(page.view->GetParent(), &frame);
        EXPECT_TRUE(page.view->GetStyle() & WS_BORDER);
    }
    // Each view was initialised once, while it still carried the main pane id.
    EXPECT_EQ(log.calls, std::vector<std::string>(3, "init 59648"));

    GUI::ZoltpPageEntry entry;
    ASSERT_TRUE(forms.GetPageEntry(1, entry));
    EXPECT_EQ(entry.caption, "タスク");
    EXPECT_EQ(entry.parentIndex, -1);
    EXPECT_EQ(entry.view, forms.Pages()[1].view->GetSafeHwnd());
    // With three pages, index 3 is the first one outside.
    EXPECT_FALSE(forms.GetPageEntry(3, entry));

    log.calls.clear();
    // Page 1 trades its parking id 59650 for 59648, and the other two keep theirs.
    forms.ActivateForm(1);
    EXPECT_EQ(IdOf(0), 59649);
    EXPECT_EQ(IdOf(1), 59648);
    EXPECT_EQ(IdOf(2), 59651);
    EXPECT_TRUE(forms.Pages()[1].view->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(log.calls, std::vector<std::string>{"init 59648"}) << "a page re-reads its model when shown";
    CRect rect;
    forms.Pages()[1].view->GetWindowRect(&rect);
    // The frame's own size hasn't changed, so showing the page must make the frame lay out again.
    // OnSize finds the view only once it carries the main pane id.
    EXPECT_EQ(rect.Width(), 300) << "the frame laid the view out";

    // The page left gets its parking id back and is hidden, so two windows don't share the main
    // pane id.
    forms.ActivateForm(2);
    EXPECT_EQ(IdOf(1), 59650);
    EXPECT_FALSE(forms.Pages()[1].view->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(IdOf(2), 59648);
    EXPECT_EQ(forms.GetCurrentPage(), 2u);

    forms.ActivateForm(7); // outside: nothing changes
    EXPECT_EQ(IdOf(2), 59648);
    EXPECT_EQ(forms.GetCurrentPage(), 2u);

    // Parks the shown page without putting another in its place.
    forms.HideActiveView();
    EXPECT_EQ(IdOf(2), 59651);
    EXPECT_FALSE(forms.Pages()[2].view->GetStyle() & WS_VISIBLE);
}

// Committing goes to the page on show, while RouteCommand goes to the page whose index it is
// given.
TEST_F(FormManager, CommitAndCommandsGoToTheCurrentPage) {
    const void* context[2] = {nullptr, nullptr};
    forms.AddForm(ZOLTP_RUNTIME_VIEW(CTestView), context, "a");
    forms.AddForm(ZOLTP_RUNTIME_VIEW(CTestView), context, "b");
    forms.ActivateForm(1);
    EXPECT_TRUE(forms.CommitCurrentPage());
    // One save for two pages: the hidden page "a" was not asked.
    EXPECT_EQ(log.saves, 1);
    forms.Pages()[1].view->EnableWindow(FALSE);
    // The call reports false and SaveData isn't run, so the count stays at 1.
    EXPECT_FALSE(forms.CommitCurrentPage()) << "a disabled page is not committed";
    EXPECT_EQ(log.saves, 1);

    // Neither of the two answers, so a value written by RouteCommand can be told from one left
    // alone.
    int result = -1;
    ZoltpCommandRoute command{500, CN_COMMAND, nullptr, nullptr};
    // Page 0 is hidden and still runs its handler. The return value says that the page exists;
    // result says whether it handled the command.
    ASSERT_TRUE(forms.RouteCommand(0, command, result));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(log.commands, 1);
    CCmdUI ui;
    ZoltpCommandRoute update{500, CN_UPDATE_COMMAND_UI, &ui, nullptr};
    // Page 1 answers although its window was disabled above.
    ASSERT_TRUE(forms.RouteCommand(1, update, result));
    EXPECT_TRUE(ui.m_touched);
    EXPECT_FALSE(ui.m_enabled);
    ZoltpCommandRoute unknown{501, CN_COMMAND, nullptr, nullptr};
    // Command 501 has no handler: the page exists, so the call returns true, but result is 0.
    // Index 2 below has no page, and the call itself returns false.
    ASSERT_TRUE(forms.RouteCommand(1, unknown, result));
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(forms.RouteCommand(2, command, result));
}

namespace {

// Taller than the frame: its last field lies below the frame's bottom.
const Platform::DialogTemplate kTallViewTemplate = {841,
                                                    "",
                                                    150,
                                                    400,
                                                    WS_CHILD,
                                                    "MS UI Gothic",
                                                    9,
                                                    {
                                                        {IDC_FIELD, Ctl::Edit, "", 7, 7, 100, 14, WS_TABSTOP},
                                                        {IDC_BOX, Ctl::Edit, "", 7, 379, 100, 14, WS_TABSTOP},
                                                    }};

// The last field reaches from 379 to 393 dialog units on a page 400 high, while the fixture's
// frame is 200 pixels high.
class CTallView : public GUI::CZoltpFormView {
public:
    CTallView() : CZoltpFormView(&kTallViewTemplate) {}
};

} // namespace

// A page taller than the frame scrolls; it keeps its place while it is
// shown, and starts at the top each time it is shown again.
TEST_F(FormManager, APageLargerThanTheFrameScrollsAndStartsAtTheTopWhenShown) {
    const void* context[2] = {nullptr, nullptr};
    forms.AddForm(ZOLTP_RUNTIME_VIEW(CTallView), context, "tall");
    forms.AddForm(ZOLTP_RUNTIME_VIEW(CTestView), context, "short");
    // The host's template has no WS_VISIBLE, so the windows are put on screen before the wheel is
    // turned.
    Platform::Test::ShowAndActivate(host.GetSafeHwnd());
    forms.ActivateForm(0);
    Platform::Test::Pump();
    GUI::CZoltpFormView* view = forms.Pages()[0].view;
    EXPECT_TRUE(view->GetStyle() & WS_VSCROLL);
    CWnd* last = view->GetDlgItem(IDC_BOX);
    ASSERT_NE(last, nullptr);
    CRect page, field;
    // Reads both rectangles anew on each call, since scrolling moves the field. They are in screen
    // coordinates, so they compare directly, and the field counts only when its full height is
    // inside the page.
    auto lastShows = [&] {
        view->GetWindowRect(&page);
        last->GetWindowRect(&field);
        return field.top >= page.top && field.bottom <= page.bottom;
    };
    EXPECT_FALSE(lastShows());
    Platform::Test::TurnWheel(view->GetSafeHwnd(), 30);
    EXPECT_TRUE(lastShows());
    // The position is taken from the view instead of being written as a number, and later compared
    // with itself.
    const int bottom = view->GetScrollPos(SB_VERT);
    EXPECT_GT(bottom, 0);

    // Only the width changes, from 300 to 280. The height stays at 200, so the position reached
    // before is still valid and must be kept exactly.
    frame.MoveWindow(0, 0, 280, 200); // the frame lays its page out again
    Platform::Test::Pump();
    EXPECT_EQ(view->GetScrollPos(SB_VERT), bottom);

    forms.ActivateForm(1);
    forms.ActivateForm(0);
    EXPECT_EQ(view->GetScrollPos(SB_VERT), 0);
    EXPECT_FALSE(lastShows());
    Platform::Test::TurnWheel(view->GetSafeHwnd(), 30);
    // The wheel has moved the page away from the top again, so the 0 below comes from this call.
    // Choosing the page already on show counts as showing it again.
    forms.ActivateForm(0); // the same page chosen again
    EXPECT_EQ(view->GetScrollPos(SB_VERT), 0);
}

TEST_F(FormManager, DestroyingAViewRemovesItsEntry) {
    forms.DestroyAllForms(); // empty: nothing
    const void* context[2] = {nullptr, nullptr};
    for (int i = 0; i < 3; ++i)
        forms.AddForm(ZOLTP_RUNTIME_VIEW(CTestView), context, "p");
    // Fetched before the removal, because this view moves from index 2 to index 1.
    GUI::CZoltpFormView* last = forms.Pages()[2].view;
    // The window is destroyed directly and not through the manager, which has to notice and drop
    // the entry by itself.
    forms.Pages()[1].view->DestroyWindow();
    ASSERT_EQ(forms.GetPageCount(), 2u);
    EXPECT_EQ(forms.Pages()[1].view, last) << "later pages move down";
    forms.DestroyAllForms();
    EXPECT_EQ(forms.GetPageCount(), 0u);
    EXPECT_EQ(frame.GetWindow(GW_CHILD), nullptr);
}

namespace {

// The context a page tree hands over: {document, index}.
struct PageContext {
    // Has to stay first. The inherited SetDocument finds the document here just as it does in the
    // {document, nullptr} arrays of the other tests.
    CZoltpDocument* document;
    int index;
};

// Remembers the index its context gave it.
class CIndexedView : public CTestView {
public:
    // Lets the base class take the document, then copies the index out. The pointer carries no
    // type, so this view may only be added with a PageContext or null; null gives -1.
    void SetDocument(const void* context) override {
        CTestView::SetDocument(context);
        index = context ? static_cast<const PageContext*>(context)->index : -1;
    }
    int index = -1;
};

// Counts direct children, hidden ones included, so parked views are counted too.
int ChildrenOf(CWnd& parent) {
    int count = 0;
    for (CWnd* child = parent.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        ++count;
    return count;
}

} // namespace

// Pages added with AddPage have no window until they are first shown or
// their window is asked for; then they are made as AddForm makes them.
TEST_F(FormManager, APageAddedForLaterGetsItsViewWhenFirstShown) {
    CZoltpDocument* document = reinterpret_cast<CZoltpDocument*>(0x1234);
    {
        // The manager keeps its own copy of the context.
        PageContext context{document, 0};
        for (const char* caption : {"システム", "タスク", "セマフォ"}) {
            GUI::CZoltpFormManager::PageEntry& entry =
                forms.AddPage(ZOLTP_RUNTIME_VIEW(CIndexedView), context, caption);
            // Set before the index moves on, so the pages get the images 10, 11 and 12.
            entry.image = entry.selectedImage = context.index + 10;
            ++context.index;
        }
    }
    ASSERT_EQ(forms.GetPageCount(), 3u);
    EXPECT_EQ(ChildrenOf(frame), 0);
    EXPECT_TRUE(log.calls.empty());

    // The navigation tree's questions make no window.
    char caption[ZOLTP_PAGE_CAPTION_SIZE] = {};
    // The window handle starts out as a non-null value, so the null found below must have been
    // written by the request.
    ZoltpPageInfo info{reinterpret_cast<HWND>(1), caption, 0, 0, 0};
    int result = 0;
    ASSERT_TRUE(
        ZoltpHandlePageRequest(&forms, REQ_GET_PAGE_INFO, 1, reinterpret_cast<LPARAM>(&info), result));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(info.hwnd, nullptr);
    EXPECT_STREQ(caption, "タスク");
    EXPECT_EQ(info.image, 11);
    ZoltpCommandRoute command{500, CN_COMMAND, nullptr, nullptr};
    result = -1;
    // The page exists, so the call returns true, but without a view nothing handles command 500
    // and result is 0. The same command gives 1 on a page that has its view.
    ASSERT_TRUE(forms.RouteCommand(1, command, result));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ChildrenOf(frame), 0);

    // Makes the view of this page only; its neighbours stay without one.
    forms.ActivateForm(1);
    ASSERT_NE(forms.Pages()[1].view, nullptr);
    EXPECT_EQ(forms.Pages()[0].view, nullptr);
    EXPECT_EQ(forms.Pages()[2].view, nullptr);
    auto* task = dynamic_cast<CIndexedView*>(forms.Pages()[1].view);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->index, 1);
    EXPECT_EQ(task->GetDocument(), document);
    EXPECT_EQ(task->GetFormManager(), &forms);
    EXPECT_EQ(task->GetParent(), &frame);
    EXPECT_EQ(IdOf(1), 59648);
    EXPECT_TRUE(task->GetStyle() & WS_VISIBLE);
    // Set up when made and read again when shown, as a page made at once.
    EXPECT_EQ(log.calls, std::vector<std::string>(2, "init 59648"));
    CRect rect;
    task->GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 300) << "the frame laid the view out";
    EXPECT_TRUE(forms.CommitCurrentPage());
    EXPECT_EQ(log.saves, 1);

    // Another page: the shown one is parked first, one view carries the main pane id.
    log.calls.clear();
    forms.ActivateForm(2);
    EXPECT_EQ(IdOf(1), 59650);
    EXPECT_FALSE(task->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(IdOf(2), 59648);
    EXPECT_EQ(dynamic_cast<CIndexedView*>(forms.Pages()[2].view)->index, 2);
    forms.ActivateForm(1);
    EXPECT_EQ(forms.Pages()[1].view, task) << "made once";
    // Page 2 accounts for two entries, one when made and one when shown. Page 1 was made before
    // and adds one for being shown again.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"init 59648", "init 59648", "init 59648"}));
    EXPECT_EQ(ChildrenOf(frame), 2);

    // Who asks for the page's window gets one, parked; the shown page stays.
    GUI::ZoltpPageEntry entry;
    // Unlike REQ_GET_PAGE_INFO above, this call makes the missing view, because the entry hands
    // out its window.
    ASSERT_TRUE(forms.GetPageEntry(0, entry));
    ASSERT_NE(entry.view, nullptr);
    EXPECT_EQ(entry.view, forms.Pages()[0].view->GetSafeHwnd());
    EXPECT_EQ(entry.caption, "システム");
    EXPECT_EQ(entry.image, 10);
    EXPECT_EQ(IdOf(0), 59649);
    EXPECT_FALSE(forms.Pages()[0].view->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(IdOf(1), 59648);
    EXPECT_EQ(forms.GetCurrentPage(), 1u);
    EXPECT_FALSE(forms.GetPageEntry(3, entry));
}

namespace {

// Its set-up fails on a description it cannot use.
class CThrowingView : public CTestView {
public:
    // The window exists by the time a view is initialised, so the manager has to remove it again
    // after the exception.
    void OnInitialUpdate() override { throw std::runtime_error("no description of the peripheral"); }
};

} // namespace

// Two pages that work stand around two that fail, one without a template and one that throws, to
// show that a failure doesn't stop later pages.
TEST_F(FormManager, APageForLaterWhoseViewCannotBeMadeIsShownEmptyAndGoesWithTheOthers) {
    const PageContext context{nullptr, 0};
    forms.AddPage(ZOLTP_RUNTIME_VIEW(CIndexedView), context, "a");
    forms.AddPage(ZOLTP_RUNTIME_VIEW(CBrokenView), context, "broken");
    forms.AddPage(ZOLTP_RUNTIME_VIEW(CThrowingView), context, "throws");
    forms.AddPage(ZOLTP_RUNTIME_VIEW(CIndexedView), context, "d");
    // Must be in place before the first activation, as a failure is told in a message box.
    Platform::CMessageBoxRecorder boxes;
    forms.ActivateForm(0);
    for (unsigned page : {1u, 2u}) {
        SCOPED_TRACE(page);
        forms.ActivateForm(page);
        EXPECT_FALSE(forms.Pages()[0].view->GetStyle() & WS_VISIBLE) << "the page left is hidden";
        EXPECT_EQ(forms.GetActiveView(), nullptr);
        GUI::ZoltpPageEntry entry;
        // True only means that the index is valid. The view can still be null, so callers must
        // check it.
        ASSERT_TRUE(forms.GetPageEntry(page, entry));
        EXPECT_EQ(entry.view, nullptr);
        EXPECT_EQ(ChildrenOf(frame), 1) << "no window is left behind";
    }
    // The set-up's failure is told once, in its own words; a page is tried once.
    forms.ActivateForm(2);
    // Page 2 was activated twice and its entry asked for once, yet there is one message. Page 1
    // failed without any.
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, "no description of the peripheral");
    forms.ActivateForm(3);
    // The views of pages 0 and 3.
    EXPECT_EQ(ChildrenOf(frame), 2);

    // Pages never shown go with the ones made.
    forms.DestroyAllForms();
    EXPECT_EQ(forms.GetPageCount(), 0u);
    EXPECT_EQ(frame.GetWindow(GW_CHILD), nullptr);
}
