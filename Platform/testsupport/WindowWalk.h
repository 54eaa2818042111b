#pragma once
// The walk over every window a person reaches from a window: the tabs of its
// sheets, the dialogs its push buttons and its lists open, each state with
// every feature turned on. Tests hand it what they check in each window.

#include "Encoding/Babel.h"
#include "Platform/Gui/Controls.h"
#include "Platform/Gui/Dialog.h"
#include "Platform/Gui/Services.h"
#include "Platform/testsupport/GuiTest.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {
namespace Test {

// Every window a person reaches from a window, each handed to visit while it
// is up: the window, every page of the sheets in it (brought up by its tab,
// and so on down), and -- down to depth -- every modal dialog its push
// buttons (but OK, Cancel and Help) and a double-click on the first item of
// its lists open, walked the same way before they are cancelled. Message
// boxes on the way are the test's to answer.
class CWindowWalk {
public:
    // modal: a dialog the walk opened.
    using Visit = std::function<void(HWND window, const std::string& where, bool modal)>;
    explicit CWindowWalk(Visit visit, int depth = 2) : m_visit(std::move(visit)), m_depth(depth) {}

    // Each window is visited as it comes and, when turnOn turned anything on
    // (TickEveryBox), once more; its dialogs are opened after that.
    std::function<bool(HWND)> turnOn;

    void Walk(HWND window, const std::string& where, bool modal = false, int level = 0) {
        ++windows;
        m_visit(window, where, modal);
        if (turnOn && turnOn(window))
            m_visit(window, where + " (all on)", modal);
        std::vector<HWND> sheets;
        if (dynamic_cast<CPropertySheet*>(CWnd::FromHandle(window)))
            sheets.push_back(window);
        else
            Collect(
                window, [](CWnd* w) { return dynamic_cast<CPropertySheet*>(w) != nullptr; }, sheets);
        OpenEach(window, where, level);
        for (HWND h : sheets) {
            auto* sheet = ::IsWindow(h) ? dynamic_cast<CPropertySheet*>(CWnd::FromHandle(h)) : nullptr;
            CTabCtrl* tabs = sheet ? sheet->GetTabControl() : nullptr;
            for (int i = 0; tabs && i < sheet->GetPageCount(); ++i) {
                ClickTab(tabs->GetSafeHwnd(), i);
                Pump();
                CPropertyPage* page = sheet->GetPage(i);
                if (page && page->GetSafeHwnd())
                    Walk(page->GetSafeHwnd(), where + " / " + babel::sjis_cp932_to_utf8(page->GetWindowText()), modal, level);
            }
        }
    }

    int windows = 0; // walked
    int dialogs = 0; // opened

    // Clicks every shown, enabled check box of a window (not of the sheets
    // in it) that is off, again while a click shows more: the features of a
    // page on, as a user turns each on; with listRows, also the check box of
    // every row of its lists that have them (a list of features). Whether
    // any was.
    static bool TickEveryBox(HWND window) { return TickEvery(window, false); }
    static bool TickEveryBoxAndListRow(HWND window) { return TickEvery(window, true); }

    static bool TickEvery(HWND window, bool listRows) {
        bool ticked = false;
        for (int round = 0; round < 3; ++round) {
            if (listRows) {
                std::vector<HWND> lists;
                Collect(
                    window, [](CWnd* w) { return dynamic_cast<CListCtrl*>(w) != nullptr; }, lists);
                for (HWND h : lists) {
                    auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandle(h));
                    if (!(list->GetExtendedStyle() & LVS_EX_CHECKBOXES) || !list->IsWindowEnabled())
                        continue;
                    for (int row = 0; row < list->GetItemCount(); ++row)
                        if (!list->GetCheck(row)) {
                            ClickListCheckBox(h, row);
                            Pump();
                            ticked = true;
                        }
                }
            }
            std::vector<HWND> boxes;
            Collect(
                window,
                [](CWnd* w) {
                    const DWORD type = w->GetStyle() & BS_TYPEMASK;
                    auto* button = dynamic_cast<CButton*>(w);
                    return button && (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX) &&
                           w->IsWindowEnabled() && button->GetCheck() != BST_CHECKED;
                },
                boxes);
            if (boxes.empty())
                break;
            for (HWND box : boxes)
                if (::IsWindow(box) && ::IsWindowVisible(box) && ::IsWindowEnabled(box)) {
                    Click(box);
                    Pump();
                    ticked = true;
                }
        }
        return ticked;
    }

    // The windows below parent (depth first, but not into a sheet: its pages
    // are walked by their tabs) that pass keep.
    static void Collect(HWND parent, const std::function<bool(CWnd*)>& keep, std::vector<HWND>& found) {
        for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            if (!::IsWindowVisible(child))
                continue;
            CWnd* w = CWnd::FromHandle(child);
            if (keep(w))
                found.push_back(child);
            if (!dynamic_cast<CPropertySheet*>(w))
                Collect(child, keep, found);
        }
    }

private:

    void OpenEach(HWND window, const std::string& where, int level) {
        if (level >= m_depth)
            return;
        std::vector<HWND> lists;
        Collect(
            window, [](CWnd* w) { return dynamic_cast<CListCtrl*>(w) != nullptr; }, lists);
        for (HWND list : lists)
            if (::IsWindow(list) && ::IsWindowEnabled(list) &&
                dynamic_cast<CListCtrl*>(CWnd::FromHandle(list))->GetItemCount() > 0)
                Open(where + " list " + std::to_string(::GetDlgCtrlID(list)), level,
                     [list] { DoubleClickListItem(list, 0, 0); });
        std::vector<HWND> buttons;
        Collect(
            window,
            [](CWnd* w) {
                const DWORD type = w->GetStyle() & BS_TYPEMASK;
                const int id = w->GetDlgCtrlID();
                return dynamic_cast<CButton*>(w) && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) &&
                       id != IDOK && id != IDCANCEL && id != IDHELP;
            },
            buttons);
        for (HWND button : buttons)
            if (::IsWindow(button) && ::IsWindowVisible(button) && ::IsWindowEnabled(button))
                Open(where + " button " + babel::sjis_cp932_to_utf8(CWnd::FromHandle(button)->GetWindowText()), level,
                     [button] { Click(button); });
    }

    void Open(const std::string& where, int level, const std::function<void()>& act) {
        Platform::CModalDialogDriver driver;
        driver.handlers.push_back([&](HWND dialog) {
            ++dialogs;
            Pump();
            Walk(dialog, where, true, level + 1);
        });
        act();
        Pump();
    }

    Visit m_visit;
    int m_depth;
};

} // namespace Test
} // namespace Platform
