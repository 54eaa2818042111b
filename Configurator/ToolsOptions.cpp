/*
 * Runs the options dialog, whose two pages edit values in a CConfiguration tree. Each page fills
 * its controls from the tree in OnInitDialog and writes them back in SaveData, which OnOK calls,
 * so cancelling leaves the tree as it was. After OK, RunOptionsDialog saves the tree to the
 * settings file. The language choices come from the library files found beside the program, not
 * from a fixed list. A missing tree or option is tolerated: its control has nothing to load and
 * nothing is stored for it.
 */
#include "Configurator/ToolsOptions.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Configurator/DialogResources.h"
#include "Configurator/HostResources.h"
#include "Encoding/Babel.h"
#include "Platform/Gui/Resources.h"
#include "Platform/Gui/Services.h"
#include "Platform/ModulePath.h"
#include "Platform/NumberReader.h"

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// GetDlgItem and the bindings find controls by these numbers, so they must agree with the page
// templates.
constexpr int IDC_LANGUAGE = 1016;
constexpr int IDC_BACKUP = 1017;
constexpr int IDC_OPEN_OUTPUT_FOLDER = 1018;
constexpr int IDC_BACKUP_EXTENSION = 1019;
constexpr int IDC_SAVE_OUTPUT_FOLDER = 1020;
constexpr int IDC_OUTPUT_FOLDER = 1021;

// There is no dot in the set: the extension is typed as "bak", not ".bak".
constexpr const char* kExtensionCharacters =
    "abcdefghijklmnopqrstuvwxyz1234567890-_ABCDEFGHIJKLMNOPQRSTUVWXYZ";

CConfigurationElement* FindOption(CConfiguration* options, const std::string& path) {
    return options ? CConfigurationManager::FindProperty(options, path) : nullptr;
}

} // namespace

// ---- pages

COptionPage::COptionPage(UINT templateId, UINT captionId, CConfiguration* options)
    : CPropertyPage((RegisterHostResources(), templateId), captionId), m_options(options) {}

// SaveData comes first, while the controls still hold what the user entered.
void COptionPage::OnOK() {
    SaveData();
    CPropertyPage::OnOK();
}

COptionI18N::COptionI18N(CConfiguration* options, std::string programPath)
    : COptionPage(IDD_OPTION_I18N, IDS_OPTIONS_I18N, options), m_programPath(std::move(programPath)) {}

BOOL COptionI18N::OnInitDialog() {
    COptionPage::OnInitDialog();
    // The list is filled before LoadData, which can only select a language that is already in it.
    FillLanguageList();
    LoadData();
    return TRUE;
}

void COptionI18N::FillLanguageList() {
    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_LANGUAGE));
    if (!list)
        return;
    for (LANGID language : FindLanguageLibraries(m_programPath)) {
        const int index = list->AddString(GetLanguageDisplayName(language));
        // The id goes to the index AddString returned, because a sorted list may insert the name
        // anywhere. LoadData and SaveData work with this id, not with the shown text.
        list->SetItemData(index, language);
    }
}

void COptionI18N::LoadData() {
    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_LANGUAGE));
    if (!list)
        return;
    LANGID language = ParseLanguageId(FindOption(m_options, "Environment.Internationalization.Language"));
    // An id of 0 means that no usable language is stored; the user's system language stands in.
    if (language == 0)
        language = GetUserDefaultUILanguage();
    // The first entry is the fallback when no library matches the wanted language. The loop runs
    // to the end, so among entries with the same id the last one is selected.
    list->SetCurSel(0);
    for (int i = 0; i < list->GetCount(); ++i)
        if (LANGID(list->GetItemData(i)) == language)
            list->SetCurSel(i);
}

// OK stores whatever is selected, including a fallback picked by LoadData. With no list, no
// selection or no such option, the tree stays unchanged.
void COptionI18N::SaveData() {
    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_LANGUAGE));
    CConfigurationElement* option = FindOption(m_options, "Environment.Internationalization.Language");
    const int selected = list ? list->GetCurSel() : -1;
    if (selected < 0 || !option)
        return;
    char text[16];
    // The id is stored in hexadecimal: 1041 becomes "0x411". The longest text, "0xffff", fits the
    // buffer easily.
    std::snprintf(text, sizeof text, "0x%x", unsigned(LANGID(list->GetItemData(selected))));
    option->value = text;
}

void CExtensionEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    // A character of the set is dropped, as by a full edit, once the box holds
    // m_limit; what the set refuses still beeps.
    const bool typed = ch >= 0x20 && ch < 0x7F && GetKeyState(VK_CONTROL) >= 0;
    if (typed && m_limit > 0 && m_validChars.find(char(ch)) != std::string::npos) {
        int start = 0, end = 0;
        GetSel(start, end);
        // The typed character replaces the selection, so selected text does not count. "bak" with
        // "k" selected counts as 3 - 1 = 2 and takes another character; with nothing selected it
        // is full.
        if (GetWindowTextLength() - (end - start) >= m_limit)
            return;
    }
    CTalMaskedEdit::OnChar(ch, repeat, flags);
}

COptionSourceGenGeneral::COptionSourceGenGeneral(CConfiguration* options)
    : COptionPage(IDD_OPTION_SOURCEGEN, IDS_OPTIONS_SOURCEGEN_GENERAL, options) {
    // Keeps the extension box usable only while backups are ticked. This runs on a click; LoadData
    // sets the first state from the option.
    MapCommand(IDC_BACKUP, [this] {
        if (CWnd* extension = GetDlgItem(IDC_BACKUP_EXTENSION))
            extension->EnableWindow(IsDlgButtonChecked(IDC_BACKUP) == BST_CHECKED);
    });
}

BOOL COptionSourceGenGeneral::OnInitDialog() {
    COptionPage::OnInitDialog();
    // Subclassing needs the control to exist, so it follows the base OnInitDialog.
    m_extension.SubclassDlgItem(IDC_BACKUP_EXTENSION, this);
    m_extension.SetValidChars(kExtensionCharacters);
    m_extension.m_limit = 3;
    LoadData();
    return TRUE;
}

// One table serves both loading and saving, so a control cannot be read from one option and
// written to another. The bindings hold plain pointers into the options tree: use them at once and
// do not keep them beyond the tree's life.
std::vector<DialogBinding> COptionSourceGenGeneral::Bindings() const {
    CConfigurationElement* general = FindOption(m_options, "SourceGen.General");
    const auto row = [general](int id, DialogBinding::Kind kind, const char* name) {
        CConfigurationElement* option = nullptr;
        if (general) {
            const auto it = general->children.find(name);
            option = it == general->children.end() ? nullptr : it->second.get();
        }
        // With the option missing, the getter returns false and leaves value alone, and the setter
        // does nothing.
        return DialogBinding{id, kind,
                             [option](std::string& value) {
                                 if (option)
                                     value = option->value;
                                 return option != nullptr;
                             },
                             [option](const std::string& value) {
                                 if (option)
                                     option->value = value;
                             }};
    };
    return {
        row(IDC_BACKUP, DialogBinding::Check, "Backup"),
        row(IDC_BACKUP_EXTENSION, DialogBinding::Text, "BackupExtension"),
        row(IDC_SAVE_OUTPUT_FOLDER, DialogBinding::Check, "SaveOutputFolder"),
        row(IDC_OUTPUT_FOLDER, DialogBinding::ShowText, "OutputFolder"),
        row(IDC_OPEN_OUTPUT_FOLDER, DialogBinding::Check, "OpenOutputFolder"),
    };
}

void COptionSourceGenGeneral::LoadData() {
    LoadBindings(*this, Bindings());
    if (const CConfigurationElement* backup = FindOption(m_options, "SourceGen.General.Backup"))
        if (CWnd* extension = GetDlgItem(IDC_BACKUP_EXTENSION))
            extension->EnableWindow(ParseBoolOption(backup));
}

void COptionSourceGenGeneral::SaveData() {
    SaveBindings(*this, Bindings());
}

// ---- the sheet

CToolsOptions::CToolsOptions(CConfiguration* options, CWnd* parent, const std::string& programPath)
    : CTreePropertySheet(IDS_OPTIONS_CAPTION, parent), m_i18n(options, programPath), m_sourceGen(options) {
    // The pages are members, built after the base class, so they can be added only in the
    // constructor body. The sheet keeps pointers to them.
    AddPage(&m_i18n, AddCategory(IDS_OPTIONS_ENVIRONMENT));
    AddPage(&m_sourceGen, AddCategory(IDS_OPTIONS_SOURCEGEN));
}

std::vector<LANGID> FindLanguageLibraries(const std::string& programPath) {
    const std::string folder = GetDirectoryName(programPath);
    std::string stem = GetFileName(programPath);
    if (!GetFileExtension(stem).empty())
        stem = stem.substr(0, stem.rfind('.'));
    const std::string prefix = stem + ".";
    std::vector<LANGID> languages;
    std::error_code ec;
    // The error-code forms do not throw on a folder that cannot be read: the walk stops and the
    // languages found so far are returned.
    for (fs::directory_iterator it(ToNativePath(folder.empty() ? "." : folder), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = FromNativePath(it->path().filename().string());
        std::error_code statError;
        if (name.empty() || name[0] == '.' || !fs::is_regular_file(it->path(), statError))
            continue;
        // The length test stops the prefix and ".so" from sharing a dot. For the program "tool",
        // "tool.so" has 7 characters and needs at least 8, while "tool.1041.so" passes and gives
        // 1041.
        if (name.size() < prefix.size() + 3 || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - 3, 3, ".so") != 0)
            continue;
        const std::string base = name.substr(0, name.size() - 3);
        const std::string number = base.substr(base.rfind('.') + 1);
        int64_t language = 0;
        // The upper bound is the largest LANGID, so the cast below loses nothing.
        Platform::ParseInteger(number, 0, 0xFFFF, language);
        languages.push_back(LANGID(language));
    }
    return languages;
}

std::string GetLanguageDisplayName(LANGID language) {
    // Each language in itself, so that someone who chose a language they
    // cannot read finds their own in the list. A second name of one language
    // carries its region.
    struct Native {
        LANGID language;
        const char* name; // UTF-8
    };
    static const Native natives[] = {
        {1028, "中文 (台灣)"},      {1031, "Deutsch"},
        {1033, "English"},          {1036, "Français"},
        {1040, "Italiano"},         {1041, "日本語"},
        {1042, "한국어"},           {1046, "Português (Brasil)"},
        {1049, "Русский"},          {1054, "ไทย"},
        {1057, "Bahasa Indonesia"}, {1066, "Tiếng Việt"},
        {2052, "中文 (中国)"},      {2057, "English (United Kingdom)"},
        {3082, "Español"},
    };
    for (const Native& native : natives) {
        std::string held;
        // The name must convert without loss. Japanese (1041) does and is returned as written;
        // Korean (1042) has no Hangul in code page 932 and falls through to the string resource.
        if (native.language == language && babel::utf8_to_sjis_cp932_exact(native.name, held))
            return held;
    }
    // A name code page 932 cannot hold: in the UI language.
    RegisterHostResources();
    return AfxLoadString(kLanguageNameBase + language);
}

bool RunOptionsDialog(CConfiguration* options, const std::string& settingsPath, CWnd* parent,
                      const std::string& programPath) {
    // The program's language libraries are in its library folder.
    const std::string program = programPath.empty() ? Platform::ProgramInstallFolders().library + "/" +
                                                          GetFileName(GetModulePath(nullptr))
                                                    : programPath;
    CToolsOptions sheet(options, parent, program);
    // On IDOK the pages opened in the sheet have already stored their values in the tree, so it is
    // ready to be saved.
    if (sheet.DoModal() != IDOK)
        return false;
    if (options)
        options->SaveFile(settingsPath);
    return true;
}
