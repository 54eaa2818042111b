#include "Platform/Gui/Dialog.h"
#include "Platform/testsupport/GuiTest.h"

#include <gtest/gtest.h>

using Platform::Ctl;
using Platform::Test::CGuiTest;

namespace {

constexpr DWORD kField = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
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
    EXPECT_NE(Platform::Test::FontFamily(dialog.GetSafeHwnd()).find("IPA"), std::string::npos)
        << Platform::Test::FontFamily(dialog.GetSafeHwnd());
    const std::string path = KUVO_TEST_WORK_DIR "/TaskDialog.png";
    const Platform::Test::RenderReport report = Platform::Test::RenderToPng(dialog.GetSafeHwnd(), path);
    EXPECT_TRUE(report.written) << path;
    EXPECT_TRUE(report.missingGlyphs.empty()) << testing::PrintToString(report.missingGlyphs);
    // 250 x 317 dialog units of a 12-pixel font.
    const CSize base = dialog.GetDialogBaseUnits();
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
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find("U+1F6F8"), std::string::npos) << missing[0];
    dialog.DestroyWindow();
}
