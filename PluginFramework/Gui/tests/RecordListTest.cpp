// The record list over a small fake record type, in a form view of a host
// frame, driven with real clicks: the enable rules, the five commands, the
// dialog runner (copy in, run, copy back on OK only), the selection after an
// edit, sorted rows, the headings in both languages and the layout at every
// size. Also the editable list box.

#include "PluginFramework/Gui/ZoltpDialog.h"
#include "PluginFramework/Gui/ZoltpEditableListBox.h"
#include "PluginFramework/Gui/ZoltpFormView.h"
#include "PluginFramework/Gui/ZoltpRecordList.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/testsupport/PageTestKit.h"
#include "PluginFramework/testsupport/ResourceTableScope.h"

#include "Platform/Gui/Frame.h"
#include "Platform/Gui/Services.h"

#include <gtest/gtest.h>

using Platform::Ctl;
using namespace GUI;
using namespace pagetest;

namespace {

// Numbered on from 200 in this order; Texts() below must give a string for each of them, in both
// languages.
enum : UINT { IDS_COLUMN_ID = 200, IDS_COLUMN_SIZE, IDS_COLUMN_NOTE, IDS_EDIT_CAPTION };

// Three runs of ids: the page from 1020, the edit dialog from 1040 and the list box dialog from
// 1050. Controls are looked up by these numbers within their own window.
enum : int {
    IDC_LABEL = 1020,
    IDC_SEPARATOR,
    IDC_LIST,
    IDC_ADD,
    IDC_EDIT,
    IDC_UP,
    IDC_DOWN,
    IDC_DELETE,
    IDC_ITEM_ID = 1040,
    IDC_ITEM_SIZE,
    IDC_TEXTS = 1050,
    IDC_AFTER,
};

constexpr UINT IDD_ITEMS = 900;
constexpr UINT IDD_ITEM_EDIT = 901;
constexpr UINT IDD_TEXTS = 902;

// Headings as long as they get: the English ones are wider than the widths
// the columns ask for.
Platform::ResourceTable Texts(LANGID language) {
    Platform::ResourceTable table;
    table.language = language;
    // Anything but 1033 gets the Japanese words. The English size heading is long on purpose: its
    // column asks for a width of 60, and HeadingsAreNeverClipped needs a heading that does not fit
    // in that.
    const bool english = language == 1033;
    table.strings = {
        {IDS_COLUMN_ID, "ID"},
        {IDS_COLUMN_SIZE, english ? "Size of the block in bytes" : "サイズ"},
        {IDS_COLUMN_NOTE, english ? "Note" : "メモ"},
        {IDS_EDIT_CAPTION, english ? "Item" : "項目"},
    };
    return table;
}

const Platform::ResourceTable kJapanese = Texts(1041);
const Platform::ResourceTable kEnglish = Texts(1033);

// The plug-in's texts in one language while it lives.
class CTextsScope : public CResourceTableScope {
public:
    explicit CTextsScope(const Platform::ResourceTable& table)
        : CResourceTableScope(table, "RecordListTexts") {}
};

// ---- the records

struct Entry {
    std::string id;
    int size = 0;
    std::string note;
    // CanRemoveIf in CItemsView refuses to delete a record with this flag; moving and editing it
    // stay possible.
    bool external = false;
};

// One cell per column, in the order in which CItemsView lists its columns: id, size, note.
std::vector<std::string> ItemRow(const Entry& item) {
    return {item.id, std::to_string(item.size), item.note};
}

// ---- the edit dialog: its working copy is Object()

const Platform::DialogTemplate kEditTemplate = {
    IDD_ITEM_EDIT,
    "項目",
    160,
    70,
    DS_MODALFRAME | WS_POPUP | WS_CAPTION,
    "MS UI Gothic",
    9,
    {
        {IDC_ITEM_ID, Ctl::Edit, "", 7, 7, 140, 14, WS_BORDER | WS_TABSTOP},
        {IDC_ITEM_SIZE, Ctl::Edit, "", 7, 26, 140, 14, WS_BORDER | WS_TABSTOP},
        {IDOK, Ctl::DefPushButton, "OK", 46, 49, 50, 14, WS_TABSTOP},
        {IDCANCEL, Ctl::PushButton, "キャンセル", 103, 49, 50, 14, WS_TABSTOP},
    }};

// Edits a copy of an Entry. ZoltpEditRecord puts the record into the copy behind Object() and runs
// the dialog; OnInitDialog shows the copy in the two edits, and OnOK reads them back into it.
// After Cancel the copy never receives what was typed, and the runner leaves the caller's record
// alone.
class CItemEdit : public CZoltpDialog {
public:
    CItemEdit() : CZoltpDialog(&kEditTemplate) {
        // Two of the four members have a row. The note and the external flag have no control, so
        // they travel unchanged inside m_item and come back with the rest of the record. The size
        // passes through atoi, so text that does not begin with a number becomes 0. The getter
        // hands out the address of m_item, which lives as long as the dialog.
        Bind(
            {TextRow(IDC_ITEM_ID, nullptr, nullptr, Member(&Entry::id)),
             TextRow(IDC_ITEM_SIZE, nullptr, nullptr,
                     Field<Entry>([](const Entry& i) { return std::to_string(i.size); },
                                  [](Entry& i, const std::string& v) { i.size = std::atoi(v.c_str()); }))},
            [this] { return &m_item; }, nullptr);
    }
    BOOL OnInitDialog() override {
        CZoltpDialog::OnInitDialog();
        // Reads m_item at this point, so the record has to be copied into Object() before the
        // dialog is run.
        LoadData();
        return TRUE;
    }
    void OnOK() override {
        // Saving comes before the base class call, because that call ends the dialog and the edits
        // have to be read while they still exist.
        SaveData();
        CZoltpDialog::OnOK();
    }
    Entry& Object() { return m_item; }

private:
    Entry m_item;
};

// ---- the page

const Platform::DialogTemplate kItemsTemplate = {
    IDD_ITEMS,
    "",
    457,
    270,
    WS_CHILD,
    "MS UI Gothic",
    9,
    {
        {IDC_LABEL, Ctl::Static, "項目一覧", 13, 15, 40, 8, SS_LEFT},
        {IDC_SEPARATOR, Ctl::Static, "", 59, 19, 335, 1, SS_ETCHEDHORZ},
        {IDC_LIST, Ctl::ListView, "", 13, 30, 381, 233,
         LVS_REPORT | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP},
        {IDC_ADD, Ctl::PushButton, "追加", 400, 30, 50, 14, WS_TABSTOP},
        {IDC_EDIT, Ctl::PushButton, "編集", 400, 48, 50, 14, WS_TABSTOP},
        {IDC_UP, Ctl::PushButton, "上へ", 400, 88, 50, 14, WS_TABSTOP},
        {IDC_DOWN, Ctl::PushButton, "下へ", 400, 109, 50, 14, WS_TABSTOP},
        {IDC_DELETE, Ctl::PushButton, "削除", 400, 156, 50, 14, WS_TABSTOP},
    }};

// The page under test: a form view that owns the records and leaves the commands to the record
// list. The constructor hands the list its control ids, its columns and a set of callbacks. A
// button click runs a command in the list, which changes items through these callbacks and then
// calls AfterChange, which reloads the rows. Tests change the public members directly and then
// call LoadData or UpdateControlStates to make the list look again.
class CItemsView : public CZoltpFormView {
public:
    // removeId 0: a list without a delete button.
    explicit CItemsView(int removeId = IDC_DELETE)
        : CZoltpFormView(&kItemsTemplate),
          records(this, {IDC_LIST, IDC_ADD, removeId, IDC_UP, IDC_DOWN, IDC_EDIT, IDC_SEPARATOR},
                  {{IDS_COLUMN_ID, 100}, {IDS_COLUMN_SIZE, 60, LVCFMT_RIGHT}, {IDS_COLUMN_NOTE, 80}}) {
        // The callbacks capture this and run later, on whatever the members hold at that moment. A
        // test can therefore replace items or lower maximum after the view is open without
        // registering anything again.
        records.Source([this] { return &items; })
            .Rows(ItemRow)
            .MakeNew([this] {
                // The proposed id counts the records: with A, B and C present, size() + 1 is 4 and
                // the dialog opens with ITEM4 and size 16.
                return Entry{"ITEM" + std::to_string(items.size() + 1), 16, "", false};
            })
            .EditWith([this](Entry& item, bool isNew) {
                // Noted before the dialog runs, so an edit that ends in Cancel is counted in edits
                // too. The result of the runner, true on OK, tells the list whether to keep the
                // record.
                edits.push_back(isNew);
                CItemEdit dialog;
                return ZoltpEditRecord(dialog, item);
            })
            .CanAddIf([this] { return items.size() < maximum; })
            .CanRemoveIf([](const Entry& item) { return !item.external; })
            .Swap([this](size_t a, size_t b) { std::swap(items[a], items[b]); })
            .AfterChange([this] {
                // Runs after a change that took effect; a cancelled dialog does not get here,
                // which is why tests can expect changes to stay 0. The reload is what brings the
                // rows back in line with items.
                ++changes;
                LoadData();
            });
        records.SetListStyle(LVS_SINGLESEL);
    }

    void OnInitialUpdate() override {
        // The order matters: Setup makes the columns, LoadData fills rows into them, and Layout
        // then places the list and its buttons on the finished page.
        CZoltpFormView::OnInitialUpdate();
        records.Setup();
        LoadData();
        records.Layout();
    }
    void LoadData() override { records.Reload(); }
    // With use false the list and its buttons are all disabled, whatever the selection; with use
    // true the rules decide.
    void UpdateControlStates() override { records.Enable(use); }
    void OnSize(UINT type, int cx, int cy) override {
        // The base class handles the new size first, then the list and buttons are placed again
        // within it.
        CZoltpFormView::OnSize(type, cx, cy);
        records.Layout();
    }

    std::vector<Entry> items;
    // Upper bound for adding: add is enabled while items.size() is below it. A new value shows in
    // the button once the rules are asked again, by LoadData, UpdateControlStates or a command.
    size_t maximum = 10;
    bool use = true;
    int changes = 0;
    // One entry per dialog opened through the list: true for a new record, false for an existing
    // one.
    std::vector<bool> edits;
    CZoltpRecordList<Entry> records;
};

// Fixture with a visible host frame of fixed size. Open() puts a fresh view into it, and the
// helpers then read the page from three sides: Order() gives the records, Rows() the texts in the
// list and SelectedRows() the selection. Comparing the first two shows whether the rows still
// follow the records.
class RecordList : public Platform::Test::CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        ASSERT_TRUE(frame.LoadFrame(0, WS_OVERLAPPEDWINDOW));
        frame.MoveWindow(0, 0, 1000, 700);
        frame.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        // The view is a child window of the frame, so its window goes with the frame, before the
        // base class tears down.
        frame.DestroyWindow();
        CGuiTest::TearDown();
    }

    // The view with records {A 1, B 2, C 3} (B of another plug-in when asked).
    CItemsView& Open(bool bExternal = false, int removeId = IDC_DELETE) {
        // Does by hand what a frame does for its view: create it, run the initial update, lay out
        // the frame. The records are set before the initial update, so its first load already
        // shows them. Creation is checked with EXPECT_TRUE because an ASSERT macro returns without
        // a value and cannot be used in a function that returns a reference.
        view = new CItemsView(removeId);
        view->items = {{"A", 1, "", false}, {"B", 2, "", bExternal}, {"C", 3, "", false}};
        EXPECT_TRUE(view->CreateView(&frame, WS_CHILD | WS_VISIBLE | WS_BORDER, AFX_IDW_PANE_FIRST));
        view->OnInitialUpdate();
        frame.RecalcLayout();
        T::Pump();
        return *view;
    }

    HWND List() const { return view->records.List().GetSafeHwnd(); }
    HWND Page() const { return view->GetSafeHwnd(); }

    // The first two columns in display order, for example "A:1 B:2 C:3". The note is left out, so
    // a test that cares about it has to read column 2 itself.
    std::string Rows() const {
        std::string rows;
        CListCtrl& list = view->records.List();
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows += (row ? " " : "") + list.GetItemText(row, 0) + ":" + list.GetItemText(row, 1);
        return rows;
    }
    // The ids in record order, not row order; with a sort rule set, this differs from Rows().
    std::string Order() const {
        std::string order;
        for (const Entry& item : view->items)
            order += item.id;
        return order;
    }
    // GetNextItem starts its search after the given row, so -1 begins at the top and each hit is
    // the start for the next. It returns -1 when no selected row is left; the result is ascending,
    // and empty without a selection.
    std::vector<int> SelectedRows() const {
        std::vector<int> rows;
        CListCtrl& list = view->records.List();
        for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0;
             row = list.GetNextItem(row, LVNI_SELECTED))
            rows.push_back(row);
        return rows;
    }
    // A negative row clicks nothing, so a case with -1 runs on the view as it was opened, with no
    // row selected.
    void Select(int row) {
        if (row >= 0)
            T::ClickListItem(List(), row);
    }

    // Declared first, so it is destroyed last: members go in reverse order, and the texts stay
    // registered as long as the frame lives.
    CTextsScope texts{kJapanese};
    Platform::CMessageBoxRecorder boxes;
    CFrameWnd frame;
    CItemsView* view = nullptr;
};

// ---- enable rules

struct EnableCase {
    const char* what;
    bool use;
    size_t maximum;
    bool external;
    int selected; // row; -1: none
    // The enabled ids in the order in which the test asks for them: list, add, edit, up, down,
    // delete. The vectors are compared element by element, so a new case has to keep this order.
    std::vector<int> enabled;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of the struct. Without it a failing case would be shown as raw bytes instead of
// by its name.
void PrintTo(const EnableCase& c, std::ostream* out) {
    *out << c.what;
}

class RecordListEnable : public RecordList, public ::testing::WithParamInterface<EnableCase> {};

// The switches are set on an open view, so UpdateControlStates has to pass them on. The row is
// clicked after that, which also checks that a change of selection makes the list ask its rules
// again: edit is enabled by the click alone.
TEST_P(RecordListEnable, ButtonsFollowTheirRules) {
    const EnableCase& c = GetParam();
    CItemsView& page = Open(c.external);
    page.use = c.use;
    page.maximum = c.maximum;
    page.UpdateControlStates();
    Select(c.selected);
    EXPECT_EQ(EnabledOf(Page(), {IDC_LIST, IDC_ADD, IDC_EDIT, IDC_UP, IDC_DOWN, IDC_DELETE}), c.enabled);
}

// Edit is the one button that needs a selection; up, down and delete stay enabled without one and
// then do nothing. At the maximum, 3 records against a limit of 3 make 3 < 3 false, so add is
// missing. The external record is B in row 1: selecting it takes delete away, while selecting C
// beside it does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordListEnable,
    ::testing::Values(
        EnableCase{
            "nothing selected", true, 10, false, -1, {IDC_LIST, IDC_ADD, IDC_UP, IDC_DOWN, IDC_DELETE}},
        EnableCase{
            "one selected", true, 10, false, 0, {IDC_LIST, IDC_ADD, IDC_EDIT, IDC_UP, IDC_DOWN, IDC_DELETE}},
        EnableCase{"at the maximum", true, 3, false, -1, {IDC_LIST, IDC_UP, IDC_DOWN, IDC_DELETE}},
        EnableCase{"an external record", true, 10, true, 1, {IDC_LIST, IDC_ADD, IDC_EDIT, IDC_UP, IDC_DOWN}},
        EnableCase{"another beside the external",
                   true,
                   10,
                   true,
                   2,
                   {IDC_LIST, IDC_ADD, IDC_EDIT, IDC_UP, IDC_DOWN, IDC_DELETE}},
        EnableCase{"switched off", false, 10, false, -1, {}},
        EnableCase{"switched off with a selection", false, 10, false, 0, {}}));

// The rules are asked anew: a record deleted below the maximum enables add.
TEST_F(RecordList, AddComesBackWhenARecordGoesBelowTheMaximum) {
    CItemsView& page = Open();
    // Three records against a limit of 3 switch add off once LoadData has asked the rule. Deleting
    // A leaves two, 2 < 3 holds, and the command itself must ask the rules again, since the test
    // does not reload.
    page.maximum = 3;
    page.LoadData();
    EXPECT_FALSE(Enabled(Page(), IDC_ADD));
    Select(0);
    ClickOn(Page(), IDC_DELETE);
    EXPECT_EQ(Order(), "BC");
    EXPECT_TRUE(Enabled(Page(), IDC_ADD));
}

// ---- the commands

struct CommandCase {
    const char* what;
    int selected; // row clicked first; -1: none
    int button;
    // The ids after the command, joined without spaces, as Order() gives them.
    std::string order;
    std::vector<int> selectedAfter;
};

void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.what;
}

class RecordListCommands : public RecordList, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(RecordListCommands, ChangeTheRecordsAndTheRows) {
    const CommandCase& c = GetParam();
    // B is external in all these cases. That blocks deleting it but not moving it, so the moves
    // from the middle row use B as well.
    CItemsView& page = Open(true);
    Select(c.selected);
    ClickOn(Page(), c.button);
    EXPECT_EQ(Order(), c.order);
    std::string expected;
    // Built from the records as they are now and not from the case, so a command that changes
    // items but forgets the rows fails here even though the order above is right.
    for (const Entry& item : page.items)
        expected += (expected.empty() ? "" : " ") + item.id + ":" + std::to_string(item.size);
    EXPECT_EQ(Rows(), expected) << "the rows show the records";
    EXPECT_EQ(SelectedRows(), c.selectedAfter);
    // A refused or pointless command stays silent: no message box tells the user about it.
    EXPECT_TRUE(boxes.requests.empty());
}

// Moves carry the selection along: up from row 1 swaps records 1 and 0, giving BAC with row 0
// selected. At either end the move does nothing and the selection stays. A delete leaves no row
// selected, except where it is refused, as for B.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordListCommands,
    ::testing::Values(CommandCase{"delete the first", 0, IDC_DELETE, "BC", {}},
                      CommandCase{"delete the last", 2, IDC_DELETE, "AB", {}},
                      CommandCase{"delete an external record: refused", 1, IDC_DELETE, "ABC", {1}},
                      CommandCase{"delete without a selection", -1, IDC_DELETE, "ABC", {}},
                      CommandCase{"up from the middle", 1, IDC_UP, "BAC", {0}},
                      CommandCase{"down from the middle", 1, IDC_DOWN, "ACB", {2}},
                      CommandCase{"up from the first", 0, IDC_UP, "ABC", {0}},
                      CommandCase{"down from the last", 2, IDC_DOWN, "ABC", {2}},
                      CommandCase{"up without a selection", -1, IDC_UP, "ABC", {}},
                      CommandCase{"edit without a selection", -1, IDC_EDIT, "ABC", {}}));

TEST_F(RecordList, AddRunsTheDialogOnANewRecordAndAppendsWhatOkGives) {
    CItemsView& page = Open();
    Platform::CModalDialogDriver driver;
    // The handler has to be queued before the click, because the click does not return until the
    // modal dialog is closed. It runs while the dialog is open and must end it, here with OK.
    driver.handlers.push_back([](HWND dialog) {
        EXPECT_EQ(Text(dialog, IDC_ITEM_ID), "ITEM4") << "the new record is copied in";
        EXPECT_EQ(Text(dialog, IDC_ITEM_SIZE), "16");
        Enter(dialog, IDC_ITEM_ID, "D");
        ClickOn(dialog, IDOK);
    });
    ClickOn(Page(), IDC_ADD);
    EXPECT_EQ(driver.opened.size(), 1u);
    EXPECT_EQ(page.edits, std::vector<bool>{true});
    EXPECT_EQ(Order(), "ABCD");
    // The size was not typed, so the 16 from MakeNew went through the dialog and back.
    EXPECT_EQ(page.items[3].size, 16);
    EXPECT_EQ(Rows(), "A:1 B:2 C:3 D:16");
    // One add is one change: the owner is told once, not again for the reload.
    EXPECT_EQ(page.changes, 1);
}

// Three edits of row 1 in sequence: Cancel, OK by double click, OK by the edit button. Each starts
// from what the one before left behind, so their order matters.
TEST_F(RecordList, DoubleClickEditsACopyAndOnlyOkStoresIt) {
    CItemsView& page = Open();
    Select(1);
    Platform::CModalDialogDriver driver;
    // Cancel: the record and the rows stay, whatever was typed.
    driver.handlers.push_back([](HWND dialog) {
        EXPECT_EQ(Text(dialog, IDC_ITEM_ID), "B");
        Enter(dialog, IDC_ITEM_ID, "X");
        Enter(dialog, IDC_ITEM_SIZE, "99");
        ClickOn(dialog, IDCANCEL);
    });
    T::DoubleClickListItem(List(), 1);
    EXPECT_EQ(Order(), "ABC");
    EXPECT_EQ(page.items[1].size, 2);
    // AfterChange was not called, so the rows were not rebuilt either.
    EXPECT_EQ(page.changes, 0) << "nothing reloaded";
    EXPECT_EQ(SelectedRows(), std::vector<int>{1});

    // OK: the record takes the dialog's copy and keeps its place and its selection.
    driver.handlers.push_back([](HWND dialog) {
        Enter(dialog, IDC_ITEM_SIZE, "42");
        ClickOn(dialog, IDOK);
    });
    T::DoubleClickListItem(List(), 1);
    EXPECT_EQ(Order(), "ABC");
    EXPECT_EQ(page.items[1].size, 42);
    EXPECT_EQ(Rows(), "A:1 B:42 C:3");
    EXPECT_EQ(SelectedRows(), std::vector<int>{1}) << "the selection stays after an edit";
    // The reload rebuilds the rows, so selection and focus have to be put back. The focus is
    // checked by itself because it is a separate item state.
    EXPECT_TRUE(page.records.List().GetItemState(1, LVIS_FOCUSED));

    // The edit button does the same.
    driver.handlers.push_back([](HWND dialog) {
        Enter(dialog, IDC_ITEM_ID, "Z");
        ClickOn(dialog, IDOK);
    });
    // No row is selected again before this click; it relies on the selection that the previous
    // edit restored.
    ClickOn(Page(), IDC_EDIT);
    EXPECT_EQ(Order(), "AZC");
    // Three entries, although one dialog was cancelled: edits counts openings, not stored changes.
    // None was for a new record.
    EXPECT_EQ(page.edits, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(driver.opened.size(), 3u);
}

TEST_F(RecordList, CancelledAddLeavesRecordsAndSelection) {
    CItemsView& page = Open();
    // The selected row is the last one, right where a new record would be appended, and it must
    // still be selected after Cancel.
    Select(2);
    Platform::CModalDialogDriver driver;
    driver.handlers.push_back([](HWND dialog) {
        Enter(dialog, IDC_ITEM_ID, "D");
        ClickOn(dialog, IDCANCEL);
    });
    ClickOn(Page(), IDC_ADD);
    EXPECT_EQ(Order(), "ABC");
    EXPECT_EQ(page.changes, 0);
    EXPECT_EQ(SelectedRows(), std::vector<int>{2});
}

// With several rows selected the double click edits nothing.
TEST_F(RecordList, DoubleClickWithTwoRowsSelectedOpensNothing) {
    CItemsView& page = Open();
    // The states are set directly and the notification is sent by hand, because a real double
    // click would first reduce the selection to the row under the mouse.
    page.records.List().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    page.records.List().SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    Platform::CModalDialogDriver driver;
    // The header a list view sends to its parent for a double click: the window, its id and the
    // notification code.
    NMHDR doubleClick{List(), UINT_PTR(IDC_LIST), NM_DBLCLK};
    page.SendMessage(WM_NOTIFY, IDC_LIST, reinterpret_cast<LPARAM>(&doubleClick));
    EXPECT_TRUE(driver.opened.empty());
    EXPECT_EQ(page.records.SelectedRecords(), (std::vector<int>{0, 2}));
}

// The runner copies in, and back only on OK, for records with a Copy of their own too.
struct Copyable {
    int value = 0;
    // Counts the calls of Copy, to tell a copy made through it from a plain assignment.
    int copies = 0;
    void Copy(const Copyable& other) {
        value = other.value;
        ++copies;
    }
};

TEST_F(RecordList, TheRunnerCopiesBackOnOkOnly) {
    // Both outcomes of the trait are pinned at compile time: Copyable has a Copy member, Entry has
    // none and is copied by assignment.
    static_assert(ZoltpHasCopy<Copyable>::value && !ZoltpHasCopy<Entry>::value);
    CItemEdit dialog;
    Entry item{"A", 1, "note", false};
    Platform::CModalDialogDriver driver;
    driver.handlers.push_back([](HWND d) {
        Enter(d, IDC_ITEM_ID, "B");
        ClickOn(d, IDCANCEL);
    });
    EXPECT_FALSE(ZoltpEditRecord(dialog, item));
    EXPECT_EQ(item.id, "A");
    driver.handlers.push_back([](HWND d) {
        Enter(d, IDC_ITEM_ID, "B");
        ClickOn(d, IDOK);
    });
    // A fresh dialog for the OK run, so nothing typed into the cancelled one can be mistaken for
    // its result.
    CItemEdit second;
    EXPECT_TRUE(ZoltpEditRecord(second, item));
    EXPECT_EQ(item.id, "B");
    EXPECT_EQ(item.note, "note") << "the whole record comes back";

    // The value 7 alone would also come from an assignment, but that would copy the 0 in
    // from.copies too. A count of 1 shows that Copy ran, and ran once.
    Copyable to, from{7, 0};
    ZoltpCopyRecord(to, from);
    EXPECT_EQ(to.value, 7);
    EXPECT_EQ(to.copies, 1) << "a record's own Copy is used";
}

// Rows sorted by a rule still stand for their records.
TEST_F(RecordList, SortedRowsEditTheirOwnRecords) {
    CItemsView& page = Open();
    // Records C, A, B are shown as rows A, B, C, so row 0 stands for record 1. Code that took the
    // row for the record index would open C here instead of A.
    page.items = {{"C", 3, "", false}, {"A", 1, "", false}, {"B", 2, "", false}};
    // The rule is set on the list, and the LoadData after it puts the rows into the new order.
    page.records.Order([](const Entry& a, const Entry& b) { return a.id < b.id; });
    page.LoadData();
    EXPECT_EQ(Rows(), "A:1 B:2 C:3");
    Select(0);
    EXPECT_EQ(page.records.SelectedRecord(), 1);
    Platform::CModalDialogDriver driver;
    driver.handlers.push_back([](HWND dialog) {
        EXPECT_EQ(Text(dialog, IDC_ITEM_ID), "A");
        Enter(dialog, IDC_ITEM_SIZE, "5");
        ClickOn(dialog, IDOK);
    });
    T::DoubleClickListItem(List(), 0);
    EXPECT_EQ(page.items[1].size, 5);
    // The selection is a row, not a record index: record 1 was edited and is still shown in row 0.
    EXPECT_EQ(SelectedRows(), std::vector<int>{0});
    // No moving where the order is the rule's.
    ClickOn(Page(), IDC_DOWN);
    // Had the command swapped the selected record 1 with the next one, the order would be CBA.
    EXPECT_EQ(Order(), "CAB");
}

// ---- columns and cells

// A column takes its widest value in view, however wide: the list scrolls
// sideways and every value shows whole, needing no tip.
TEST_F(RecordList, LongCellsShowWholeAndTheListScrollsSideways) {
    CItemsView& page = Open();
    // The loop makes the id at least 300 characters long, far wider than the list in a frame of
    // 1000 pixels, so the column has to grow past the visible area.
    page.items[0].id = "ID_SEMAPHORE_OF_THE_UART_TRANSMITTER_FOR_THE_CONSOLE";
    while (page.items[0].id.size() < 300)
        page.items[0].id += "_AND_ITS_TWIN";
    page.LoadData();
    T::Pump();
    // A tip appears for a cell that is cut off; an empty one means the cell is wide enough for its
    // text.
    EXPECT_EQ(T::ListCellToolTip(List(), 0, 0), "");
    CListCtrl& list = page.records.List();
    CRect inside;
    list.GetClientRect(&inside);
    EXPECT_GT(list.GetColumnWidth(0), inside.Width());
    Picture(frame.GetSafeHwnd(), "RecordList.long");
}

// Texts of code page 932 records read back and shown as they are, the
// characters that differ between code page 932 and plain Shift-JIS included.
TEST_F(RecordList, JapaneseTextsComeOutAsTheRecordsHoldThem) {
    CItemsView& page = Open();
    // The source literals are UTF-8, while the records hold code page 932 bytes, so Cp932 converts
    // them first. The comparisons below are therefore byte for byte.
    const std::string note = Cp932("受信用ソケット～①－∥￢");
    const std::string id = Cp932("ＩＤ＿受信ソケット＿第一系統の長い名前～①");
    page.items[1].note = note;
    page.items[2].id = id;
    page.LoadData();
    CListCtrl& list = page.records.List();
    EXPECT_EQ(list.GetItemText(1, 2), note);
    EXPECT_EQ(list.GetItemText(2, 0), id);
    char buffer[8] = {};
    // The buffer holds 8 bytes, one of them for the terminator, which leaves 7. The id is made of
    // double-byte characters, so the cut is by bytes: three characters take 6, and the seventh
    // byte is the first half of the fourth.
    EXPECT_EQ(list.GetItemText(2, 0, buffer, sizeof buffer), 7) << "cut to the buffer, as before";
    // The cell as drawn: the tip of a cell too narrow shows its whole text.
    list.SetColumnWidth(0, 40);
    // Columns 0 and 2 are now narrower than their texts, which makes the tips appear that the next
    // lines read.
    list.SetColumnWidth(2, 40);
    T::Pump();
    EXPECT_EQ(T::ListCellToolTip(List(), 2, 0), id);
    EXPECT_EQ(T::ListCellToolTip(List(), 1, 2), note);
}

// Many records: each command leaves the rows showing the records in their
// order and the selection on the record it belongs to; rows shown in another
// order than the records' still stand for their own records.
TEST_F(RecordList, ManyRecordsShowTheRightRowsAndSelectionAfterEachCommand) {
    CItemsView& page = Open();
    // The limit of 10 that the view starts with would keep add disabled for the whole test.
    page.maximum = 5000;
    page.items.clear();
    for (int i = 0; i < 3000; ++i)
        page.items.push_back({"R" + std::to_string(i), i, "", i == 1500});
    page.LoadData();
    CListCtrl& list = page.records.List();
    ASSERT_EQ(list.GetItemCount(), 3000);
    // The item data of a row holds the index of its record. It equals the row number as long as no
    // sort rule is set, so this helper is not used once the rows are reversed further down.
    auto rowIs = [&](int row, const Entry& item) {
        return list.GetItemText(row, 0) == item.id && list.GetItemText(row, 1) == std::to_string(item.size) &&
               list.GetItemData(row) == uintptr_t(row);
    };
    for (int row : {0, 1499, 2999})
        EXPECT_TRUE(rowIs(row, page.items[size_t(row)])) << row;

    // Up swaps records 2000 and 1999, so R2000 lands at index 1999 and the selection goes with it.
    // Two moves down then bring it to 2001, one past its starting place.
    page.records.SelectRecord(2000);
    ClickOn(Page(), IDC_UP);
    EXPECT_EQ(page.items[1999].id, "R2000");
    EXPECT_TRUE(rowIs(1999, page.items[1999]) && rowIs(2000, page.items[2000]));
    EXPECT_EQ(SelectedRows(), std::vector<int>{1999});
    ClickOn(Page(), IDC_DOWN);
    ClickOn(Page(), IDC_DOWN);
    EXPECT_EQ(page.items[2001].id, "R2000");
    EXPECT_EQ(SelectedRows(), std::vector<int>{2001});

    // The last row down: nothing moves, the selection stays.
    page.records.List().SetItemState(2001, 0, LVIS_SELECTED);
    // Row 2001 was deselected just before, so that this is the one selected row, as the check
    // after the click expects.
    page.records.SelectRecord(2999);
    ClickOn(Page(), IDC_DOWN);
    EXPECT_EQ(page.items[2999].id, "R2999");
    EXPECT_EQ(SelectedRows(), std::vector<int>{2999});

    // R2999 is still selected and is deleted. That leaves 2999 records, with R2998 at the last
    // index, 2998.
    ClickOn(Page(), IDC_DELETE);
    ASSERT_EQ(list.GetItemCount(), 2999);
    EXPECT_TRUE(rowIs(2998, page.items[2998]));
    EXPECT_EQ(list.GetItemText(2998, 0), "R2998");
    EXPECT_EQ(SelectedRows(), std::vector<int>{});
    // Record 1500 is the one external record, and the moves around 2000 did not shift it.
    // Selecting it from code must update the buttons just as a click does.
    page.records.SelectRecord(1500);
    EXPECT_FALSE(Enabled(Page(), IDC_DELETE)) << "the rule asks the selected record";

    Platform::CModalDialogDriver driver;
    driver.handlers.push_back([](HWND dialog) {
        Enter(dialog, IDC_ITEM_ID, "NEW");
        ClickOn(dialog, IDOK);
    });
    // The limit of 5000 allows the add. The new record keeps the size 16 from MakeNew, which
    // decides its place once the rows are sorted.
    ClickOn(Page(), IDC_ADD);
    ASSERT_EQ(list.GetItemCount(), 3000);
    EXPECT_EQ(list.GetItemText(2999, 0), "NEW");

    // Rows in the reverse order: a row's edit changes its own record and
    // its row keeps the selection.
    page.records.Order([](const Entry& a, const Entry& b) { return a.size > b.size; });
    page.LoadData();
    EXPECT_EQ(list.GetItemText(0, 0), "R2998") << "the largest size first";
    // Largest size first, sizes 11 to 2998 make 2988 rows, and NEW with its size 16 adds one more.
    // R10 therefore stands in row 2989, although its record index is still 10.
    const int row = page.records.RowOf(10);
    ASSERT_GE(row, 0);
    EXPECT_EQ(list.GetItemText(row, 0), "R10");
    page.records.SelectRecord(10);
    driver.handlers.push_back([](HWND dialog) {
        EXPECT_EQ(Text(dialog, IDC_ITEM_ID), "R10");
        Enter(dialog, IDC_ITEM_ID, "R10X");
        ClickOn(dialog, IDOK);
    });
    // The edit changes the id but not the size the rule sorts by, so the row number taken before
    // it is still right afterwards.
    ClickOn(Page(), IDC_EDIT);
    EXPECT_EQ(page.items[10].id, "R10X");
    EXPECT_EQ(list.GetItemText(row, 0), "R10X");
    EXPECT_EQ(SelectedRows(), std::vector<int>{row});
}

class RecordListLanguages : public RecordList, public ::testing::WithParamInterface<LANGID> {};

// A column is as wide as it asks, or as its heading needs where that is more.
TEST_P(RecordListLanguages, HeadingsAreNeverClipped) {
    // Has to come before Open(), because the headings are read when the columns are set up. It
    // lies over the Japanese texts the fixture already holds and ends before them.
    CTextsScope language(GetParam() == 1033 ? kEnglish : kJapanese);
    Open();
    CListCtrl& list = view->records.List();
    ASSERT_EQ(list.GetColumnCount(), 3);
    // The widths given to the columns in the constructor of CItemsView; change both together.
    const int asked[] = {100, 60, 80};
    for (int column = 0; column < 3; ++column) {
        EXPECT_GE(list.GetColumnWidth(column), asked[column]) << column;
        EXPECT_GE(list.GetColumnWidth(column), list.GetHeadingWidth(column)) << column;
    }
    // The list gives back code page 932 text, so the Japanese heading is converted before
    // comparing. The English one is plain ASCII and is the same in both encodings.
    EXPECT_EQ(list.GetColumnText(1), GetParam() == 1033 ? "Size of the block in bytes" : Cp932("サイズ"));
    if (GetParam() == 1033) {
        EXPECT_GT(list.GetColumnWidth(1), 60) << "the long heading widened its column";
    } else {
        EXPECT_EQ(list.GetColumnWidth(1), 60);
    }
    // Set up again: the columns are not doubled.
    view->records.Setup();
    EXPECT_EQ(list.GetColumnCount(), 3);
    Picture(frame.GetSafeHwnd(), std::string("RecordList.") + (GetParam() == 1033 ? "en" : "ja"));
}

INSTANTIATE_TEST_SUITE_P(Languages, RecordListLanguages, ::testing::Values(LANGID(1041), LANGID(1033)),
                         [](const ::testing::TestParamInfo<LANGID>& info) {
                             // GoogleTest takes letters and digits in these names and wants them
                             // unique, so the language number is turned into a word.
                             return info.param == 1033 ? std::string("English") : std::string("Japanese");
                         });

// ---- layout

TEST_F(RecordList, ButtonsStayInsideThePageAtEverySize) {
    CItemsView& page = Open();
    // Screen coordinates, so the client area below is converted to the screen before the two are
    // compared.
    auto rect = [&](int id) {
        CRect r;
        CWnd::FromHandle(Item(Page(), id))->GetWindowRect(&r);
        return r;
    };
    // Taken at the size the frame opens with. The list's top left corner must stay there; resizing
    // moves its right and bottom edges.
    const CRect before = rect(IDC_LIST);
    // From the opening size down to one too small for the page. The checks are the same each time:
    // the buttons keep their distance of 13 from the right edge, the list ends 11 before them and
    // 13 above the bottom.
    for (const CSize size : {CSize(1000, 700), CSize(800, 560), CSize(600, 400), CSize(220, 180)}) {
        frame.MoveWindow(0, 0, size.cx, size.cy);
        T::Pump();
        CRect client;
        page.GetClientRect(&client);
        page.ClientToScreen(&client);
        const CRect add = rect(IDC_ADD);
        for (int id : {IDC_ADD, IDC_EDIT, IDC_UP, IDC_DOWN, IDC_DELETE}) {
            EXPECT_EQ(rect(id).right, client.right - 13) << id << " at " << size.cx;
            EXPECT_GE(rect(id).left, client.left) << id << " at " << size.cx;
            EXPECT_EQ(rect(id).Width(), add.Width());
        }
        const CRect list = rect(IDC_LIST);
        EXPECT_EQ(list.left, before.left);
        EXPECT_EQ(list.top, before.top);
        EXPECT_EQ(list.right, add.left - 11) << size.cx;
        EXPECT_EQ(list.bottom, client.bottom - 13) << size.cy;
        EXPECT_GE(list.Width(), 120) << "the page scrolls rather than lose its list";
        // The line above the list ends where the list ends, so it has to be resized along with it.
        EXPECT_EQ(rect(IDC_SEPARATOR).right, list.right);
        if (size.cx == 800)
            Picture(frame.GetSafeHwnd(), "RecordList.800x560", T::Fit::Scrolling);
        if (size.cx == 220)
            Picture(frame.GetSafeHwnd(), "RecordList.small", T::Fit::Scrolling);
    }
}

// The delete button can sit at the list's bottom (the socket page's way).
TEST_F(RecordList, DeleteAtTheListsBottom) {
    // Open() is not used, because the layout must be set between making the view and creating its
    // window. The list stays empty, which does not matter for the positions.
    view = new CItemsView;
    ZoltpRecordListLayout layout;
    layout.gap = 6;
    layout.bottom = 7;
    layout.removeAtBottom = true;
    view->records.SetLayout(layout);
    ASSERT_TRUE(view->CreateView(&frame, WS_CHILD | WS_VISIBLE | WS_BORDER, AFX_IDW_PANE_FIRST));
    view->OnInitialUpdate();
    frame.RecalcLayout();
    T::Pump();
    CRect client, list, remove, add;
    view->GetClientRect(&client);
    view->ClientToScreen(&client);
    CWnd::FromHandle(Item(Page(), IDC_LIST))->GetWindowRect(&list);
    CWnd::FromHandle(Item(Page(), IDC_DELETE))->GetWindowRect(&remove);
    CWnd::FromHandle(Item(Page(), IDC_ADD))->GetWindowRect(&add);
    // The two distances come from the layout above: 7 below the list and 6 between list and
    // buttons, in place of the 13 and 11 of the default. Add still lines up with the top of the
    // list, while delete shares its bottom edge.
    EXPECT_EQ(list.bottom, client.bottom - 7);
    EXPECT_EQ(remove.bottom, list.bottom);
    EXPECT_EQ(add.top, list.top);
    EXPECT_EQ(list.right, add.left - 6);
}

// ---- the Delete key

// Delete in the list is a click of 削除, whatever the click would do; with a
// modifier, or while 削除 cannot be clicked, it does nothing.
struct DeleteKeyCase {
    const char* what;
    int selected;   // row; -1: none
    bool buttonOff; // the owner switched 削除 off itself
    bool shift;
    bool ctrl;
    std::string order; // after the key
};

void PrintTo(const DeleteKeyCase& c, std::ostream* out) {
    *out << c.what;
}

class RecordListDeleteKey : public RecordList, public ::testing::WithParamInterface<DeleteKeyCase> {
protected:
    // The records and the number of changes the owner was told of after
    // input on a fresh view whose row B is another plug-in's.
    std::pair<std::string, int> After(const std::function<void()>& input) {
        // Called twice in one test, for the key and for the button, so an earlier view is
        // destroyed first and both inputs start from the same records, selection and button state.
        const DeleteKeyCase& c = GetParam();
        if (view)
            view->DestroyWindow();
        Open(true);
        Select(c.selected);
        // Switched off behind the list's back, and after the row is clicked: a change of selection
        // makes the list ask its rules again, which could enable the button once more.
        if (c.buttonOff)
            EnableWindow(Item(Page(), IDC_DELETE), FALSE);
        input();
        return {Order(), view->changes};
    }
};

TEST_P(RecordListDeleteKey, IsAClickOfTheDeleteButton) {
    const DeleteKeyCase& c = GetParam();
    // The result holds the records and the number of changes, so a key that deletes the right
    // record but tells the owner twice, or not at all, differs from the button.
    const auto key = After([&] { T::PressKey(List(), VK_DELETE, c.shift, c.ctrl); });
    EXPECT_EQ(key.first, c.order);
    // Checked before the second run of After(), which replaces the view that List() refers to.
    EXPECT_EQ(GetFocus(), List()) << "the focus stays in the list";
    // With a modifier the button is no measure: clicking it would delete A, while the key must
    // leave the records alone.
    if (!c.shift && !c.ctrl) {
        EXPECT_EQ(key, After([&] { ClickOn(Page(), IDC_DELETE); })) << "as the button";
    }
    EXPECT_TRUE(boxes.requests.empty());
}

// The two modifier cases select A, which a plain Delete removes in the first case, so an unchanged
// ABC there is due to the modifier. The refusal for B comes from the rule and the one for the
// switched-off button from the window state; the key has to respect both.
INSTANTIATE_TEST_SUITE_P(Cases, RecordListDeleteKey,
                         ::testing::Values(DeleteKeyCase{"the first row", 0, false, false, false, "BC"},
                                           DeleteKeyCase{"the last row", 2, false, false, false, "AB"},
                                           DeleteKeyCase{"another plug-in's record: the button is off", 1,
                                                         false, false, false, "ABC"},
                                           DeleteKeyCase{"nothing selected", -1, false, false, false, "ABC"},
                                           DeleteKeyCase{"the owner switched the button off", 0, true, false,
                                                         false, "ABC"},
                                           DeleteKeyCase{"with Shift", 0, false, true, false, "ABC"},
                                           DeleteKeyCase{"with Ctrl", 0, false, false, true, "ABC"}));

// A question the delete command asks is asked for the key too.
TEST_F(RecordList, DeleteKeyAsksWhatTheButtonAsks) {
    CItemsView& page = Open();
    // Replaces the list's own way of deleting. The callback gets the index of the record and may
    // decide to leave it in place.
    page.records.Erase([&page](size_t index) {
        if (Platform::ShowMessage("Delete?", MB_YESNO | MB_ICONQUESTION) == IDYES)
            page.items.erase(page.items.begin() + long(index));
    });
    // Used up in order: the first Delete gets No and leaves ABC, the second gets Yes and removes
    // A. Two recorded questions show that each key press asked once.
    boxes.answers = {IDNO, IDYES};
    for (const char* expected : {"ABC", "BC"}) {
        Select(0);
        T::PressKey(List(), VK_DELETE);
        EXPECT_EQ(Order(), expected);
    }
    ASSERT_EQ(boxes.requests.size(), 2u);
    EXPECT_EQ(boxes.requests[0].text, "Delete?");
}

// A list without a delete button: the key deletes nothing.
TEST_F(RecordList, DeleteKeyWithoutADeleteButtonDoesNothing) {
    // Id 0 tells the list that there is no delete button. A is selected and could be deleted
    // otherwise, so it is the missing button that stops the key.
    Open(false, 0);
    Select(0);
    T::PressKey(List(), VK_DELETE);
    EXPECT_EQ(Order(), "ABC");
}

// ---- the editable list box

const Platform::DialogTemplate kTextsTemplate = {
    IDD_TEXTS,
    "MAC",
    210,
    130,
    DS_MODALFRAME | WS_POPUP | WS_CAPTION,
    "MS UI Gothic",
    9,
    {
        {IDC_TEXTS, Ctl::Static, "XX-XX-XX-XX-XX-XX形式で登録してください。", 7, 7, 196, 95, SS_LEFT},
        {IDC_AFTER, Ctl::Edit, "", 7, 108, 80, 14, WS_BORDER | WS_TABSTOP},
    }};

// Fixture with a dialog whose static is replaced by the list box. The box starts with two items
// and reports changes to a counter, and the helpers drive it through real clicks and keys.
class EditableListBox : public Platform::Test::CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        ASSERT_TRUE(dialog.CreateIndirect(&kTextsTemplate, nullptr));
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(box.Create(&dialog, IDC_TEXTS));
        // Filled before onChanged is set, so the counter starts at 0 whether or not SetItems
        // reports a change.
        box.SetItems({"00-11-22-33-44-55", "66-77-88-99-AA-BB"});
        box.onChanged = [this] { ++changes; };
        T::ShowAndActivate(dialog.GetSafeHwnd());
    }
    void TearDown() override {
        dialog.DestroyWindow();
        CGuiTest::TearDown();
    }

    HWND Button(int id) { return box.Button(id).GetSafeHwnd(); }
    HWND ListHandle() { return box.List().GetSafeHwnd(); }
    // The in-place edit of the list, typed into and left with Return.
    void TypeInPlace(const std::string& text) {
        // The edit exists while an item is being edited, so a click or key must have started that
        // before this is called. A failed ASSERT leaves this helper but not the test that called
        // it.
        CEdit* edit = box.List().GetEditControl();
        ASSERT_NE(edit, nullptr);
        // Clears the old text first, so that the typed text replaces it. With an empty text
        // nothing is typed and Return ends the edit on an empty field.
        SetWindowText(edit->GetSafeHwnd(), "");
        if (!text.empty())
            T::TypeUtf8(edit->GetSafeHwnd(), text);
        T::PressKey(edit->GetSafeHwnd(), VK_RETURN);
    }
    // Always in the order new, delete, up, down.
    std::vector<bool> ButtonsEnabled() {
        return {bool(IsWindowEnabled(Button(CZoltpEditableListBox::kNewId))),
                bool(IsWindowEnabled(Button(CZoltpEditableListBox::kDeleteId))),
                bool(IsWindowEnabled(Button(CZoltpEditableListBox::kUpId))),
                bool(IsWindowEnabled(Button(CZoltpEditableListBox::kDownId)))};
    }

    // Declared before the dialog and the box, so the texts are registered when the box is created
    // and are still there when both are destroyed.
    CTextsScope texts{kJapanese};
    CDialog dialog;
    CZoltpEditableListBox box;
    int changes = 0;
};

TEST_F(EditableListBox, TakesThePlaceOfItsStaticAndShowsItsTextAsCaption) {
    // The box answers to the id of the static it replaced, so code that looks up IDC_TEXTS in the
    // dialog now finds the box.
    EXPECT_EQ(CWnd::FromHandle(Item(dialog.GetSafeHwnd(), IDC_TEXTS)), &box);
    EXPECT_EQ(
        Utf8(CWnd::FromHandle(Item(box.GetSafeHwnd(), CZoltpEditableListBox::kCaptionId))->GetWindowText()),
        "XX-XX-XX-XX-XX-XX形式で登録してください。");
    EXPECT_EQ(Utf8(box.Button(CZoltpEditableListBox::kNewId).GetToolTipText()), "新規");
    EXPECT_EQ(Utf8(box.Button(CZoltpEditableListBox::kNewId).GetAccessibleName()), "新規");
    // Everything inside the box.
    CRect outer;
    box.GetWindowRect(&outer);
    // Caption, first and last button and the list stand for the whole content: none may stick out
    // of the area the static had.
    for (int id : {int(CZoltpEditableListBox::kCaptionId), int(CZoltpEditableListBox::kNewId),
                   int(CZoltpEditableListBox::kDownId), int(CZoltpEditableListBox::kListId)}) {
        CRect inner;
        CWnd::FromHandle(Item(box.GetSafeHwnd(), id))->GetWindowRect(&inner);
        EXPECT_TRUE(inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
                    inner.bottom <= outer.bottom)
            << id;
    }
    EXPECT_EQ(box.GetItems(), (std::vector<std::string>{"00-11-22-33-44-55", "66-77-88-99-AA-BB"}));
    Picture(dialog.GetSafeHwnd(), "EditableListBox.ja");
}

TEST_F(EditableListBox, NewAddsATypedItemAndDropsAnEmptyOne) {
    T::Click(Button(CZoltpEditableListBox::kNewId));
    TypeInPlace("AA-BB-CC-DD-EE-FF");
    EXPECT_EQ(box.GetItems(),
              (std::vector<std::string>{"00-11-22-33-44-55", "66-77-88-99-AA-BB", "AA-BB-CC-DD-EE-FF"}));
    EXPECT_EQ(changes, 1);
    // A new item left empty is no item.
    T::Click(Button(CZoltpEditableListBox::kNewId));
    // The new item is already counted while its edit is open: three items plus the empty one make
    // four. Return on the empty field takes it away again, and no change is reported.
    EXPECT_EQ(box.GetCount(), 4);
    TypeInPlace("");
    EXPECT_EQ(box.GetCount(), 3);
    EXPECT_EQ(changes, 1);
    // Insert does what the new button does.
    T::PressKey(ListHandle(), VK_INSERT);
    TypeInPlace("11");
    EXPECT_EQ(box.GetItemText(3), "11");
}

TEST_F(EditableListBox, DoubleClickEditsAnItemInPlace) {
    T::DoubleClickListItem(ListHandle(), 1);
    // TypeInPlace clears the field first, so the address is typed whole, although just its last
    // character differs.
    TypeInPlace("66-77-88-99-AA-BC");
    EXPECT_EQ(box.GetItemText(1), "66-77-88-99-AA-BC");
    EXPECT_EQ(box.GetCount(), 2);
    EXPECT_EQ(changes, 1);
    // Escape keeps the text.
    T::DoubleClickListItem(ListHandle(), 0);
    CEdit* edit = box.List().GetEditControl();
    ASSERT_NE(edit, nullptr);
    T::TypeUtf8(edit->GetSafeHwnd(), "x");
    T::PressKey(edit->GetSafeHwnd(), VK_ESCAPE);
    EXPECT_EQ(box.GetItemText(0), "00-11-22-33-44-55");
    // Still 1 from the first edit: leaving with Escape reports nothing.
    EXPECT_EQ(changes, 1);
}

struct BoxCase {
    const char* what;
    int selected;
    int button;
    std::vector<std::string> items;
    // The selected item after the command; -1 means none.
    int selectedAfter;
};

void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << c.what;
}

class EditableListBoxCommands : public EditableListBox, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(EditableListBoxCommands, ChangeTheItems) {
    const BoxCase& c = GetParam();
    // Replaces the two items of the fixture, so the cases can speak of first, middle and last.
    box.SetItems({"a", "b", "c"});
    if (c.selected >= 0)
        T::ClickListItem(ListHandle(), c.selected);
    T::Click(Button(c.button));
    EXPECT_EQ(box.GetItems(), c.items);
    EXPECT_EQ(box.GetSelItem(), c.selectedAfter);
}

// Unlike the record list, the box keeps a selection after a delete: deleting b in the middle
// selects a before it, and deleting the first item selects the one that takes its place. Moves
// take the selection along and stop at the ends.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditableListBoxCommands,
    ::testing::Values(
        BoxCase{"delete the middle", 1, CZoltpEditableListBox::kDeleteId, {"a", "c"}, 0},
        BoxCase{"delete the first", 0, CZoltpEditableListBox::kDeleteId, {"b", "c"}, 0},
        BoxCase{"up", 2, CZoltpEditableListBox::kUpId, {"a", "c", "b"}, 1},
        BoxCase{"down", 0, CZoltpEditableListBox::kDownId, {"b", "a", "c"}, 1},
        BoxCase{"up from the first", 0, CZoltpEditableListBox::kUpId, {"a", "b", "c"}, 0},
        BoxCase{"down from the last", 2, CZoltpEditableListBox::kDownId, {"a", "b", "c"}, 2},
        BoxCase{"delete without a selection", -1, CZoltpEditableListBox::kDeleteId, {"a", "b", "c"}, -1}));

TEST_F(EditableListBox, ButtonsFollowTheSelection) {
    box.SetItems({"a", "b", "c"});
    // Without a selection new is the one button that makes sense. With one, delete joins it, and
    // up and down depend on whether there is an item above or below: the first has no up, the last
    // no down.
    EXPECT_EQ(ButtonsEnabled(), (std::vector<bool>{true, false, false, false}));
    T::ClickListItem(ListHandle(), 0);
    EXPECT_EQ(ButtonsEnabled(), (std::vector<bool>{true, true, false, true}));
    T::ClickListItem(ListHandle(), 1);
    EXPECT_EQ(ButtonsEnabled(), (std::vector<bool>{true, true, true, true}));
    T::ClickListItem(ListHandle(), 2);
    EXPECT_EQ(ButtonsEnabled(), (std::vector<bool>{true, true, true, false}));
    // Delete takes the selected item too.
    T::PressKey(ListHandle(), VK_DELETE);
    EXPECT_EQ(box.GetItems(), (std::vector<std::string>{"a", "b"}));
}

TEST(EditableListBoxEnglish, TipsInTheLanguageOfTheResources) {
    // A plain TEST has no fixture to start the window system, so it is done here before the first
    // window is made.
    Platform::Test::EnsureWindowSystem();
    CTextsScope texts(kEnglish);
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&kTextsTemplate, nullptr));
    CZoltpEditableListBox box;
    // The flags pick the buttons to create. Up and down are left out, so there is no window behind
    // kUpId, as checked below.
    ASSERT_TRUE(box.Create(&dialog, IDC_TEXTS, CZoltpEditableListBox::kNew | CZoltpEditableListBox::kDelete));
    // A sign alone says nothing to a screen reader: the buttons carry the words too.
    for (const auto& [id, says] : {std::pair<int, const char*>{CZoltpEditableListBox::kNewId, "New"},
                                   {CZoltpEditableListBox::kDeleteId, "Delete"}}) {
        EXPECT_EQ(box.Button(id).GetToolTipText(), says);
        EXPECT_EQ(box.Button(id).GetAccessibleName(), says);
    }
    EXPECT_EQ(box.Button(CZoltpEditableListBox::kUpId).GetSafeHwnd(), nullptr);
    // A second Create on the same object fails instead of building its windows again.
    EXPECT_FALSE(box.Create(&dialog, IDC_TEXTS)) << "made once";
    box.SetItems({"00-11-22-33-44-55"});
    dialog.ShowWindow(SW_SHOW);
    Picture(dialog.GetSafeHwnd(), "EditableListBox.en");
    // Destroyed while the box and the texts still exist; both are locals and go when the test
    // returns.
    dialog.DestroyWindow();
}

} // namespace
