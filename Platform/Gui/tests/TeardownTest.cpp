// Windows going away while one of their controls holds the focus: neither
// the destructor of a window object nor DestroyWindow may let the toolkit's
// focus moves reach a handler.

#include "Platform/Gui/Dialog.h"
#include "Platform/Gui/Frame.h"
#include "Platform/testsupport/GuiTest.h"

#include "Recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using Platform::Ctl;
using Platform::Test::CGuiTest;

namespace {

// The fields share these ids across the templates below, so a notification's id alone does not say
// which window it came from; the dialog that received it does.
enum : int { IDC_FIRST = 2001, IDC_SECOND = 2002, IDC_THIRD = 2003 };

// Three fields: hiding the focused one moves the toolkit's focus to the next.
const std::vector<Platform::ControlTemplate> kFields = {
    {IDC_FIRST, Ctl::Edit, "", 7, 7, 80, 14},
    {IDC_SECOND, Ctl::Edit, "", 7, 27, 80, 14},
    {IDC_THIRD, Ctl::ComboBox, "", 7, 47, 80, 60, CBS_DROPDOWNLIST},
    {IDOK, Ctl::DefPushButton, "OK", 100, 7, 50, 14},
};
const Platform::DialogTemplate kPopup = {
    61, "popup", 160, 80, DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS UI Gothic", 9, kFields};
const Platform::DialogTemplate kChild = {62, "", 160, 80, WS_CHILD | WS_VISIBLE, "MS UI Gothic", 9, kFields};
// The dialog that stays. Its one edit begins at x 170, beyond the 160 units of the child dialog,
// so both can be shown together and the edit is somewhere the focus could wrongly go when the
// child disappears.
const Platform::DialogTemplate kHolder = {63,
                                          "holder",
                                          240,
                                          160,
                                          WS_POPUP | WS_CAPTION,
                                          "MS UI Gothic",
                                          9,
                                          {{IDC_FIRST, Ctl::Edit, "", 170, 7, 60, 14}}};

// A window object of a derived class whose handlers use its own members, as
// every page and dialog does. After its destructor ran, a handler that still
// runs counts a late call (and touches freed memory, which AddressSanitizer
// reports).
template <class Base> class CWatched : public Base {
public:
    template <class... Args>
    CWatched(int& late, bool& gone, Args&&... args) : Base(std::forward<Args>(args)...), m_gone(gone) {
        // Gives the vector its heap buffer before any message arrives; the first 64 entries then
        // need no reallocation.
        m_seen.reserve(64);
        // The two captures by reference bind to the test's own variables, not to the constructor's
        // parameters. They stay valid when the object is gone, so a late call can still be
        // counted, whereas m_seen is a member and dies with it.
        for (UINT message : {WM_COMMAND, WM_NOTIFY, WM_SETFOCUS, WM_KILLFOCUS, WM_DESTROY})
            this->MapMessage(message, [this, message, &late, &gone](WPARAM, LPARAM) {
                if (gone)
                    ++late;
                m_seen.push_back(message);
                return LRESULT(0);
            });
    }
    // Runs before the base destructor, so messages sent while the base takes the window down
    // already count as late.
    ~CWatched() override { m_gone = true; }

private:
    bool& m_gone;
    std::vector<UINT> m_seen;
};

class Teardown : public CGuiTest {};

} // namespace

TEST_F(Teardown, DeletingAWindowWhoseControlHoldsTheFocusReachesNoHandlerOfTheGoneObject) {
    // What a case makes besides the window it deletes (pages, controls).
    using Keep = std::vector<std::shared_ptr<CWnd>>;
    // One kind of window to delete. A null result from make means that building it failed, which
    // the loop reports under the case's name.
    struct Case {
        const char* name;
        // Builds the window to delete (parent: a dialog that stays) and
        // answers the control that gets the focus.
        std::function<std::unique_ptr<CWnd>(CWnd& parent, int& late, bool& gone, HWND& focus, Keep& keep)>
            make;
    };
    const Case cases[] = {
        {"pop-up dialog",
         [](CWnd&, int& late, bool& gone, HWND& focus, Keep&) -> std::unique_ptr<CWnd> {
             auto d = std::make_unique<CWatched<CDialog>>(late, gone, &kPopup);
             if (!d->CreateIndirect(&kPopup, nullptr))
                 return nullptr;
             // The fields after this one can take the focus, so hiding it gives the toolkit a
             // reason to move the focus on.
             focus = d->GetDlgItem(IDC_FIRST)->GetSafeHwnd();
             return d;
         }},
        {"child dialog (a page) in a dialog that stays",
         [](CWnd& parent, int& late, bool& gone, HWND& focus, Keep&) -> std::unique_ptr<CWnd> {
             auto d = std::make_unique<CWatched<CDialog>>(late, gone, &kChild);
             if (!d->CreateIndirect(&kChild, &parent))
                 return nullptr;
             focus = d->GetDlgItem(IDC_FIRST)->GetSafeHwnd();
             return d;
         }},
        {"form view",
         [](CWnd& parent, int& late, bool& gone, HWND& focus, Keep&) -> std::unique_ptr<CWnd> {
             auto v = std::make_unique<CWatched<CFormView>>(late, gone, &kChild);
             if (!v->Create(&parent, AFX_IDW_PANE_FIRST, WS_CHILD | WS_VISIBLE))
                 return nullptr;
             focus = v->GetDlgItem(IDC_SECOND)->GetSafeHwnd();
             return v;
         }},
        {"property sheet in a dialog, the focus on its page",
         [](CWnd& parent, int& late, bool& gone, HWND& focus, Keep& keep) -> std::unique_ptr<CWnd> {
             // The sheet receives only a raw pointer to its page. The shared pointer in keep owns
             // the page and lets it outlive the sheet.
             auto page = std::make_shared<CPropertyPage>(&kChild);
             keep.push_back(page);
             auto s = std::make_unique<CWatched<CPropertySheet>>(late, gone, "sheet", &parent);
             s->AddPage(page.get());
             if (!s->Create(&parent))
                 return nullptr;
             focus = page->GetDlgItem(IDC_FIRST)->GetSafeHwnd();
             return s;
         }},
        {"frame",
         [](CWnd&, int& late, bool& gone, HWND& focus, Keep& keep) -> std::unique_ptr<CWnd> {
             auto f = std::make_unique<CWatched<CFrameWnd>>(late, gone);
             if (!f->LoadFrame(0))
                 return nullptr;
             // This frame gets no fields from a template, so two edits are made by hand, with tops
             // at 0 and 30 and ids 7 and 8. The second is there for the focus to move to when the
             // first goes.
             for (int i = 0; i < 2; ++i) {
                 auto edit = std::make_shared<CEdit>();
                 keep.push_back(edit);
                 if (!edit->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 30 * i, 80, 30 * i + 20),
                                   f.get(), UINT(7 + i)))
                     return nullptr;
             }
             focus = keep.front()->GetSafeHwnd();
             return f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh holder for each case keeps notifications of one window from showing up in the
        // next. It is the parent passed to make; the pop-up and the frame do not use it.
        CRecordingDialog holder(&kHolder);
        ASSERT_TRUE(holder.CreateIndirect(&kHolder, nullptr));
        int late = 0;
        bool gone = false;
        HWND focus = nullptr;
        // Declared ahead of the window so that on an early exit the window is destroyed first,
        // while its pages, controls and the two counters still exist.
        Keep keep;
        std::unique_ptr<CWnd> window = c.make(holder, late, gone, focus, keep);
        ASSERT_TRUE(window);
        ASSERT_NE(focus, nullptr);
        Platform::Test::ShowAndActivate(window->GetSafeHwnd());
        Platform::Test::Focus(focus);
        ASSERT_EQ(::GetFocus(), focus);
        // Activating and focusing have produced notifications of their own; dropping them leaves
        // only what the deletion causes.
        holder.seen.clear();

        // Deletes the window with the focus still inside it. Pumping afterwards delivers what the
        // toolkit only queued, so late focus events are caught as well as immediate ones.
        window.reset();
        Platform::Test::Pump();
        EXPECT_EQ(late, 0) << "a handler of the deleted object ran";
        EXPECT_TRUE(holder.IdsOf(EN_SETFOCUS).empty()) << "the focus went to the dialog that stays";
        // By now the handle serves only as a key for the lookup: no window object may still be
        // registered under it, even where keep holds the control's C++ object.
        EXPECT_EQ(CWnd::FromHandle(focus), nullptr);
        holder.DestroyWindow();
    }
}

// Unlike the case above, the C++ object survives here, so its handlers could run without harm; the
// test requires that they are not called at all. The same object is then created a second time,
// which needs the handle to be null after the first DestroyWindow.
TEST_F(Teardown, DestroyWindowOnALiveDialogSendsNoFocusNotifications) {
    CRecordingDialog dialog(&kPopup);
    ASSERT_TRUE(dialog.CreateIndirect(&kPopup, nullptr));
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    Platform::Test::Focus(dialog.GetDlgItem(IDC_FIRST)->GetSafeHwnd());
    dialog.seen.clear();
    ASSERT_TRUE(dialog.DestroyWindow());
    Platform::Test::Pump();
    // The whole list must be empty, so a lost-focus notification from the first field counts as a
    // failure just like a gained-focus one from the second.
    EXPECT_EQ(dialog.seen, std::vector<SeenNotification>{}) << "the teardown is quiet";
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);

    // A control destroyed while it has the focus hands it to nobody.
    ASSERT_TRUE(dialog.CreateIndirect(&kPopup, nullptr));
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    Platform::Test::Focus(dialog.GetDlgItem(IDC_FIRST)->GetSafeHwnd());
    dialog.seen.clear();
    // Only the control goes this time while its dialog and the other fields stay, so there are
    // still fields the focus could move to.
    ASSERT_TRUE(dialog.GetDlgItem(IDC_FIRST)->DestroyWindow());
    Platform::Test::Pump();
    EXPECT_EQ(dialog.seen, std::vector<SeenNotification>{});
    // The destroyed control can no longer be found by its id, although its dialog still exists.
    EXPECT_EQ(dialog.GetDlgItem(IDC_FIRST), nullptr);
    dialog.DestroyWindow();
}
