// The kernel's page tree and its object list pages, driven with real input:
// rows, delete (button and key), up and down, the layout when the page is resized.

#include "ListPageFixture.h"

#include "EditDialogTest.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdListTexts.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSysView.h"

#include "PluginFramework/ZoltpModuleResource.h"

#include <optional>

using namespace Kernel;
using namespace Kernel::Standard;

namespace {

using PageTree = ListPageTest;

// The tree has two levels: entry 0 is the root with parent -1, and the fifteen list pages name it
// as their parent by index 0. The position in captions and images is the page number used
// throughout these tests.
TEST_F(PageTree, TheSystemViewOnTopAndTheFifteenListPagesBelowIt) {
    const char* captions[] = {"カーネル",
                              "タスク",
                              "セマフォ",
                              "イベントフラグ",
                              "データキュー",
                              "メールボックス",
                              "ミューテックス",
                              "メッセージバッファ",
                              "ランデブ",
                              "固定長メモリプール",
                              "可変長メモリプール",
                              "周期ハンドラ",
                              "アラームハンドラ",
                              "割込みハンドラ",
                              "割込みサービスルーチン",
                              "デバイスドライバ"};
    // Page number and image number agree up to page 12; image 13 is left out, so pages 13 to 15
    // use images 14 to 16.
    const int images[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16};
    // The count is asserted, not just expected, because the loop below reads sixteen entries by
    // index.
    ASSERT_EQ(Forms().GetPageCount(), 16u);
    for (unsigned i = 0; i < 16; ++i) {
        GUI::ZoltpPageEntry entry;
        ASSERT_TRUE(Forms().GetPageEntry(i, entry));
        // The captions arrive in code page 932, while the literals above are UTF-8, so one side
        // has to be converted before they can be compared.
        EXPECT_EQ(babel::sjis_cp932_to_utf8(entry.caption), captions[i]);
        EXPECT_EQ(entry.image, images[i]) << i;
        EXPECT_EQ(entry.selectedImage, images[i]) << i;
        EXPECT_EQ(entry.parentIndex, i == 0 ? -1 : 0) << i;
        EXPECT_NE(entry.view, nullptr) << i;
    }
    // Entry 0 is looked up once more for its window handle. The cast gives null when the window
    // behind that handle is of another class, so this checks the type of the page and not just
    // that it exists.
    EXPECT_NE(dynamic_cast<CKernelStdSysView*>(CWnd::FromHandle([&] {
                  GUI::ZoltpPageEntry entry;
                  Forms().GetPageEntry(0, entry);
                  return entry.view;
              }())),
              nullptr);
    // A project opened again keeps the pages.
    ASSERT_EQ(plugin->OpenProject(project.c_str()), 0);
    // Sixteen and not thirty-two: opening the project a second time must not append another set of
    // pages.
    EXPECT_EQ(Forms().GetPageCount(), 16u);
}

// Without a frame window (a headless run) there are no pages.
TEST(PageTreeHeadless, NoFrameWindowNoPages) {
    Platform::CMessageBoxRecorder boxes; // the missing plug-in file
    // The host window answers 0 to every message, so nothing the plug-in asks of it yields a
    // frame.
    Platform::CMessageWindow messages([](UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
    const std::string dir = testsupport::TestWorkFolder();
    const ZoltpHostInfo host{messages.GetSafeHwnd(), 1041, dir.c_str(), dir.c_str()};
    const ZoltpChipInfo chip{"", "", "", {0, 0, 0, 0}};
    // Start has to come first, since Instance() below returns the plug-in that it creates;
    // Finish() ends the run once the checks are done.
    ASSERT_EQ(ZoltpEntry::Start(&ZoltpEntry::Create<CKuvoStdKnlCortexA>, &host, &chip, nullptr), 0);
    auto* plugin = dynamic_cast<CKuvoStdKnlCortexA*>(ZoltpEntry::Instance());
    ASSERT_EQ(plugin->NewProject(nullptr), 0);
    EXPECT_EQ(plugin->GetFormManager(), nullptr);
    ZoltpEntry::Finish();
}

// ---- rows

struct PageCase {
    // The page's index in the form tree and the kind of the objects it lists. The two must belong
    // together: the page is shown by the first, and the expected columns and rows are built from
    // the second.
    unsigned page;
    int kind;
};

// GoogleTest finds this function through the namespace of PageCase and uses it in failure
// messages, which then say "page 3" instead of listing the bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* out) {
    *out << "page " << c.page;
}

// One parameter for each list page, so both tests below run against all fifteen.
class EveryListPage : public ListPageTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(EveryListPage, ShowsOneRowPerObjectUnderItsColumns) {
    const PageCase& c = GetParam();
    CKernelStdListView& view = Show<CKernelStdListView>(c.page);
    CListCtrl& list = view.List();
    const std::vector<KernelStdColumn>& columns = KernelStdListColumns(c.kind);
    // Asserted because the loop below addresses the list's columns by the same index as the
    // declared ones.
    ASSERT_EQ(list.GetColumnCount(), int(columns.size()));
    for (size_t i = 0; i < columns.size(); ++i) {
        CZoltpStaticModuleResource resources;
        EXPECT_EQ(list.GetColumnText(int(i)), ZoltpLoadString(columns[i].header)) << i;
        // The declared width is the least; a column widens to its values.
        EXPECT_GE(list.GetColumnWidth(int(i)), columns[i].width) << i;
    }
    EXPECT_TRUE(list.GetExtendedStyle() & LVS_EX_FULLROWSELECT);
    EXPECT_TRUE(list.GetExtendedStyle() & LVS_EX_GRIDLINES);
    // Without this a page over an empty list would pass the row comparison below, with nothing on
    // either side.
    EXPECT_GT(list.GetItemCount(), 0) << "the sample has objects of every kind";

    // Shown again: the columns are not doubled and the rows follow the configuration.
    Show<CKernelStdSysView>(0);
    // Going to the system view and back makes the page fill itself a second time; columns added
    // again without a check would show up as twice the count.
    Show<CKernelStdListView>(c.page);
    EXPECT_EQ(list.GetColumnCount(), int(columns.size()));
    // The expected text has the form that Rows() gives: the cells of a row joined by "|" and a
    // line feed after each row. One string comparison thus covers the number of rows, their order
    // and every cell.
    std::string expected;
    // The generic lambda is called with a sample of each object type, and only the type of the
    // sample is used. That is how a kind known at run time finds its list, which is chosen by a
    // template argument.
    ForEachKernelObjKind([&](const auto& sample) {
        using T = std::decay_t<decltype(sample)>;
        // Overrun handlers and exceptions are sorted out at compile time, so the body need not
        // compile for them; neither has a list page among the cases below.
        if constexpr (!std::is_same_v<T, CZoltOverrunHandler> && !std::is_same_v<T, CZoltExc>) {
            // This leaves the call for one type only; the walk goes on to the next type until the
            // kind of the page comes up.
            if (T::kKind != c.kind)
                return;
            for (const T& object : Configs().List<T>()) {
                const std::vector<std::string> cells = KernelStdRowTexts(object);
                for (size_t i = 0; i < cells.size(); ++i)
                    expected += (i ? "|" : "") + babel::sjis_cp932_to_utf8(cells[i]);
                expected += "\n";
            }
        }
    });
    EXPECT_EQ(Rows(list), expected);
}

// Pages 1 to 15 with their kinds, in the order of the captions tested above. A new list page needs
// its pair here, or neither of the two tests covers it.
INSTANTIATE_TEST_SUITE_P(Sample, EveryListPage,
                         ::testing::Values(PageCase{1, kKindTask}, PageCase{2, kKindSemaphore},
                                           PageCase{3, kKindEventFlag}, PageCase{4, kKindDataQueue},
                                           PageCase{5, kKindMailbox}, PageCase{6, kKindMutex},
                                           PageCase{7, kKindMessageBuffer}, PageCase{8, kKindRendezvous},
                                           PageCase{9, kKindFixedMemPool}, PageCase{10, kKindVariableMemPool},
                                           PageCase{11, kKindCyclicHandler}, PageCase{12, kKindAlarmHandler},
                                           PageCase{13, kKindIntHandler}, PageCase{14, kKindIsr},
                                           PageCase{15, kKindDev}));

// Delete in the list deletes as 削除 does: the first selected object, no
// question; nothing while 削除 is off for another plug-in's object.
TEST_P(EveryListPage, DeleteKeyDeletesAsTheButton) {
    // The test runs in two rounds on the same row: first the object belongs to another plug-in and
    // the key must do nothing, then the mark is taken away and the key must delete. The second
    // round shows that the key does reach the list, so the first cannot pass by accident.
    const PageCase& c = GetParam();
    // The identities of the kind's objects in list order; setting marks the
    // first another plug-in's (or not).
    auto objects = [&](std::optional<bool> external = std::nullopt) {
        // Called without an argument the lambda only reads; with true or false it first changes
        // the mark of the front object. Either way it returns the identities as they are in the
        // configuration, not as the list shows them.
        std::vector<std::string> ids;
        ForEachKernelObjKind([&](const auto& sample) {
            using T = std::decay_t<decltype(sample)>;
            if constexpr (!std::is_same_v<T, CZoltOverrunHandler> && !std::is_same_v<T, CZoltExc>) {
                if (T::kKind != c.kind)
                    return;
                std::vector<T>& list = Configs().List<T>();
                // Only the first object is marked, as row 0 is the one clicked below. The test for
                // an empty list keeps front() from being called on nothing; the caller then fails
                // on the empty result.
                if (external && !list.empty())
                    list.front().set_externaluse(*external);
                // The first cell of a row serves as the identity, which works for each kind
                // without knowing the name of its ID field.
                for (const T& object : list)
                    ids.push_back(KernelStdRowTexts(object).front());
            }
        });
        return ids;
    };
    CKernelStdListView& view = Show<CKernelStdListView>(c.page);
    const HWND list = view.List().GetSafeHwnd();
    std::vector<std::string> ids = objects(true);
    ASSERT_FALSE(ids.empty());
    // The mark was changed behind the page's back, so the page is loaded again before row 0 is
    // clicked.
    view.LoadData();
    Platform::Test::ClickListItem(list, 0);
    // The precondition of this round: with the button still enabled, the key press below would say
    // nothing about the locked case.
    ASSERT_FALSE(IsWindowEnabled(Item(view, IDC_LIST_DELETE)));
    Platform::Test::PressKey(list, VK_DELETE);
    EXPECT_EQ(objects(), ids);

    // The same object becomes the plug-in's own again, and the page is reloaded so that the next
    // click judges the new state.
    objects(false);
    view.LoadData();
    Platform::Test::ClickListItem(list, 0);
    Platform::Test::PressKey(list, VK_DELETE);
    // The expected result is the old list without its first entry, so the check also finds a wrong
    // object deleted or the rest reordered.
    ids.erase(ids.begin());
    EXPECT_EQ(objects(), ids);
    EXPECT_EQ(view.List().GetItemCount(), int(ids.size()));
    // No message box in either round: the refusal is silent and the deletion asks nothing.
    EXPECT_TRUE(boxes.requests.empty());
}

using ListPage = ListPageTest;

TEST_F(ListPage, RowsAreRebuiltFromTheConfigurationEachTimeThePageIsShown) {
    CKernelStdTaskView& view = Show<CKernelStdTaskView>(1);
    Platform::Test::ClickListItem(view.List().GetSafeHwnd(), 1);
    // Checked here so that the empty selection at the end of the test is known to be a change.
    EXPECT_EQ(Selected(view.List()), std::vector<int>{1});
    CZoltTask task;
    task.set_tskid("ID_NET_TASK");
    task.set_externaluse(true);
    // The object goes into the document while the page is on show, and nothing here tells the
    // page. It appears only through the switch to the system view and back below.
    ASSERT_TRUE(document->AddObject(kKindTask, &task)); // as the CPU plug-in does
    Show<CKernelStdSysView>(0);
    Show<CKernelStdTaskView>(1);
    // The sample has three tasks, so the added one is the fourth and stands in row 3. The
    // reference to the view taken at the start is still good, since coming back shows the same
    // page.
    EXPECT_EQ(view.List().GetItemCount(), 4);
    EXPECT_EQ(view.List().GetItemText(3, 0), "ID_NET_TASK");
    EXPECT_TRUE(Selected(view.List()).empty()) << "a selection lives until the rows are rebuilt";
}

// ---- add and edit, through the kind's edit dialog

class AddAndEdit : public ListPageTest {
protected:
    // The dialog the next modal window is: its template and what it shows.
    void Expect(UINT templateId, int field, const std::string& shown, std::function<void(HWND)> then) {
        // The handler is queued before the click that opens the dialog, because the dialog is
        // modal and runs inside that click. It captures by value: Expect has long returned when
        // the handler runs, and references to its arguments would dangle. Several calls queue
        // handlers for dialogs in the order they will open.
        driver.handlers.push_back([=](HWND dialog) {
            EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, field)), Cp932(shown));
            then(dialog);
        });
        // Kept apart from the handler, since a handler whose dialog does not open never runs and
        // could not complain; TearDown compares the list instead.
        expectedTemplates.push_back(templateId);
    }

    // The dialogs opened during the test must be exactly those announced by Expect, in the same
    // order. This catches both a dialog that did not open and one nobody expected. The base class
    // cleans up after the comparison.
    void TearDown() override {
        std::vector<UINT> opened;
        for (const Platform::ModalDialogInfo& info : driver.opened)
            opened.push_back(info.templateId);
        EXPECT_EQ(opened, expectedTemplates);
        ListPageTest::TearDown();
    }

    // Static, so it can be handed to Expect as it is when a dialog only has to be confirmed.
    static void Ok(HWND dialog) { Platform::Test::Click(GetDlgItem(dialog, IDOK)); }

    Platform::CModalDialogDriver driver;
    std::vector<UINT> expectedTemplates;
};

TEST_F(AddAndEdit, AddAppendsTheNewObjectTheDialogGaveBack) {
    CKernelStdTaskView& view = Show<CKernelStdTaskView>(1);
    // The description's default name with the first free number.
    Expect(IDD_TASK_EDIT, IDC_TSKID, "ID_TASK1", [](HWND dialog) {
        // The name proposed by the dialog is replaced, so the assertions below can tell the user's
        // entry from the default.
        Enter(dialog, IDC_TSKID, "ID_NET_TASK");
        Ok(dialog);
    });
    // The click returns only when the modal dialog has closed, so the configuration and the list
    // can be examined right after it.
    Platform::Test::Click(Item(view, IDC_LIST_ADD));
    // Three tasks in the sample plus the new one. Asserted because index 3 is read next, and that
    // index also shows that the object was put at the end.
    ASSERT_EQ(Configs().tasks.size(), 4u);
    EXPECT_EQ(Configs().tasks[3].tskid(), "ID_NET_TASK");
    EXPECT_EQ(view.List().GetItemCount(), 4);
    EXPECT_EQ(view.List().GetItemText(3, 0), "ID_NET_TASK");
}

TEST_F(AddAndEdit, CancelledAddChangesNothingAndKeepsTheSelection) {
    CKernelStdTaskView& view = Show<CKernelStdTaskView>(1);
    // A selection is made first, so that the test can see whether the cancelled dialog disturbs
    // it.
    Platform::Test::ClickListItem(view.List().GetSafeHwnd(), 1);
    Expect(IDD_TASK_EDIT, IDC_TSKID, "ID_TASK1",
           [](HWND dialog) { Platform::Test::Click(GetDlgItem(dialog, IDCANCEL)); });
    Platform::Test::Click(Item(view, IDC_LIST_ADD));
    EXPECT_EQ(Configs().tasks.size(), 3u);
    EXPECT_EQ(Selected(view.List()), std::vector<int>{1});
}

// A second object of an identity is never made, and the user is told why.
TEST_F(AddAndEdit, AnAddedIdentityThatIsTakenIsRefusedWithItsReason) {
    CKernelStdSemView& view = Show<CKernelStdSemView>(2);
    // The page's text is kept for comparison, which shows more than the count: no row may have
    // changed either.
    const std::string before = Rows(view.List());
    Expect(IDD_SEM_EDIT, IDC_SEMID, "ID_SEM1", [](HWND dialog) {
        // The free name ID_SEM1 is overwritten with the identity of a semaphore already in the
        // sample, so the clash arises only when the dialog is confirmed.
        Enter(dialog, IDC_SEMID, "ID_SEM_I2C");
        Ok(dialog);
    });
    Platform::Test::Click(Item(view, IDC_LIST_ADD));
    EXPECT_EQ(Configs().semaphores.size(), 2u);
    EXPECT_EQ(Rows(view.List()), before);
    // Asserted before the first request is read by index; a second box for the same refusal would
    // fail as well.
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text,
              Cp932("ID \"ID_SEM_I2C\" は既に使われているため、追加しませんでした。"));
    // The type holds buttons and icon in one value; the mask leaves the icon, so the choice of
    // buttons does not matter here.
    EXPECT_EQ(boxes.requests[0].type & MB_ICONMASK, MB_ICONWARNING);
}

// Three situations in turn: two rows selected, one row edited and confirmed, one row edited and
// cancelled.
TEST_F(AddAndEdit, DoubleClickEditsTheOneSelectedObjectInPlace) {
    CKernelStdTaskView& view = Show<CKernelStdTaskView>(1);
    const HWND list = view.List().GetSafeHwnd();
    // Two rows selected when the list reports a double click: nothing opens.
    view.List().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    view.List().SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    // The notification is built by hand because a real double click would first reduce the
    // selection to the clicked row. The structure may live on the stack, as SendMessage returns
    // only after it has been handled.
    NMHDR doubleClick{list, UINT_PTR(IDC_LIST_OBJECTS), NM_DBLCLK};
    view.SendMessage(WM_NOTIFY, IDC_LIST_OBJECTS, reinterpret_cast<LPARAM>(&doubleClick));
    EXPECT_TRUE(driver.opened.empty());

    // A plain click drops the two selected rows and leaves row 1 as the only one, which is what
    // the edit needs.
    Platform::Test::ClickListItem(list, 1);
    Expect(IDD_TASK_EDIT, IDC_TSKID, "ID_SHELL_TASK", [](HWND dialog) {
        Enter(dialog, IDC_TSKID, "ID_CONSOLE_TASK");
        Ok(dialog);
    });
    Platform::Test::DoubleClickListItem(list, 1);
    // Still three: the edited object replaces its old self at index 1 and is not appended.
    ASSERT_EQ(Configs().tasks.size(), 3u);
    EXPECT_EQ(Configs().tasks[1].tskid(), "ID_CONSOLE_TASK");
    EXPECT_EQ(Configs().tasks[1].task(), "shell_task") << "every other field as it was";
    EXPECT_EQ(view.List().GetItemText(1, 0), "ID_CONSOLE_TASK");
    EXPECT_EQ(Selected(view.List()), std::vector<int>{1}) << "the edited object stays selected";

    // Cancelled: nothing changes.
    Expect(IDD_TASK_EDIT, IDC_TSKID, "ID_MAIN_TASK", [](HWND dialog) {
        // Something is typed before the cancel, so the test shows that the entry is thrown away
        // and not merely that an untouched dialog changes nothing.
        Enter(dialog, IDC_TSKID, "ID_X");
        Platform::Test::Click(GetDlgItem(dialog, IDCANCEL));
    });
    Platform::Test::ClickListItem(list, 0);
    Platform::Test::DoubleClickListItem(list, 0);
    EXPECT_EQ(Configs().tasks[0].tskid(), "ID_MAIN_TASK");
}

// A new ISR or interrupt handler starts at the lowest interrupt number and
// the highest level the CPU plug-in gives.
TEST_F(AddAndEdit, NewInterruptObjectsStartFromTheCpusRanges) {
    // The frame answers for the CPU plug-in with these values, so they are set before any dialog
    // asks. The lowest number 32 and the highest level 31 are the two the new objects must start
    // from; both differ from zero, so a default left unset would show.
    frame.cpuValues = {{"CFG_INTNOMIN", 32}, {"CFG_INTNOMAX", 511}, {"CFG_INTNOINC", 1},
                       {"CFG_IMASK_MIN", 1}, {"CFG_IMASK_MAX", 31}, {"CFG_IMASK_INC", 1}};
    CKernelStdIsrView& isrs = Show<CKernelStdIsrView>(14);
    // The dialog is confirmed untouched, so what is stored below comes from the proposed values
    // alone.
    Expect(IDD_ISR_EDIT, IDC_INTNO, "32", Ok);
    Platform::Test::Click(Item(isrs, IDC_LIST_ADD));
    // The sample has one interrupt service routine, so the new one is at index 1.
    ASSERT_EQ(Configs().isrs.size(), 2u);
    EXPECT_EQ(Configs().isrs[1].intno(), 32u);
    EXPECT_EQ(Configs().isrs[1].imask(), 31u);

    CKernelStdInhView& handlers = Show<CKernelStdInhView>(13);
    Expect(IDD_INH_EDIT, IDC_IMASK, "31", [](HWND dialog) {
        // Here the level is the value checked on opening. The number is then set to 33, inside the
        // range from 32 to 511, and must be stored as typed while the level stays at the proposed
        // 31.
        Enter(dialog, IDC_INHNO, "33");
        Ok(dialog);
    });
    Platform::Test::Click(Item(handlers, IDC_LIST_ADD));
    ASSERT_EQ(Configs().intHandlers.size(), 2u);
    EXPECT_EQ(Configs().intHandlers[1].inhno(), 33u);
    EXPECT_EQ(Configs().intHandlers[1].imask(), 31u);
}

// ---- delete

TEST_F(ListPage, DeleteRemovesTheFirstSelectedObjectWithoutAQuestion) {
    CKernelStdSemView& view = Show<CKernelStdSemView>(2);
    // With the sample's two semaphores this makes four rows: the two from the sample, then
    // ID_SEM_A and ID_SEM_B.
    for (const char* id : {"ID_SEM_A", "ID_SEM_B"}) {
        CZoltSemaphore semaphore;
        semaphore.set_semid(id);
        Configs().semaphores.push_back(semaphore);
    }
    // The objects were pushed straight into the configuration, so the page has to read it again
    // before rows 2 and 3 exist.
    view.LoadData();
    // Rows 1 to 3 of four: the first of them goes.
    view.List().SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    // The rows are selected in the order 3, 1, 2, so "first" is shown to mean the topmost row and
    // not the one selected first.
    view.List().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    view.List().SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    Platform::Test::Click(Item(view, IDC_LIST_DELETE));
    // Fourteen characters are just the identity ID_SEM_UART_TX at the start of row 0, which was
    // not selected and must remain.
    EXPECT_EQ(Rows(view.List()).substr(0, 14), "ID_SEM_UART_TX");
    ASSERT_EQ(Configs().semaphores.size(), 3u);
    // Row 1 is gone, so ID_SEM_A has moved up from index 2 to index 1; the other two selected
    // objects are still there.
    EXPECT_EQ(Configs().semaphores[1].semid(), "ID_SEM_A");
    EXPECT_TRUE(boxes.requests.empty());

    // Nothing selected: nothing goes.
    ASSERT_TRUE(Selected(view.List()).empty());
    Platform::Test::Click(Item(view, IDC_LIST_DELETE));
    EXPECT_EQ(Configs().semaphores.size(), 3u);
}

TEST_F(ListPage, AnObjectOfAnotherPlugInCannotBeDeleted) {
    CZoltIsr isr;
    isr.set_isrid("ID_ISR_ETHER");
    isr.set_externaluse(true);
    // The sample's own routine is in row 0, so the foreign one is added as row 1; the test needs
    // one of each.
    ASSERT_TRUE(document->AddObject(kKindIsr, &isr));
    CKernelStdIsrView& view = Show<CKernelStdIsrView>(14);
    ASSERT_EQ(view.List().GetItemCount(), 2);
    const HWND remove = Item(view, IDC_LIST_DELETE);
    // An empty selection leaves the button on; a click then simply deletes nothing, as the test
    // before this one shows.
    EXPECT_TRUE(IsWindowEnabled(remove)) << "nothing selected";
    Platform::Test::ClickListItem(view.List().GetSafeHwnd(), 1);
    EXPECT_FALSE(IsWindowEnabled(remove));
    // The click on the disabled button must have no effect, so both objects are still counted
    // afterwards.
    Platform::Test::Click(remove);
    EXPECT_EQ(Configs().isrs.size(), 2u);
    // Selecting the plug-in's own object switches the button on again: its state follows every
    // change of the selection.
    Platform::Test::ClickListItem(view.List().GetSafeHwnd(), 0);
    EXPECT_TRUE(IsWindowEnabled(remove));
    // Only the first selected row counts.
    view.List().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_TRUE(IsWindowEnabled(remove));
}

// ---- up and down

struct MoveCase {
    // Names the case in failure messages through PrintTo below; it has no part in the test itself.
    const char* what;
    int selected; // -1: none
    bool up;
    const char* order;
    int selectedAfter; // -1: none
};

void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.what;
}

class MoveButtons : public ListPageTest, public ::testing::WithParamInterface<MoveCase> {};

// Five cyclic handlers A to E.
TEST_P(MoveButtons, ExchangeTheSelectedObjectWithItsNeighbour) {
    const MoveCase& c = GetParam();
    // The sample's handlers are removed so that the order is exactly ABCDE. This comes before
    // Show, which builds the rows from the configuration.
    Configs().cyclicHandlers.clear();
    for (const char* id : {"A", "B", "C", "D", "E"}) {
        CZoltCyclicHandler cyclic;
        cyclic.set_cycid(id);
        Configs().cyclicHandlers.push_back(cyclic);
    }
    CKernelStdCycView& view = Show<CKernelStdCycView>(11);
    // With -1 no row is clicked, so the button is pressed without a selection.
    if (c.selected >= 0)
        Platform::Test::ClickListItem(view.List().GetSafeHwnd(), c.selected);
    // For "down from 2", C in row 2 changes places with D: ABCDE becomes ABDCE, and the selection
    // goes with C to row 3.
    Platform::Test::Click(Item(view, c.up ? IDC_LIST_UP : IDC_LIST_DOWN));
    std::string order;
    for (const CZoltCyclicHandler& cyclic : Configs().cyclicHandlers)
        order += cyclic.cycid();
    EXPECT_EQ(order, c.order);
    std::string shown;
    for (int row = 0; row < view.List().GetItemCount(); ++row)
        shown += view.List().GetItemText(row, 0);
    // The list is compared with the order just read from the configuration, so the two cannot
    // drift apart after a move.
    EXPECT_EQ(shown, order);
    EXPECT_EQ(Selected(view.List()),
              c.selectedAfter < 0 ? std::vector<int>{} : std::vector<int>{c.selectedAfter});
    if (c.selectedAfter >= 0) {
        // The focus has to move with the selection; otherwise the arrow keys would carry on from
        // the row the object has left.
        EXPECT_TRUE(view.List().GetItemState(c.selectedAfter, LVIS_FOCUSED));
    }
}

// At either end there is no neighbour to exchange with: nothing moves and the row stays selected.
// Without a selection both buttons leave everything alone.
INSTANTIATE_TEST_SUITE_P(Cyclic, MoveButtons,
                         ::testing::Values(MoveCase{"down from 2", 2, false, "ABDCE", 3},
                                           MoveCase{"up from 2", 2, true, "ACBDE", 1},
                                           MoveCase{"up from the first", 0, true, "ABCDE", 0},
                                           MoveCase{"down from the last", 4, false, "ABCDE", 4},
                                           MoveCase{"up without a selection", -1, true, "ABCDE", -1},
                                           MoveCase{"down without a selection", -1, false, "ABCDE", -1}));

// Which pages show the reorder buttons, and in which tab order.
TEST_F(ListPage, ReorderButtonsShowWhereTheOrderMatters) {
    // Two different ways of not showing a button: pages 2 and 10 have no such control at all,
    // while pages 12, 13 and 15 have it but keep it hidden. Code that looks up the buttons must
    // therefore cope with a missing one.
    struct Expected {
        unsigned page;
        bool present;
        bool visible;
    };
    for (const Expected& e : {Expected{1, true, true}, Expected{2, false, false}, Expected{10, false, false},
                              Expected{11, true, true}, Expected{12, true, false}, Expected{13, true, false},
                              Expected{14, true, true}, Expected{15, true, false}}) {
        CKernelStdListView& view = Show<CKernelStdListView>(e.page);
        for (int id : {IDC_LIST_UP, IDC_LIST_DOWN}) {
            const HWND button = Item(view, id);
            EXPECT_EQ(button != nullptr, e.present) << e.page;
            // Visibility is asked only of a button that exists; for an absent one the check above
            // is the whole test.
            if (button) {
                // A window counts as visible only while its parents are too, so the page must be
                // on show when this is asked.
                EXPECT_EQ(bool(IsWindowVisible(button)), e.visible) << e.page;
            }
        }
    }
}

// ---- layout

// The page's client area decides: the buttons never sit under a scroll bar.
// Where the page is too small for the buttons and a narrow list, it scrolls
// (once) and keeps that layout.
TEST_F(ListPage, ButtonsAndListFollowThePageSize) {
    CKernelStdTaskView& view = Show<CKernelStdTaskView>(1);
    // The rectangles are in screen coordinates, so they can be compared with one another and with
    // the page rectangle converted below.
    auto rect = [&](int id) {
        CRect r;
        CWnd::FromHandle(Item(view, id))->GetWindowRect(&r);
        return r;
    };
    // A bar has something to scroll when its range is not empty; this is how the test tells
    // whether the page scrolls in that direction.
    auto scrolls = [&](int bar) {
        int low = 0, high = 0;
        view.GetScrollRange(bar, &low, &high);
        return high > low;
    };
    CRect before = rect(IDC_LIST_OBJECTS);
    // The sizes shrink, grow and shrink again, so a layout that only worked in one direction would
    // fail. The last one is the one too small for the buttons and a list of the least width.
    for (const CSize size : {CSize(900, 600), CSize(700, 420), CSize(800, 560), CSize(220, 180)}) {
        frame.MoveWindow(0, 0, size.cx, size.cy);
        Platform::Test::Pump();
        CRect page;
        // The client area leaves out the scroll bars, so measuring from its edges is what keeps
        // the buttons clear of them.
        view.GetClientRect(&page);
        view.ClientToScreen(&page);
        // The limit only has to separate the 220 pixel case from the others; it is not a size the
        // page itself uses.
        const bool small = size.cx < 300;
        EXPECT_EQ(scrolls(SB_HORZ), small) << size.cx;
        EXPECT_EQ(scrolls(SB_VERT), small) << size.cx;
        // The add button is the measure for the rest: all four buttons have its width and end 13
        // pixels inside the page, and the list ends 11 pixels to the left of it.
        const CRect add = rect(IDC_LIST_ADD);
        for (int id : {IDC_LIST_ADD, IDC_LIST_UP, IDC_LIST_DOWN, IDC_LIST_DELETE}) {
            EXPECT_EQ(rect(id).right, page.right - 13) << id << " at " << size.cx;
            EXPECT_EQ(rect(id).Width(), add.Width()) << id;
        }
        const CRect list = rect(IDC_LIST_OBJECTS);
        // The top left corner of the list stays where it was before the first resize; only its
        // right and bottom edges follow the page.
        EXPECT_EQ(list.left, before.left);
        EXPECT_EQ(list.top, before.top);
        EXPECT_EQ(list.right, add.left - 11);
        EXPECT_EQ(list.bottom, page.bottom - 13);
        EXPECT_GE(list.Width(), CKernelStdListView::kMinimumListWidth);
        // The separator ends where the list ends, so it has to be stretched along with it.
        EXPECT_EQ(rect(IDC_LIST_SEPARATOR).right, list.right);
    }
    // A zero size moves nothing.
    before = rect(IDC_LIST_OBJECTS);
    // One zero is enough: the width is 0 but the height is 300. The rectangle is taken again just
    // before, since the resizes above have moved the list.
    view.LayoutControls(0, 300);
    EXPECT_EQ(rect(IDC_LIST_OBJECTS), before);
}

} // namespace
