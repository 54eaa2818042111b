/*
 * Drives a dialog's controls through their Win32-style calls and through simulated keys, clicks
 * and focus changes, then checks values, notifications and painting. The Controls fixture builds a
 * fresh dialog from kControls for each test; CRecordingDialog records the notifications it gets
 * and lets a test map handlers whose answers accept or refuse a change. Keys and typed text are
 * sent after the dialog is shown and activated, and tests that depend on queued layout or painting
 * pump events before they look. Some reach past the calls into the Qt table behind the list to
 * check scroll bars, paints and pixels.
 */
#include "Platform/Gui/ControlImpls.h"
#include "Platform/Gui/Dialog.h"
#include "Platform/Gui/ListColumns.h"
#include "Platform/Gui/Services.h"
#include "Platform/testsupport/GuiTest.h"

#include "Recorder.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <numeric>

using Platform::Ctl;
using Platform::Test::CGuiTest;

namespace {

enum : int {
    IDC_VALUE = 2001,
    IDC_SPIN = 2002,
    IDC_HEX = 2003,
    IDC_HEXSPIN = 2004,
    IDC_LIST = 2005,
    IDC_TREE = 2006,
    IDC_TABS = 2007,
    IDC_ADDRESS = 2008,
    IDC_BOX = 2009,
};

// No geometry: the builder lays the rows out.
const Platform::DialogTemplate kControls = {
    60,
    "Controls",
    0,
    0,
    WS_POPUP | WS_CAPTION,
    "MS UI Gothic",
    9,
    {
        {IDC_STATIC, Ctl::Static, "Value"},
        {IDC_VALUE, Ctl::Edit, "", 0, 0, 0, 0, ES_NUMBER},
        {IDC_SPIN, Ctl::UpDown, "", 0, 0, 0, 0,
         UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS},
        {IDC_STATIC, Ctl::Static, "Hex"},
        {IDC_HEX, Ctl::Edit, ""},
        {IDC_HEXSPIN, Ctl::UpDown, "", 0, 0, 0, 0, UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY},
        {IDC_LIST, Ctl::ListView, "", 0, 0, 0, 0, LVS_REPORT | LVS_SHOWSELALWAYS | LVS_EDITLABELS,
         LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT},
        {IDC_TREE, Ctl::TreeView, "", 0, 0, 0, 0, TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS},
        {IDC_TABS, Ctl::TabControl, ""},
        {IDC_STATIC, Ctl::Static, "Address"},
        {IDC_ADDRESS, Ctl::IPAddress, ""},
        {IDC_BOX, Ctl::ListBox, "", 0, 0, 0, 0, LBS_NOTIFY},
        {IDOK, Ctl::DefPushButton, "OK"},
        {IDCANCEL, Ctl::PushButton, "Cancel"},
    }};

// Gives a test its own dialog with the controls under test. The accessors cast by the template's
// control types without a check, so changing a control's type or id in kControls means changing
// them too.
class Controls : public CGuiTest {
protected:
    // The base class is set up before the dialog is created. The assertion ends SetUp when
    // creation fails, and gtest then skips the test body.
    void SetUp() override {
        CGuiTest::SetUp();
        ASSERT_TRUE(dialog.CreateIndirect(&kControls, nullptr));
    }
    // The reverse order of SetUp: the dialog's windows are gone before the base class cleans up.
    void TearDown() override {
        dialog.DestroyWindow();
        CGuiTest::TearDown();
    }
    HWND Item(int id) { return dialog.GetDlgItem(id)->GetSafeHwnd(); }
    CSpinButtonCtrl& Spin() { return *static_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(IDC_SPIN)); }
    CListCtrl& List() { return *static_cast<CListCtrl*>(dialog.GetDlgItem(IDC_LIST)); }
    CTreeCtrl& Tree() { return *static_cast<CTreeCtrl*>(dialog.GetDlgItem(IDC_TREE)); }
    // The table that shows the list.
    QTableView* ListTable() {
        // Goes from the window handle to its implementation object and takes the Qt view out of
        // it. The cast's result is used without a test, so the control with id IDC_LIST has to be
        // a list view. Tests use the view for what the list's own calls do not tell, such as
        // viewport size, scroll bars, font and paints.
        return dynamic_cast<Platform::Gui::ListViewImpl*>(Platform::Gui::WndImpl::FromHandle(Item(IDC_LIST)))
            ->view;
    }

    // Constructed anew with the fixture, so notifications recorded by one test are not seen by the
    // next.
    CRecordingDialog dialog{&kControls};
};

} // namespace

// Checks relations between rectangles, not pixel positions, because kControls gives no geometry
// and the builder chooses the places.
TEST_F(Controls, AutoLayoutPutsLabelAndFieldOnOneRowAndTheSpinOnTheField) {
    CRect label, field, spin, hex, ok, cancel;
    dialog.GetDlgItem(IDC_VALUE)->GetWindowRect(&field);
    dialog.GetDlgItem(IDC_SPIN)->GetWindowRect(&spin);
    dialog.GetDlgItem(IDC_HEX)->GetWindowRect(&hex);
    dialog.GetDlgItem(IDOK)->GetWindowRect(&ok);
    dialog.GetDlgItem(IDCANCEL)->GetWindowRect(&cancel);
    // Labels carry the shared id IDC_STATIC, so the first one is reached as the dialog's first
    // child, which is the first row of the template.
    CWnd* first = dialog.GetWindow(GW_CHILD);
    ASSERT_NE(first, nullptr);
    first->GetWindowRect(&label);
    EXPECT_LT(label.right, field.left);
    // Label and field need not start at the same height, but their tops must differ by less than
    // the field's height; a larger gap would mean separate rows.
    EXPECT_LT(std::abs(label.top - field.top), field.Height());
    // The up-down sits on the field's right end; the field gave up that width.
    EXPECT_EQ(spin.left, field.right);
    EXPECT_EQ(spin.top, field.top);
    EXPECT_GT(hex.top, field.bottom);
    // Closing buttons side by side at the bottom right.
    EXPECT_EQ(ok.top, cancel.top);
    EXPECT_LT(ok.right, cancel.left);
    // Filled by GetWindowRect, so it is in screen coordinates like the buttons' rectangles and can
    // be compared with them.
    CRect client;
    dialog.GetWindowRect(&client);
    EXPECT_GT(ok.top, hex.bottom);
    EXPECT_LE(cancel.right, client.right);
}

// Takes one spin through an unsigned range beyond INT_MAX and then a signed one, reading the
// results from the buddy's text. UDS_AUTOBUDDY picks the control before the spin in the template
// as its buddy, and UDS_SETBUDDYINT makes the spin write its position there.
TEST_F(Controls, SpinHoldsSignedAndUnsignedRangesAndWritesItsBuddy) {
    CSpinButtonCtrl& spin = Spin();
    EXPECT_EQ(spin.GetBuddy(), dialog.GetDlgItem(IDC_VALUE));
    spin.SetRangeUnsigned(0, 0xFFFFFFFFu);
    // Five below the top, so ten steps would pass 4294967295 by five; a 32-bit position without a
    // limit would wrap round to 4 instead.
    spin.SetPosUnsigned(4294967290u);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_VALUE), "4294967290");
    for (int i = 0; i < 10; ++i)
        Platform::Test::SpinStep(spin.GetSafeHwnd(), +1);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_VALUE), "4294967295") << "stops at the top";
    EXPECT_EQ(spin.GetPosUnsigned(), 0xFFFFFFFFu);

    spin.SetRange32(-100, 100);
    // One step down from -99 reaches the lower bound -100, and the second step stays there.
    spin.SetPos32(-99);
    Platform::Test::SpinStep(spin.GetSafeHwnd(), -1);
    Platform::Test::SpinStep(spin.GetSafeHwnd(), -1);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_VALUE), "-100");
    int lower = 0, upper = 0;
    spin.GetRange32(lower, upper);
    EXPECT_EQ(lower, -100);
    EXPECT_EQ(upper, 100);

    // What the user typed is where the next step starts.
    dialog.SetDlgItemText(IDC_VALUE, "42");
    // The step has to read 42 from the buddy before it adds 1; the spin's own last position was
    // -100.
    Platform::Test::SpinStep(spin.GetSafeHwnd(), +1);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_VALUE), "43");
    EXPECT_EQ(spin.GetPos32(), 43);

    // Base 16 on the other field.
    auto& hex = *static_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(IDC_HEXSPIN));
    // The base changes how the spin writes and reads its buddy: 0xFE is shown with its prefix and
    // in capitals, and one step gives 0xFF.
    hex.SetBase(16);
    hex.SetRange32(0, 0x1000);
    hex.SetPos32(0xFE);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_HEX), "0xFE");
    Platform::Test::SpinStep(hex.GetSafeHwnd(), +1);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_HEX), "0xFF");
    EXPECT_EQ(hex.GetPos32(), 0xFF);
}

// A step starts from the buddy's whole text, read by the one number reader
// as the buddy shows numbers; a text it cannot read leaves the position.
TEST_F(Controls, SpinStepsFromTheNumberItsBuddyHolds) {
    CSpinButtonCtrl& spin = Spin();
    auto& hex = *static_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(IDC_HEXSPIN));
    hex.SetBase(16);
    // The same text can mean different things by base: 0x10 steps to 0x11 under the base 16 spin
    // and is unreadable to the decimal one, which goes from 5 to 6.
    const struct {
        CSpinButtonCtrl* spin;
        int buddy;
        const char* text;
        int after; // one step up
    } cases[] = {
        {&spin, IDC_VALUE, " 42 ", 43},
        {&spin, IDC_VALUE, "1,234", 1235},
        {&spin, IDC_VALUE, "+7", 8},
        {&spin, IDC_VALUE, "-5", -4},
        {&spin, IDC_VALUE, "12abc", 6},
        {&spin, IDC_VALUE, "0x10", 6},
        {&spin, IDC_VALUE, "4294967301", 100000},      // 2^32 + 5: read, held to the range
        {&spin, IDC_VALUE, "18446744073709551621", 6}, // 2^64 + 5
        {&spin, IDC_VALUE, "\x82\x50\x82\x51", 6},     // full-width 12
        {&hex, IDC_HEX, "0x10", 0x11},
        {&hex, IDC_HEX, " 0X1f ", 0x20},
        {&hex, IDC_HEX, "10", 0x11},
        {&hex, IDC_HEX, "+10", 0x11},
        {&hex, IDC_HEX, "0x", 6},
        {&hex, IDC_HEX, "-5", 6},
        {&hex, IDC_HEX, "ffffffffffffffff", 6}, // past 32 bits: was wrapped to -1
    };
    // Each case starts at position 5 in the same range before the text is set. An expected 6
    // therefore means that the text was not read and the step went on from 5, while 4294967301 is
    // read, held to the upper bound 100000 and cannot go further up.
    for (const auto& c : cases) {
        c.spin->SetRange32(-1000, 100000);
        c.spin->SetPos32(5);
        dialog.SetDlgItemText(c.buddy, c.text);
        Platform::Test::SpinStep(c.spin->GetSafeHwnd(), +1);
        EXPECT_EQ(c.spin->GetPos32(), c.after) << c.text;
    }
}

// Steps are given a hold time in seconds, so acceleration is tested without waiting. The second
// half maps UDN_DELTAPOS, where a nonzero result refuses the step before the position or the buddy
// changes.
TEST_F(Controls, SpinAccelerationFollowsTheHoldTimeAndTheParentMayRefuse) {
    CSpinButtonCtrl& spin = Spin();
    spin.SetRange32(0, 1000);
    // An entry applies from its time on: 1.9 s still steps by 1, 2.0 s by 8, and 5.0 s or longer
    // by 64.
    const UDACCEL accel[] = {{0, 1}, {2, 8}, {5, 64}};
    spin.SetAccel(3, accel);
    UDACCEL back[3];
    EXPECT_EQ(spin.GetAccel(3, back), 3u);
    EXPECT_EQ(back[1].nInc, 8u);
    struct Case {
        double held;
        int expected;
    };
    for (const Case c :
         {Case{0.0, 1}, Case{1.9, 1}, Case{2.0, 8}, Case{4.9, 8}, Case{5.0, 64}, Case{30.0, 64}}) {
        spin.SetPos32(100);
        Platform::Test::SpinStep(spin.GetSafeHwnd(), +1, c.held);
        EXPECT_EQ(spin.GetPos32(), 100 + c.expected) << c.held << " s";
    }

    std::vector<NMUPDOWN> seen;
    bool refuse = true;
    dialog.MapNotify(UDN_DELTAPOS, IDC_SPIN, [&](NMHDR* h, LRESULT* r) {
        // The notification is copied because it is looked at after the handler has returned. The
        // result comes from refuse at the time of the call, so the test can change the answer
        // later without mapping again.
        seen.push_back(*reinterpret_cast<NMUPDOWN*>(h));
        *r = refuse;
    });
    spin.SetPos32(10);
    // Cleared after SetPos32, which writes the buddy too, so that the EN_CHANGE count below covers
    // just the refused and the accepted step.
    dialog.seen.clear();
    Platform::Test::SpinStep(spin.GetSafeHwnd(), -1, 2.5);
    EXPECT_EQ(spin.GetPos32(), 10) << "refused";
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].iPos, 10);
    // Held for 2.5 s, the second entry applies, so the proposed step is -8; iPos is the position
    // before the step.
    EXPECT_EQ(seen[0].iDelta, -8);
    refuse = false;
    // A click on the up arrow steps by the first entry, from 10 to 11.
    Platform::Test::ClickSpinArrow(spin.GetSafeHwnd(), true);
    EXPECT_EQ(spin.GetPos32(), 11);
    EXPECT_EQ(dialog.Count(IDC_VALUE, EN_CHANGE), 1) << "only the accepted step rewrote the buddy";
}

// UDS_ARROWKEYS lets the arrow keys of the buddy step the spin, so the keys go to the edit. From 9
// the first Up gives 10, the second stops at the upper bound, and Down gives 9.
TEST_F(Controls, SpinArrowKeysInTheBuddyStep) {
    CSpinButtonCtrl& spin = Spin();
    spin.SetRange32(0, 10);
    spin.SetPos32(9);
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    Platform::Test::PressKey(Item(IDC_VALUE), VK_UP);
    Platform::Test::PressKey(Item(IDC_VALUE), VK_UP);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_VALUE), "10");
    Platform::Test::PressKey(Item(IDC_VALUE), VK_DOWN);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_VALUE), "9");
}

// Follows cells, item data and checks while rows and columns are put in before them and taken
// away. The last part compares how a check set by code and one set by a click are reported.
TEST_F(Controls, ListViewColumnsItemsDataAndChecks) {
    CListCtrl& list = List();
    EXPECT_EQ(list.InsertColumn(0, "Name", LVCFMT_LEFT, 80), 0);
    EXPECT_EQ(list.InsertColumn(1, "Size", LVCFMT_RIGHT, 60), 1);
    // Inserted at 1, Kind pushes Size to index 2, which is where the loop below writes its texts.
    EXPECT_EQ(list.InsertColumn(1, "Kind", LVCFMT_LEFT, 60), 1);
    EXPECT_EQ(list.GetColumnCount(), 3);
    EXPECT_EQ(list.GetColumnText(2), "Size");
    for (int i = 0; i < 3; ++i) {
        const std::string name = "item" + std::to_string(i);
        EXPECT_EQ(list.InsertItem(i, name.c_str()), i);
        list.SetItemText(i, 2, std::to_string(i * 10).c_str());
        list.SetItemData(i, uintptr_t(0x100 + i));
    }
    // A row put in at 1 moves item1 to row 2, together with its size 10 and its data 0x101.
    EXPECT_EQ(list.InsertItem(1, "between"), 1);
    EXPECT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(list.GetItemText(2, 0), "item1");
    EXPECT_EQ(list.GetItemText(2, 2), "10");
    EXPECT_EQ(list.GetItemData(2), 0x101u);
    // Removing Kind moves Size from index 2 back to 1.
    list.DeleteColumn(1);
    EXPECT_EQ(list.GetItemText(2, 1), "10") << "cells move with their column";

    dialog.seen.clear();
    EXPECT_FALSE(list.GetCheck(0));
    list.SetCheck(0, TRUE);
    EXPECT_TRUE(list.GetCheck(0));
    // The check is held in the state image bits: image 1 is the empty box and image 2 the ticked
    // one.
    EXPECT_EQ(list.GetItemState(0, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(2));
    EXPECT_EQ(dialog.Count(IDC_LIST, LVN_ITEMCHANGED), 1) << "a check set by code is reported too";
    std::vector<NMLISTVIEW> changes;
    dialog.MapNotify(LVN_ITEMCHANGED, IDC_LIST,
                     [&](NMHDR* h, LRESULT*) { changes.push_back(*reinterpret_cast<NMLISTVIEW*>(h)); });
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    Platform::Test::ClickListCheckBox(list.GetSafeHwnd(), 2);
    EXPECT_TRUE(list.GetCheck(2));
    // The click may report other state changes too, such as the selection, so the wanted one is
    // searched for: row 2 going from image 1 to image 2.
    const auto checked = std::find_if(changes.begin(), changes.end(), [](const NMLISTVIEW& n) {
        return n.iItem == 2 && (n.uNewState & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2) &&
               (n.uOldState & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(1);
    });
    EXPECT_NE(checked, changes.end()) << "the user's check is reported with old and new state";
    EXPECT_EQ(checked->lParam, LPARAM(0x101));
}

// Moves the selection from code, then by a click, then by a double click, with the notifications
// copied as they arrive. The end checks that cell rectangles and hit-testing agree with each
// other.
TEST_F(Controls, ListViewSelectionAndClickNotifications) {
    CListCtrl& list = List();
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    list.InsertColumn(1, "Value", LVCFMT_LEFT, 100);
    for (int i = 0; i < 3; ++i) {
        list.InsertItem(i, ("row" + std::to_string(i)).c_str());
        list.SetItemText(i, 1, "v");
    }
    std::vector<NMLISTVIEW> changes;
    std::vector<NMITEMACTIVATE> clicks;
    std::vector<NMITEMACTIVATE> doubles;
    dialog.MapNotify(LVN_ITEMCHANGED, IDC_LIST,
                     [&](NMHDR* h, LRESULT*) { changes.push_back(*reinterpret_cast<NMLISTVIEW*>(h)); });
    dialog.MapNotify(NM_CLICK, IDC_LIST,
                     [&](NMHDR* h, LRESULT*) { clicks.push_back(*reinterpret_cast<NMITEMACTIVATE*>(h)); });
    dialog.MapNotify(NM_DBLCLK, IDC_LIST,
                     [&](NMHDR* h, LRESULT*) { doubles.push_back(*reinterpret_cast<NMITEMACTIVATE*>(h)); });

    // Selecting and focusing in one call is reported as one change, not as one for each bit.
    list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].iItem, 1);
    EXPECT_EQ(changes[0].uChanged, LVIF_STATE);
    EXPECT_EQ(changes[0].uOldState & LVIS_SELECTED, 0u);
    EXPECT_EQ(changes[0].uNewState & LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(list.GetSelectedCount(), 1);

    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    // Drops the change made from code, so the count below is the click's alone.
    changes.clear();
    Platform::Test::ClickListItem(list.GetSafeHwnd(), 2, 1);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].iItem, 2);
    EXPECT_EQ(clicks[0].iSubItem, 1);
    // Row 1 lost the selection, row 2 got it.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);

    Platform::Test::DoubleClickListItem(list.GetSafeHwnd(), 0, 0);
    ASSERT_EQ(doubles.size(), 1u);
    EXPECT_EQ(doubles[0].iItem, 0);

    // Hit-testing the cell rectangles gives the cells back.
    CRect cell;
    ASSERT_TRUE(list.GetSubItemRect(1, 1, LVIR_LABEL, &cell));
    LVHITTESTINFO hit;
    // The centre of the rectangle reported for row 1, column 1 has to lead back to that row and
    // column.
    hit.pt = cell.CenterPoint();
    EXPECT_EQ(list.SubItemHitTest(&hit), 1);
    EXPECT_EQ(hit.iSubItem, 1);
    EXPECT_TRUE(hit.flags & LVHT_ONITEMLABEL);
    // Far below the last row: no item is returned and the flags say nowhere.
    hit.pt = CPoint(5, 2000);
    EXPECT_EQ(list.SubItemHitTest(&hit), -1);
    EXPECT_TRUE(hit.flags & LVHT_NOWHERE);
}

// Read back, a source's text is its own bytes, also where the shown form
// cannot hold them (a lead byte with no second byte, bytes code page 932
// leaves undefined): a record saved from its row keeps what it held.
TEST_F(Controls, ListViewRowsFromATextSourceReadBackTheirOwnBytes) {
    CListCtrl& list = List();
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    const std::string held = std::string("cut \x82", 5) + "\xFF\xA0\x93\xFA";
    list.SetRowText([&](uintptr_t, int) { return held; });
    ASSERT_TRUE(list.SetRows({1, 2}));
    EXPECT_EQ(list.GetItemText(0, 0), held);
    // A text set on a cell takes the place of the source's answer for that cell, while row 0 still
    // reads from the source.
    list.SetItemText(1, 0, "own");
    EXPECT_EQ(list.GetItemText(1, 0), "own");
}

// Rows whose texts are asked for: nothing is asked while the rows are made;
// reading a cell and painting it ask; a text set on a cell wins; rows stand
// for their data through a sort, a click and a column added later.
TEST_F(Controls, ListViewRowsFromATextSourceAskWhenRead) {
    CListCtrl& list = List();
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    list.InsertColumn(1, "Value", LVCFMT_RIGHT, 100);
    std::vector<std::pair<uintptr_t, int>> asked;
    // Records what is asked, then answers from the item data: data 7 gives "row7" and "70". As the
    // answer depends on the data and the column alone, a wrong text after a sort would show that a
    // row lost its data.
    list.SetRowText([&](uintptr_t data, int column) {
        asked.emplace_back(data, column);
        return column == 0 ? "row" + std::to_string(data) : std::to_string(data * 10);
    });
    // A stored row that SetRows has to replace, so the count below is 3 and not 4.
    list.InsertItem(0, "stored");
    ASSERT_TRUE(list.SetRows({7, 3, 5}));
    EXPECT_TRUE(asked.empty()) << "making the rows asks for no text";
    EXPECT_EQ(list.GetItemCount(), 3) << "the rows before are gone";
    EXPECT_EQ(list.GetItemData(1), 3u);
    EXPECT_EQ(list.GetItemText(1, 1), "30");
    // One read asks once, for data 3 and column 1; neither the row count nor the item data needed
    // the source.
    EXPECT_EQ(asked, (std::vector<std::pair<uintptr_t, int>>{{3, 1}}));
    EXPECT_EQ(list.GetItemText(3, 0), "") << "no such row";
    EXPECT_EQ(list.GetItemText(1, 2), "") << "no such column";

    // Sets a text for data 5 in column 0; the cell beside it still comes from the source as 5 *
    // 10.
    list.SetItemText(2, 0, "own");
    EXPECT_EQ(list.GetItemText(2, 0), "own");
    EXPECT_EQ(list.GetItemText(2, 1), "50");
    list.SetItemData(0, 9);
    EXPECT_EQ(list.GetItemText(0, 0), "row9") << "the texts follow the item data";

    // The data are 9, 3 and 5 by now, so the order becomes 3, 5, 9, and the cell's own text goes
    // with data 5 to row 1.
    list.SortItems([](uintptr_t a, uintptr_t b) { return int(a) - int(b); });
    EXPECT_EQ(list.GetItemText(0, 0), "row3");
    EXPECT_EQ(list.GetItemText(1, 0), "own");
    EXPECT_EQ(list.GetItemText(2, 0), "row9");

    std::vector<NMLISTVIEW> changes;
    dialog.MapNotify(LVN_ITEMCHANGED, IDC_LIST,
                     [&](NMHDR* h, LRESULT*) { changes.push_back(*reinterpret_cast<NMLISTVIEW*>(h)); });
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    // Handles the paints due from showing the dialog before the log is cleared, so that what is
    // logged next comes from the rendering.
    Platform::Test::Pump();
    asked.clear();
    Platform::Test::RenderToPng(list.GetSafeHwnd(), ::testing::TempDir() + "/SourcedRows.png");
    EXPECT_FALSE(asked.empty()) << "painting asks for the shown cells";
    Platform::Test::ClickListItem(list.GetSafeHwnd(), 2, 1);
    // No row was selected before, so the click gives one change, carrying the data of row 2 after
    // the sort.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].iItem, 2);
    EXPECT_EQ(changes[0].lParam, LPARAM(9));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);

    // A column added before the others: a cell's own text moves with its
    // column, the others are the source's answers for their new columns.
    list.InsertColumn(0, "First", LVCFMT_LEFT, 50);
    // Row 1 has data 5: its new column 0 is answered by the source, while its own text has moved
    // to column 1. Row 0 has data 3, so its column 1 now reads 30.
    EXPECT_EQ(list.GetItemText(1, 0), "row5");
    EXPECT_EQ(list.GetItemText(1, 1), "own");
    EXPECT_EQ(list.GetItemText(0, 1), "30");
    list.InsertItem(3, "stored");
    EXPECT_EQ(list.GetItemText(3, 0), "stored") << "stored rows beside them";
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);

    // Rows made again over rows of the source (more, fewer, the same): as
    // if made anew, nothing selected, focused or checked, no text of a
    // cell's own, and no change reported.
    list.SetRows({1, 2, 3});
    list.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    changes.clear();
    // More, fewer and then the same number of rows. Each pass ends by selecting, focusing, ticking
    // and overwriting, so that the next SetRows has something to clear; with {8} after {8}, row 0
    // must lose its own text again.
    for (const std::vector<uintptr_t>& rows :
         {std::vector<uintptr_t>{4, 5, 6, 7}, std::vector<uintptr_t>{8}, std::vector<uintptr_t>{8}}) {
        list.SetRows(rows);
        ASSERT_EQ(list.GetItemCount(), int(rows.size()));
        EXPECT_EQ(list.GetItemText(int(rows.size()) - 1, 0), "row" + std::to_string(rows.back()));
        EXPECT_EQ(list.GetItemData(0), rows[0]);
        EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
        EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), -1);
        EXPECT_FALSE(list.GetCheck(0));
        list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list.SetCheck(0, TRUE);
        list.SetItemText(int(rows.size()) - 1, 0, "own");
    }
    // Three passes with one selection change and one check change each make 6; SetRows and
    // SetItemText add none.
    EXPECT_EQ(changes.size(), 6u) << "only the selections and checks set by code";
}

// Runs three edits of one label: accepted, refused and cancelled. The handler logs the text
// offered and returns the current value of answer, so the parent decides whether the list keeps
// the typed text.
TEST_F(Controls, ListViewLabelEditEndsWithTheParentsAnswer) {
    CListCtrl& list = List();
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    list.InsertItem(0, "old");
    LRESULT answer = TRUE;
    std::vector<std::string> ends;
    dialog.MapNotify(LVN_ENDLABELEDIT, IDC_LIST, [&](NMHDR* h, LRESULT* r) {
        auto* info = reinterpret_cast<NMLVDISPINFO*>(h);
        // A cancelled edit is reported too, with a null text, so the pointer is tested before it
        // is made into a string.
        ends.push_back(info->item.pszText ? info->item.pszText : "<cancelled>");
        *r = answer;
    });
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    list.SetItemState(0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    // F2 edits the focused row, which is why the dialog is shown and the row focused first.
    Platform::Test::PressKey(list.GetSafeHwnd(), VK_F2);
    CEdit* edit = list.GetEditControl();
    ASSERT_NE(edit, nullptr);
    // The typed text replaces the old label, as the result is "new" and not "oldnew".
    Platform::Test::Type(edit->GetSafeHwnd(), "new");
    Platform::Test::PressKey(edit->GetSafeHwnd(), VK_RETURN);
    EXPECT_EQ(list.GetItemText(0, 0), "new");
    EXPECT_EQ(list.GetEditControl(), nullptr);

    answer = FALSE;
    edit = list.EditLabel(0);
    ASSERT_NE(edit, nullptr);
    Platform::Test::Type(edit->GetSafeHwnd(), "refused");
    Platform::Test::PressKey(edit->GetSafeHwnd(), VK_RETURN);
    EXPECT_EQ(list.GetItemText(0, 0), "new");

    answer = TRUE;
    edit = list.EditLabel(0);
    Platform::Test::Type(edit->GetSafeHwnd(), "dropped");
    // Escape drops the typed text even though answer is TRUE again.
    Platform::Test::PressKey(edit->GetSafeHwnd(), VK_ESCAPE);
    EXPECT_EQ(list.GetItemText(0, 0), "new");
    const std::vector<std::string> expected = {"new", "refused", "<cancelled>"};
    EXPECT_EQ(ends, expected);
    EXPECT_TRUE(dialog.IsWindowVisible()) << "Escape ended the edit, not the dialog";
}

// Follows a selection through its two notifications: TVN_SELCHANGING asks, and a nonzero result
// keeps the old item; TVN_SELCHANGED tells afterwards. Selections from code and by mouse both pass
// through them and are told apart by the action.
TEST_F(Controls, TreeSelectionNotifiesAndMayBeRefused) {
    CTreeCtrl& tree = Tree();
    const HTREEITEM root = tree.InsertItem("root");
    const HTREEITEM a = tree.InsertItem("a", root);
    const HTREEITEM b = tree.InsertItem("b", root);
    tree.SetItemData(a, 7);
    tree.SetItemData(b, 8);
    EXPECT_EQ(tree.GetChildItem(root), a);
    EXPECT_EQ(tree.GetNextSiblingItem(a), b);
    EXPECT_EQ(tree.GetParentItem(b), root);
    EXPECT_EQ(tree.GetCount(), 3u);
    // The children have to be in sight before the mouse can click them.
    tree.Expand(root, TVE_EXPAND);

    std::vector<NMTREEVIEW> changed;
    LRESULT refuse = FALSE;
    int changing = 0;
    dialog.MapNotify(TVN_SELCHANGING, IDC_TREE, [&](NMHDR*, LRESULT* r) {
        ++changing;
        *r = refuse;
    });
    dialog.MapNotify(TVN_SELCHANGED, IDC_TREE,
                     [&](NMHDR* h, LRESULT*) { changed.push_back(*reinterpret_cast<NMTREEVIEW*>(h)); });
    EXPECT_TRUE(tree.SelectItem(a));
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].itemNew.lParam, 7);
    EXPECT_EQ(changed[0].action, TVC_UNKNOWN);

    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    Platform::Test::ClickTreeItem(tree.GetSafeHwnd(), b);
    ASSERT_EQ(changed.size(), 2u);
    // The item data set above show which items the change went between: from a with 7 to b with 8.
    EXPECT_EQ(changed[1].itemOld.lParam, 7);
    EXPECT_EQ(changed[1].itemNew.lParam, 8);
    EXPECT_EQ(changed[1].action, TVC_BYMOUSE);

    refuse = TRUE;
    Platform::Test::ClickTreeItem(tree.GetSafeHwnd(), a);
    EXPECT_EQ(tree.GetSelectedItem(), b);
    EXPECT_EQ(changed.size(), 2u);
    EXPECT_FALSE(tree.SelectItem(root));
    // Four requests: a from code, b by click, a by click, and root from code. The last two are
    // refused, so they are asked about but add nothing to changed.
    EXPECT_EQ(changing, 4);
}

// SetItemState takes the new bits first and the mask second, and GetItemState returns the bits
// asked for. Bold and expanded are set together and cleared apart, to show that the mask protects
// the other state.
TEST_F(Controls, TreeItemStatesSetAndReadBack) {
    CTreeCtrl& tree = Tree();
    const HTREEITEM root = tree.InsertItem("vendor");
    const HTREEITEM chip = tree.InsertItem("chip", root);
    EXPECT_EQ(tree.GetItemState(root, TVIS_BOLD | TVIS_EXPANDED), 0u);
    EXPECT_TRUE(tree.SetItemState(root, TVIS_BOLD | TVIS_EXPANDED, TVIS_BOLD | TVIS_EXPANDED));
    EXPECT_EQ(tree.GetItemState(root, TVIS_BOLD | TVIS_EXPANDED), TVIS_BOLD | TVIS_EXPANDED);
    EXPECT_EQ(tree.GetItemState(chip, TVIS_BOLD), 0u) << "a child keeps its own font";
    // Only the states in the mask change.
    EXPECT_TRUE(tree.SetItemState(root, 0, TVIS_BOLD));
    EXPECT_EQ(tree.GetItemState(root, TVIS_BOLD | TVIS_EXPANDED), TVIS_EXPANDED);
    // Setting the selected state through this call moves the tree's selection as well.
    EXPECT_TRUE(tree.SetItemState(chip, TVIS_SELECTED, TVIS_SELECTED));
    EXPECT_EQ(tree.GetSelectedItem(), chip);
    EXPECT_FALSE(tree.SetItemState(nullptr, TVIS_BOLD, TVIS_BOLD));
}

TEST_F(Controls, TreeDoubleClickExpandsUnlessTheNotificationIsHandled) {
    CTreeCtrl& tree = Tree();
    const HTREEITEM root = tree.InsertItem("root");
    // Without a child, root would have nothing to expand.
    tree.InsertItem("child", root);
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    Platform::Test::DoubleClickTreeItem(tree.GetSafeHwnd(), root);
    EXPECT_TRUE(tree.GetItemState(root, TVIS_EXPANDED));

    // A tree that keeps its double click (reflected to itself first).
    class CKeepTree : public CTreeCtrl {
    public:
        // Setting the result to 1 and returning TRUE ends the notification here: the parent's
        // handler is not run and the tree does not toggle the item.
        CKeepTree() {
            MapNotifyReflect(NM_DBLCLK, [](NMHDR*, LRESULT* r) {
                *r = 1;
                return TRUE;
            });
        }
    } keep;
    int parentHandled = 0;
    dialog.MapNotify(NM_DBLCLK, IDC_TREE, [&](NMHDR*, LRESULT*) { ++parentHandled; });
    // From here the tree's notifications are reflected to keep first. Root is still expanded from
    // the first double click, so its unchanged state shows that the toggle was held back.
    ASSERT_TRUE(keep.SubclassDlgItem(IDC_TREE, &dialog));
    Platform::Test::DoubleClickTreeItem(tree.GetSafeHwnd(), root);
    EXPECT_TRUE(keep.GetItemState(root, TVIS_EXPANDED)) << "still expanded";
    EXPECT_EQ(parentHandled, 0) << "the parent's handler never ran";
    // With the subclass gone, the third double click toggles again: root collapses and the
    // parent's handler runs once.
    keep.UnsubclassWindow();
    Platform::Test::DoubleClickTreeItem(tree.GetSafeHwnd(), root);
    EXPECT_FALSE(tree.GetItemState(root, TVIS_EXPANDED));
    EXPECT_EQ(parentHandled, 1);
}

// A change from code sends no TCN_SELCHANGE, while a click first asks with TCN_SELCHANGING, where
// a nonzero result leaves the old tab current. One refused and one accepted click therefore leave
// one TCN_SELCHANGE on record.
TEST_F(Controls, TabControlAsksBeforeItChanges) {
    auto& tabs = *static_cast<CTabCtrl*>(dialog.GetDlgItem(IDC_TABS));
    tabs.InsertItem(0, "one");
    tabs.InsertItem(1, "two");
    tabs.InsertItem(2, "three");
    EXPECT_EQ(tabs.GetItemCount(), 3);
    // The first tab inserted is current without a call to select it.
    EXPECT_EQ(tabs.GetCurSel(), 0);
    tabs.SetCurSel(2);
    EXPECT_EQ(dialog.Count(IDC_TABS, TCN_SELCHANGE), 0);
    LRESULT refuse = TRUE;
    dialog.MapNotify(TCN_SELCHANGING, IDC_TABS, [&](NMHDR*, LRESULT* r) { *r = refuse; });
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    Platform::Test::ClickTab(tabs.GetSafeHwnd(), 1);
    EXPECT_EQ(tabs.GetCurSel(), 2);
    refuse = FALSE;
    Platform::Test::ClickTab(tabs.GetSafeHwnd(), 1);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ(dialog.Count(IDC_TABS, TCN_SELCHANGE), 1);
}

// Treats the four parts as one control: GetAddress returns how many parts are filled, and a blank
// part reads as 0.
TEST_F(Controls, IPAddressFieldsHoldZeroTo255) {
    auto& address = *static_cast<CIPAddressCtrl*>(dialog.GetDlgItem(IDC_ADDRESS));
    EXPECT_TRUE(address.IsBlank());
    address.SetAddress(192, 168, 0, 1);
    DWORD value = 0;
    EXPECT_EQ(address.GetAddress(value), 4);
    EXPECT_EQ(value, MAKEIPADDRESS(192, 168, 0, 1));
    EXPECT_EQ(address.GetWindowText(), "192.168.0.1");
    address.ClearAddress();
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    // Three digits move on; a dot moves on; a value above 255 is cut down.
    Platform::Test::TypeUtf8(address.GetSafeHwnd(), "10.0.999");
    // Moving the focus away gives the one EN_KILLFOCUS counted below; the moves from part to part
    // while typing must not add more.
    Platform::Test::Focus(Item(IDC_VALUE));
    // f3 starts at 9, so that the 0 checked below proves that the blank last part was written.
    BYTE f0 = 0, f1 = 0, f2 = 0, f3 = 9;
    EXPECT_EQ(address.GetAddress(f0, f1, f2, f3), 3);
    EXPECT_EQ(f0, 10);
    EXPECT_EQ(f1, 0);
    EXPECT_EQ(f2, 255);
    EXPECT_EQ(f3, 0);
    EXPECT_GE(dialog.Count(IDC_ADDRESS, EN_CHANGE), 1);
    EXPECT_EQ(dialog.Count(IDC_ADDRESS, EN_SETFOCUS), 1) << "one focus for the whole control";
    EXPECT_EQ(dialog.Count(IDC_ADDRESS, EN_KILLFOCUS), 1);
}

// What a user types into an address field, key by key, is what the control
// holds: parts filled by three digits move on, and the "." typed next stays.
TEST_F(Controls, IPAddressHoldsTheAddressAsTyped) {
    struct Case {
        const char* before; // "" for a blank control
        const char* typed;
        int backspaces;
        const char* after;
    };
    const Case cases[] = {
        {"", "192.168.1.5", 0, "192.168.1.5"},
        {"0.0.0.0", "192.168.1.5", 0, "192.168.1.5"},
        {"192.168.1.100", "172.16.100.200", 0, "172.16.100.200"},
        {"", "10.0.0.5", 0, "10.0.0.5"},
        {"", "255.255.255.255", 0, "255.255.255.255"},
        {"", "1.22.255.4", 0, "1.22.255.4"},
        // A space moves on like a dot; a dot in an empty part does not.
        {"", "10 ..20", 0, "10.20.."},
        // Backspace erases across the parts, back to a blank control.
        {"", "10.0.0.5", 5, "..."},
        {"", "192.168.1.5", 3, "192.16.."},
        {"", "192.168.1.5", 4, "192.1.."},
    };
    auto& address = *static_cast<CIPAddressCtrl*>(dialog.GetDlgItem(IDC_ADDRESS));
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + c.typed);
        // The list box follows the address in the template, so a backward Tab from it enters the
        // address. The starting text is set while the focus is outside.
        Platform::Test::Focus(Item(IDC_BOX));
        address.SetWindowText(c.before);
        Platform::Test::Tab(true); // back into the address, its first part selected
        Platform::Test::TypeUtf8(address.GetSafeHwnd(), c.typed);
        for (int i = 0; i < c.backspaces; ++i)
            Platform::Test::PressKey(address.GetSafeHwnd(), VK_BACK);
        // The text is compared after the focus has left the address, so that the whole of a user's
        // entry, with its end, is covered.
        Platform::Test::Focus(Item(IDC_VALUE));
        EXPECT_EQ(address.GetWindowText(), c.after);
    }
}

// A part that shows 0, clicked into, is replaced by what is typed as a
// selected part is: the 0 is no digit the user typed.
TEST_F(Controls, IPAddressPartShowingZeroIsReplacedByTyping) {
    struct Case {
        const char* before;
        const char* typed;
        const char* after;
    };
    // The last case types into one part alone: 7 replaces the 0 and the other three parts stay.
    const Case cases[] = {
        {"0.0.0.0", "192.168.1.5", "192.168.1.5"},
        {"0.0.0.0", "0.10.0.1", "0.10.0.1"},
        {"0.1.2.3", "7", "7.1.2.3"},
    };
    auto& address = *static_cast<CIPAddressCtrl*>(dialog.GetDlgItem(IDC_ADDRESS));
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + c.typed);
        Platform::Test::Focus(Item(IDC_BOX));
        address.SetWindowText(c.before);
        CRect area;
        // Four parts share the width, so an eighth of it is the middle of the first part.
        address.GetClientRect(&area);
        // Into the first part, as a click leaves it: the caret there, nothing selected.
        Platform::Test::ClickAt(address.GetSafeHwnd(), POINT{area.Width() / 8, area.Height() / 2});
        Platform::Test::TypeUtf8(address.GetSafeHwnd(), c.typed);
        Platform::Test::Focus(Item(IDC_VALUE));
        EXPECT_EQ(address.GetWindowText(), c.after);
    }
}

// A part set as text reads by its leading number, held to the part's range
// (the first part here holds 10 to 200); a part without a number reads as
// the lowest value, and leaving the part shows the value read.
TEST_F(Controls, IPAddressPartsSetAsTextReadByTheirNumber) {
    struct Case {
        const char* text;
        int filled;
        DWORD address;
        const char* left; // the text once the first part is left
    };
    // filled counts the parts that hold text, even unreadable text: abc counts and reads as the
    // lowest value 10, while the empty third part of 20.1..3 does not count and reads as 0. The
    // last part keeps its own range, so 999 reads as 255.
    const Case cases[] = {
        {"192.168.0.1", 4, MAKEIPADDRESS(192, 168, 0, 1), "192.168.0.1"},
        {"010.1.2.3", 4, MAKEIPADDRESS(10, 1, 2, 3), "010.1.2.3"},
        {"5.1.2.3", 4, MAKEIPADDRESS(10, 1, 2, 3), "10.1.2.3"},
        {"201.1.2.999", 4, MAKEIPADDRESS(200, 1, 2, 255), "200.1.2.999"},
        {"12a.1.2.3", 4, MAKEIPADDRESS(12, 1, 2, 3), "12.1.2.3"},
        {"abc.1.2.3", 4, MAKEIPADDRESS(10, 1, 2, 3), "10.1.2.3"},
        {"-50.1.2.3", 4, MAKEIPADDRESS(10, 1, 2, 3), "10.1.2.3"},
        {"99999999999.1.2.99999999999", 4, MAKEIPADDRESS(200, 1, 2, 255), "200.1.2.99999999999"},
        {"20.1..3", 3, MAKEIPADDRESS(20, 1, 0, 3), "20.1..3"},
    };
    auto& address = *static_cast<CIPAddressCtrl*>(dialog.GetDlgItem(IDC_ADDRESS));
    // Index 0 is the first part. The range set here holds through the cases, so 5 is raised to 10
    // and 201 lowered to 200.
    address.SendMessage(IPM_SETRANGE, 0, MAKEIPRANGE(10, 200));
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Platform::Test::Focus(Item(IDC_VALUE));
        address.SetWindowText(c.text);
        DWORD value = 0;
        EXPECT_EQ(address.GetAddress(value), c.filled);
        EXPECT_EQ(value, c.address);
        // The focus enters the first part and leaves again, which rewrites that part alone: 201
        // becomes 200, while 999 in the last part stays as text. 010 stays too, as its value 10 is
        // within the range.
        Platform::Test::Focus(address.GetSafeHwnd());
        Platform::Test::Focus(Item(IDC_VALUE));
        EXPECT_EQ(address.GetWindowText(), c.left);
    }
}

TEST_F(Controls, IPAddressTakesAPastedAddressAndTabLeavesIt) {
    auto& address = *static_cast<CIPAddressCtrl*>(dialog.GetDlgItem(IDC_ADDRESS));
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    address.SetAddress(10, 1, 2, 3);
    struct Case {
        const char* pasted;
        const char* after;
    } const cases[] = {
        {"192.168.1.5", "192.168.1.5"}, {" 172.16.0.1 ", "172.16.0.1"}, {"10.300.0.1", "10.255.0.1"},
        {"not an address", "10.1.2.3"}, {"1.2.3.4.5", "10.1.2.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        address.SetAddress(10, 1, 2, 3);
        Platform::Test::Focus(address.GetSafeHwnd());
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        // Ctrl+A and Ctrl+V: the last argument holds Ctrl, the one before it Shift. A pasted
        // address fills the whole control, with 300 cut to 255, while a text with five parts or
        // with no address in it changes nothing.
        Platform::Test::PressKey(address.GetSafeHwnd(), 'A', false, true);
        Platform::Test::PressKey(address.GetSafeHwnd(), 'V', false, true);
        Platform::Test::Focus(Item(IDC_VALUE));
        EXPECT_EQ(address.GetWindowText(), c.after);
    }
    // Tab goes from the address to the next control, not to its next part.
    Platform::Test::Focus(address.GetSafeHwnd());
    Platform::Test::Tab();
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_BOX));
}

// SetCurSel from code records no LBN_SELCHANGE, so the one counted at the end is the click's. The
// item data and text are read again to show that selecting left them alone.
TEST_F(Controls, ListBoxNotifiesTheUsersSelectionOnly) {
    auto& box = *static_cast<CListBox*>(dialog.GetDlgItem(IDC_BOX));
    box.AddString("a");
    box.AddString("b");
    box.SetItemData(1, 99);
    box.SetCurSel(0);
    EXPECT_EQ(dialog.Count(IDC_BOX, LBN_SELCHANGE), 0);
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    Platform::Test::ClickListBoxItem(box.GetSafeHwnd(), 1);
    EXPECT_EQ(box.GetCurSel(), 1);
    EXPECT_EQ(box.GetItemData(1), 99u);
    EXPECT_EQ(box.GetText(1), "b");
    EXPECT_EQ(dialog.Count(IDC_BOX, LBN_SELCHANGE), 1);
}

namespace {

// An edit that takes only some characters, as the masked edit built on it.
class CFilteredEdit : public CEdit {
public:
    // Gets typed characters before the edit takes them; one that is not passed on to CEdit::OnChar
    // is lost. Control codes, bytes from 0x80 up and input with Ctrl held go through unfiltered,
    // so Backspace keeps working. What is left to filter lies between 0x20 and 0x7F and fits the
    // cast to char.
    void OnChar(UINT ch, UINT repeat, UINT flags) override {
        const bool control = ch < 0x20 || ch >= 0x80 || GetKeyState(VK_CONTROL) < 0;
        if (!control && m_allowed.find(char(ch)) == std::string::npos) {
            MessageBeep(0xFFFFFFFF);
            return; // dropped
        }
        CEdit::OnChar(ch, repeat, flags);
    }
    // Letters of both cases, digits, minus and underscore. Dot and space are missing, which the
    // test below relies on.
    std::string m_allowed = "abcdefghijklmnopqrstuvwxyz0123456789-_ABCDEFGHIJKLMNOPQRSTUVWXYZ";
};

} // namespace

TEST_F(Controls, AHandlerOfTypedCharactersDecidesWhatTheEditTakes) {
    CFilteredEdit masked;
    ASSERT_TRUE(masked.SubclassDlgItem(IDC_HEX, &dialog));
    Platform::CBeepRecorder beeps;
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    dialog.SetDlgItemText(IDC_HEX, "");
    Platform::Test::TypeUtf8(masked.GetSafeHwnd(), "ab.c d");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_HEX), "abcd");
    // One beep for the dot and one for the space.
    EXPECT_EQ(beeps.beeps.size(), 2u);
    Platform::Test::PressKey(masked.GetSafeHwnd(), VK_BACK);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_HEX), "abc") << "control keys are not filtered";
    // masked is a local object, so it lets go of the window before it ends.
    masked.UnsubclassWindow();
}

// A cell too narrow for its text shows it cut short and whole in a tool
// tip; a column can be made as wide as its heading needs.
TEST_F(Controls, ListCellsTooNarrowShowTheirTextInAToolTip) {
    // The first row's ID needs more than its 60 pixels and the second's fits, so one cell gives
    // its text as the tip and the other an empty one.
    CListCtrl& list = List();
    list.InsertColumn(0, "ID", LVCFMT_LEFT, 60);
    list.InsertColumn(1, "Maximum count", LVCFMT_LEFT, 30);
    list.InsertItem(0, "ID_SEM_UART_TX_FOR_THE_CONSOLE");
    list.SetItemText(0, 1, "1");
    list.InsertItem(1, "ID_A");
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    EXPECT_EQ(Platform::Test::ListCellToolTip(list.GetSafeHwnd(), 0, 0), "ID_SEM_UART_TX_FOR_THE_CONSOLE");
    EXPECT_EQ(Platform::Test::ListCellToolTip(list.GetSafeHwnd(), 1, 0), "") << "a whole text needs none";
    EXPECT_EQ(Platform::Test::ListCellToolTip(list.GetSafeHwnd(), 0, 1), "");
    // The heading of column 1 needs more than the 30 pixels it was given; index 7 is no column and
    // reports 0.
    EXPECT_GT(list.GetHeadingWidth(1), 30);
    EXPECT_GT(list.GetHeadingWidth(1), list.GetHeadingWidth(0));
    EXPECT_EQ(list.GetHeadingWidth(7), 0);
}

// Fitted columns: each at least its heading and the width asked, and as wide
// as the values of the rows in view, measured at the cost of those rows
// whatever the list holds. A value scrolled into view widens its column,
// scrolling back narrows none, and columns wider than the list make it
// scroll sideways with no value cut. A width the owner sets stays, and so
// does a column out of sight.
TEST_F(Controls, FittedColumnsFollowTheRowsInView) {
    CListCtrl& list = List();
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    list.InsertColumn(0, "ID", LVCFMT_LEFT, 100);
    list.InsertColumn(1, "Maximum count of the semaphore", LVCFMT_LEFT, 40);
    list.InsertColumn(2, "Note", LVCFMT_LEFT, 60);
    list.InsertColumn(3, "Hidden", LVCFMT_LEFT, 0);
    const std::string farId = "ID_SEMAPHORE_OF_THE_UART_TRANSMITTER_FOR_THE_CONSOLE_AND_ITS_TWIN";
    // Item data equal row numbers here, so 15000 is both the row scrolled to and the data that
    // gets the long ID.
    constexpr int kFar = 15000;
    size_t asked = 0;
    // Counting the calls shows how many cells a fit looks at.
    list.SetRowText([&](uintptr_t data, int column) -> std::string {
        ++asked;
        if (column == 0)
            return data == kFar ? farId : "ID_SEM" + std::to_string(data);
        return column == 1 ? std::to_string(data % 8) : "x";
    });
    std::vector<uintptr_t> rows(20000);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = i;
    list.SetRows(rows);
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    QTableView* view = ListTable();
    // At 20 pixels a row, fewer than 40 rows would show, so a fit that follows the view can stay
    // far below the list's 20,000.
    ASSERT_LT(view->viewport()->height(), 40 * 20) << "most rows are out of view";

    asked = 0;
    // The numbers are the least widths asked for. Column 1 ends up wider because of its heading,
    // column 2 stays at 60 as its values are short, and column 3 with 0 remains hidden.
    ASSERT_TRUE(Platform::Gui::FitListColumns(list, {100, 40, 60, 0}));
    EXPECT_GT(asked, 0u);
    // Four columns by 300 rows allow 1,200 calls; asking for the whole list would take up to
    // 80,000.
    EXPECT_LE(asked, 4u * 300) << "the rows in view and a few past them, not 20,000";
    EXPECT_GE(list.GetColumnWidth(0), 100);
    EXPECT_GE(list.GetColumnWidth(1), list.GetHeadingWidth(1)) << "the heading widens its column";
    EXPECT_EQ(list.GetColumnWidth(2), 60);
    EXPECT_EQ(list.GetColumnWidth(3), 0);
    const int farWidth = QFontMetrics(view->font()).horizontalAdvance(QString::fromStdString(farId));
    EXPECT_LT(list.GetColumnWidth(0), farWidth) << "a row far below is not measured";

    // Scrolling alone has to widen the column: FitListColumns is not called again here, and the
    // pump lets the work that follows the scroll run.
    list.EnsureVisible(kFar, FALSE);
    Platform::Test::Pump();
    const int grown = list.GetColumnWidth(0);
    EXPECT_GT(grown, farWidth) << "in view, the value shows whole";
    EXPECT_GT(view->horizontalScrollBar()->maximum(), 0) << "the list scrolls sideways";
    // The reported lines are searched for this list's id, so a text cut in another control does
    // not fail the test.
    const std::string listName = "list " + std::to_string(IDC_LIST);
    for (const std::string& line : Platform::Test::CheckLayout(dialog.GetSafeHwnd()).cutTexts)
        EXPECT_EQ(line.find(listName), std::string::npos) << line;
    list.EnsureVisible(0, FALSE);
    Platform::Test::Pump();
    EXPECT_EQ(list.GetColumnWidth(0), grown) << "nothing narrows as the user scrolls";
    EXPECT_EQ(list.GetColumnWidth(3), 0) << "a column out of sight stays so";

    // From now on the width belongs to the owner: neither scrolling to the long value nor a new
    // fit with 100 as its least width changes the 50.
    list.SetColumnWidth(0, 50);
    list.EnsureVisible(kFar, FALSE);
    Platform::Test::Pump();
    ASSERT_TRUE(Platform::Gui::FitListColumns(list, {100, 40, 60, 0}));
    EXPECT_EQ(list.GetColumnWidth(0), 50) << "the width its owner set";
    EXPECT_EQ(Platform::Test::ListCellToolTip(list.GetSafeHwnd(), kFar, 0), farId)
        << "cut, it shows in a tip";
}

// A text met again in a column is not laid out again: its width is the one
// measured. In another font every text is measured anew, and a cell that
// holds a text of its own is measured as it shows.
TEST_F(Controls, FittedColumnsMeasureARepeatedTextOnceAndAgainInAnotherFont) {
    CListCtrl& list = List();
    list.InsertColumn(0, "ID", LVCFMT_LEFT, 20);
    list.InsertColumn(1, "Time", LVCFMT_LEFT, 20);
    const std::string repeated = "TA_HLNG|TA_STA|TA_PHS";
    list.SetRowText([&](uintptr_t data, int column) -> std::string {
        return column == 0 ? "ID_CYC" + std::to_string(data) : repeated;
    });
    std::vector<uintptr_t> rows(200);
    // Data 0 to 199 make the texts of the first column all different, while those of the second
    // are all the same.
    std::iota(rows.begin(), rows.end(), uintptr_t(0));
    list.SetRows(rows);
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    QTableView* view = ListTable();
    ASSERT_TRUE(Platform::Gui::FitListColumns(list, {20, 20}));
    // Reads the view's font when called, so the same lambda gives the larger width once the font
    // has changed.
    const auto textWidth = [&](const std::string& text) {
        return QFontMetrics(view->font()).horizontalAdvance(QString::fromStdString(text));
    };
    // The column has to exceed the bare width of the text, as a cell also needs room beside it.
    EXPECT_GT(list.GetColumnWidth(1), textWidth(repeated));

    // Twice the size: the repeated text is measured again in it.
    QFont larger = view->font();
    // A QFont sized in pixels reports a point size of -1, so the size is doubled in the unit the
    // font uses.
    if (larger.pointSizeF() > 0)
        larger.setPointSizeF(larger.pointSizeF() * 2);
    else
        larger.setPixelSize(larger.pixelSize() * 2);
    const int smaller = textWidth(repeated);
    view->setFont(larger);
    // Makes sure that the new font did widen the text; otherwise the check after the refit would
    // prove nothing.
    ASSERT_GT(textWidth(repeated), smaller);
    Platform::Test::Pump();
    ASSERT_TRUE(Platform::Gui::FitListColumns(list, {20, 20}));
    EXPECT_GT(list.GetColumnWidth(1), textWidth(repeated)) << "the larger font's width";

    // A row's own text, longer, in view: measured as it shows.
    const std::string own = repeated + "|TA_OWN_TEXT_LONGER";
    // One cell's longer text has to widen the column, although the source still answers the short
    // one for the other rows.
    list.SetItemText(1, 1, own.c_str());
    Platform::Test::Pump();
    ASSERT_TRUE(Platform::Gui::FitListColumns(list, {20, 20}));
    EXPECT_GT(list.GetColumnWidth(1), textWidth(own));
    EXPECT_GT(list.GetColumnWidth(0), textWidth("ID_CYC199"));
}

namespace {

// Counts the paints a widget gets and the area each covers.
class PaintCounter : public QObject {
public:
    // The watched widget becomes the parent and deletes the counter along with itself, so a test
    // need not free it.
    explicit PaintCounter(QWidget* watched) : QObject(watched) { watched->installEventFilter(this); }
    std::vector<QRect> painted;
    std::function<void()> onPaint;

protected:
    // Sees a paint before the widget handles it and returns false either way, so painting goes on
    // as usual. onPaint therefore reads the state the frame is about to be drawn with.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        painted.push_back(static_cast<QPaintEvent*>(event)->rect());
        if (onPaint)
            onPaint();
        return false;
    }
};

} // namespace

// A page's list is filled while shown and hidden again when the page is
// made, then shown, filled again, laid out anew and a column sized by its
// owner when the page is chosen: it paints once, as it ends up. A column
// widened later repaints the cells from it to the right edge.
TEST_F(Controls, AListShownFilledAndLaidOutIsPaintedOnce) {
    CListCtrl& list = List();
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    // Hidden and pumped before the counter is installed, so that paints from showing the dialog
    // are not counted.
    list.ShowWindow(SW_HIDE);
    Platform::Test::Pump();
    QTableView* view = ListTable();
    auto* counter = new PaintCounter(view->viewport());
    CRect before;
    list.GetWindowRect(&before);
    // GetWindowRect gives screen coordinates, while MoveWindow takes those of the parent.
    dialog.ScreenToClient(&before);
    const auto fill = [&] {
        // Deletes column 0 until the call fails, which leaves no columns and lets fill run a
        // second time.
        while (list.DeleteColumn(0)) {
        }
        list.InsertColumn(0, "ID", LVCFMT_LEFT, 60);
        list.InsertColumn(1, "Function", LVCFMT_LEFT, 60);
        list.InsertColumn(2, "Attributes", LVCFMT_LEFT, 60);
        // Fitting is asked for before there are rows and without least widths. It stays in force
        // for later contents: further down a longer text widens its column with no new call.
        Platform::Gui::FitListColumns(list, {});
        list.SetRowText([](uintptr_t data, int column) -> std::string {
            return column == 0 ? "ID_CYC" + std::to_string(data) : column == 1 ? "cyc_handler" : "TA_STA";
        });
        std::vector<uintptr_t> rows(200);
        std::iota(rows.begin(), rows.end(), uintptr_t(0));
        list.SetRows(rows);
    };
    // Two rounds of show and fill, then a move, a resize and a column width, with no events pumped
    // in between: the changes have to gather into one paint.
    list.ShowWindow(SW_SHOW);
    fill();
    list.ShowWindow(SW_HIDE);
    list.ShowWindow(SW_SHOW);
    fill();
    list.MoveWindow(before.left, before.top, before.Width() + 40, before.Height() + 30);
    list.SetColumnWidth(0, 80);
    Platform::Test::Pump();
    EXPECT_EQ(counter->painted.size(), 1u);

    // A text wider than its column, in view: the column widens and the cells
    // from it on are painted again, the first column's are not.
    counter->painted.clear();
    const int wide = list.GetColumnWidth(1);
    // The owner sized column 0 but not column 1, so column 1 still follows its values and widens
    // for the new text.
    list.SetItemText(0, 1, "a_function_name_much_wider_than_its_column");
    Platform::Test::Pump();
    ASSERT_GT(list.GetColumnWidth(1), wide);
    ASSERT_FALSE(counter->painted.empty());
    QRegion repainted;
    for (const QRect& r : counter->painted)
        repainted += r;
    // Left edge of column 1 in the viewport. The painted rectangles joined together must cover the
    // full height from there to the right edge and touch nothing to the left of it.
    const int x = view->columnViewportPosition(1);
    EXPECT_TRUE(repainted.contains(QRect(x, 0, view->viewport()->width() - x, view->viewport()->height())));
    EXPECT_FALSE(repainted.intersects(QRect(0, 0, x, view->viewport()->height())));
}

// A list resized across the width its columns need, as its page is laid
// out: its scroll bar is as the new width needs it in the first paint, and
// there is no second (the view alone would show or hide the bar after the
// frame, then lay out and paint the list again).
TEST_F(Controls, AListResizedPaintsOnceWithTheBarItNeeds) {
    struct Case {
        const char* name;
        int before; // the list's width, less what its columns need
        int after;
        bool barShown;
    };
    for (const Case& c : {Case{"the columns fit once widened", -50, 30, false},
                          Case{"the columns no longer fit once narrowed", 30, -50, true}}) {
        SCOPED_TRACE(c.name);
        CListCtrl& list = List();
        Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
        // Both cases use the fixture's one list, so the columns of the case before are removed
        // first.
        while (list.DeleteColumn(0)) {
        }
        list.InsertColumn(0, "ID", LVCFMT_LEFT, 200);
        list.InsertColumn(1, "Function", LVCFMT_LEFT, 200);
        list.SetRowText([](uintptr_t data, int) -> std::string { return "por" + std::to_string(data); });
        std::vector<uintptr_t> rows(100);
        std::iota(rows.begin(), rows.end(), uintptr_t(0));
        list.SetRows(rows);
        Platform::Test::Pump();
        QTableView* view = ListTable();
        // The vertical bar has to be there already, as its width is part of what is added to the
        // two columns' 400 pixels below.
        ASSERT_TRUE(view->verticalScrollBar()->isVisible());
        // The width of the whole list that holds the columns exactly.
        const int fits = 400 + view->width() - view->viewport()->width();
        CRect at;
        list.GetWindowRect(&at);
        dialog.ScreenToClient(&at);
        list.MoveWindow(at.left, at.top, fits + c.before, 300);
        Platform::Test::Pump();
        // The starting state of the bar has to be the opposite of the expected one, so that the
        // resize is what changes it.
        ASSERT_NE(view->horizontalScrollBar()->isVisible(), c.barShown);
        std::vector<bool> barAtPaint;
        auto* counter = new PaintCounter(view->viewport());
        // Notes at each paint whether the bar is shown. Comparing the whole vector later checks
        // the number of paints and the state of the bar together.
        counter->onPaint = [&] { barAtPaint.push_back(view->horizontalScrollBar()->isVisible()); };
        list.MoveWindow(at.left, at.top, fits + c.after, 300);
        // Painted at once, as a page chosen is.
        dialog.UpdateWindow();
        Platform::Test::Pump();
        EXPECT_EQ(barAtPaint, std::vector<bool>{c.barShown});
        // The callback refers to barAtPaint, which ends with this pass; left installed, it would
        // write to a dead vector when the next case paints.
        delete counter;
    }
}

// A list's cells are drawn as the style draws an item view's: the same
// pixels, whatever the text, its column's alignment, the row's state and a
// width that cuts the text short.
TEST_F(Controls, ListCellsLookAsTheStyleDrawsThem) {
    CListCtrl& list = List();
    list.InsertColumn(0, "ID", LVCFMT_LEFT, 120);
    list.InsertColumn(1, "Size", LVCFMT_RIGHT, 120);
    list.InsertColumn(2, "Name", LVCFMT_CENTER, 120);
    const std::vector<std::string> texts = {"ID_CYC_LED", "周期ハンドラ_アラーム", "gyp", ""};
    // Column 1 shows the data times 1024, so row 1 reads 1024; the other columns show the row's
    // text, which is empty for row 3.
    list.SetRowText([&texts](uintptr_t data, int column) -> std::string {
        return column == 1 ? std::to_string(data * 1024) : texts[data];
    });
    list.SetRows({0, 1, 2, 3});
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    Platform::Test::Pump();
    QTableView* view = ListTable();
    // The reference for the comparison: Qt's own delegate, which draws through the style.
    QStyledItemDelegate plain;
    struct Case {
        const char* name;
        int row, column;
        QStyle::State state;
        int width;                      // of the cell drawn
        bool decorationSelected = true; // the style's, where the text's place is the cell's
    };
    const QStyle::State on = QStyle::State_Enabled | QStyle::State_Active;
    for (const Case& c :
         {Case{"left", 0, 0, on, 120}, Case{"Japanese", 1, 0, on, 160}, Case{"right", 1, 1, on, 120},
          Case{"centred", 2, 2, on, 120}, Case{"descenders", 2, 0, on, 120}, Case{"empty", 3, 0, on, 120},
          Case{"selected", 0, 0, on | QStyle::State_Selected, 120},
          Case{"selected, window inactive", 0, 0, QStyle::State_Enabled | QStyle::State_Selected, 120},
          Case{"disabled", 0, 0, QStyle::State_None, 120}, Case{"cut short", 0, 0, on, 40},
          Case{"Japanese cut short", 1, 0, on, 50}, Case{"cut short on the right", 1, 1, on, 20},
          Case{"the text's place its own", 1, 1, on, 120, false}}) {
        SCOPED_TRACE(c.name);
        const QModelIndex index = view->model()->index(c.row, c.column);
        // The option as the view gives it.
        struct Opened : QTableView {
            using QTableView::initViewItemOption;
        };
        // initViewItemOption is protected in the view. The derived struct makes it public, and the
        // member pointer taken through it can be called on view without a cast to Opened.
        QStyleOptionViewItem option;
        (view->*&Opened::initViewItemOption)(&option);
        // State and rectangle are set by hand, so the case decides them and not the dialog's focus
        // or the list's scroll position.
        option.state = c.state;
        option.showDecorationSelected = c.decorationSelected;
        option.rect = QRect(0, 0, c.width, view->rowHeight(c.row));
        // Both delegates get the same option and index on a fresh white image of the cell's size,
        // so a difference in pixels comes from the delegate.
        const auto drawn = [&](const QAbstractItemDelegate& delegate) {
            QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            delegate.paint(&painter, option, index);
            return image;
        };
        EXPECT_EQ(drawn(*view->itemDelegate()), drawn(plain));
    }
}

TEST_F(Controls, KeysReachTheListsParentAsListKeyDown) {
    CListCtrl& list = List();
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    list.InsertItem(0, "a");
    std::vector<WORD> keys;
    dialog.MapNotify(LVN_KEYDOWN, IDC_LIST,
                     [&](NMHDR* h, LRESULT*) { keys.push_back(reinterpret_cast<NMLVKEYDOWN*>(h)->wVKey); });
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    Platform::Test::PressKey(list.GetSafeHwnd(), VK_DELETE);
    // F2 also starts a label edit in a list with LVS_EDITLABELS, and the parent has to hear of the
    // key all the same.
    Platform::Test::PressKey(list.GetSafeHwnd(), VK_F2);
    EXPECT_EQ(keys, (std::vector<WORD>{WORD(VK_DELETE), WORD(VK_F2)}));
}

// A list's keys move by rows: Home and End go to the first and the last,
// the page keys by what the list shows, Shift widens the selection, Space
// ticks the focused row, Left and Right scroll a wide row sideways, a typed
// letter finds the next row starting with it (round past the end), and Tab
// leaves the list.
TEST_F(Controls, ListKeysMoveByRows) {
    CListCtrl& list = List();
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    list.InsertColumn(1, "Value", LVCFMT_LEFT, 3000);
    constexpr int kRows = 60;
    // Names start with a to e in turn: "a0", "b1", ... "e4", "a5", ...
    for (int i = 0; i < kRows; ++i)
        list.InsertItem(i, (std::string(1, char('a' + i % 5)) + std::to_string(i)).c_str());
    // Starts away from both ends, so that the first Home has somewhere to go.
    list.SetItemState(7, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    const HWND hwnd = list.GetSafeHwnd();
    QTableView* view = ListTable();
    ASSERT_LT(view->viewport()->height(), kRows * 10) << "the rows are more than a page";
    const auto focused = [&] { return list.GetNextItem(-1, LVNI_FOCUSED); };

    struct Step {
        UINT key;
        bool shift;
        int row;      // focused after the key
        int selected; // rows selected after it
    };
    // Plain keys leave one row selected. Shift+Home comes with row 58 focused, so it selects rows
    // 0 to 58, which are 59 or kRows - 1; the End after it drops that range again.
    const Step steps[] = {
        {VK_HOME, false, 0, 1},       {VK_DOWN, false, 1, 1},        {VK_END, false, kRows - 1, 1},
        {VK_UP, false, kRows - 2, 1}, {VK_HOME, true, 0, kRows - 1}, {VK_END, false, kRows - 1, 1},
    };
    for (const Step& step : steps) {
        Platform::Test::PressKey(hwnd, step.key, step.shift);
        EXPECT_EQ(focused(), step.row) << "key " << step.key;
        EXPECT_EQ(list.GetSelectedCount(), step.selected) << "key " << step.key;
        EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED | LVNI_FOCUSED), step.row)
            << "the focused row is selected";
    }

    // The focus is on the last row, 59. How many rows make a page depends on the view, so the page
    // keys are checked by bounds and not by exact rows.
    Platform::Test::PressKey(hwnd, VK_PRIOR);
    const int pageUp = focused();
    EXPECT_GT(pageUp, 0);
    EXPECT_LT(pageUp, kRows - 3) << "a page up is more than a row or two";
    Platform::Test::PressKey(hwnd, VK_NEXT);
    EXPECT_GT(focused(), pageUp);

    // Back to row 0, where the tick, the sideways scroll and the letter search below start.
    Platform::Test::PressKey(hwnd, VK_HOME);
    EXPECT_FALSE(list.GetCheck(0));
    Platform::Test::PressKey(hwnd, VK_SPACE);
    EXPECT_TRUE(list.GetCheck(0)) << "Space ticks the focused row";
    Platform::Test::PressKey(hwnd, VK_SPACE);
    EXPECT_FALSE(list.GetCheck(0));

    QScrollBar* sideways = view->horizontalScrollBar();
    // Column 1 is 3000 pixels wide, so that there is something to scroll.
    ASSERT_GT(sideways->maximum(), 0);
    EXPECT_EQ(sideways->value(), 0);
    Platform::Test::PressKey(hwnd, VK_RIGHT);
    Platform::Test::PressKey(hwnd, VK_RIGHT);
    const int scrolled = sideways->value();
    EXPECT_GT(scrolled, 0) << "Right shows more of the row";
    EXPECT_EQ(focused(), 0);
    EXPECT_EQ(list.GetSelectedCount(), 1);
    Platform::Test::PressKey(hwnd, VK_LEFT);
    EXPECT_LT(sideways->value(), scrolled);
    EXPECT_EQ(focused(), 0);

    // From row 0 ("a0"): c2, then again c7; from the last c row, round to c2.
    Platform::Test::Type(hwnd, "c");
    EXPECT_EQ(focused(), 2);
    Platform::Test::Type(hwnd, "c");
    EXPECT_EQ(focused(), 7);
    // 57 is 11 * 5 + 2, the last row whose name starts with c.
    list.SetItemState(57, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    Platform::Test::Type(hwnd, "C");
    EXPECT_EQ(focused(), 2) << "round past the end, case aside";
    EXPECT_EQ(list.GetSelectedCount(), 1);

    Platform::Test::Tab();
    EXPECT_NE(Platform::Gui::WndImpl::Focused(), Platform::Gui::WndImpl::FromHandle(hwnd))
        << "Tab leaves the list";
}

// Ctrl+C in a list is its parent's to handle: the list itself puts nothing
// on the clipboard, so what the parent placed there stays.
TEST_F(Controls, CtrlCInAListLeavesTheClipboardToItsParent) {
    CListCtrl& list = List();
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    list.InsertItem(0, "row text");
    list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    const UINT format = RegisterClipboardFormat("Controls test rows");
    // Sets the clipboard while the key is still being handled, so a copy made by the list
    // afterwards would replace the parent's data and fail the test.
    dialog.MapNotify(LVN_KEYDOWN, IDC_LIST, [&](NMHDR*, LRESULT*) {
        if (GetKeyState(VK_CONTROL) < 0)
            Platform::SetClipboardData({{format, "parent's data"}});
    });
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    Platform::Test::PressKey(list.GetSafeHwnd(), 'C', false, true);
    std::string data;
    EXPECT_TRUE(Platform::GetClipboardData(format, data));
    EXPECT_EQ(data, "parent's data");
    // The parent sets its own format alone, so text on the clipboard would have come from the
    // list.
    EXPECT_FALSE(Platform::IsClipboardFormatAvailable(CF_TEXT));
}

TEST_F(Controls, AnEditOverAListCellEndsThroughTheListsOwnHandlers) {
    // The in-place editing a list control builds for itself: a child edit over
    // a cell whose focus loss the list handles (and destroys the edit there).
    class CEditingList : public CListCtrl {
    public:
        CEditingList() {
            // Ends the edit when it loses the focus. The text is read before the window is
            // destroyed, and the cell is written from that copy. ended counts the runs, so a
            // second focus loss raised by destroying the edit would show as 2.
            MapControl(EN_KILLFOCUS, 0x6000, [this] {
                const std::string text = m_edit.GetWindowText();
                m_edit.DestroyWindow();
                SetItemText(m_row, 1, text.c_str());
                ++ended;
            });
        }
        // Sets m_row first, because the focus-loss handler writes to that row. The edit covers the
        // cell's rectangle and has its text before it gets the focus.
        void Begin(int row) {
            m_row = row;
            CRect cell;
            GetSubItemRect(row, 1, LVIR_LABEL, &cell);
            m_edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, cell, this, 0x6000);
            m_edit.SetWindowText(GetItemText(row, 1));
            m_edit.SetFocus();
        }
        CEdit m_edit;
        int m_row = 0;
        int ended = 0;
    } list;
    ASSERT_TRUE(list.SubclassDlgItem(IDC_LIST, &dialog));
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 80);
    list.InsertColumn(1, "Value", LVCFMT_LEFT, 80);
    list.InsertItem(0, "user");
    list.SetItemText(0, 1, "old");
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    list.Begin(0);
    EXPECT_EQ(CWnd::GetFocus(), &list.m_edit);
    Platform::Test::Type(list.m_edit.GetSafeHwnd(), "x");
    // Moving the focus to another control of the dialog is what ends the edit.
    Platform::Test::Focus(Item(IDC_VALUE));
    EXPECT_EQ(list.ended, 1);
    EXPECT_EQ(list.m_edit.GetSafeHwnd(), nullptr);
    EXPECT_EQ(list.GetItemText(0, 1), "oldx");
    // Lets events still queued from the destroyed edit run while the list is subclassed; after
    // that the local list object lets go of the window.
    Platform::Test::Pump();
    list.UnsubclassWindow();
}

// Gives the controls contents and renders the dialog to a PNG. The test itself checks that the
// picture was written and that no glyph was missing.
TEST_F(Controls, AutoLaidOutDialogRendersReadably) {
    CListCtrl& list = List();
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 120);
    list.InsertColumn(1, "Size", LVCFMT_RIGHT, 60);
    list.InsertItem(0, "MainTask");
    list.SetItemText(0, 1, "1024");
    list.SetCheck(0, TRUE);
    list.SetCellColors(0, 1, RGB(0x80, 0x25, 0x00), RGB(0xFD, 0xF1, 0xF9));
    list.SetCellCheckBox(0, 1, 1);
    const HTREEITEM root = Tree().InsertItem("Kernel");
    Tree().InsertItem("Task", root);
    Tree().Expand(root, TVE_EXPAND);
    auto& tabs = *static_cast<CTabCtrl*>(dialog.GetDlgItem(IDC_TABS));
    tabs.InsertItem(0, "General");
    tabs.InsertItem(1, "Detail");
    static_cast<CIPAddressCtrl*>(dialog.GetDlgItem(IDC_ADDRESS))->SetAddress(192, 168, 1, 100);
    Spin().SetRange32(0, 100);
    Spin().SetPos32(42);
    const Platform::Test::RenderReport report =
        Platform::Test::RenderToPng(dialog.GetSafeHwnd(), KUVO_TEST_WORK_DIR "/Controls.png");
    EXPECT_TRUE(report.written);
    EXPECT_TRUE(report.missingGlyphs.empty()) << testing::PrintToString(report.missingGlyphs);
}

TEST_F(Controls, RowsComingAndGoingAreNoStateChanges) {
    CListCtrl& list = List();
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    for (int i = 0; i < 3; ++i)
        list.InsertItem(i, "row");
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    list.SetCheck(2, TRUE);
    int changes = 0;
    dialog.MapNotify(LVN_ITEMCHANGED, IDC_LIST, [&](NMHDR*, LRESULT*) { ++changes; });
    // The selected row moves to 2 and the ticked one to 3. Deleting row 2 then removes the
    // selected row and brings the ticked one back to 2, neither of which may count as a state
    // change.
    list.InsertItem(0, "first");
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2) << "the selection moved with its row";
    list.DeleteItem(2);
    // Calls all rows equal, so the order has to stay: the tick is looked for at row 2 again below.
    list.SortItems([](uintptr_t, uintptr_t) { return 0; });
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(list.GetCheck(2));
    list.SetCheck(2, FALSE);
    EXPECT_EQ(changes, 1) << "a real change is still reported";
}

TEST_F(Controls, AddingItemsKeepsWhatWasTypedAndSelectsNothing) {
    const Platform::DialogTemplate t = {
        61,
        "combo",
        150,
        60,
        WS_POPUP,
        "MS UI Gothic",
        9,
        {{1, Ctl::ComboBox, "", 5, 5, 140, 60, CBS_DROPDOWN}, {2, Ctl::ComboBox, "", 5, 25, 140, 60}}};
    CDialog combos;
    ASSERT_TRUE(combos.CreateIndirect(&t, nullptr));
    auto* editable = static_cast<CComboBox*>(combos.GetDlgItem(1));
    auto* fixed = static_cast<CComboBox*>(combos.GetDlgItem(2));
    // The typed text matches no item, so no index is current; items added later must neither
    // replace it nor become selected.
    editable->SetWindowText("typed");
    editable->AddString("a");
    editable->InsertString(0, "b");
    EXPECT_EQ(editable->GetWindowText(), "typed");
    EXPECT_EQ(editable->GetCurSel(), CB_ERR);
    editable->SetCurSel(1);
    EXPECT_EQ(editable->GetWindowText(), "a");
    // The items are b and a, with a current at 1. Once b is gone, a is at 0 and stays current.
    editable->DeleteString(0);
    EXPECT_EQ(editable->GetCurSel(), 0);
    EXPECT_EQ(editable->GetWindowText(), "a");
    // A bare QComboBox makes the first item added to an empty box current; here the box has to
    // stay without a selection, as in Win32.
    fixed->AddString("only");
    EXPECT_EQ(fixed->GetCurSel(), CB_ERR);
    EXPECT_EQ(fixed->GetWindowText(), "");
    const Platform::Test::RenderReport shown =
        Platform::Test::RenderToPng(combos.GetSafeHwnd(), KUVO_TEST_WORK_DIR "/Combos.png");
    EXPECT_TRUE(shown.written);
    combos.DestroyWindow();
}

TEST_F(Controls, TheDroppedListShowsItsLongestItemWhole) {
    const Platform::DialogTemplate t = {
        62, "combo", 150, 40, WS_POPUP, "MS UI Gothic", 9, {{1, Ctl::ComboBox, "", 5, 5, 60, 60}}};
    // Hides the fixture's dialog of the same name within this test.
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&t, nullptr));
    auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(1));
    CRect box;
    combo->GetWindowRect(&box);
    combo->AddString("x 1");
    // The box's own width is the lower bound; the long item below has to push the list more than
    // 40 pixels beyond it.
    EXPECT_EQ(combo->GetDroppedWidth(), box.Width()) << "short items: as wide as the box";
    combo->AddString("528 MHz (I:G:B:P1:P0 = 22:11:4:2:1)");
    EXPECT_GT(combo->GetDroppedWidth(), box.Width() + 40);
    combo->ShowDropDown(TRUE);
    Platform::Test::Pump();
    EXPECT_TRUE(combo->GetDroppedState());
    combo->ShowDropDown(FALSE);
    dialog.DestroyWindow();
}

namespace {

// The counterpart of the list in kControls; LVS_SINGLESEL is the difference the test is about.
const Platform::DialogTemplate kOneSelection = {
    61,
    "One selection",
    0,
    0,
    WS_POPUP | WS_CAPTION,
    "MS UI Gothic",
    9,
    {
        {IDC_LIST, Ctl::ListView, "", 0, 0, 0, 0, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
         LVS_EX_FULLROWSELECT},
    }};

} // namespace

// Selecting a row of a list of one selection from code leaves one row
// selected, as a click does; a list of many selections keeps adding.
TEST_F(Controls, SelectingFromCodeKeepsOneRowInAListOfOneSelection) {
    // Lives beside the fixture's dialog, whose list allows many selections, so that the same steps
    // can run on both.
    CRecordingDialog single{&kOneSelection};
    ASSERT_TRUE(single.CreateIndirect(&kOneSelection, nullptr));
    struct Case {
        const char* name;
        CListCtrl* list;
        int selectedAfter; // rows selected after selecting rows 0 and 2
    };
    const Case cases[] = {
        {"one selection", static_cast<CListCtrl*>(single.GetDlgItem(IDC_LIST)), 1},
        {"many selections", &List(), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CListCtrl& list = *c.list;
        list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
        for (int i = 0; i < 3; ++i)
            list.InsertItem(i, ("row" + std::to_string(i)).c_str());
        list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        // Row 0 is selected at this point. With one selection it gives way to row 2, with many it
        // stays beside it, which makes the expected counts 1 and 2.
        list.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        EXPECT_EQ(list.GetSelectedCount(), c.selectedAfter);
        EXPECT_EQ(list.GetItemState(2, LVIS_SELECTED), UINT(LVIS_SELECTED));
        // Selecting the selected row again changes nothing.
        list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
        EXPECT_EQ(list.GetSelectedCount(), c.selectedAfter);
    }
    // TearDown destroys the fixture's own dialog, so this one is destroyed here.
    single.DestroyWindow();
}
