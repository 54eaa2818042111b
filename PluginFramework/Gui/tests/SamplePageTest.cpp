// A page built the way every page is built: a dialog template, a binding
// table and one irregular rule, against a small description and a fake
// model. One table of cases: what the user does -> enabled controls and the
// model that OK leaves.

#include "PluginFramework/Gui/ZoltpDialog.h"

#include "Platform/Gui/Services.h"
#include "Platform/testsupport/GuiTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>

using Platform::Ctl;
namespace T = Platform::Test;

namespace {

// ---- the model the page edits

struct FakeTask {
    std::string tskid = "TASK1";
    uint32_t tskatr1 = 0;
    // Bit 0x02 is the one the IDC_ACT row tests, so a default task shows that box checked.
    uint32_t tskatr2 = 0x02;
    uint32_t itskpri = 1;
    uint32_t stksz = 1024;
    int mode = 0x10;
    std::string exinf = "0";
    std::string name = "task1";
    // No control is bound to this flag. UpdateControlStates reads it to decide which rows stay
    // editable.
    bool externaluse = false;

    // Compares all nine fields, so a save that disturbs a value the user never touched also fails
    // the case.
    bool operator==(const FakeTask& o) const {
        return tskid == o.tskid && tskatr1 == o.tskatr1 && tskatr2 == o.tskatr2 && itskpri == o.itskpri &&
               stksz == o.stksz && mode == o.mode && exinf == o.exinf && name == o.name &&
               externaluse == o.externaluse;
    }
};

// GoogleTest picks this up to print both tasks when EXPECT_EQ fails. std::hex stays in force on a
// stream, hence the std::dec after each hex value; without it the priority and stack size would
// print in hex.
std::ostream& operator<<(std::ostream& out, const FakeTask& t) {
    return out << "{" << t.tskid << " atr1=" << t.tskatr1 << " atr2=0x" << std::hex << t.tskatr2 << std::dec
               << " pri=" << t.itskpri << " stk=" << t.stksz << " mode=0x" << std::hex << t.mode << std::dec
               << " exinf='" << t.exinf << "' name=" << t.name << "}";
}

// ---- the description

class CSampleSettings : public DEXML::CZoltDexmlSettings {
public:
    // The base class reads the node first, then the children of "Configurations" are read too. A
    // node without that child converts to false and keeps just what the base read.
    void Read(const DEXML::DexmlNode& node, DEXML::CZoltDexmlElement* owner) override {
        CZoltDexmlSettings::Read(node, owner);
        if (const DEXML::DexmlNode configurations = node.Child("Configurations"))
            ReadChildren(configurations);
    }
};

// ---- the page: template ...

enum : int {
    IDC_TSKID = 1028,
    IDC_TASK_NAME = 1035,
    IDC_ACT = 1036,
    IDC_FPU = 1037,
    IDC_HLNG = 1038,
    IDC_ASM = 1039,
    IDC_USR = 1040,
    IDC_PRI = 1030,
    IDC_PRI_SPIN = 1031,
    IDC_EXINF = 1032,
    IDC_STK = 1033,
    IDC_STK_SPIN = 1034,
    IDC_MODE = 1041,
};

// ES_NUMBER stops typed characters other than digits but checks no range; limits and rounding come
// from the binding rows.
constexpr DWORD kNumberEdit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_NUMBER;
// UDS_AUTOBUDDY pairs a spin with the control created just before it, so each spin must directly
// follow its edit in the template. UDS_NOTHOUSANDS keeps 1024 from being shown with a separator.
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;

// Item order is also tab order and buddy order. WS_GROUP on IDC_HLNG opens the radio group and
// WS_GROUP on IDC_PRI closes it, so the two radio buttons clear each other and nothing else. The
// four numbers are x, y, width and height in dialog units: an edit at 94 with width 132 ends at
// 226, where its spin begins.
const Platform::DialogTemplate kTaskDialog = {
    1051,
    "タスク",
    250,
    262,
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "MS UI Gothic",
    9,
    {
        {IDC_STATIC, Ctl::Static, "IDの定義名", 7, 10, 80, 8},
        {IDC_TSKID, Ctl::MaskedEdit, "", 94, 7, 132, 14, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {IDC_STATIC, Ctl::GroupBox, "タスク属性", 7, 26, 219, 56},
        {IDC_ACT, Ctl::AutoCheckBox, "実行可能状態(TA_ACT)", 13, 38, 119, 10, WS_TABSTOP},
        {IDC_USR, Ctl::AutoCheckBox, "ユーザモードで動作(TA_USR)", 13, 52, 126, 10, WS_TABSTOP},
        {IDC_FPU, Ctl::AutoCheckBox, "FPU許可(TA_FPU)", 13, 66, 126, 10, WS_TABSTOP},
        {IDC_STATIC, Ctl::GroupBox, "記述言語", 7, 86, 219, 40},
        {IDC_HLNG, Ctl::AutoRadioButton, "高級言語(TA_HLNG)", 13, 98, 90, 10, WS_GROUP | WS_TABSTOP},
        {IDC_ASM, Ctl::AutoRadioButton, "アセンブリ言語(TA_ASM)", 13, 111, 100, 10},
        {IDC_STATIC, Ctl::Static, "起動時優先度", 7, 135, 80, 8},
        {IDC_PRI, Ctl::Edit, "", 94, 132, 132, 14, kNumberEdit | WS_GROUP},
        {IDC_PRI_SPIN, Ctl::UpDown, "", 226, 132, 10, 14, kSpin},
        {IDC_STATIC, Ctl::Static, "拡張情報", 7, 156, 80, 8},
        {IDC_EXINF, Ctl::Edit, "", 94, 153, 132, 14, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {IDC_STATIC, Ctl::Static, "スタックサイズ", 7, 177, 80, 8},
        {IDC_STK, Ctl::Edit, "", 94, 174, 132, 14, kNumberEdit},
        {IDC_STK_SPIN, Ctl::UpDown, "", 226, 174, 10, 14, kSpin},
        {IDC_STATIC, Ctl::Static, "動作モード", 7, 198, 80, 8},
        {IDC_MODE, Ctl::ComboBox, "", 94, 195, 132, 60, CBS_DROPDOWNLIST | WS_TABSTOP},
        {IDC_STATIC, Ctl::Static, "タスクの名称", 7, 219, 80, 8},
        {IDC_TASK_NAME, Ctl::MaskedEdit, "", 94, 216, 132, 14, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {IDOK, Ctl::DefPushButton, "OK", 136, 241, 50, 14, WS_TABSTOP},
        {IDCANCEL, Ctl::PushButton, "キャンセル", 193, 241, 50, 14, WS_TABSTOP},
    }};

// ... binding table ...

constexpr UINT kLockable = 0x2; // what an external task may not change
const char* const kIdentifierChars = "_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Ties each control to a model field. Three check boxes share tskatr2, one bit each. The two radio
// buttons share bit 0x01 of tskatr1 from opposite sides: IDC_HLNG is checked when it is clear,
// IDC_ASM when it is set. A new control needs a template item, a row here and an entry in
// kAllControls.
GUI::ZoltpBindingTable TaskBindings() {
    using namespace GUI;
    // Rows given this mask stay in the default group and can also be switched off through
    // kLockable. The two number rows leave it out, which is why priority and stack size remain
    // editable for an external task.
    constexpr UINT both = ZG_DEFAULT | kLockable;
    return {
        TextRow(IDC_TSKID, "IDC_ED_TSKID", "CFG_TSKID", Member(&FakeTask::tskid))
            .Chars(kIdentifierChars)
            .Groups(both),
        CheckRow(IDC_ACT, "TA_ACT", "CFG_TSKATR2", Member(&FakeTask::tskatr2), ZoltpChoice::BitSet, 0x02)
            .Groups(both),
        CheckRow(IDC_USR, "TA_USR", "CFG_TSKATR2", Member(&FakeTask::tskatr2), ZoltpChoice::BitSet, 0x10)
            .Groups(both),
        CheckRow(IDC_FPU, "TA_FPU", "CFG_TSKATR2", Member(&FakeTask::tskatr2), ZoltpChoice::BitSet, 0x40)
            .Groups(both),
        RadioRow(IDC_HLNG, "TA_HLNG", "CFG_TSKATR1", Member(&FakeTask::tskatr1), ZoltpChoice::BitClear, 0x01)
            .Groups(both),
        RadioRow(IDC_ASM, "TA_ASM", "CFG_TSKATR1", Member(&FakeTask::tskatr1), ZoltpChoice::BitSet, 0x01)
            .Groups(both),
        NumberRow(IDC_PRI, IDC_PRI_SPIN, "IDC_ED_ITSKPRI", "CFG_ITSKPRI", Member(&FakeTask::itskpri)),
        TextRow(IDC_EXINF, "IDC_ED_EXINF", "CFG_TSKEXINF", Member(&FakeTask::exinf)).Groups(both),
        NumberRow(IDC_STK, IDC_STK_SPIN, "IDC_ED_STKSZ", "CFG_STKSZ", Member(&FakeTask::stksz),
                  ZB_KILLFOCUS | ZB_LIVE_RANGE | ZB_IME_OFF),
        ComboRow(IDC_MODE, "IDC_CB_MODE", "CFG_MODE", Member(&FakeTask::mode)).Groups(both),
        TextRow(IDC_TASK_NAME, nullptr, nullptr, Member(&FakeTask::name))
            .Chars(kIdentifierChars)
            .Groups(both),
    };
}

// ... and the one irregular rule.
class CSampleTaskDialog : public GUI::CZoltpDialog {
public:
    CSampleTaskDialog(CSampleSettings& settings, CWnd* parent = nullptr)
        : CZoltpDialog(&kTaskDialog, parent) {
        // The first lambda yields the address of m_task when it is called, so a test may assign
        // m_task after construction. It captures this, so the dialog must stay where it was built;
        // settings is held by reference and must outlive the dialog.
        Bind(
            TaskBindings(), [this] { return &m_task; },
            GUI::LookupUnder([&settings] { return settings.FindChild("Task"); }));
    }

    // An external task returns before the base class runs, so the usual enabling cannot reopen the
    // locked rows. Otherwise the base decides first and the name field is enabled afterwards, so
    // that this rule has the last word. The controls must already exist, because the result of
    // GetDlgItem is used directly.
    void UpdateControlStates() override {
        if (m_task.externaluse) {
            Engine()->EnableRows(kLockable, false);
            return;
        }
        CZoltpDialog::UpdateControlStates();
        GetDlgItem(IDC_TASK_NAME)->EnableWindow(TRUE);
    }

    // Tests fill this before the window is created and read it back after the dialog closes.
    FakeTask m_task; // the working copy
};

class SamplePage : public T::CGuiTest {
protected:
    // A failed load is a fatal failure in SetUp, so GoogleTest skips the test body instead of
    // running it on an empty description.
    void SetUp() override {
        CGuiTest::SetUp();
        const std::string path = std::string(KUVO_TEST_DATA_DIR) + "/sample.dexml";
        ASSERT_TRUE(settings.Load(path.c_str()));
    }
    CSampleSettings settings;
};

// EnabledControls and AllBut both walk this list, so their results come out in the same order and
// can be compared as plain vectors. A list written by hand in a case must follow this order too.
const std::vector<int> kAllControls = {IDC_TSKID,    IDC_ACT,  IDC_USR,       IDC_FPU,   IDC_HLNG,
                                       IDC_ASM,      IDC_PRI,  IDC_PRI_SPIN,  IDC_EXINF, IDC_STK,
                                       IDC_STK_SPIN, IDC_MODE, IDC_TASK_NAME, IDOK,      IDCANCEL};

std::vector<int> EnabledControls(HWND dialog) {
    std::vector<int> ids;
    for (int id : kAllControls)
        if (IsWindowEnabled(GetDlgItem(dialog, id)))
            ids.push_back(id);
    return ids;
}

// AllBut({IDC_USR}) gives the other fourteen of the fifteen ids.
std::vector<int> AllBut(std::vector<int> left) {
    std::vector<int> ids;
    for (int id : kAllControls)
        if (std::find(left.begin(), left.end(), id) == left.end())
            ids.push_back(id);
    return ids;
}

HWND Item(HWND dialog, int id) {
    return GetDlgItem(dialog, id);
}

// Clears the field first so the new text does not join the old, then types it, so that the field's
// handling of typed input takes part.
void Retype(HWND dialog, int id, const std::string& text) {
    SetWindowText(Item(dialog, id), "");
    T::Type(Item(dialog, id), text);
}

} // namespace

// Each case puts its input task into a new dialog, runs it modally, records the enabled controls,
// acts, and then checks the result code, the recorded controls and the task left in m_task.
TEST_F(SamplePage, UserActionsGiveEnabledControlsAndTheModel) {
    FakeTask loaded;
    loaded.tskid = "T1";
    // 0x10 | 0x02: the TA_USR and TA_ACT boxes start checked and TA_FPU starts clear.
    loaded.tskatr2 = 0x12;
    loaded.tskatr1 = 1;
    loaded.itskpri = 5;
    loaded.stksz = 512;
    loaded.mode = 0x20;
    // Two blanks in front and one behind. OK is expected to leave "x y", with the inner blank
    // kept, so each case that ends in OK changes exinf in its expected task.
    loaded.exinf = "  x y ";
    loaded.name = "main_task";

    // Copies the loaded task and applies one change, so a case states only what differs. It serves
    // for inputs as well as expected results.
    auto with = [&](std::function<void(FakeTask&)> change) {
        FakeTask t = loaded;
        change(t);
        return t;
    };

    struct Case {
        const char* name;
        FakeTask in;
        // Must close the dialog, since DoModal does not return until then.
        std::function<void(HWND)> act; // ends the dialog
        std::vector<int> enabled;      // before acting
        int result;
        FakeTask out;
    };
    // Disabled does not mean dropped: the first case still expects 0x10 in tskatr2 after OK.
    const std::vector<int> normal = AllBut({IDC_USR}); // the description disables TA_USR
    const auto ok = [](HWND d) { T::Click(Item(d, IDOK)); };
    // In the 0x99 case no combo item carries that value, so the selection made by the description
    // stays and OK stores its data, 0x10.
    const Case cases[] = {
        {"loaded and confirmed: blanks trimmed, attributes rebuilt", loaded, ok, normal, IDOK,
         with([](FakeTask& t) { t.exinf = "x y"; })},
        {"priority corrected when the field is left", loaded,
         [&](HWND d) {
             // 300 is above the upper limit of 255. The correction happens when Tab moves the
             // focus away, so the text is checked before OK is clicked.
             Retype(d, IDC_PRI, "0300");
             T::Tab();
             EXPECT_EQ(GetWindowTextString(Item(d, IDC_PRI)), "255");
             ok(d);
         },
         normal, IDOK, with([](FakeTask& t) { t.exinf = "x y", t.itskpri = 255; })},
        {"priority typed then OK clicked: corrected before the save", loaded,
         [&](HWND d) {
             // No Tab here: the click on OK has to trigger the correction itself, and 007 is saved
             // as 7.
             Retype(d, IDC_PRI, "007");
             ok(d);
         },
         normal, IDOK, with([](FakeTask& t) { t.exinf = "x y", t.itskpri = 7; })},
        {"stack size rounded up to the step of 8", loaded,
         [&](HWND d) {
             // 1001 lies between 125 * 8 = 1000 and 126 * 8 = 1008, and the expected value is the
             // upper one.
             Retype(d, IDC_STK, "1001");
             ok(d);
         },
         normal, IDOK, with([](FakeTask& t) { t.exinf = "x y", t.stksz = 1008; })},
        {"stack size above the limit replaced while typing", loaded,
         [&](HWND d) {
             // 7000 is still in range; the fifth digit makes 70000, which becomes 65536 at once,
             // with the focus still in the field. The final 4096 is a multiple of 8 and is saved
             // unchanged.
             Retype(d, IDC_STK, "70000");
             EXPECT_EQ(GetWindowTextString(Item(d, IDC_STK)), "65536");
             SetWindowText(Item(d, IDC_STK), "");
             EXPECT_EQ(GetWindowTextString(Item(d, IDC_STK)), "0") << "emptied: the lower limit";
             T::Type(Item(d, IDC_STK), "4096"); // "0" was selected: typing replaces it
             ok(d);
         },
         normal, IDOK, with([](FakeTask& t) { t.exinf = "x y", t.stksz = 4096; })},
        {"attribute boxes and radio choice", loaded,
         [&](HWND d) {
             // tskatr2 starts as 0x12. Clearing 0x02 leaves 0x10, and the checked FPU box does not
             // add its 0x40, so 0x10 is saved.
             T::Click(Item(d, IDC_ACT));  // off
             T::Click(Item(d, IDC_FPU));  // on, but no element: adds nothing
             T::Click(Item(d, IDC_HLNG)); // data 0
             ok(d);
         },
         normal, IDOK, with([](FakeTask& t) { t.exinf = "x y", t.tskatr2 = 0x10, t.tskatr1 = 0; })},
        {"combo choice stores the item data", loaded,
         [&](HWND d) {
             // Index 2 is the third and last item. Its data, 0, replaces the loaded 0x20; the
             // index itself is not stored.
             T::ChooseComboItem(Item(d, IDC_MODE), 2);
             ok(d);
         },
         normal, IDOK, with([](FakeTask& t) { t.exinf = "x y", t.mode = 0; })},
        {"a mode no item has keeps the description's selection", with([](FakeTask& t) { t.mode = 0x99; }), ok,
         normal, IDOK, with([](FakeTask& t) { t.exinf = "x y", t.mode = 0x10; })},
        {"identifier fields drop what is not in their set", loaded,
         [&](HWND d) {
             // The blanks, the dot and the hyphen are dropped and the rest keeps its order, giving
             // "abc1"; in the name the blank and the exclamation mark go.
             Retype(d, IDC_TSKID, "a b.c-1");
             Retype(d, IDC_TASK_NAME, "my task!");
             ok(d);
         },
         normal, IDOK, with([](FakeTask& t) { t.exinf = "x y", t.tskid = "abc1", t.name = "mytask"; })},
        {"external task: only priority and stack size",
         with([](FakeTask& t) { t.externaluse = true; }),
         [&](HWND d) {
             // The locked rows still take part in the save: exinf comes back trimmed although its
             // field is disabled.
             Retype(d, IDC_PRI, "9");
             ok(d);
         },
         {IDC_PRI, IDC_PRI_SPIN, IDC_STK, IDC_STK_SPIN, IDOK, IDCANCEL},
         IDOK,
         with([](FakeTask& t) { t.externaluse = true, t.exinf = "x y", t.itskpri = 9; })},
        {"Return and Escape do not close; Cancel takes nothing", loaded,
         [&](HWND d) {
             // The typed text stays in the control, and after Cancel the model equals the loaded
             // task, even with the blanks in exinf untrimmed.
             Retype(d, IDC_TSKID, "CHANGED");
             T::PressKey(Item(d, IDC_TSKID), VK_RETURN);
             T::PressKey(Item(d, IDC_TSKID), VK_ESCAPE);
             EXPECT_TRUE(IsWindowVisible(d));
             T::Click(Item(d, IDCANCEL));
         },
         normal, IDCANCEL, loaded},
    };
    for (const Case& c : cases) {
        // Names the case in any failure below. The EXPECT checks do not stop the loop, so later
        // cases still run.
        SCOPED_TRACE(c.name);
        CSampleTaskDialog dialog(settings);
        dialog.m_task = c.in;
        std::vector<int> enabled;
        Platform::CModalDialogDriver driver;
        // Registered before DoModal, which blocks until the dialog closes. The controls are
        // recorded before the action, because afterwards the window may be gone.
        driver.handlers.push_back([&](HWND d) {
            enabled = EnabledControls(d);
            c.act(d);
        });
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(dialog.m_task, c.out);
    }
}

TEST_F(SamplePage, DescriptionLimitsAndLoadedValuesAreShown) {
    CSampleTaskDialog dialog(settings);
    // Differs from the default 0x02 so that the checks below can tell loaded values from defaults:
    // ACT must be clear and FPU set.
    dialog.m_task.tskatr2 = 0x40; // FPU only
    // Creates the dialog without a modal loop, so the controls can be inspected directly. The
    // assertion guards the control pointers used below.
    ASSERT_TRUE(dialog.CreateIndirect(&kTaskDialog, nullptr));
    auto* spin = static_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(IDC_STK_SPIN));
    int lower = 0;
    int upper = 0;
    spin->GetRange32(lower, upper);
    // The same limit that replaces 70000 in the typing case.
    EXPECT_EQ(upper, 65536);
    UDACCEL accel[2];
    EXPECT_EQ(spin->GetAccel(2, accel), 2u);
    EXPECT_EQ(accel[1].nInc, 256u);
    // Ten digits are enough for the largest uint32_t, 4294967295.
    EXPECT_EQ(static_cast<CEdit*>(dialog.GetDlgItem(IDC_STK))->GetLimitText(), 10u);
    // LoadData's values, not the description's texts and checks.
    EXPECT_EQ(dialog.GetDlgItemText(IDC_TSKID), "TASK1");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_STK), "1024");
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_ACT), BST_UNCHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_FPU), BST_CHECKED);
    // tskatr1 is 0 by default, so the row that wants bit 0x01 clear is the checked one.
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_HLNG), BST_CHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_ASM), BST_UNCHECKED);
    auto* mode = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_MODE));
    // Fatal on a mismatch, so that item 0 is read only from a list known to have it. The default
    // mode 0x10 is expected to select that first item.
    ASSERT_EQ(mode->GetCount(), 3);
    EXPECT_EQ(mode->GetLBText(0), dialog.GetDlgItemText(IDC_MODE));
    // No modal loop ends this window, so the test destroys it while the dialog object still
    // exists.
    dialog.DestroyWindow();
}

TEST_F(SamplePage, RendersReadablyWithJapaneseText) {
    CSampleTaskDialog dialog(settings);
    ASSERT_TRUE(dialog.CreateIndirect(&kTaskDialog, nullptr));
    T::ShowAndActivate(dialog.GetSafeHwnd());
    // Succeeds without change when the directory is already there.
    std::filesystem::create_directories(KUVO_TEST_WORK_DIR);
    const std::string path = std::string(KUVO_TEST_WORK_DIR) + "/sample_task_dialog.png";
    const T::RenderReport report = T::RenderToPng(dialog.GetSafeHwnd(), path);
    EXPECT_TRUE(report.written);
    // The template's 250 by 262 are dialog units, not pixels, so the rendered picture is expected
    // to be larger than those numbers.
    EXPECT_GT(report.width, 300);
    EXPECT_GT(report.height, 300);
    // The Japanese labels need a font that has their characters; on failure the message lists the
    // ones without a glyph.
    EXPECT_TRUE(report.missingGlyphs.empty()) << testing::PrintToString(report.missingGlyphs);
    EXPECT_TRUE(std::filesystem::exists(path));
    dialog.DestroyWindow();
}
