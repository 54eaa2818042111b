// In-place editing in the list control, driven by clicks and keys on the
// real widgets.

#include "PluginFramework/Gui/ZoltDexmlControls.h"
#include "PluginFramework/Gui/ZoltpDialog.h"
#include "PluginFramework/Gui/ZoltpListCtrl.h"

#include "Platform/testsupport/GuiTest.h"

#include <gtest/gtest.h>

using GUI::CZoltpListCtrl;
using Platform::Ctl;
using Platform::Test::CGuiTest;

namespace {

// These tests drive in-place editing in a list control by sending clicks, keys and focus changes
// to a real dialog. CListDialog builds a three-row list with a combo, a text, two check and a
// button column, and its callbacks add a line to a shared log. ListEditing opens that dialog
// afresh for a test, switches edit mode on, and the tests then compare cell text, item data and
// the log. The last test needs no window and asks a bare list object for its colours and bold
// cells.
constexpr int IDC_LIST = 1100;
constexpr int IDC_OTHER = 1101;

// The second edit takes no part in the list; it gives the focus somewhere to go, which ends an
// edit without Return.
const Platform::DialogTemplate kListDialog = {
    810,
    "ユーザ",
    300,
    160,
    DS_MODALFRAME | WS_POPUP | WS_CAPTION,
    "MS UI Gothic",
    9,
    {
        {IDC_LIST, Ctl::ListView, "", 7, 7, 286, 120, LVS_REPORT | LVS_SINGLESEL | WS_TABSTOP,
         LVS_EX_FULLROWSELECT},
        {IDC_OTHER, Ctl::Edit, "", 7, 135, 80, 14, WS_TABSTOP},
    }};

// Columns: 0 name (combo), 1 password (text), 2 shown (check), 3 write (check), 4 button.
class CListDialog : public GUI::CZoltpDialog {
public:
    CListDialog() : CZoltpDialog(&kListDialog) {}
    CZoltpListCtrl list;
    // One entry for each callback, in order, so comparing the whole vector also catches a callback
    // that ran twice.
    std::vector<std::string> calls;
    int parentDoubleClicks = 0;

    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_LIST, list); }
    // The base call comes first because, as in MFC, it runs the data exchange that ties list to
    // its control; the column and row calls after it need that window.
    BOOL OnInitDialog() override {
        CZoltpDialog::OnInitDialog();
        MapNotify(NM_DBLCLK, IDC_LIST, [this](NMHDR*, LRESULT*) { ++parentDoubleClicks; });
        list.InsertColumn(0, "ユーザ名", LVCFMT_LEFT, 80);
        list.InsertColumn(1, "パスワード", LVCFMT_LEFT, 80);
        list.InsertColumn(2, "表示", LVCFMT_LEFT, 40);
        list.InsertColumn(3, "書込", LVCFMT_LEFT, 40);
        list.InsertColumn(4, "", LVCFMT_LEFT, 60);
        list.SetComboColumn({"admin", "guest"});
        list.GetColumnInfo(0)->callback = [this](CZoltpListCtrl*, int row) { Record("name", row); };
        // This setter takes no column number; the tests see its callback for column 1.
        list.SetTextColumnCallback([this](CZoltpListCtrl*, int row) { Record("password", row); });
        list.GetColumnInfo(2)->kind = CZoltpListCtrl::kCheckBox;
        list.GetColumnInfo(3)->kind = CZoltpListCtrl::kCheckBox;
        list.SetButtonColumn(4, "削除", [this](CZoltpListCtrl*, int row) { Record("button", row); });
        for (int row = 0; row < 3; ++row) {
            // "admin" is an item of the combo column and "user" is not; the combo test relies on
            // both.
            list.InsertItem(row, row == 0 ? "admin" : "user");
            list.SetItemText(row, 1, "pw");
            // Bit 0 belongs to column 0, which is no check column, so it shows whether toggling
            // another column's bit leaves its neighbours alone.
            list.SetItemData(row, 0x1);
        }
        list.CreateColumnButtons();
        list.RefreshCells();
        return TRUE;
    }
    // The cell is read back while the callback runs, so an entry such as "password 1 secret"
    // proves the new text was stored before the call. Anything but "name" reads column 1, hence
    // "button 2 pw" for the button.
    void Record(const char* what, int row) {
        calls.push_back(std::string(what) + " " + std::to_string(row) + " " +
                        list.GetItemText(row, std::string(what) == "name" ? 0 : 1));
    }
};

class ListEditing : public CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        // A fatal failure here makes gtest skip the test body, so no test runs on a missing
        // dialog.
        ASSERT_TRUE(dialog.CreateIndirect(&kListDialog, nullptr));
        // The dialog must be active because in-place edits depend on the focus: losing it ends
        // them.
        Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
        dialog.list.m_bEditMode = true;
        list = dialog.list.GetSafeHwnd();
    }
    void TearDown() override {
        dialog.DestroyWindow();
        CGuiTest::TearDown();
    }
    CListDialog dialog;
    HWND list = nullptr;
};

} // namespace

TEST_F(ListEditing, ReturnInTheInPlaceEditStoresTheTextAndCallsBackOnce) {
    Platform::Test::DoubleClickListItem(list, 1, 1);
    GUI::CZoltpEdit* edit = dialog.list.GetInPlaceEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetDlgCtrlID(), int(CZoltpListCtrl::kEditId));
    EXPECT_EQ(edit->GetWindowText(), "pw");
    EXPECT_EQ(CWnd::GetFocus(), edit);
    Platform::Test::Type(edit->GetSafeHwnd(), "secret"); // replaces the selected text
    Platform::Test::PressKey(edit->GetSafeHwnd(), VK_RETURN);
    EXPECT_EQ(dialog.list.GetInPlaceEdit(), nullptr);
    EXPECT_EQ(dialog.list.GetItemText(1, 1), "secret");
    // Losing the focus ends an edit as well, so a second entry here would mean that Return ended
    // it twice.
    EXPECT_EQ(dialog.calls, std::vector<std::string>{"password 1 secret"});
    // In a dialog Return normally presses the default button, so the key has to be used up by the
    // edit.
    EXPECT_TRUE(dialog.GetSafeHwnd() && dialog.IsWindowVisible()) << "Return closes nothing";
    EXPECT_EQ(dialog.parentDoubleClicks, 1) << "the parent still hears the double click";
}

TEST_F(ListEditing, LeavingTheEditWithTheMouseEndsItToo) {
    Platform::Test::DoubleClickListItem(list, 0, 1);
    ASSERT_NE(dialog.list.GetInPlaceEdit(), nullptr);
    Platform::Test::Type(dialog.list.GetInPlaceEdit()->GetSafeHwnd(), "x");
    Platform::Test::Focus(dialog.GetDlgItem(IDC_OTHER)->GetSafeHwnd());
    EXPECT_EQ(dialog.list.GetInPlaceEdit(), nullptr);
    EXPECT_EQ(dialog.list.GetItemText(0, 1), "x");
    EXPECT_EQ(dialog.calls.size(), 1u);
}

TEST_F(ListEditing, ComboCellsFollowTheirListOnlyRule) {
    struct Case {
        const char* name;
        bool listOnly;
        const char* typed; // null: choose item 1
        const char* cell;
    };
    const Case cases[] = {
        {"an item chosen", true, nullptr, "guest"},        {"typed item", true, "guest", "guest"},
        {"list-only: case differs", true, "Guest", ""},    {"list-only: unknown", true, "nobody", ""},
        {"free: unknown kept", false, "nobody", "nobody"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.calls.clear();
        // Set before the double click, since the rule already decides what text the box opens
        // with.
        dialog.list.GetColumnInfo(0)->listOnly = c.listOnly;
        // The cases share row 2, so the cell is put back to a text that is no item; otherwise a
        // "guest" left by one case would be selected in the next.
        dialog.list.SetItemText(2, 0, "user");
        Platform::Test::DoubleClickListItem(list, 2, 0);
        GUI::CZoltpComboBox* combo = dialog.list.GetInPlaceCombo();
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->GetCount(), 2);
        EXPECT_EQ(combo->GetCurSel(), -1);
        // A cell text that is no item shows in the box unless the column is list-only.
        EXPECT_EQ(combo->GetWindowText(), c.listOnly ? "" : "user");
        if (c.typed) {
            // A free column opens showing "user"; emptying the box leaves the typed text standing
            // alone.
            combo->SetWindowText("");
            Platform::Test::Type(combo->GetSafeHwnd(), c.typed);
            Platform::Test::PressKey(combo->GetSafeHwnd(), VK_RETURN);
        } else {
            Platform::Test::ChooseComboItem(combo->GetSafeHwnd(), 1);
            Platform::Test::Focus(dialog.GetDlgItem(IDC_OTHER)->GetSafeHwnd());
        }
        EXPECT_EQ(dialog.list.GetInPlaceCombo(), nullptr);
        EXPECT_EQ(dialog.list.GetItemText(2, 0), c.cell);
        // An emptied cell logs "name 2 " with the trailing space.
        EXPECT_EQ(dialog.calls, std::vector<std::string>{std::string("name 2 ") + c.cell})
            << "the callback runs even for an emptied cell";
    }
    // A cell whose text is an item selects it.
    Platform::Test::DoubleClickListItem(list, 0, 0);
    ASSERT_NE(dialog.list.GetInPlaceCombo(), nullptr);
    EXPECT_EQ(dialog.list.GetInPlaceCombo()->GetCurSel(), 0);
}

// Column n is bit n: from 0x1, a click in column 3 adds 0x8 to give 0x9, a second click takes it
// off again, and column 2 adds 0x4 to give 0x5.
TEST_F(ListEditing, CheckCellsAreBitsOfTheItemData) {
    Platform::Test::ClickListItem(list, 1, 3);
    EXPECT_EQ(dialog.list.GetItemData(1), 0x9u);
    Platform::Test::ClickListItem(list, 1, 3);
    EXPECT_EQ(dialog.list.GetItemData(1), 0x1u);
    Platform::Test::ClickListItem(list, 1, 2);
    EXPECT_EQ(dialog.list.GetItemData(1), 0x5u);
    // Clicks on other columns toggle nothing; nothing starts on a single click.
    Platform::Test::ClickListItem(list, 1, 1);
    EXPECT_EQ(dialog.list.GetItemData(1), 0x5u);
    EXPECT_EQ(dialog.list.GetInPlaceEdit(), nullptr);

    // The arguments are value, row, column. The call goes by the column number alone: the list has
    // no column 31, and column 0 is the combo.
    dialog.list.SetCellCheck(TRUE, 0, 31);
    EXPECT_EQ(dialog.list.GetItemData(0), 0x80000001u);
    dialog.list.SetCellCheck(FALSE, 0, 0);
    EXPECT_EQ(dialog.list.GetItemData(0), 0x80000000u);
    // Mend: column 32 and up hold no check bit and toggle nothing.
    for (int column : {32, 40, 63, -1}) {
        dialog.list.SetCellCheck(TRUE, 0, column);
        EXPECT_EQ(dialog.list.GetItemData(0), 0x80000000u) << column;
        // Both checks are needed. With shift counts wrapped at 32, columns 32 and 40 would set
        // bits 0 and 8 and change the data, but 63 and -1 would land on bit 31, which is already
        // set, and show up just in this read.
        EXPECT_FALSE(dialog.list.GetCellCheck(0, column));
    }
}

TEST_F(ListEditing, WithEditModeOffClicksChangeNothing) {
    dialog.list.m_bEditMode = false;
    Platform::Test::ClickListItem(list, 1, 3);
    Platform::Test::DoubleClickListItem(list, 1, 1);
    Platform::Test::DoubleClickListItem(list, 1, 0);
    EXPECT_EQ(dialog.list.GetItemData(1), 0x1u);
    EXPECT_EQ(dialog.list.GetInPlaceEdit(), nullptr);
    EXPECT_EQ(dialog.list.GetInPlaceCombo(), nullptr);
    EXPECT_TRUE(dialog.calls.empty());
}

TEST_F(ListEditing, TextColumnsMayBeReadOnlyAndColumnsWithoutRecordStartNothing) {
    dialog.list.GetColumnInfo(1)->editable = false;
    Platform::Test::DoubleClickListItem(list, 0, 1);
    EXPECT_EQ(dialog.list.GetInPlaceEdit(), nullptr);
    // Four columns remain, numbered 0 to 3, while the button's record stays under 4. GetColumnInfo
    // gives null for the deleted number, so test the result before using it.
    dialog.list.DeleteColumn(3);
    EXPECT_EQ(dialog.list.GetColumnInfo(3), nullptr);
    EXPECT_EQ(dialog.list.GetColumnCount(), 4);
    // Records keep the column number they were made for.
    EXPECT_EQ(dialog.list.GetColumnInfo(4)->kind, CZoltpListCtrl::kButton);
    // Inserting a column that has a record keeps the record.
    dialog.list.InsertColumn(4, "x");
    EXPECT_EQ(dialog.list.GetColumnInfo(4)->kind, CZoltpListCtrl::kButton);
}

TEST_F(ListEditing, TheButtonRidesOnTheSelectedRow) {
    CButton* button = dialog.list.GetColumnButton(4);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetDlgCtrlID(), int(CZoltpListCtrl::kButtonId));
    EXPECT_EQ(button->GetWindowText(), "削除");
    EXPECT_FALSE(button->IsWindowVisible()) << "no row selected";
    // The click is in column 0, not the button's own; selecting the row is what brings the button
    // up, and the callback then gets that row.
    Platform::Test::ClickListItem(list, 2, 0);
    EXPECT_TRUE(button->IsWindowVisible());
    Platform::Test::Click(button->GetSafeHwnd());
    EXPECT_EQ(dialog.calls, std::vector<std::string>{"button 2 pw"});
    dialog.list.HideColumnButtons();
    EXPECT_FALSE(button->IsWindowVisible());
    // Hiding keeps the button object, destroying does not: the local pointer must not be used past
    // this call.
    dialog.list.DestroyColumnButtons();
    EXPECT_EQ(dialog.list.GetColumnButton(4), nullptr);
}

TEST(ListColours, AlternateByRowWithRowColouring) {
    CZoltpListCtrl list;
    struct Case {
        bool colouring;
        // -1 stands for no sorted column.
        int sorted;
        int row;
        int column;
        COLORREF text;
        COLORREF background;
    };
    // Even and odd rows have their own colours, and the sorted column's background is darker by
    // 0x14 in each channel: 0xF9F1FD becomes 0xE5DDE9, and 0xFEEEC4 becomes 0xEADAB0. Row 3,
    // column 2 keeps the plain odd colour because column 1 is the sorted one.
    const Case cases[] = {
        {false, -1, 0, 0, CLR_DEFAULT, CLR_DEFAULT}, {true, -1, 0, 0, 0x002580, 0xF9F1FD},
        {true, -1, 1, 0, 0x000000, 0xFEEEC4},        {true, 1, 0, 1, 0x002580, 0xE5DDE9},
        {true, 1, 3, 1, 0x000000, 0xEADAB0},         {true, 1, 3, 2, 0x000000, 0xFEEEC4},
    };
    for (const Case& c : cases) {
        list.m_bRowColouring = c.colouring;
        list.SetSortColumn(c.sorted);
        EXPECT_EQ(list.OnGetCellTextColor(c.row, c.column), c.text) << c.row << "," << c.column;
        EXPECT_EQ(list.OnGetCellBkColor(c.row, c.column), c.background) << c.row << "," << c.column;
    }
    list.m_bBoldRows = true;
    // Rows 3 and 9 lie just outside the bold block and rows 4 and 8 are its edges; row 5 then
    // shows that column 1 stays plain and that the flag turns bold off.
    EXPECT_FALSE(list.OnGetCellBold(3, 2));
    EXPECT_TRUE(list.OnGetCellBold(4, 2));
    EXPECT_TRUE(list.OnGetCellBold(8, 2));
    EXPECT_FALSE(list.OnGetCellBold(9, 2));
    EXPECT_FALSE(list.OnGetCellBold(5, 1));
    list.m_bBoldRows = false;
    EXPECT_FALSE(list.OnGetCellBold(5, 2));
}
