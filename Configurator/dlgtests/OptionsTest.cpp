/*
 * Opens the options dialog as a modal sheet, works it with clicks and keystrokes, and checks the
 * controls, the options in memory and the settings file. A test queues a handler on the modal
 * driver before it opens the dialog; the handler runs while the dialog is up and closes it with OK
 * or Cancel, and the test then checks what was stored. Japanese text is in code page 932 in memory
 * and in UTF-8 in the file, so it passes through Utf8() before a comparison. Two tests differ: one
 * calls the language library search directly, one builds a tree sheet from its own pages.
 */
#include "Configurator/ToolsOptions.h"

#include "Configurator/DialogResources.h"
#include "Configurator/HostResources.h"
#include "Configurator/TreePropertySheet.h"

#include "DialogFixture.h"

#include <algorithm>

namespace {

using namespace DialogTest;
using Platform::Test::Click;

// Control ids that must match the dialog templates. kLanguage is looked up on the
// internationalization page, the others on the source-generation page.
constexpr int kLanguage = 1016;
constexpr int kBackup = 1017;
constexpr int kOpenFolder = 1018;
constexpr int kExtension = 1019;
constexpr int kSaveFolder = 1020;
constexpr int kFolder = 1021;

// Works only for the handle of the options sheet itself, because the result of the cast is
// dereferenced at once.
CToolsOptions& SheetOf(HWND sheet) {
    return *dynamic_cast<CToolsOptions*>(CWnd::FromHandle(sheet));
}

// Needs the internationalization page to have its window. That holds as soon as the sheet opens,
// since it is the page shown first.
CComboBox& LanguageList(HWND sheet) {
    return *static_cast<CComboBox*>(SheetOf(sheet).m_i18n.GetDlgItem(kLanguage));
}

// Shows the source-generation page as the user does: its category in the tree.
COptionSourceGenGeneral& ShowSourceGen(HWND sheet) {
    // A page gets its window when it is first shown, so the controls of this page can be reached
    // only after this click.
    CToolsOptions& options = SheetOf(sheet);
    Platform::Test::ClickTreeItem(options.GetNavigationTree(), options.GetCategoryItem(1));
    return options.m_sourceGen;
}

// Gives each test a fresh folder, default options with two values replaced, and a driver for the
// modal dialog.
class Options : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // Nothing is created at the program path. Its folder and its name without extension are
        // what direct the search for language libraries.
        work = FreshFolder(TestWorkFolder() + "/options");
        program = work + "/Configurator";
        // Empty files are enough, as the search goes by name. These two give the language list
        // exactly two entries.
        for (const char* name : {"Configurator.1033.so", "Configurator.2052.so"})
            WriteFile(work + "/" + name, "");
        settings = work + "/KuvoConfigurator.settings";
        options.SetDefaults();
        // 1041 has no library in the folder, so the language page falls back to its first entry,
        // English.
        Option("Environment.Internationalization.Language") = "1041";
        Option("SourceGen.General.OutputFolder") = Cp932("/home/user/出力");
    }

    std::string& Option(const std::string& path) {
        // The path must name an existing property, since the result is dereferenced. Returning a
        // reference lets a test both set and read the value.
        return CConfigurationManager::FindProperty(&options, path)->value;
    }

    // Blocks until a handler closes the dialog, so the handler must be queued first. The result is
    // true after OK and false after Cancel.
    bool Run() { return RunOptionsDialog(&options, settings, nullptr, program); }

    std::string work, program, settings;
    CConfiguration options;
    Platform::CModalDialogDriver driver;
};

TEST_F(Options, LanguageLibrariesBesideTheProgram) {
    // Only the part just before .so is read as the number: "0x" gives 0 and "a.1042" gives 1042.
    // The other four names drop out for their extension, their stem or the lack of a number.
    for (const char* name : {"Configurator.0x.so", "Configurator.a.1042.so", "Configurator.1041.txt",
                             "Other.1031.so", "Configurator.so", ".Configurator.1036.so"})
        WriteFile(work + "/" + name, "");
    fs::create_directories(work + "/Configurator.1040.so"); // a folder
    std::vector<LANGID> found = FindLanguageLibraries(program);
    // Sorted because the order in which the folder is read does not matter here.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<LANGID>{0, 1033, 1042, 2052}));
    // The last part read whole as a 16-bit number: 66569 (65536 + 1033) was
    // wrapped to 1033 and 1031x read as 1031.
    for (const char* name : {"Configurator.66569.so", "Configurator.1031x.so", "Configurator.+1046.so"})
        WriteFile(work + "/" + name, "");
    found = FindLanguageLibraries(program);
    std::sort(found.begin(), found.end());
    // The three zeros come from 0x, 66569 (above 65535) and 1031x (a letter after the digits). A
    // leading plus sign is accepted, and equal results are kept as duplicates.
    EXPECT_EQ(found, (std::vector<LANGID>{0, 0, 0, 1033, 1042, 1046, 2052}));
    // A program with an extension: its name without it is the stem.
    WriteFile(work + "/Tool.1049.so", "");
    // The Configurator libraries in the same folder must not appear, as their stem is not Tool.
    EXPECT_EQ(FindLanguageLibraries(work + "/Tool.bin"), std::vector<LANGID>{1049});
    // Each language named in itself, whatever the UI language; in the UI
    // language where code page 932 cannot hold its own name.
    const std::pair<LANGID, const char*> names[] = {
        {1033, "English"}, {1041, "日本語"},        {2052, "中文 (中国)"},
        {1049, "Русский"}, {1042, "韓国語 (韓国)"}, {1036, "フランス語 (フランス)"},
        {0, ""},
    };
    // Id 0, which the search returns for a number it cannot read, has an empty name.
    for (const auto& [language, name] : names)
        EXPECT_EQ(Utf8(GetLanguageDisplayName(language)), name) << language;
}

TEST_F(Options, TheLanguageListOffersTheLibrariesAndOkStoresTheChoiceInTheFile) {
    const struct {
        // The option may be decimal or hexadecimal on input but is stored in hexadecimal: 2052 is
        // 8 * 256 + 4, so 0x804, and 1033 is 4 * 256 + 9, so 0x409.
        const char* option;
        std::string shown;  // the entry selected when the page opens
        int choose;         // the entry chosen then (-1: none)
        const char* stored; // the option after OK
    } cases[] = {
        {"2052", "中文 (中国)", -1, "0x804"},
        {"1041", "English", -1, "0x409"}, // no 1041 library: the first entry
        {"0x409", "English", -1, "0x409"},
        {"1033", "English", 1, "0x804"},
        // No number: the user's language (no 1041 library: the first entry).
        {"abc", "English", 1, "0x804"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        Option("Environment.Internationalization.Language") = c.option;
        driver.handlers.push_back([&](HWND sheet) {
            CComboBox& list = LanguageList(sheet);
            ASSERT_EQ(list.GetCount(), 2);
            EXPECT_EQ(Utf8(list.GetLBText(0)), "English") << "sorted by name";
            EXPECT_EQ(Utf8(list.GetLBText(1)), "中文 (中国)") << "each in its own language";
            EXPECT_EQ(Utf8(list.GetLBText(list.GetCurSel())), c.shown);
            // With -1 the list is left untouched, which shows that OK stores the entry on display
            // even when the user chose nothing: the "1041" row ends as 0x409.
            if (c.choose >= 0)
                Platform::Test::ChooseComboItem(list, c.choose);
            if (std::string(c.option) == "1041")
                ExpectShot(sheet, "Options-Language");
            Click(GetDlgItem(sheet, IDOK));
        });
        EXPECT_TRUE(Run());
        EXPECT_EQ(Option("Environment.Internationalization.Language"), c.stored);
        EXPECT_NE(ReadFile(settings).find(std::string("<PropertyValue name=\"Language\">") + c.stored),
                  std::string::npos);
    }
}

TEST_F(Options, SourceGenerationSettingsAreShownAndSaved) {
    Option("SourceGen.General.BackupExtension") = "long"; // longer than the box allows, kept unless edited
    driver.handlers.push_back([&](HWND sheet) {
        COptionSourceGenGeneral& page = ShowSourceGen(sheet);
        EXPECT_TRUE(page.IsWindowVisible());
        // The backup, save-folder and open-folder states seen here are the values from
        // SetDefaults().
        EXPECT_EQ(page.IsDlgButtonChecked(kBackup), BST_CHECKED);
        EXPECT_TRUE(page.GetDlgItem(kExtension)->IsWindowEnabled());
        EXPECT_EQ(page.GetDlgItemText(kExtension), "long");
        EXPECT_EQ(page.IsDlgButtonChecked(kSaveFolder), BST_CHECKED);
        EXPECT_EQ(page.IsDlgButtonChecked(kOpenFolder), BST_UNCHECKED);
        EXPECT_EQ(Utf8(page.GetDlgItemText(kFolder)), "/home/user/出力");
        ExpectShot(sheet, "Options-SourceGen");
        // Unticking the backup box disables the extension field but keeps its text, so "long" is
        // still stored after OK.
        Click(::GetDlgItem(page.GetSafeHwnd(), kBackup));
        EXPECT_FALSE(page.GetDlgItem(kExtension)->IsWindowEnabled());
        Click(::GetDlgItem(page.GetSafeHwnd(), kSaveFolder));
        Click(::GetDlgItem(page.GetSafeHwnd(), kOpenFolder));
        page.SetDlgItemText(kFolder, "/elsewhere"); // shown only
        Click(GetDlgItem(sheet, IDOK));
    });
    EXPECT_TRUE(Run());
    EXPECT_EQ(Option("SourceGen.General.Backup"), "false");
    EXPECT_EQ(Option("SourceGen.General.BackupExtension"), "long");
    EXPECT_EQ(Option("SourceGen.General.SaveOutputFolder"), "false");
    EXPECT_EQ(Option("SourceGen.General.OpenOutputFolder"), "true");
    EXPECT_EQ(Utf8(Option("SourceGen.General.OutputFolder")), "/home/user/出力");
    // The file is compared without conversion, as both it and the literals here are UTF-8.
    const std::string file = ReadFile(settings);
    EXPECT_NE(file.find("<PropertyValue name=\"Backup\">false</PropertyValue>"), std::string::npos);
    EXPECT_NE(file.find("<PropertyValue name=\"OpenOutputFolder\">true</PropertyValue>"), std::string::npos);
    EXPECT_NE(file.find("/home/user/出力"), std::string::npos) << "UTF-8 in the file";
}

TEST_F(Options, TheExtensionTakesThreeOfTheListedCharacters) {
    driver.handlers.push_back([&](HWND sheet) {
        COptionSourceGenGeneral& page = ShowSourceGen(sheet);
        const HWND extension = page.GetDlgItem(kExtension)->GetSafeHwnd();
        // Emptied first so that the limit of three counts only the characters typed below.
        page.SetDlgItemText(kExtension, "");
        // Created after the field is cleared and before the typing, so it counts the beeps of
        // these keystrokes.
        Platform::CBeepRecorder beeps;
        Platform::Test::Type(extension, "a.B");
        EXPECT_EQ(page.GetDlgItemText(kExtension), "aB");
        EXPECT_EQ(beeps.beeps.size(), 1u) << "the full stop is refused";
        // The underscore is the third character and fits; the 9 would be the fourth and is
        // dropped.
        Platform::Test::Type(extension, "_9");
        EXPECT_EQ(page.GetDlgItemText(kExtension), "aB_") << "three at most";
        Click(GetDlgItem(sheet, IDOK));
    });
    EXPECT_TRUE(Run());
    EXPECT_EQ(Option("SourceGen.General.BackupExtension"), "aB_");
}

TEST_F(Options, OnlyShownPagesAreSavedAndCancelChangesNothing) {
    Option("SourceGen.General.Backup") = "1"; // the page would write "true"
    // OK with only the language page shown. That page rewrites its option from "1041" to "0x409",
    // while the source-generation page was not opened and leaves "1" as it was.
    driver.handlers.push_back([&](HWND sheet) { Click(GetDlgItem(sheet, IDOK)); });
    EXPECT_TRUE(Run());
    EXPECT_EQ(Option("SourceGen.General.Backup"), "1");
    EXPECT_EQ(Option("Environment.Internationalization.Language"), "0x409"); // the first entry

    // The first run wrote this file. It has to go, or its presence after Cancel would prove
    // nothing.
    fs::remove(settings);
    driver.handlers.push_back([&](HWND sheet) {
        COptionSourceGenGeneral& page = ShowSourceGen(sheet);
        Click(::GetDlgItem(page.GetSafeHwnd(), kOpenFolder));
        Click(GetDlgItem(sheet, IDCANCEL));
    });
    EXPECT_FALSE(Run());
    EXPECT_EQ(Option("SourceGen.General.OpenOutputFolder"), "false");
    EXPECT_FALSE(fs::exists(settings)) << "nothing saved";
}

TEST_F(Options, TheTreeReturnsToTheLastPageOfACategory) {
    driver.handlers.push_back([&](HWND sheet) {
        CToolsOptions& options = SheetOf(sheet);
        CTreeCtrl& tree = options.GetNavigationTree();
        EXPECT_EQ(Utf8(tree.GetItemText(options.GetCategoryItem(0))), "環境");
        EXPECT_EQ(Utf8(tree.GetItemText(options.GetCategoryItem(1))), "ソース生成");
        EXPECT_EQ(Utf8(tree.GetItemText(options.GetPageItem(0))), "国際対応の設定");
        EXPECT_EQ(Utf8(tree.GetItemText(options.GetPageItem(1))), "全般");
        EXPECT_EQ(options.GetActiveIndex(), 0);
        Platform::Test::ClickTreeItem(tree, options.GetPageItem(1));
        EXPECT_EQ(options.GetActiveIndex(), 1);
        EXPECT_FALSE(options.m_i18n.IsWindowVisible());
        // Clicking a category opens a page inside it. This category holds one page, so the sheet
        // returns to index 0.
        Platform::Test::ClickTreeItem(tree, options.GetCategoryItem(0));
        EXPECT_EQ(options.GetActiveIndex(), 0);
        EXPECT_TRUE(options.m_i18n.IsWindowVisible());
        Click(GetDlgItem(sheet, IDCANCEL));
    });
    EXPECT_FALSE(Run());
}

// A page made from an options template that may refuse to be left.
class CRefusingPage : public CPropertyPage {
public:
    explicit CRefusingPage(UINT templateId) : CPropertyPage(templateId) {}
    // Returning FALSE from OnKillActive keeps a property sheet on the current page. The flag is
    // read at each attempt to leave, so a test can change it while the sheet is open.
    BOOL OnKillActive() override { return refuse ? FALSE : TRUE; }
    bool refuse = false;
};

TEST_F(Options, APageThatRefusesToBeLeftStaysShownAndSelected) {
    CRefusingPage first(IDD_OPTION_I18N);
    CRefusingPage second(IDD_OPTION_SOURCEGEN);
    CTreePropertySheet sheet(IDS_OPTIONS_CAPTION, nullptr);
    // The order of the AddPage calls sets the page index: first is 0, second is 1.
    sheet.AddPage(&first, sheet.AddCategory(IDS_OPTIONS_ENVIRONMENT));
    sheet.AddPage(&second, sheet.AddCategory(IDS_OPTIONS_SOURCEGEN));
    driver.handlers.push_back([&](HWND dialog) {
        CTreeCtrl& tree = sheet.GetNavigationTree();
        first.refuse = true;
        // Both ways to the second page are tried, its own item and its category, since each could
        // slip past the refusal.
        for (HTREEITEM item : {sheet.GetPageItem(1), sheet.GetCategoryItem(1)}) {
            Platform::Test::ClickTreeItem(tree, item);
            EXPECT_EQ(sheet.GetActiveIndex(), 0);
            EXPECT_EQ(tree.GetSelectedItem(), sheet.GetPageItem(0)) << "the tree goes back to it";
            EXPECT_TRUE(first.IsWindowVisible());
            EXPECT_EQ(second.GetSafeHwnd(), nullptr) << "a page never shown has no window";
        }
        first.refuse = false;
        Platform::Test::ClickTreeItem(tree, sheet.GetPageItem(1));
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_FALSE(first.IsWindowVisible());
        ASSERT_NE(second.GetSafeHwnd(), nullptr);
        EXPECT_TRUE(second.IsWindowVisible());
        Click(GetDlgItem(dialog, IDCANCEL));
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(Options, MissingOptionsAreLeftAloneAndAFailedSaveIsShown) {
    CConfiguration empty; // a readable file without the options
    driver.handlers.push_back([&](HWND sheet) {
        COptionSourceGenGeneral& page = ShowSourceGen(sheet);
        // A missing option shows as an unticked box. Ticking it and pressing OK must not create
        // the property, hence the check on the children below.
        EXPECT_EQ(page.IsDlgButtonChecked(kBackup), BST_UNCHECKED);
        Click(::GetDlgItem(page.GetSafeHwnd(), kBackup));
        Click(GetDlgItem(sheet, IDOK));
    });
    // The folder does not exist, so the save fails. The call still returns true because the user
    // pressed OK; the failure shows only as a message box.
    EXPECT_TRUE(RunOptionsDialog(&empty, work + "/no/such/folder/x.settings", nullptr, program));
    EXPECT_TRUE(empty.children.empty());
    ASSERT_EQ(boxes.requests.size(), 1u);
    // rfind with position 0 tests for a prefix, so the rest of the message may vary.
    EXPECT_EQ(boxes.requests[0].text.rfind("XMLException Error at file", 0), 0u) << boxes.requests[0].text;
}

} // namespace
