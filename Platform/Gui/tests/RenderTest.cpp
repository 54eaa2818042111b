/*
 * Renders dialogs to PNG files and judges them by their pixels, and runs a layout check that
 * reports faults as text. The picture tests build a dialog from a template in memory, set the
 * state of its controls, render it, and sample the picture at places taken from the controls' own
 * rectangles. Colours are first reduced to a luminance, so that contrast and darkness are single
 * numbers to compare. The layout test lays out known faults and counts the findings, then checks
 * how scrolling and listed exceptions shorten the list.
 */
#include "Platform/Gui/Controls.h"
#include "Platform/Gui/Dialog.h"
#include "Platform/testsupport/GuiTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using Platform::Ctl;
using Platform::Test::CGuiTest;

namespace {

constexpr DWORD kField = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// UDS_AUTOBUDDY attaches a spin to the control just before it in z-order, so in the templates each
// spin has to follow its edit directly. UDS_NOTHOUSANDS keeps a value such as 1024 free of a
// separator.
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;

// An object edit dialog in the system's own layout (dialog units).
const Platform::DialogTemplate kTask = {
    1051,
    "タスク",
    250,
    317,
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "MS UI Gothic",
    9,
    {
        {IDC_STATIC, Ctl::Static, "IDの定義名", 7, 10, 80, 8, WS_GROUP},
        {1028, Ctl::MaskedEdit, "ID_TASK1", 94, 7, 132, 14, kField},
        {IDC_STATIC, Ctl::GroupBox, "タスク属性", 7, 26, 219, 72, WS_GROUP},
        {1036, Ctl::AutoCheckBox, "実行可能状態(TA_ACT)", 13, 42, 119, 8},
        {1040, Ctl::AutoCheckBox, "ユーザモードで動作(TA_USR)", 13, 57, 126, 10},
        {1037, Ctl::AutoCheckBox, "FPU許可(TA_FPU)", 13, 74, 126, 10},
        {IDC_STATIC, Ctl::GroupBox, "記述言語", 7, 105, 219, 51, WS_GROUP},
        {1038, Ctl::AutoRadioButton, "高級言語(TA_HLNG)", 13, 119, 76, 10, WS_GROUP},
        {1039, Ctl::AutoRadioButton, "アセンブリ言語(TA_ASM)", 13, 135, 84, 10},
        {IDC_STATIC, Ctl::Static, "タスクの関数名", 7, 171, 80, 8, WS_GROUP},
        {1029, Ctl::MaskedEdit, "task1", 94, 168, 132, 14, kField},
        {IDC_STATIC, Ctl::Static, "起動時優先度", 7, 195, 80, 8, WS_GROUP},
        {1030, Ctl::Edit, "1", 94, 191, 132, 14, kField | ES_NUMBER},
        {1031, Ctl::UpDown, "", 226, 191, 10, 14, kSpin},
        {IDC_STATIC, Ctl::Static, "拡張情報", 7, 217, 80, 8, WS_GROUP},
        {1032, Ctl::Edit, "0", 94, 212, 132, 14, kField},
        {IDC_STATIC, Ctl::Static, "スタックサイズ", 7, 239, 80, 8, WS_GROUP},
        {1033, Ctl::Edit, "1024", 94, 236, 132, 14, kField | ES_NUMBER},
        {1034, Ctl::UpDown, "", 226, 236, 10, 14, kSpin},
        {IDC_STATIC, Ctl::Static, "タスクの名称", 7, 263, 80, 8, WS_GROUP},
        {1035, Ctl::MaskedEdit, "メインタスク", 94, 260, 132, 14, kField},
        {IDOK, Ctl::DefPushButton, "OK", 136, 296, 50, 14, WS_GROUP},
        {IDCANCEL, Ctl::PushButton, "キャンセル", 193, 296, 50, 14},
    }};

class Rendering : public CGuiTest {};

} // namespace

TEST_F(Rendering, TemplateDialogRendersJapaneseWithoutMissingGlyphs) {
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&kTask, nullptr));
    dialog.CheckDlgButton(1036, BST_CHECKED);
    dialog.CheckDlgButton(1038, BST_CHECKED);
    // The template asks for MS UI Gothic; the face really in use must be one whose family name
    // contains IPA. The name found is printed on failure.
    EXPECT_NE(Platform::Test::FontFamily(dialog.GetSafeHwnd()).find("IPA"), std::string::npos)
        << Platform::Test::FontFamily(dialog.GetSafeHwnd());
    const std::string path = KUVO_TEST_WORK_DIR "/TaskDialog.png";
    const Platform::Test::RenderReport report = Platform::Test::RenderToPng(dialog.GetSafeHwnd(), path);
    EXPECT_TRUE(report.written) << path;
    EXPECT_TRUE(report.missingGlyphs.empty()) << testing::PrintToString(report.missingGlyphs);
    // 250 x 317 dialog units of a 12-pixel font.
    const CSize base = dialog.GetDialogBaseUnits();
    // Adding half the divisor rounds to the nearest pixel. With a base height of 12, 317 units are
    // 3804 / 8 = 475.5, and (3804 + 4) / 8 gives 476.
    EXPECT_EQ(report.width, (250 * base.cx + 2) / 4);
    EXPECT_EQ(report.height, (317 * base.cy + 4) / 8);
    dialog.DestroyWindow();
}

TEST_F(Rendering, TheGlyphCheckFindsCharactersTheFontLacks) {
    const Platform::DialogTemplate t = {
        9,        "x",
        100,      40,
        WS_POPUP, "MS UI Gothic",
        9,        {{1, Ctl::Static, "ok \xF0\x9F\x9B\xB8"}}}; // a flying saucer
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&t, nullptr));
    const std::vector<std::string> missing = Platform::Test::MissingGlyphs(dialog.GetSafeHwnd());
    // Exactly one: the letters of "ok" must not be reported, or the check would raise false alarms
    // in the other tests.
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find("U+1F6F8"), std::string::npos) << missing[0];
    dialog.DestroyWindow();
}

namespace {

// The luminance of a colour, 0..255.
int Luminance(COLORREF c) {
    // The weights add up to 1000, so white gives 255 and black 0. Pure red gives 255 * 299 / 1000
    // = 76.
    return (GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114) / 1000;
}

// How far the text of a row's label stands out from the row's ground: the
// ground is the colour right of the text, the text the pixel that differs
// most from it.
int RowContrast(const std::string& png, const CRect& label, COLORREF* ground) {
    *ground = Platform::Test::PngPixel(png, label.left + 150, label.top + label.Height() / 2);
    // Scans 100 pixels from the label's left edge, two pixels inside it so that grid lines don't
    // pass for text. The ground is sampled at 150, so the text has to end before that point and
    // the label must reach beyond it.
    int contrast = 0;
    for (int y = label.top + 2; y < label.bottom - 2; ++y)
        for (int x = label.left + 2; x < label.left + 100; ++x)
            contrast = std::max(
                contrast, std::abs(Luminance(Platform::Test::PngPixel(png, x, y)) - Luminance(*ground)));
    return contrast;
}

} // namespace

// A selected row keeps its text readable on the selection's ground, with and
// without grid lines, focused or not.
TEST_F(Rendering, SelectedListRowsShowTheirText) {
    struct Case {
        DWORD exStyle;
        bool focused;
    };
    const Case cases[] = {
        {LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES, false},
        {LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES, true},
        {LVS_EX_FULLROWSELECT, false},
        {LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES, false},
    };
    for (const Case& c : cases) {
        // Built inside the loop because the list's extended style comes from the case.
        const Platform::DialogTemplate t = {
            70,
            "Boards",
            200,
            90,
            DS_MODALFRAME | WS_POPUP | WS_CAPTION,
            "MS UI Gothic",
            9,
            {{1013, Ctl::ListView, "", 7, 7, 186, 60,
              LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER, c.exStyle},
             {IDOK, Ctl::DefPushButton, "OK", 143, 72, 50, 14}}};
        CDialog dialog;
        ASSERT_TRUE(dialog.CreateIndirect(&t, nullptr));
        dialog.ShowWindow(SW_SHOW);
        auto* list = static_cast<CListCtrl*>(dialog.GetDlgItem(1013));
        list->InsertColumn(0, "Board", LVCFMT_LEFT, 200);
        list->InsertItem(0, "RZA1H-EVK");
        list->InsertItem(1, "RZA1H-BOARD");
        list->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        (c.focused ? static_cast<CWnd*>(list) : dialog.GetDlgItem(IDOK))->SetFocus();
        // Lets the pending focus and paint messages run, so the picture shows the row as this case
        // wants it.
        Platform::Test::Pump();
        // The first two cases share a style and differ in focus alone, so the suffix keeps the
        // second from overwriting the first's picture.
        const std::string png = KUVO_TEST_WORK_DIR "/SelectedRow-" + std::to_string(c.exStyle) +
                                (c.focused ? "-focus" : "") + ".png";
        ASSERT_TRUE(Platform::Test::RenderToPng(list->GetSafeHwnd(), png).written);
        CRect selected, plain;
        ASSERT_TRUE(list->GetItemRect(0, &selected, LVIR_LABEL));
        ASSERT_TRUE(list->GetItemRect(1, &plain, LVIR_LABEL));
        COLORREF selectedGround = 0, plainGround = 0;
        // Black text on white would give 255; 100 is the least that counts as readable. The plain
        // row is measured the same way and supplies the ground to compare with.
        EXPECT_GE(RowContrast(png, selected, &selectedGround), 100) << png;
        EXPECT_GE(RowContrast(png, plain, &plainGround), 100) << png;
        // Without this a selection that isn't drawn at all would pass, since its text would be as
        // readable as the plain row's.
        EXPECT_NE(selectedGround, plainGround) << png << ": the selection shows";
        dialog.DestroyWindow();
    }
}

// The lines of a drawing (a clock tree) are black frames one dialog unit
// thin: each is drawn one pixel thick, whichever way the unit rounds; a
// larger frame stays a box.
TEST_F(Rendering, ThinBlackFramesAreOnePixelLines) {
    // The loop below goes by position in this list: 0 and 1 are horizontal lines, 2 and 3 vertical
    // ones, 4 is the box. A new control has to go at the end or the branches shift.
    const Platform::DialogTemplate t = {72,
                                        "",
                                        200,
                                        120,
                                        WS_POPUP,
                                        "MS UI Gothic",
                                        9,
                                        {
                                            {IDC_STATIC, Ctl::Frame, "", 10, 20, 150, 1},
                                            {IDC_STATIC, Ctl::Frame, "", 10, 40, 150, 1},
                                            {IDC_STATIC, Ctl::Frame, "", 170, 10, 1, 60},
                                            {IDC_STATIC, Ctl::Frame, "", 175, 10, 1, 60},
                                            {IDC_STATIC, Ctl::Frame, "", 10, 80, 40, 20},
                                        }};
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&t, nullptr));
    dialog.ShowWindow(SW_SHOW);
    const std::string png = KUVO_TEST_WORK_DIR "/Lines.png";
    ASSERT_TRUE(Platform::Test::RenderToPng(dialog.GetSafeHwnd(), png).written);
    // The dark pixels across a line, along a column (a row) through it.
    const auto darkAcross = [&](int x, int y, bool vertical) {
        // Samples 13 pixels, from 6 before to 6 after the point, and counts those with a luminance
        // under 80. A vertical line is crossed by stepping x, a horizontal one by stepping y. A
        // line two pixels thick would give 2.
        int dark = 0;
        for (int d = -6; d <= 6; ++d) {
            const COLORREF c =
                vertical ? Platform::Test::PngPixel(png, x + d, y) : Platform::Test::PngPixel(png, x, y + d);
            dark += Luminance(c) < 80 ? 1 : 0;
        }
        return dark;
    };
    for (int i = 0; i < 5; ++i) {
        CRect place;
        CWnd* line = nullptr;
        int n = 0;
        // The frames all have the id IDC_STATIC, so an id can't tell them apart. Walking the
        // siblings finds them in the template's order.
        for (CWnd* child = dialog.GetWindow(GW_CHILD); child; child = child->GetNextWindow(GW_HWNDNEXT))
            if (n++ == i)
                line = child;
        ASSERT_NE(line, nullptr);
        line->GetWindowRect(&place);
        dialog.ScreenToClient(&place);
        // A line is crossed at its middle. For the box that would meet no edge, so its check
        // centres one pixel below the top instead, and the light inside must add nothing to the
        // single pixel of the edge.
        const CPoint middle = place.CenterPoint();
        if (i < 2)
            EXPECT_EQ(darkAcross(middle.x, middle.y, false), 1) << i;
        else if (i < 4)
            EXPECT_EQ(darkAcross(middle.x, middle.y, true), 1) << i;
        else
            EXPECT_EQ(darkAcross(middle.x, place.top + 1, false), 1) << "the box's top edge";
    }
    dialog.DestroyWindow();
}

// ---- the layout check of the pictures

namespace {

constexpr DWORD kList = LVS_REPORT | WS_BORDER;

// Each control a fault a person would see, beside controls meant to lie as
// they do (a group box around a check box, a spin beside its field, a line
// of a drawing across a label).
const Platform::DialogTemplate kFaulty = {
    77,
    "layout",
    200,
    160,
    WS_POPUP | WS_CAPTION,
    "MS UI Gothic",
    9,
    {
        {IDC_STATIC, Ctl::GroupBox, "Group", 5, 5, 90, 30},
        {1, Ctl::AutoCheckBox, "Inside", 10, 17, 60, 10},
        {2, Ctl::Edit, "1", 105, 5, 40, 14, kField},
        {3, Ctl::UpDown, "", 145, 5, 10, 14, kSpin},
        {IDC_STATIC, Ctl::Frame, "", 5, 45, 190, 1},
        {4, Ctl::Static, "Fits", 5, 40, 40, 8},
        {10, Ctl::Edit, "", 5, 55, 60, 14, kField},
        {11, Ctl::Edit, "", 50, 60, 60, 14, kField},
        {12, Ctl::PushButton, "A caption far wider than its button", 120, 55, 40, 14},
        {13, Ctl::Static, "A label of many words that wraps onto more lines than its two", 5, 75, 60, 16},
        {14, Ctl::ComboBox, "", 80, 75, 40, 60, CBS_DROPDOWNLIST},
        {15, Ctl::ListView, "", 5, 95, 100, 40, kList},
        {20, Ctl::Edit, "", 170, 140, 60, 14, kField},
    }};

// Looks for a part of a line, so the tests needn't fix measured amounts such as the pixels after
// "overlap by".
bool Has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

} // namespace

TEST_F(Rendering, TheLayoutCheckFindsWhatAPersonSeesWrongAndNothingElse) {
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&kFaulty, nullptr));
    auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(14));
    ASSERT_NE(combo, nullptr);
    // The short item fits, so the finding expected for this box has to name the second one.
    combo->AddString("x");
    combo->AddString("an item much wider than the box");
    auto* list = dynamic_cast<CListCtrl*>(dialog.GetDlgItem(15));
    ASSERT_NE(list, nullptr);
    list->InsertColumn(0, "Wide enough", LVCFMT_LEFT, 120);
    // Inserted, a column takes its heading's width; narrowed later it cuts it.
    list->InsertColumn(1, "A heading wider than its column", LVCFMT_LEFT, 40);
    list->SetColumnWidth(1, 40);
    dialog.ShowWindow(SW_SHOW);
    // Handles pending messages first, so the check sees the controls in their final places.
    Platform::Test::Pump();

    const Platform::Test::LayoutFindings found = Platform::Test::CheckLayout(dialog.GetSafeHwnd());
    // Edit 20 starts at 170 and is 60 wide, so it ends at 230 units in a dialog of 200.
    EXPECT_EQ(found.offPage.size(), 1u) << testing::PrintToString(found.offPage);
    EXPECT_TRUE(Has(found.offPage, "edit 20: beyond the visible edge by "))
        << testing::PrintToString(found.offPage);
    // Edit 10 covers 5 to 65 across and 55 to 69 down, edit 11 covers 50 to 110 and 60 to 74: they
    // share 15 x 9 units. The combo box's height of 60 includes its drop-down part, which must not
    // count as lying over the list below it.
    ASSERT_EQ(found.overlaps.size(), 1u) << testing::PrintToString(found.overlaps);
    EXPECT_TRUE(Has(found.overlaps, "edit 10 and edit 11 overlap by ")) << found.overlaps[0];
    for (const char* cut : {"button 12 \"A caption far wider", "label 13 \"A label of many words",
                            "combo box 14: item \"an item much wider than the box\"",
                            "list 15: column \"A heading wider than its column\""})
        EXPECT_TRUE(Has(found.cutTexts, cut)) << cut << testing::PrintToString(found.cutTexts);
    // With the four texts above found, a count of 4 shows that nothing else was reported, such as
    // the label "Fits" or the first column's heading.
    EXPECT_EQ(found.cutTexts.size(), 4u) << testing::PrintToString(found.cutTexts);

    // At a smaller size what lies beyond the page scrolls into view; a known
    // fault is excused for the pictures it names only.
    using Platform::Test::Fit;
    const std::vector<Platform::Test::LayoutException> known = {{"Shot.", "edit 10 and edit 11", "kept"}};
    // Six findings in all: one off the page, one overlap, four cut texts. "Shot.a" begins with the
    // exception's "Shot.", so the overlap is excused and 5 remain. Scrolling also drops the one
    // off the page, leaving 4. For "Other" the exception doesn't apply, so scrolling alone makes
    // it 5.
    EXPECT_EQ(Platform::Test::LayoutFaults(found, Fit::Whole, "Shot.a", known).size(), 5u);
    EXPECT_EQ(Platform::Test::LayoutFaults(found, Fit::Scrolling, "Shot.a", known).size(), 4u);
    EXPECT_EQ(Platform::Test::LayoutFaults(found, Fit::Scrolling, "Other", known).size(), 5u);
    dialog.DestroyWindow();
}
