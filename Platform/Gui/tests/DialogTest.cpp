/*
 * Runs dialogs built from in-memory templates through simulated typing, clicking, key presses and
 * focus moves, and checks that they behave as Windows dialogs do although Qt widgets draw them. A
 * test usually creates a recording dialog from a template, finds its controls by ID, acts on them,
 * then compares texts, states and the notifications recorded on the way. Modal dialogs are run by
 * a driver whose handlers must be queued before DoModal, since that call returns once the dialog
 * has ended. Most tests share one edit-dialog template; those that need special styles or an exact
 * control order bring their own. Template captions are UTF-8, while texts passed to and read from
 * controls are code page 932.
 */
#include "Platform/Gui/Dialog.h"
#include "Platform/Gui/ControlImpls.h"
#include "Platform/Gui/Services.h"
#include "Platform/Gui/WndImpl.h"
#include "Platform/testsupport/GuiTest.h"

#include "Recorder.h"

#include "Encoding/Babel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>

#include <algorithm>
#include <cstring>
#include <functional>

using Platform::Ctl;
using Platform::Test::CGuiTest;

namespace {

// IDC_HLNG and IDC_ASM have to stay neighbours: the radio tests pass them as the two ends of an ID
// range to GetCheckedRadioButton and CheckRadioButton. IDC_OTHER lies outside 1005 to 1006, so a
// check on it never shows up in that range. Some tests reuse an ID for another kind of control in
// a template of their own, as with IDC_NOTE, which is an edit in one and a list in another.
enum : int {
    IDC_NAME = 1001,
    IDC_PRIORITY = 1002,
    IDC_SPIN = 1003,
    IDC_ACT = 1004,
    IDC_HLNG = 1005,
    IDC_ASM = 1006,
    IDC_KIND = 1007,
    IDC_NOTE = 1008,
    IDC_OTHER = 1009,
    IDC_EDITABLE = 1010,
};

// A dialog laid out like the system's edit dialogs, with dialog-unit geometry.
const Platform::DialogTemplate kEditDialog = {
    51,
    "タスク",
    250,
    170,
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "MS UI Gothic",
    9,
    {
        {IDC_STATIC, Ctl::Static, "IDの定義名", 7, 10, 80, 8},
        {IDC_NAME, Ctl::MaskedEdit, "", 94, 7, 132, 14, ES_AUTOHSCROLL | WS_BORDER},
        {IDC_STATIC, Ctl::Static, "起動時優先度", 7, 30, 80, 8},
        {IDC_PRIORITY, Ctl::Edit, "", 94, 27, 132, 14, ES_NUMBER | ES_AUTOHSCROLL},
        {IDC_SPIN, Ctl::UpDown, "", 226, 27, 10, 14,
         UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS},
        {IDC_STATIC, Ctl::GroupBox, "タスク属性", 7, 46, 219, 30},
        {IDC_ACT, Ctl::AutoCheckBox, "実行可能状態(TA_ACT)", 13, 58, 119, 10},
        {IDC_STATIC, Ctl::GroupBox, "記述言語", 7, 80, 219, 30},
        {IDC_HLNG, Ctl::AutoRadioButton, "高級言語(TA_HLNG)", 13, 92, 90, 10, WS_GROUP},
        {IDC_ASM, Ctl::AutoRadioButton, "アセンブリ言語(TA_ASM)", 110, 92, 100, 10},
        {IDC_OTHER, Ctl::AutoRadioButton, "別グループ", 13, 112, 90, 10, WS_GROUP},
        {IDC_KIND, Ctl::ComboBox, "", 94, 126, 132, 60, CBS_DROPDOWNLIST},
        {IDC_NOTE, Ctl::Edit, "", 7, 126, 80, 14},
        {IDC_EDITABLE, Ctl::ComboBox, "", 94, 130, 132, 60, CBS_DROPDOWN | CBS_SORT, 0, Platform::CTF_HIDDEN},
        {IDOK, Ctl::DefPushButton, "OK", 136, 150, 50, 14},
        {IDCANCEL, Ctl::PushButton, "キャンセル", 193, 150, 50, 14},
    }};

// Adds nothing to CGuiTest; it gives the tests below their common suite name.
class Dialogs : public CGuiTest {};

} // namespace

TEST_F(Dialogs, TemplateControlsAreFoundByIdWithTheirKindAndState) {
    // The recorder stores incoming notifications in `seen`, in order of arrival, and Count looks
    // up how often one control sent one code. Texts set by code can notify too, so tests that
    // compare `seen` clear it just before the step they are about.
    CRecordingDialog dialog(&kEditDialog);
    ASSERT_TRUE(dialog.CreateIndirect(&kEditDialog, nullptr));
    EXPECT_EQ(dialog.initCalls, 1);
    // dynamic_cast asks for the real class of the object that GetDlgItem returns, so this fails if
    // a plain CWnd comes back instead of the class that fits the template's control kind.
    EXPECT_NE(dynamic_cast<CEdit*>(dialog.GetDlgItem(IDC_NAME)), nullptr);
    EXPECT_NE(dynamic_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(IDC_SPIN)), nullptr);
    EXPECT_NE(dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_KIND)), nullptr);
    // An ID that no control carries gives nullptr, not some placeholder window.
    EXPECT_EQ(dialog.GetDlgItem(4242), nullptr);
    EXPECT_EQ(dialog.GetDlgItem(IDC_NAME)->GetDlgCtrlID(), IDC_NAME);
    EXPECT_EQ(GetParent(dialog.GetDlgItem(IDC_NAME)->GetSafeHwnd()), dialog.GetSafeHwnd());
    // Neither template entry names WS_VISIBLE. A control is visible by default, and CTF_HIDDEN on
    // the editable combo box is what takes the bit away.
    EXPECT_FALSE(dialog.GetDlgItem(IDC_EDITABLE)->GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(dialog.GetDlgItem(IDC_NAME)->GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(dialog.GetDlgItem(IDC_HLNG)->GetStyle() & WS_GROUP);

    dialog.SetDlgItemText(IDC_NAME, "TASK1");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_NAME), "TASK1");
    dialog.SetDlgItemInt(IDC_PRIORITY, 12);
    // Starts as FALSE, so the check below proves that the call reported success by itself.
    BOOL ok = FALSE;
    EXPECT_EQ(dialog.GetDlgItemInt(IDC_PRIORITY, &ok), 12u);
    EXPECT_TRUE(ok);
    dialog.CheckDlgButton(IDC_ACT, BST_CHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_ACT), BST_CHECKED);
    // Setting a check by code is no click.
    EXPECT_EQ(dialog.Count(IDC_ACT, BN_CLICKED), 0);

    // Dialog units follow the dialog font's base units.
    CRect r(0, 0, 4, 8);
    // One base unit is 4 horizontal and 8 vertical dialog units, so a rectangle of 4 by 8 must map
    // to exactly one base width and one base height, whatever the font measures.
    dialog.MapDialogRect(&r);
    const CSize base = dialog.GetDialogBaseUnits();
    EXPECT_EQ(r.Width(), base.cx);
    EXPECT_EQ(r.Height(), base.cy);
    dialog.DestroyWindow();
    // The C++ object outlives its window; after DestroyWindow it must no longer hand out the old
    // handle.
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

// An item's number is its whole text, blanks around it aside, read by the
// one number reader: the texts the item's own reading took apart.
TEST_F(Dialogs, AnItemsNumberIsItsWholeTextByTheOneReader) {
    // The texts go into IDC_NAME, which has no ES_NUMBER style, because letters, signs and blanks
    // are part of what is tested.
    CRecordingDialog dialog(&kEditDialog);
    ASSERT_TRUE(dialog.CreateIndirect(&kEditDialog, nullptr));
    // Each text is read twice, as signed and as unsigned, and the two results may differ.
    // "4294967295" is above the signed maximum of 2147483647 and so unread there, yet it is the
    // largest unsigned value. "-5" reads as signed, its bits returned in a UINT, and is refused as
    // unsigned.
    const struct {
        const char* text;
        UINT signedValue; // 0 where not read
        UINT unsignedValue;
    } cases[] = {
        {" 10 ", 10, 10},
        {"10\r\n", 10, 10},
        {"0x", 0, 0},
        {"0x10", 0, 0},
        {"12abc", 0, 0},
        {"4294967295", 0, 4294967295u},
        {"4294967296", 0, 0},           // 2^32
        {"18446744073709551621", 0, 0}, // 2^64 + 5: never wrapped to 5
        {"+5", 5, 5},                   // a '+' was no number
        {"-5", UINT(-5), 0},            // a '-' only where the range goes below 0
        {"-2147483648", 0x80000000u, 0},
        {"\x82\x50\x82\x51", 0, 0}, // full-width 12
    };
    for (const auto& c : cases) {
        dialog.SetDlgItemText(IDC_NAME, c.text);
        for (BOOL isSigned : {TRUE, FALSE}) {
            const UINT expected = isSigned ? c.signedValue : c.unsignedValue;
            const bool read = expected != 0; // no text here reads as 0
            // Preset to the opposite of what is expected, so a call that leaves the flag untouched
            // fails in both directions.
            BOOL translated = !read;
            EXPECT_EQ(dialog.GetDlgItemInt(IDC_NAME, &translated, isSigned), expected) << c.text << isSigned;
            EXPECT_EQ(translated, read ? TRUE : FALSE) << c.text << isSigned;
        }
    }
    dialog.DestroyWindow();
}

TEST_F(Dialogs, EnableKeepsTheControlsOwnFlagApartFromItsParent) {
    CRecordingDialog dialog(&kEditDialog);
    ASSERT_TRUE(dialog.CreateIndirect(&kEditDialog, nullptr));
    // Qt reports a child as disabled as soon as its parent is, whereas Windows keeps one flag per
    // window. The test switches the dialog off and expects the edit to go on answering from its
    // own flag. EnableWindow returns whether the window was disabled before the call, hence FALSE
    // on the first switch-off.
    CWnd* name = dialog.GetDlgItem(IDC_NAME);
    EXPECT_FALSE(dialog.EnableWindow(FALSE)); // was enabled
    EXPECT_FALSE(dialog.IsWindowEnabled());
    EXPECT_TRUE(name->IsWindowEnabled());
    EXPECT_FALSE(name->EnableWindow(FALSE));
    EXPECT_TRUE(name->EnableWindow(TRUE)); // was disabled
    dialog.EnableWindow(TRUE);
    EXPECT_TRUE(name->IsWindowEnabled());
    // The edit was disabled and enabled again by itself, then its parent was enabled; the style
    // bit must agree with IsWindowEnabled after both.
    EXPECT_FALSE(name->GetStyle() & WS_DISABLED);
}

TEST_F(Dialogs, TypingAndSettingTextBothNotifyChange) {
    CRecordingDialog dialog(&kEditDialog);
    ASSERT_TRUE(dialog.CreateIndirect(&kEditDialog, nullptr));
    EXPECT_TRUE(dialog.seen.empty()) << "building the dialog notifies nothing: "
                                     << testing::PrintToString(dialog.seen);
    const HWND name = dialog.GetDlgItem(IDC_NAME)->GetSafeHwnd();
    // One EN_CHANGE comes per typed character, so "ab" brings the count to 2. Setting a whole text
    // adds one whatever its length, which makes 3 for "xyz".
    Platform::Test::Type(name, "ab");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_NAME), "ab");
    EXPECT_EQ(dialog.Count(IDC_NAME, EN_CHANGE), 2);
    dialog.SetDlgItemText(IDC_NAME, "xyz");
    EXPECT_EQ(dialog.Count(IDC_NAME, EN_CHANGE), 3);
    // The same text again still notifies, as the system's edit does.
    dialog.SetDlgItemText(IDC_NAME, "xyz");
    EXPECT_EQ(dialog.Count(IDC_NAME, EN_CHANGE), 4);
}

TEST_F(Dialogs, NumberEditDropsWhatIsNoDigit) {
    CRecordingDialog dialog(&kEditDialog);
    ASSERT_TRUE(dialog.CreateIndirect(&kEditDialog, nullptr));
    const HWND priority = dialog.GetDlgItem(IDC_PRIORITY)->GetSafeHwnd();
    // In the template the spin control follows this edit and takes it as its buddy
    // (UDS_AUTOBUDDY), and with UDS_SETBUDDYINT it may write a number there. Emptying the field
    // first gives the typing a known start.
    dialog.SetDlgItemText(IDC_PRIORITY, "");
    Platform::Test::Type(priority, "1a2-3");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_PRIORITY), "123");
    // The field holds "123" by now, so a limit of 4 leaves room for one more character: of "456"
    // just the 4 gets in.
    static_cast<CEdit*>(dialog.GetDlgItem(IDC_PRIORITY))->SetLimitText(4);
    Platform::Test::Type(priority, "456");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_PRIORITY), "1234");
}

// The text limit holds for what the user puts in (typing, pasting) and for
// replacements by code, never for a text set as a whole.
TEST_F(Dialogs, TheTextLimitHoldsForInputNotForSetTexts) {
    // The same checks run on a single-line and a multi-line edit. Both are in one template, so the
    // loop differs in nothing but the control ID.
    const Platform::DialogTemplate t = {
        52,
        "Limit",
        200,
        80,
        DS_MODALFRAME | WS_POPUP | WS_CAPTION,
        "MS UI Gothic",
        9,
        {{IDC_NAME, Ctl::Edit, "", 7, 7, 120, 14, ES_AUTOHSCROLL | WS_BORDER},
         {IDC_NOTE, Ctl::Edit, "", 7, 25, 120, 40, ES_MULTILINE | ES_AUTOVSCROLL | WS_BORDER}}};
    for (int id : {IDC_NAME, IDC_NOTE}) {
        SCOPED_TRACE(id == IDC_NAME ? "single line" : "multi-line");
        CRecordingDialog dialog(&t);
        ASSERT_TRUE(dialog.CreateIndirect(&t, nullptr));
        // Typing and pasting are keyboard input, so the dialog is shown and made active before any
        // of it is sent.
        Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
        auto* edit = static_cast<CEdit*>(dialog.GetDlgItem(id));
        const HWND field = edit->GetSafeHwnd();
        edit->SetLimitText(4);
        EXPECT_EQ(edit->GetLimitText(), 4u);

        dialog.SetDlgItemText(id, "123456789");
        EXPECT_EQ(dialog.GetDlgItemText(id), "123456789") << "set as a whole: kept whole";
        // Nine characters are in the field, so the caret goes behind the last one. With a
        // selection left over, typing would replace text instead of adding to it, and that can
        // succeed even in a full field.
        edit->SetSel(9, 9);
        Platform::Test::Type(field, "x");
        EXPECT_EQ(dialog.GetDlgItemText(id), "123456789") << "no room for typing";
        edit->SetLimitText(2);
        EXPECT_EQ(dialog.GetDlgItemText(id), "123456789") << "a smaller limit cuts nothing";

        edit->SetLimitText(4);
        dialog.SetDlgItemText(id, "ab");
        edit->SetSel(2, 2);
        Platform::Test::Type(field, "cdef");
        EXPECT_EQ(dialog.GetDlgItemText(id), "abcd");
        // Typing over a selection needs room for the result only.
        edit->SetSel(0, -1);
        // SetSel(0, -1) selects the whole text. The four selected characters go and one comes,
        // which leaves a length of 1, well within the limit of 4.
        Platform::Test::Type(field, "z");
        EXPECT_EQ(dialog.GetDlgItemText(id), "z");

        // A paste keeps what fits, from its start.
        ASSERT_TRUE(Platform::SetClipboardData({{CF_TEXT, "XYZ123"}}));
        edit->SetSel(1, 1);
        // "z" takes one of the four places, so the paste of "XYZ123" has room for three characters
        // and "123" is dropped. The paste is shortened, not refused.
        Platform::Test::PressKey(field, 'V', false, true);
        EXPECT_EQ(dialog.GetDlgItemText(id), "zXYZ");

        // A replacement by code keeps to the limit as well.
        dialog.SetDlgItemText(id, "ab");
        edit->SetSel(1, 1);
        // With "ab" in the field there is room for two of the four characters. They go in at the
        // caret between a and b, which gives "a12b"; the b behind the caret is not pushed out.
        edit->ReplaceSel("1234");
        EXPECT_EQ(dialog.GetDlgItemText(id), "a12b");

        // A limit of 0 lifts the restriction. Four characters are in the field and five are typed,
        // which makes nine.
        edit->SetLimitText(0);
        Platform::Test::Type(field, "56789");
        EXPECT_EQ(dialog.GetDlgItemText(id).size(), 9u) << "0: no limit";
        dialog.DestroyWindow();
    }
}

// An editable combo box's limit is the edit's rule: what the user types or
// pastes is cut, texts set by code and items chosen are shown whole.
TEST_F(Dialogs, TheComboTextLimitHoldsForInputNotForSetTextsOrItems) {
    const Platform::DialogTemplate t = {
        53,
        "Limit",
        200,
        80,
        DS_MODALFRAME | WS_POPUP | WS_CAPTION,
        "MS UI Gothic",
        9,
        {{IDC_EDITABLE, Ctl::ComboBox, "", 7, 7, 120, 60, CBS_DROPDOWN | WS_TABSTOP}}};
    // The combo box follows the edit's limit, but it has more ways to get a text: one set whole,
    // an item selected by code, an item picked by the user, an arrow key and SelectString. Each of
    // them is tried with a text longer than the limit of 4 before typing and pasting are.
    CRecordingDialog dialog(&t);
    ASSERT_TRUE(dialog.CreateIndirect(&t, nullptr));
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_EDITABLE));
    const HWND box = combo->GetSafeHwnd();
    combo->AddString("short");
    combo->AddString("a rather long item");
    combo->LimitText(4);

    combo->SetWindowText("123456789");
    EXPECT_EQ(combo->GetWindowText(), "123456789") << "set as a whole: kept whole";
    combo->SetCurSel(1);
    EXPECT_EQ(combo->GetWindowText(), "a rather long item") << "an item selected by code";
    // Item 1 is already current from SetCurSel above. Going to item 0 first makes the second
    // choice a real change, so the long text has to be put into the edit part anew.
    Platform::Test::ChooseComboItem(box, 0);
    Platform::Test::ChooseComboItem(box, 1);
    EXPECT_EQ(combo->GetWindowText(), "a rather long item") << "an item chosen by the user";
    // Starts again from item 0, so that the Down key has an item to move to.
    combo->SetCurSel(0);
    Platform::Test::PressKey(box, VK_DOWN);
    EXPECT_EQ(combo->GetWindowText(), "a rather long item") << "an item chosen with the arrow key";
    EXPECT_EQ(combo->SelectString(-1, "a rather"), 1);
    EXPECT_EQ(combo->GetWindowText(), "a rather long item");

    // End places the caret behind the text and drops any selection an item choice may have left.
    // Without it the typed x could replace selected text and so fit the limit after all.
    Platform::Test::PressKey(box, VK_END);
    Platform::Test::Type(box, "x");
    EXPECT_EQ(combo->GetWindowText(), "a rather long item") << "no room for typing";

    combo->SetWindowText("ab");
    Platform::Test::PressKey(box, VK_END);
    Platform::Test::Type(box, "cdef");
    EXPECT_EQ(combo->GetWindowText(), "abcd");
    ASSERT_TRUE(Platform::SetClipboardData({{CF_TEXT, "XYZ123"}}));
    combo->SetWindowText("z");
    Platform::Test::PressKey(box, VK_END);
    Platform::Test::PressKey(box, 'V', false, true);
    EXPECT_EQ(combo->GetWindowText(), "zXYZ") << "a paste keeps what fits";
    // The Paste of the edit part's own menu is input too.
    QLineEdit* line =
        dynamic_cast<Platform::Gui::ComboImpl*>(Platform::Gui::WndImpl::FromHandle(box))->combo->lineEdit();
    combo->SetWindowText("q");
    line->end(false);
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, line->rect().center(),
                                line->mapToGlobal(line->rect().center()));
    // sendEvent handles the event before it returns, so the menu already exists as a child of the
    // line edit when findChild looks for it.
    QApplication::sendEvent(line, &menuEvent);
    QMenu* menu = line->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    // Found by its shortcut: its text follows the UI language.
    for (QAction* action : menu->actions())
        if (action->text().endsWith(QStringLiteral("\tCtrl+V")))
            action->trigger();
    menu->close();
    // The clipboard still holds "XYZ123" from above. "q" leaves room for three characters, so the
    // menu's paste is cut just as the one from the keyboard was.
    EXPECT_EQ(combo->GetWindowText(), "qXYZ");

    combo->LimitText(0);
    Platform::Test::Type(box, "56789");
    EXPECT_EQ(combo->GetWindowText(), "qXYZ56789") << "0: no limit";
    dialog.DestroyWindow();
}

// An edit tells its parent (EN_MAXTEXT) when what is put in was cut by its
// limit, before the change it made; texts set whole and input that fits
// tell nothing.
TEST_F(Dialogs, AnEditTellsWhenTheLimitCutsInput) {
    const Platform::DialogTemplate t = {
        54,
        "Limit",
        200,
        80,
        DS_MODALFRAME | WS_POPUP | WS_CAPTION,
        "MS UI Gothic",
        9,
        {{IDC_NAME, Ctl::Edit, "", 7, 7, 120, 14, ES_AUTOHSCROLL | WS_BORDER},
         {IDC_NOTE, Ctl::Edit, "", 7, 25, 120, 40, ES_MULTILINE | ES_AUTOVSCROLL | WS_BORDER}}};
    // One way of changing an edit whose limit is 4. `codes` pins the order as well as the number
    // of notifications: a cut paste must report EN_MAXTEXT before EN_CHANGE, and typing into a
    // full field reports EN_MAXTEXT with no change at all.
    struct Case {
        const char* name;
        const char* before; // the text, caret at its end
        std::function<void(CEdit*)> act;
        const char* after;
        std::vector<UINT> codes; // EN_MAXTEXT and EN_CHANGE, in order
    };
    // `type` and `paste` each build an action for the table. The returned lambda keeps the
    // pointer, not a copy of the characters, so they must be given texts that live as long as the
    // table, such as string literals.
    const auto type = [](const char* text) {
        return [text](CEdit* edit) { Platform::Test::Type(edit->GetSafeHwnd(), text); };
    };
    const auto paste = [](const char* text) {
        return [text](CEdit* edit) {
            // ASSERT_TRUE leaves the enclosing function by a plain return, so this lambda must
            // return void. A failure ends the action here, not the whole test.
            ASSERT_TRUE(Platform::SetClipboardData({{CF_TEXT, text}}));
            Platform::Test::PressKey(edit->GetSafeHwnd(), 'V', false, true);
        };
    };
    // Typing is judged one character at a time and a paste as a whole. "cde" typed after "ab"
    // gives two changes for c and d, then EN_MAXTEXT for e. "bcdef" pasted after "a" gives one
    // EN_MAXTEXT for the lost "ef" and one EN_CHANGE for the "bcd" that went in.
    const Case cases[] = {
        {"typing with room", "ab", type("c"), "abc", {EN_CHANGE}},
        {"typing when full", "abcd", type("e"), "abcd", {EN_MAXTEXT}},
        {"typing past the limit", "ab", type("cde"), "abcd", {EN_CHANGE, EN_CHANGE, EN_MAXTEXT}},
        {"paste that fits", "a", paste("bc"), "abc", {EN_CHANGE}},
        {"paste that is cut", "a", paste("bcdef"), "abcd", {EN_MAXTEXT, EN_CHANGE}},
        {"replacement by code that is cut",
         "ab",
         [](CEdit* edit) { edit->ReplaceSel("123"); },
         "ab12",
         {EN_MAXTEXT, EN_CHANGE}},
        {"text set whole",
         "",
         [](CEdit* edit) { edit->SetWindowText("123456789"); },
         "123456789",
         {EN_CHANGE}},
    };
    for (int id : {IDC_NAME, IDC_NOTE}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(id == IDC_NAME ? "single line: " : "multi-line: ") + c.name);
            // A new dialog for each case, so neither text, limit nor recorded notifications carry
            // over from the one before.
            CRecordingDialog dialog(&t);
            ASSERT_TRUE(dialog.CreateIndirect(&t, nullptr));
            Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
            auto* edit = static_cast<CEdit*>(dialog.GetDlgItem(id));
            edit->SetLimitText(4);
            edit->SetWindowText(c.before);
            Platform::Test::Focus(edit->GetSafeHwnd());
            edit->SetSel(int(std::strlen(c.before)), int(std::strlen(c.before)));
            // Setting the starting text, and taking the focus, send notifications of their own;
            // they are dropped here so that what follows comes from the action.
            dialog.seen.clear();
            c.act(edit);
            EXPECT_EQ(edit->GetWindowText(), c.after);
            // Keeps the two codes under test, in the order they came. Others the edit may send,
            // such as those for focus, play no part in the comparison.
            std::vector<UINT> codes;
            for (const SeenNotification& n : dialog.seen)
                if (n.id == id && (n.code == EN_MAXTEXT || n.code == EN_CHANGE))
                    codes.push_back(n.code);
            EXPECT_EQ(codes, c.codes);
            dialog.DestroyWindow();
        }
    }
}

// A line end takes two characters of a multi-line edit's limit (CR LF).
TEST_F(Dialogs, ReturnInAMultiLineEditKeepsToTheLimit) {
    const Platform::DialogTemplate t = {
        55,
        "Limit",
        200,
        80,
        DS_MODALFRAME | WS_POPUP | WS_CAPTION,
        "MS UI Gothic",
        9,
        {{IDC_NOTE, Ctl::Edit, "", 7, 7, 120, 40, ES_MULTILINE | ES_WANTRETURN | WS_BORDER}}};
    // ES_WANTRETURN in the template gives the Return key to the edit as a line end; without it,
    // Return in a dialog goes to the default button.
    CRecordingDialog dialog(&t);
    ASSERT_TRUE(dialog.CreateIndirect(&t, nullptr));
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    auto* edit = static_cast<CEdit*>(dialog.GetDlgItem(IDC_NOTE));
    edit->SetLimitText(4);
    // The limit is 4 and a line end counts as two. "ab" has room for it and becomes "ab\r\n",
    // exactly 4. "abc" would become 5, so nothing is put in, not even half of the pair, and
    // EN_MAXTEXT is sent once.
    for (const char* before : {"ab", "abc"}) {
        SCOPED_TRACE(before);
        edit->SetWindowText(before);
        Platform::Test::Focus(edit->GetSafeHwnd());
        edit->SetSel(int(std::strlen(before)), int(std::strlen(before)));
        dialog.seen.clear();
        Platform::Test::PressKey(edit->GetSafeHwnd(), VK_RETURN);
        const bool fits = std::strlen(before) == 2;
        EXPECT_EQ(edit->GetWindowText(), fits ? "ab\r\n" : "abc");
        EXPECT_EQ(dialog.Count(IDC_NOTE, EN_MAXTEXT), fits ? 0 : 1);
    }
    dialog.DestroyWindow();
}

TEST_F(Dialogs, FocusChangesNotifyKillBeforeSet) {
    CRecordingDialog dialog(&kEditDialog);
    ASSERT_TRUE(dialog.CreateIndirect(&kEditDialog, nullptr));
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    Platform::Test::Focus(dialog.GetDlgItem(IDC_NAME)->GetSafeHwnd());
    // Dropped so that the comparison below sees one focus move and nothing from activating the
    // dialog. It compares the whole list, so an extra notification fails as well as a wrong order.
    dialog.seen.clear();
    Platform::Test::Focus(dialog.GetDlgItem(IDC_PRIORITY)->GetSafeHwnd());
    const std::vector<SeenNotification> expected = {
        {WM_COMMAND, IDC_NAME, EN_KILLFOCUS},
        {WM_COMMAND, IDC_PRIORITY, EN_SETFOCUS},
    };
    EXPECT_EQ(dialog.seen, expected);
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_PRIORITY));

    // Tab moves on in template order; the kill-focus handler may rewrite the
    // text it leaves (as the number fields do).
    dialog.MapControl(EN_KILLFOCUS, IDC_PRIORITY, [&] { dialog.SetDlgItemText(IDC_PRIORITY, "7"); });
    dialog.SetDlgItemText(IDC_PRIORITY, "007");
    dialog.seen.clear();
    Platform::Test::Tab();
    EXPECT_EQ(dialog.GetDlgItemText(IDC_PRIORITY), "7");
    ASSERT_FALSE(dialog.seen.empty());
    EXPECT_EQ(dialog.seen.front(), (SeenNotification{WM_COMMAND, IDC_PRIORITY, EN_KILLFOCUS}));
    dialog.DestroyWindow();
}

TEST_F(Dialogs, AutoRadioButtonsFollowTheirGroupAndAGroupMayHaveNothingChecked) {
    CRecordingDialog dialog(&kEditDialog);
    ASSERT_TRUE(dialog.CreateIndirect(&kEditDialog, nullptr));
    // 0 means that no button in the ID range is checked. The template checks none, and building
    // the dialog must not pick one.
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_HLNG, IDC_ASM), 0);
    // Checked in advance in the other group, so the clicks below can show that they leave it
    // alone.
    dialog.CheckDlgButton(IDC_OTHER, BST_CHECKED);

    Platform::Test::Click(dialog.GetDlgItem(IDC_HLNG)->GetSafeHwnd());
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_HLNG), BST_CHECKED);
    Platform::Test::Click(dialog.GetDlgItem(IDC_ASM)->GetSafeHwnd());
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_HLNG), BST_UNCHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_ASM), BST_CHECKED);
    // Clicking the checked one keeps it checked.
    Platform::Test::Click(dialog.GetDlgItem(IDC_ASM)->GetSafeHwnd());
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_ASM), BST_CHECKED);
    // Another group (WS_GROUP) is left alone.
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_OTHER), BST_CHECKED);
    // One click was made on IDC_HLNG and two on IDC_ASM. The second click on the checked button
    // still counts, while losing the check to a neighbour sends no click.
    EXPECT_EQ(dialog.Count(IDC_HLNG, BN_CLICKED), 1);
    EXPECT_EQ(dialog.Count(IDC_ASM, BN_CLICKED), 2);

    // Code may uncheck every button of a group.
    dialog.CheckDlgButton(IDC_ASM, BST_UNCHECKED);
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_HLNG, IDC_ASM), 0);
    // The first two arguments are the range to clear, the third the button to check in it.
    dialog.CheckRadioButton(IDC_HLNG, IDC_ASM, IDC_HLNG);
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_HLNG, IDC_ASM), IDC_HLNG);

    // The check box toggles on each click and reports it.
    Platform::Test::Click(dialog.GetDlgItem(IDC_ACT)->GetSafeHwnd());
    Platform::Test::Click(dialog.GetDlgItem(IDC_ACT)->GetSafeHwnd());
    Platform::Test::Click(dialog.GetDlgItem(IDC_ACT)->GetSafeHwnd());
    // Three clicks from unchecked go to checked, unchecked and checked again. An odd number makes
    // the end state differ from the start.
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_ACT), BST_CHECKED);
    EXPECT_EQ(dialog.Count(IDC_ACT, BN_CLICKED), 3);
}

TEST_F(Dialogs, ComboSelectionNotifiesOnlyTheUsersChoice) {
    CRecordingDialog dialog(&kEditDialog);
    ASSERT_TRUE(dialog.CreateIndirect(&kEditDialog, nullptr));
    auto* kind = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_KIND));
    EXPECT_EQ(kind->AddString("EXTAL1"), 0);
    EXPECT_EQ(kind->AddString("EXTAL2"), 1);
    kind->SetItemData(0, 0x10);
    // A value with all 32 bits set must come back unchanged, even though the same bits read as a
    // signed number give -1, the value of CB_ERR.
    kind->SetItemData(1, 0xFFFFFFFFu);
    EXPECT_EQ(kind->GetCurSel(), CB_ERR);
    kind->SetCurSel(1);
    EXPECT_EQ(kind->GetCurSel(), 1);
    // SetCurSel moved the selection, yet no CBN_SELCHANGE came: that code reports what the user
    // chooses, and code that selects already knows.
    EXPECT_EQ(dialog.Count(IDC_KIND, CBN_SELCHANGE), 0);
    EXPECT_EQ(kind->GetItemData(1), 0xFFFFFFFFu);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_KIND), "EXTAL2");

    Platform::Test::ChooseComboItem(kind->GetSafeHwnd(), 0);
    EXPECT_EQ(dialog.Count(IDC_KIND, CBN_SELCHANGE), 1);
    EXPECT_EQ(kind->GetCurSel(), 0);
    // The searches ignore case and start behind the index given, so -1 begins at item 0.
    // FindStringExact needs the whole text, FindString takes a beginning: "EXT" fits both items
    // and finds the first.
    EXPECT_EQ(kind->FindStringExact(-1, "extal2"), 1);
    EXPECT_EQ(kind->FindString(-1, "EXT"), 0);
    // Starting behind item 0, the beginning "EXTAL" finds item 1 and selects it. The count below
    // stays at 1, since this too is a selection by code.
    EXPECT_EQ(kind->SelectString(0, "EXTAL"), 1);
    EXPECT_EQ(dialog.Count(IDC_KIND, CBN_SELCHANGE), 1);

    // A sorted, editable combo: items in order; typing leaves no selection.
    auto* editable = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_EDITABLE));
    // The template creates this box hidden (CTF_HIDDEN), so it is shown before anything is typed
    // into it.
    editable->ShowWindow(SW_SHOW);
    EXPECT_EQ(editable->AddString("b"), 0);
    // With CBS_SORT, AddString returns the place the item was sorted into, not the end of the
    // list: "a" goes in at 0 and moves "b" to 1. Indexes taken before a later AddString may
    // therefore be out of date.
    EXPECT_EQ(editable->AddString("a"), 0);
    EXPECT_EQ(editable->AddString("c"), 2);
    EXPECT_EQ(editable->GetLBText(1), "b");
    editable->SetCurSel(1);
    Platform::Test::Type(editable->GetSafeHwnd(), "x");
    EXPECT_EQ(editable->GetCurSel(), CB_ERR);
    // One typed character gives one CBN_EDITCHANGE. The text SetCurSel put into the edit part
    // before it is not reported as an edit.
    EXPECT_EQ(dialog.Count(IDC_EDITABLE, CBN_EDITCHANGE), 1);
}

TEST_F(Dialogs, ModalDialogIsDrivenByTheTestAndOkRunsOnOk) {
    Platform::CModalDialogDriver driver;
    // DoModal blocks, so the steps to take while the dialog is open are queued first. Each dialog
    // that opens uses up the next handler, and its window is passed as the argument.
    driver.handlers.push_back([](HWND dialog) {
        EXPECT_TRUE(IsWindowVisible(dialog));
        SetWindowText(GetDlgItem(dialog, IDC_NAME), "T1");
        Platform::Test::Click(GetDlgItem(dialog, IDOK));
    });
    CRecordingDialog dialog(&kEditDialog);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.okCalls, 1);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr) << "the window is gone after DoModal";
    ASSERT_EQ(driver.opened.size(), 1u);
    EXPECT_EQ(driver.opened[0].templateId, 51u);

    // A dialog the handler leaves open, or one without a handler, ends with Cancel.
    driver.handlers.push_back([](HWND) {});
    CRecordingDialog second(&kEditDialog);
    EXPECT_EQ(second.DoModal(), IDCANCEL);
    // The queue is empty by now: the first two dialogs took the two handlers. The third still gets
    // an entry in `opened` and ends with IDCANCEL instead of waiting for input.
    CRecordingDialog third(&kEditDialog);
    EXPECT_EQ(third.DoModal(), IDCANCEL);
    EXPECT_EQ(driver.opened.size(), 3u);
}

TEST_F(Dialogs, HeadlessModalWithoutDriverNeverWaits) {
    CRecordingDialog dialog(&kEditDialog);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The dialog really was built and initialised before it ended; the call did not just return
    // IDCANCEL at once.
    EXPECT_EQ(dialog.initCalls, 1);
}

namespace {

// The plug-ins' dialogs: Return and Escape never close them.
class CKeepOpenDialog : public CRecordingDialog {
public:
    using CRecordingDialog::CRecordingDialog;
    // Leaves out the base class for these two keys, which is where a dialog turns Return and
    // Escape into OK and Cancel. FALSE says that the message was not consumed, so it still goes on
    // to the control. Other messages take the normal path.
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
            return FALSE;
        return CRecordingDialog::PreTranslateMessage(msg);
    }
};

} // namespace

TEST_F(Dialogs, ReturnAndEscapeFollowTheDialogsRules) {
    // One key pressed on one control. `expected` is the result of DoModal, `ok` and `cancel` how
    // often the dialog's two closing methods ran, so a dialog that closes by the wrong path is
    // noticed too.
    struct Case {
        const char* name;
        bool keepOpen;
        UINT key;
        int control;
        int expected;
        int ok;
        int cancel;
    };
    const Case cases[] = {
        {"Return in an edit: default button", false, VK_RETURN, IDC_NAME, IDOK, 1, 0},
        {"Escape: Cancel", false, VK_ESCAPE, IDC_NAME, IDCANCEL, 0, 1},
        {"Return on the Cancel button presses it", false, VK_RETURN, IDCANCEL, IDCANCEL, 0, 1},
        {"plug-in dialog: Return does nothing", true, VK_RETURN, IDC_NAME, -7, 0, 0},
        {"plug-in dialog: Escape does nothing", true, VK_ESCAPE, IDC_NAME, -7, 0, 0},
        {"plug-in dialog: Return on OK does nothing", true, VK_RETURN, IDOK, -7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::CModalDialogDriver driver;
        driver.handlers.push_back([&](HWND dialog) {
            Platform::Test::PressKey(GetDlgItem(dialog, c.control), c.key);
            // Still visible means that the key did not close the dialog. It is then ended with -7,
            // which is neither IDOK nor IDCANCEL, so the result tells "nothing happened" apart
            // from both. When the key did close it, that result is left as it is.
            if (IsWindowVisible(dialog))
                static_cast<CDialog*>(CWnd::FromHandle(dialog))->EndDialog(-7);
        });
        std::unique_ptr<CRecordingDialog> dialog = c.keepOpen
                                                       ? std::make_unique<CKeepOpenDialog>(&kEditDialog)
                                                       : std::make_unique<CRecordingDialog>(&kEditDialog);
        EXPECT_EQ(dialog->DoModal(), c.expected);
        EXPECT_EQ(dialog->okCalls, c.ok);
        EXPECT_EQ(dialog->cancelCalls, c.cancel);
    }
}

TEST_F(Dialogs, TextsAreCodePage932OnEveryCall) {
    CRecordingDialog dialog(&kEditDialog);
    ASSERT_TRUE(dialog.CreateIndirect(&kEditDialog, nullptr));
    // Six characters of two bytes each make 12. The lengths and texts the dialog calls handle are
    // in bytes of code page 932, not in characters or in UTF-8, where the same word takes 18.
    const std::string task = babel::utf8_to_sjis_cp932("メインタスク");
    ASSERT_EQ(task.size(), 12u) << "two bytes per character in code page 932";
    dialog.SetDlgItemText(IDC_NOTE, task);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_NOTE), task);
    EXPECT_EQ(dialog.GetDlgItem(IDC_NOTE)->GetWindowTextLength(), 12);
    // The template's UTF-8 caption comes back as code page 932.
    EXPECT_EQ(dialog.GetWindowText(), babel::utf8_to_sjis_cp932("タスク"));
    auto* kind = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_KIND));
    kind->AddString(babel::utf8_to_sjis_cp932("高級言語"));
    EXPECT_EQ(kind->GetLBText(0), babel::utf8_to_sjis_cp932("高級言語"));
    EXPECT_EQ(kind->FindStringExact(-1, babel::utf8_to_sjis_cp932("高級言語").c_str()), 0);
    // A person types Japanese (an input method commits whole characters).
    dialog.SetDlgItemText(IDC_NOTE, "");
    // The typed text is given in UTF-8 and arrives as whole characters, so no half of a two-byte
    // character passes through the edit. Reading it back gives code page 932 again.
    Platform::Test::TypeUtf8(dialog.GetDlgItem(IDC_NOTE)->GetSafeHwnd(), "優先度");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_NOTE), babel::utf8_to_sjis_cp932("優先度"));
}

TEST_F(Dialogs, ClickingOkCorrectsTheFieldBeingLeftBeforeOkRuns) {
    // As the system's number fields: the correction on leaving the field runs
    // before the OK button reports its click.
    class CNumberDialog : public CRecordingDialog {
    public:
        using CRecordingDialog::CRecordingDialog;
        BOOL OnInitDialog() override {
            // Mapped before the base class runs its own initialisation, so the correction is in
            // place before the user can reach the field.
            MapControl(EN_KILLFOCUS, IDC_PRIORITY, [this] {
                BOOL ok = FALSE;
                const UINT value = GetDlgItemInt(IDC_PRIORITY, &ok, FALSE);
                // An unreadable or empty field and a value above 255 both become 255; 0 to 255
                // stay. For the typed "999" the number reads well but is too large, so 255 is
                // written.
                SetDlgItemInt(IDC_PRIORITY, ok && value <= 255 ? value : 255, FALSE);
            });
            return CRecordingDialog::OnInitDialog();
        }
        void OnOK() override {
            // Read here because the window is gone once DoModal returns. It also proves the order:
            // if the field were corrected after OK ran, "999" would be saved.
            saved = GetDlgItemText(IDC_PRIORITY);
            CRecordingDialog::OnOK();
        }
        std::string saved;
    };
    // However OK is pressed, it takes the focus first; so does any button.
    struct Case {
        const char* name;
        std::function<void(HWND button)> press;
    };
    // A mouse click moves the focus by itself, while Click on the button object does not go
    // through the mouse. Both must take the focus out of the number field before OnOK runs.
    const Case cases[] = {
        {"mouse", [](HWND b) { Platform::Test::Click(b); }},
        {"BM_CLICK", [](HWND b) { static_cast<CButton*>(CWnd::FromHandle(b))->Click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNumberDialog dialog(&kEditDialog);
        Platform::CModalDialogDriver driver;
        driver.handlers.push_back([&](HWND d) {
            // Cleared through the window handle first, so "999" is the entire text and not an
            // addition to what was there. Typing also puts the focus in this field, which the
            // button then takes away.
            SetWindowText(GetDlgItem(d, IDC_PRIORITY), "");
            Platform::Test::Type(GetDlgItem(d, IDC_PRIORITY), "999");
            c.press(GetDlgItem(d, IDOK));
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.saved, "255");
    }
}

TEST_F(Dialogs, PreSubclassWindowRunsOnceTheObjectHasItsWindow) {
    class CStyled : public CEdit {
    public:
        // Changing styles needs a window handle, so the hook must not run before the object is
        // attached. The flag is recorded from inside, since after the call the handle is there in
        // any case.
        void PreSubclassWindow() override {
            hadWindow = GetSafeHwnd() != nullptr;
            ModifyStyle(0, WS_TABSTOP);
            ModifyStyleEx(0, WS_EX_CONTROLPARENT);
        }
        bool hadWindow = false;
    };
    CRecordingDialog dialog(&kEditDialog);
    ASSERT_TRUE(dialog.CreateIndirect(&kEditDialog, nullptr));
    CStyled bound;
    // There are two ways for an object to get a window: taking over a control the template has
    // already made, as here, and creating one with Create below. The hook must run in both.
    ASSERT_TRUE(bound.SubclassDlgItem(IDC_NOTE, &dialog));
    EXPECT_TRUE(bound.hadWindow);
    EXPECT_TRUE(bound.GetExStyle() & WS_EX_CONTROLPARENT);
    CStyled created;
    ASSERT_TRUE(created.Create(WS_CHILD, CRect(0, 0, 10, 10), &dialog, 77));
    EXPECT_TRUE(created.hadWindow);
    // GetDlgItem returns the very object that created the control, not a second wrapper around the
    // same window.
    EXPECT_EQ(dialog.GetDlgItem(77), &created);
}

TEST_F(Dialogs, TabFollowsTheTemplateOrderThroughTabStopsOnly) {
    // Each entry tests one rule of the Tab order: a label, an edit whose tab stop is taken away
    // below, a check box, a disabled edit and a button. Going forward from 1, the focus should
    // stop at 3 and then at 5.
    const Platform::DialogTemplate t = {80,
                                        "order",
                                        200,
                                        100,
                                        WS_POPUP | WS_CAPTION,
                                        "MS UI Gothic",
                                        9,
                                        {
                                            {1, Ctl::Edit, "", 5, 5, 50, 14, WS_TABSTOP},
                                            {IDC_STATIC, Ctl::Static, "label", 60, 5, 40, 8},
                                            {2, Ctl::Edit, "", 5, 25, 50, 14, ES_UPPERCASE},
                                            {3, Ctl::AutoCheckBox, "box", 5, 45, 50, 10},
                                            {4, Ctl::Edit, "", 5, 60, 50, 14, WS_DISABLED},
                                            {5, Ctl::PushButton, "go", 5, 80, 50, 14},
                                        }};
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&t, nullptr));
    // Edits are tab stops unless the style says otherwise; take 2 out.
    dialog.GetDlgItem(2)->ModifyStyle(WS_TABSTOP, 0);
    Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    Platform::Test::Focus(dialog.GetDlgItem(1)->GetSafeHwnd());
    Platform::Test::Tab();
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(3)) << "the label, a non-tab-stop and nothing else skipped";
    Platform::Test::Tab();
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(5)) << "a disabled field is skipped";
    // Going backwards follows the same rules: from 5 the disabled field 4 is passed over again and
    // the focus lands on 3.
    Platform::Test::Tab(true);
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(3));

    // A click still reaches a field that is no tab stop; it takes capitals.
    Platform::Test::Type(dialog.GetDlgItem(2)->GetSafeHwnd(), "ab1");
    EXPECT_EQ(dialog.GetDlgItemText(2), "AB1");
    dialog.DestroyWindow();
}

namespace {

// The colour of a window's pixel as drawn.
QRgb PixelOf(CWnd& window, int x, int y) {
    // grab renders the widget into a pixmap, so the colour comes from the widget's own painting
    // and not from the screen. FromHandle must find an implementation for the window, so the
    // window has to exist when this is called.
    return Platform::Gui::WndImpl::FromHandle(window.GetSafeHwnd())->widget->grab().toImage().pixel(x, y);
}

} // namespace

TEST_F(Dialogs, ChildDialogsLoseTheTitleBarButKeepTheBorderTheTemplateAsksFor) {
    const Platform::DialogTemplate top = {70, "top", 200, 150, WS_POPUP | WS_CAPTION, "MS UI Gothic", 9, {}};
    // Outlives the child dialogs made below; each of them is destroyed before the parent.
    CDialog parent;
    ASSERT_TRUE(parent.CreateIndirect(&top, nullptr));
    struct Case {
        const char* name;
        DWORD style;
        bool border;
    };
    // WS_CAPTION is made of WS_BORDER and WS_DLGFRAME, so the two caption cases contain the border
    // bit and must still end up without a border. Testing for WS_BORDER alone would not do: a
    // border counts as asked for when it comes without the rest of the caption.
    const Case cases[] = {
        {"border", WS_CHILD | WS_VISIBLE | WS_BORDER, true},
        {"border and pop-up bits", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_SYSMENU | DS_MODALFRAME, true},
        {"caption", WS_CHILD | WS_VISIBLE | WS_CAPTION, false},
        {"caption and system menu", WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, false},
        {"nothing", WS_CHILD | WS_VISIBLE, false},
    };
    for (const Case& c : cases) {
        const Platform::DialogTemplate form = {71, "", 100, 60, c.style, "MS UI Gothic", 9, {}};
        CDialog child;
        ASSERT_TRUE(child.CreateIndirect(&form, &parent)) << c.name;
        const DWORD style = child.GetStyle();
        EXPECT_EQ(bool(style & WS_BORDER), c.border) << c.name;
        EXPECT_FALSE(style & (WS_DLGFRAME | WS_SYSMENU | DS_MODALFRAME | WS_POPUP)) << c.name;
        CRect window, client;
        child.GetWindowRect(&window);
        child.GetClientRect(&client);
        // The border takes one pixel on each side, thus two from the width and two from the
        // height.
        const int edge = c.border ? 2 : 0;
        EXPECT_EQ(client.Width(), window.Width() - edge) << c.name;
        EXPECT_EQ(client.Height(), window.Height() - edge) << c.name;
        // The border is drawn: the corner differs from the inside.
        EXPECT_EQ(PixelOf(child, 0, 0) != PixelOf(child, 20, 20), c.border) << c.name;
        child.DestroyWindow();
    }

    // A border given or taken later changes the client area at once, also
    // while the window is hidden.
    const Platform::DialogTemplate plain = {72, "", 100, 60, WS_CHILD, "MS UI Gothic", 9, {}};
    CDialog later;
    ASSERT_TRUE(later.CreateIndirect(&plain, &parent));
    CRect before, after;
    later.GetClientRect(&before);
    later.ModifyStyle(0, WS_BORDER);
    later.GetClientRect(&after);
    EXPECT_EQ(after.Width(), before.Width() - 2);
    // Taking the border away must give back the same two pixels, which shows that the client area
    // is worked out again each time.
    later.ModifyStyle(WS_BORDER, 0);
    later.GetClientRect(&after);
    EXPECT_EQ(after.Width(), before.Width());
    parent.DestroyWindow();
}

TEST_F(Dialogs, ArrowKeysMoveWithinARadioGroupAndTabEntersItAtTheCheckedButton) {
    // ID_B, ID_C and ID_D continue from ID_A as 1046 to 1048. The four must stay without a gap, as
    // the checked button is looked up over the range from ID_A to ID_D.
    enum : int { ID_NAME = 1058, ID_A = 1045, ID_B, ID_C, ID_D, ID_CEILING = 1059, ID_NOTE = 1035 };
    // As the mutex dialog: a label starts the group of four buttons; the
    // ceiling field starts the next group.
    const Platform::DialogTemplate t = {
        90,
        "ミューテックス",
        250,
        200,
        DS_MODALFRAME | WS_POPUP | WS_CAPTION,
        "MS UI Gothic",
        9,
        {
            {ID_NAME, Ctl::Edit, "", 94, 7, 132, 14, WS_TABSTOP},
            {IDC_STATIC, Ctl::GroupBox, "属性", 7, 27, 219, 107},
            {IDC_STATIC, Ctl::Static, "タスクの待ち行列を", 13, 42, 168, 8, WS_GROUP},
            {ID_A, Ctl::AutoRadioButton, "A", 13, 57, 76, 10, WS_TABSTOP},
            {ID_B, Ctl::AutoRadioButton, "B", 13, 75, 98, 10},
            {ID_C, Ctl::AutoRadioButton, "C", 13, 93, 190, 10},
            {ID_D, Ctl::AutoRadioButton, "D", 13, 113, 190, 10},
            {ID_CEILING, Ctl::Edit, "", 94, 144, 132, 14, WS_GROUP | WS_TABSTOP},
            {ID_NOTE, Ctl::Edit, "", 94, 166, 132, 14, WS_TABSTOP},
        }};
    struct Case {
        const char* name;
        int checked;  // before the key (0: none)
        int disabled; // a button of the group disabled (0: none)
        int from;
        UINT key; // VK_TAB: Tab
        int focus;
        int checkedAfter;
    };
    // The group runs from the label with WS_GROUP up to the next control with WS_GROUP, the
    // ceiling field. Down from D therefore does not go on to the ceiling but back to the group's
    // start, passes the label, which cannot be checked, and lands on A. Arrow keys move focus and
    // check together; Tab moves the focus alone, so entering a group with nothing checked leaves
    // it so.
    const Case cases[] = {
        {"Tab enters at the checked button", ID_B, 0, ID_NAME, VK_TAB, ID_B, ID_B},
        {"Tab enters at the template's stop when none is checked", 0, 0, ID_NAME, VK_TAB, ID_A, 0},
        {"Tab leaves the group", ID_C, 0, ID_C, VK_TAB, ID_CEILING, ID_C},
        {"Down checks the next button", ID_B, 0, ID_B, VK_DOWN, ID_C, ID_C},
        {"Right as Down", ID_B, 0, ID_B, VK_RIGHT, ID_C, ID_C},
        {"Up checks the previous button", ID_B, 0, ID_B, VK_UP, ID_A, ID_A},
        {"Down wraps at the group's end, past the label", ID_D, 0, ID_D, VK_DOWN, ID_A, ID_A},
        {"Up wraps at the group's start", ID_A, 0, ID_A, VK_UP, ID_D, ID_D},
        {"a disabled button is skipped", ID_B, ID_C, ID_B, VK_DOWN, ID_D, ID_D},
        {"from a group with nothing checked", 0, 0, ID_A, VK_DOWN, ID_B, ID_B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordingDialog dialog(&t);
        ASSERT_TRUE(dialog.CreateIndirect(&t, nullptr));
        if (c.checked)
            dialog.CheckDlgButton(c.checked, BST_CHECKED);
        if (c.disabled)
            dialog.GetDlgItem(c.disabled)->EnableWindow(FALSE);
        Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
        Platform::Test::Focus(dialog.GetDlgItem(c.from)->GetSafeHwnd());
        // Setting up the case may notify, so the record starts again right before the key.
        dialog.seen.clear();
        if (c.key == VK_TAB)
            Platform::Test::Tab();
        else
            Platform::Test::PressKey(dialog.GetDlgItem(c.from)->GetSafeHwnd(), c.key);
        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(c.focus));
        EXPECT_EQ(dialog.GetCheckedRadioButton(ID_A, ID_D), c.checkedAfter);
        // An arrow key that moves the check must report one click, from the button now checked,
        // and none from the one that lost it. Where the check stays put, as in the three Tab
        // cases, the list must be empty.
        const std::vector<int> clicked = dialog.IdsOf(BN_CLICKED);
        EXPECT_EQ(clicked,
                  c.checkedAfter != c.checked ? std::vector<int>{c.checkedAfter} : std::vector<int>{});
        dialog.DestroyWindow();
    }
}

// What a layout measures in a template's units is what the controls made
// from it show, in every family the dialogs may draw Japanese in: a combo box
// as wide as its items ask shows each whole, a wrapping label as high as its
// text asks shows every line, and a list's column is never narrower than
// its heading. One unit less cuts them: the measures are the least.
namespace {

// Literals here are UTF-8, but the controls take code page 932. This converts the texts given to
// the measures and to the controls; a template's own captions stay in UTF-8.
std::string Cp932(const char* utf8) {
    return babel::utf8_to_sjis_cp932(utf8);
}

} // namespace

TEST_F(Dialogs, TheMeasuresOfATemplateAreWhatItsControlsShow) {
    const std::vector<std::string> items = {Cp932("短い"), Cp932("とても長い項目の名前(TA_HLNG)")};
    // The same sentence stands again as the label's caption in the template below, there in UTF-8.
    // The two must be kept alike, or the height is measured for a text that is not shown.
    const std::string wrapped = Cp932("コンフィグレータが生成するオブジェクトの数");
    // Counts the families really tried. Those not installed are skipped, so without the check at
    // the end a machine with none of them would pass without measuring anything.
    int families = 0;
    for (const std::string& family : Platform::Test::JapaneseFontFamilies()) {
        if (!Platform::Test::IsFontFamilyInstalled(family))
            continue;
        ++families;
        SCOPED_TRACE(family);
        Platform::Test::UseDialogFontFamily(family);
        // The 7 here, and the 7, 30 and 54 in the next call, are the positions and the label width
        // used in the template below. A change on one side has to be made on the other too, as the
        // result holds for that place and width.
        const int comboWidth = Platform::ComboBoxWidthFor(items, false, 7, 20, "MS UI Gothic", 9);
        const int labelHeight = Platform::WrappedDialogTextHeight(wrapped, 7, 30, 54, 8, "MS UI Gothic", 9);
        EXPECT_GT(comboWidth, 20);
        EXPECT_GT(labelHeight, 16) << "more than two lines";
        // Tests both sides of the edge: with the measured sizes nothing may be cut, and with one
        // dialog unit less both the combo box and the label must be. The second pass shows that
        // the measures are not just generous and that the layout check does notice cut texts.
        for (int less : {0, 1}) {
            SCOPED_TRACE(less ? "one unit less" : "as measured");
            const Platform::DialogTemplate t = {
                54,
                "Measures",
                300,
                200,
                DS_MODALFRAME | WS_POPUP | WS_CAPTION,
                "MS UI Gothic",
                9,
                {{IDC_KIND, Ctl::ComboBox, "", 7, 7, short(comboWidth - less), 60, CBS_DROPDOWNLIST},
                 {IDC_STATIC, Ctl::Static, "コンフィグレータが生成するオブジェクトの数", 7, 30, 54,
                  short(labelHeight - less)},
                 {IDC_NOTE, Ctl::ListView, "", 7, 100, 280, 60, LVS_REPORT}}};
            CRecordingDialog dialog(&t);
            ASSERT_TRUE(dialog.CreateIndirect(&t, nullptr));
            auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_KIND));
            for (const std::string& item : items)
                combo->AddString(item.c_str());
            auto* list = static_cast<CListCtrl*>(dialog.GetDlgItem(IDC_NOTE));
            // Asks for a width well below what the heading needs, 20 or 19, and counts on the list
            // to widen the column. Column 1 asks for 0, which means hidden and must not be widened
            // to its heading.
            list->InsertColumn(0, Cp932("レスポンス").c_str(), LVCFMT_LEFT, 20 - less);
            list->InsertColumn(1, Cp932("隠れた列").c_str(), LVCFMT_LEFT, 0);
            Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
            const std::vector<std::string> cut = Platform::Test::CheckLayout(dialog.GetSafeHwnd()).cutTexts;
            // Matches at the start of a reported line, where the kind of control stands, so the
            // same words further along in a line do not count.
            auto has = [&cut](const char* what) {
                return std::any_of(cut.begin(), cut.end(),
                                   [what](const std::string& line) { return line.find(what) == 0; });
            };
            EXPECT_EQ(has("combo box"), less == 1);
            EXPECT_EQ(has("label"), less == 1);
            EXPECT_FALSE(has("list")) << "a heading widens its column whatever the width asked";
            EXPECT_EQ(list->GetColumnWidth(1), 0) << "a column out of sight stays so";
            dialog.DestroyWindow();
        }
    }
    Platform::Test::UseDialogFontFamily("");
    // Fails when no Japanese family was found, since the loop has then checked nothing.
    EXPECT_GT(families, 0);
}
