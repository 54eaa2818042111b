// What a screen reader reads of the controls a template makes: each named by
// its text, the text row before it or its tool tip, with its kind's role;
// names follow the texts they come from.

#include "Platform/Gui/Dialog.h"
#include "Platform/testsupport/GuiTest.h"

#include "Recorder.h"

#include <gtest/gtest.h>

using Platform::Ctl;
using Platform::Test::CGuiTest;
using Platform::Test::ReadAccessible;

namespace {

enum : int {
    IDC_SIZE = 2101,
    IDC_SIZE_SPIN,
    IDC_PORT,
    IDC_FIXED,
    IDC_AUTO,
    IDC_ADDRESS,
    IDC_RUN,
    IDC_COMMAND,
    IDC_BROWSE,
    IDC_ADD,
    IDC_MORE,
    IDC_LIST,
    IDC_TREE,
    IDC_OTHER,
    IDC_MODE,
    IDC_LABEL,
};

const Platform::DialogTemplate kNamed = {
    61,
    "Named",
    0,
    0,
    WS_POPUP | WS_CAPTION,
    "MS UI Gothic",
    9,
    {
        {IDC_LABEL, Ctl::Static, "スタックサイズ(&S)"},
        {IDC_SIZE, Ctl::Edit, "", 0, 0, 0, 0, ES_NUMBER},
        {IDC_SIZE_SPIN, Ctl::UpDown, "", 0, 0, 0, 0, UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY},
        {IDC_STATIC, Ctl::Static, "Port"},
        {IDC_PORT, Ctl::ComboBox, "", 0, 0, 0, 0, CBS_DROPDOWN},
        {IDC_STATIC, Ctl::GroupBox, "Address"},
        {IDC_FIXED, Ctl::AutoRadioButton, "Fixed", 0, 0, 0, 0, WS_GROUP},
        {IDC_AUTO, Ctl::AutoRadioButton, "From a server"},
        {IDC_STATIC, Ctl::Static, "IP address"},
        {IDC_ADDRESS, Ctl::IPAddress, ""},
        {IDC_RUN, Ctl::AutoCheckBox, "Run a command after generation", 0, 0, 0, 0, WS_GROUP},
        {IDC_COMMAND, Ctl::Edit, ""},
        {IDC_BROWSE, Ctl::PushButton, "..."},
        {IDC_ADD, Ctl::PushButton, "+"},
        {IDC_MORE, Ctl::MenuButton, "Insert"},
        {IDC_STATIC, Ctl::Static, "Tasks"},
        {IDC_LIST, Ctl::ListView, "", 0, 0, 0, 0, LVS_REPORT},
        {IDC_TREE, Ctl::TreeView, ""},
        {IDC_STATIC, Ctl::GroupBox, "Mode"},
        {IDC_MODE, Ctl::ComboBox, "", 0, 0, 0, 0, CBS_DROPDOWNLIST},
        {IDC_OTHER, Ctl::ListBox, ""},
        {IDOK, Ctl::DefPushButton, "OK"},
    }};

class Accessibility : public CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        ASSERT_TRUE(dialog.CreateIndirect(&kNamed, nullptr));
        // What a user reaches is shown.
        Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    }
    void TearDown() override {
        dialog.DestroyWindow();
        CGuiTest::TearDown();
    }
    HWND Item(int id) { return dialog.GetDlgItem(id)->GetSafeHwnd(); }
    std::string Name(int id) { return ReadAccessible(Item(id)).name; }

    CRecordingDialog dialog{&kNamed};
};

} // namespace

TEST_F(Accessibility, EachControlHasTheRoleOfItsKindAndANameFromItsTextOrTheRowBeforeIt) {
    dialog.GetDlgItem(IDC_ADD)->SetToolTipText("Add a task");
    dialog.GetDlgItem(IDC_TREE)->SetToolTipText("Objects");
    struct Case {
        int id;
        const char* role;
        const char* name;
    };
    const Case cases[] = {
        {IDC_SIZE, "EditableText", "スタックサイズ(S)"},
        {IDC_SIZE_SPIN, "SpinBox", "スタックサイズ(S)"}, // the field it steps
        {IDC_PORT, "ComboBox", "Port"},                  // not its value
        {IDC_FIXED, "RadioButton", "Fixed"},
        {IDC_AUTO, "RadioButton", "From a server"},
        {IDC_ADDRESS, "Grouping", "IP address"},
        {IDC_RUN, "CheckBox", "Run a command after generation"},
        {IDC_COMMAND, "EditableText", "Run a command after generation"}, // the box that governs it
        {IDC_BROWSE, "PushButton", "..."},                               // nothing better to say
        {IDC_ADD, "PushButton", "Add a task"},                           // a sign: its tip
        {IDC_MORE, "ButtonMenu", "Insert"},
        {IDC_LIST, "Table", "Tasks"}, // rows of columns
        {IDC_TREE, "Tree", "Objects"},
        {IDC_MODE, "ComboBox", "Mode"}, // the group box it opens
        {IDOK, "PushButton", "OK"},
    };
    static_cast<CComboBox*>(dialog.GetDlgItem(IDC_PORT))->AddString("COM1");
    static_cast<CComboBox*>(dialog.GetDlgItem(IDC_PORT))->SetCurSel(0);
    for (const Case& c : cases) {
        const Platform::Test::AccessibleLook look = ReadAccessible(Item(c.id));
        EXPECT_EQ(look.role, c.role) << c.id;
        EXPECT_EQ(look.name, c.name) << c.id;
    }
    // The list box follows a combo box: nothing names it, and the check says so.
    const std::vector<std::string> faults = Platform::Test::AccessibilityFaults(dialog.GetSafeHwnd());
    ASSERT_EQ(faults.size(), 1u) << testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("List without a name"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find(std::to_string(IDC_OTHER)), std::string::npos) << faults[0];
}

// The parts of an address and the arrows of a spin are reached on their own.
TEST_F(Accessibility, TheInnerPartsOfAControlAreNamedAfterIt) {
    std::vector<Platform::Test::AccessibleLook> seen;
    Platform::Test::AccessibilityFaults(dialog.GetSafeHwnd(), &seen);
    std::vector<std::string> parts, arrows;
    for (const auto& look : seen) {
        if (look.role == "EditableText" && look.name.rfind("IP address", 0) == 0)
            parts.push_back(look.name);
        if (look.role == "PushButton" && look.description == "スタックサイズ(S)")
            arrows.push_back(look.name);
    }
    EXPECT_EQ(parts, (std::vector<std::string>{"IP address 1/4", "IP address 2/4", "IP address 3/4",
                                               "IP address 4/4"}));
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_FALSE(arrows[0].empty());
    EXPECT_NE(arrows[0], arrows[1]);
}

TEST_F(Accessibility, ANameFollowsItsLabelUnlessCodeGaveIt) {
    dialog.GetDlgItem(IDC_LABEL)->SetWindowText("Stack size");
    EXPECT_EQ(Name(IDC_SIZE), "Stack size");
    EXPECT_EQ(Name(IDC_SIZE_SPIN), "Stack size");
    dialog.GetDlgItem(IDC_RUN)->SetWindowText("Run after saving");
    EXPECT_EQ(Name(IDC_COMMAND), "Run after saving");
    // A tip names a sign button from when it is set.
    dialog.GetDlgItem(IDC_ADD)->SetToolTipText("New");
    EXPECT_EQ(Name(IDC_ADD), "New");
    dialog.GetDlgItem(IDC_ADD)->SetWindowText("Add");
    EXPECT_EQ(Name(IDC_ADD), "Add");

    dialog.GetDlgItem(IDC_SIZE)->SetAccessibleName("Size in bytes");
    dialog.GetDlgItem(IDC_LABEL)->SetWindowText("Size");
    EXPECT_EQ(Name(IDC_SIZE), "Size in bytes");
    EXPECT_EQ(dialog.GetDlgItem(IDC_SIZE)->GetAccessibleName(), "Size in bytes");
}

// A radio button reads as one, checked or not, and pressing it as a screen
// reader does chooses it as a click does.
TEST_F(Accessibility, ARadioButtonIsOneOfAGroup) {
    auto* fixed = static_cast<CButton*>(dialog.GetDlgItem(IDC_FIXED));
    auto* server = static_cast<CButton*>(dialog.GetDlgItem(IDC_AUTO));
    fixed->SetCheck(BST_CHECKED);
    EXPECT_TRUE(Platform::Test::PressAccessible(server->GetSafeHwnd()));
    EXPECT_EQ(server->GetCheck(), BST_CHECKED);
    EXPECT_EQ(fixed->GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(dialog.IdsOf(BN_CLICKED), std::vector<int>{IDC_AUTO});
    EXPECT_TRUE(ReadAccessible(server->GetSafeHwnd()).checked);
    EXPECT_FALSE(ReadAccessible(fixed->GetSafeHwnd()).checked);
}

namespace {

// A field with a spin that never steps it and its unit, and below them a
// radio button without a text (on a drawing) that chooses the field.
const Platform::DialogTemplate kPlaced = {
    62,
    "Placed",
    200,
    80,
    WS_POPUP | WS_CAPTION,
    "MS UI Gothic",
    9,
    {
        {IDC_LABEL, Ctl::Static, "EXTAL", 65, 7, 61, 8},
        {IDC_SIZE, Ctl::Edit, "", 65, 18, 64, 14, ES_NUMBER},
        {IDC_SIZE_SPIN, Ctl::UpDown, "", 129, 18, 10, 14, UDS_ARROWKEYS | WS_DISABLED}, // shown, no buddy
        {IDC_STATIC, Ctl::Static, "Hz", 143, 23, 16, 8},
        {IDC_FIXED, Ctl::AutoRadioButton, "", 98, 50, 16, 10, WS_GROUP},
    }};

// A list that is all there is in its window.
const Platform::DialogTemplate kAlone = {63,
                                         "Objects",
                                         200,
                                         80,
                                         WS_POPUP | WS_CAPTION,
                                         "MS UI Gothic",
                                         9,
                                         {
                                             {IDC_TREE, Ctl::TreeView, "", 0, 0, 200, 80},
                                         }};

} // namespace

TEST_F(Accessibility, AUnitBesideTheFieldBeforeNamesNothing) {
    CRecordingDialog placed{&kPlaced};
    ASSERT_TRUE(placed.CreateIndirect(&kPlaced, nullptr));
    Platform::Test::ShowAndActivate(placed.GetSafeHwnd());
    HWND radio = placed.GetDlgItem(IDC_FIXED)->GetSafeHwnd();
    EXPECT_EQ(ReadAccessible(placed.GetDlgItem(IDC_SIZE)->GetSafeHwnd()).name, "EXTAL");
    EXPECT_EQ(ReadAccessible(placed.GetDlgItem(IDC_SIZE_SPIN)->GetSafeHwnd()).name, "EXTAL");
    EXPECT_EQ(ReadAccessible(radio).name, "");
    EXPECT_EQ(Platform::Test::AccessibilityFaults(placed.GetSafeHwnd()).size(), 1u);
    placed.GetDlgItem(IDC_FIXED)->SetToolTipText("EXTAL (mode 0)");
    EXPECT_EQ(ReadAccessible(radio).name, "EXTAL (mode 0)");
    EXPECT_EQ(ReadAccessible(radio).role, "RadioButton");
    placed.DestroyWindow();
}

TEST_F(Accessibility, AListAloneInItsWindowIsNamedByTheWindowsCaption) {
    CRecordingDialog alone{&kAlone};
    ASSERT_TRUE(alone.CreateIndirect(&kAlone, nullptr));
    Platform::Test::ShowAndActivate(alone.GetSafeHwnd());
    EXPECT_EQ(ReadAccessible(alone.GetDlgItem(IDC_TREE)->GetSafeHwnd()).name, "Objects");
    EXPECT_EQ(Platform::Test::AccessibilityFaults(alone.GetSafeHwnd()), std::vector<std::string>{});
    alone.DestroyWindow();
}
