/*
 * Edits one HttpdContent of the HTTPd application: its type, URL, resource and extension flags.
 * The choices for type and flags come from the document's description, and the values live in
 * m_content. ApplyDescription must fill the flag list before OnLoaded can check its rows; OnSaved
 * later turns type and checks back into m_content. OnOK saves first and then judges the stored
 * content, so a refusal leaves the dialog open with m_content already changed.
 */
#include "Plugins/Middle/LirraStd/UI/Apps/HttpContentDlg.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppPage.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsSupport.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsUiIds.h"

#include "PluginFramework/Gui/ZoltDexmlControls.h"
#include "PluginFramework/Gui/ZoltpMessageBox.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Common/NativePath.h"
#include "Platform/Gui/ListColumns.h"
#include "Platform/Gui/Services.h"

#include <algorithm>

using namespace GUI;

namespace {

constexpr const char* kApp = "HTTPd";
// What a function name of a CGI content may not hold.
constexpr const char* kCgiForbidden = " `{}*@;+:*,.#$%&'\"!?~^=|/\\<>()";
constexpr size_t kUrlMaxBytes = 64;

// The combo box of a content's field in the description.
template <class T> DEXML::CZoltDexmlComboBox* AppCombo(const CLirraStdDocument& document, T HttpdContent::*field) {
    // The result is null when the field maps to no parameter, the description lacks the
    // application or the control is not found. Callers test for it and then leave their control
    // unfilled or unchanged.
    const NetAppControl control = NetAppControlOf(field);
    const DEXML::CZoltDexmlNetApp* app = ServerAppElement(document, kApp);
    DEXML::CZoltDexmlElement* element =
        app && control.parameter ? app->FindParameterControl(control.parameter, control.control) : nullptr;
    return element ? element->ToComboBox() : nullptr;
}

DEXML::CZoltDexmlComboBox* TypeElement(const CLirraStdDocument& document) {
    return AppCombo(document, &HttpdContent::contentType);
}

DEXML::CZoltDexmlComboBox* FlagElement(const CLirraStdDocument& document) {
    return AppCombo(document, &HttpdContent::extension);
}

// A Content-Type's parts before and after its first '/'.
std::string TopLevel(const std::string& type) {
    // Without a slash, find gives npos and the whole text is the top level: "cgi" gives "cgi" here
    // and an empty Subtype, while "text/html" gives "text" and "html".
    return type.substr(0, type.find('/'));
}
std::string Subtype(const std::string& type) {
    const size_t slash = type.find('/');
    return slash == std::string::npos ? std::string() : type.substr(slash + 1);
}

} // namespace

CHttpContentEdit::CHttpContentEdit(CLirraStdDocument& document, CWnd* parent)
    : CZoltpDialog(
          {IDD_SA_HTTP_CONTENT, IDS_SA_CONTENT, ZoltpFormKind::Dialog},
          {
              // Loaded and saved by the dialog: an item's data, or the text typed.
              EntryRow(ComboRow(IDC_CONTENT_TYPE, nullptr, nullptr, {}, ZoltpComboRule::Text, ZB_NO_ENABLE),
                       &HttpdContent::contentType)
                  .Style(CBS_DROPDOWN)
                  .Text(IDS_SA_CONTENT_TYPE)
                  .Width(150),
              StaticRow(IDC_STATIC, IDS_SA_URL_NOTE),
              TextRow(IDC_CONTENT_URL, nullptr, nullptr, Member(&HttpdContent::url))
                  .Text(IDS_SA_URL)
                  .Width(220)
                  .Flags(ZB_NO_ENABLE),
              StaticRow(IDC_CONTENT_HINT, IDS_SA_HINT_STATIC).Stretch(),
              TextRow(IDC_CONTENT_RESOURCE, nullptr, nullptr, Member(&HttpdContent::resource))
                  .Text(IDS_SA_RESOURCE)
                  .Width(220)
                  .Flags(ZB_NO_ENABLE),
              ButtonRow(IDC_CONTENT_BROWSE, IDS_SA_BROWSE).Beside().Width(20).Flags(ZB_NO_ENABLE),
              StaticRow(IDC_STATIC, IDS_SA_EXT_FLAGS),
              ListRow(IDC_CONTENT_FLAGS, 80).Style(LVS_SINGLESEL | LVS_NOSORTHEADER),
          },
          [this] { return static_cast<void*>(&m_content); }, ServerAppLookup(document, kApp), parent), m_document(document) {
    // The notification comes when an entry is picked from the list, not when text is typed, so the
    // hint and the Browse button follow list choices only.
    MapControl(CBN_SELCHANGE, IDC_CONTENT_TYPE, [this] { UpdateControlStates(); });
    MapCommand(IDC_CONTENT_BROWSE, [this] { OnBrowse(); });
}

void CHttpContentEdit::DoDataExchange(CDataExchange* dx) {
    // Attaches m_flags to the list window. Until this has run its handle is null, which is why
    // ApplyDescription and UpdateControlStates test GetSafeHwnd first.
    DDX_Control(dx, IDC_CONTENT_FLAGS, m_flags);
}

void CHttpContentEdit::InitialSetup() {
    // Columns left from an earlier setup go first, so a repeated call does not double them.
    while (m_flags.GetColumnCount() > 0)
        m_flags.DeleteColumn(0);
    m_flags.SetExtendedStyle(m_flags.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES |
                             LVS_EX_GRIDLINES);
    CZoltpStaticModuleResource resources;
    m_flags.InsertColumn(0, ZoltpLoadString(IDS_SA_COL_EXT_FLAG).c_str(), LVCFMT_LEFT, 150);
    m_flags.InsertColumn(1, ZoltpLoadString(IDS_SA_COL_VALUE).c_str(), LVCFMT_LEFT, 50);
}

void CHttpContentEdit::ApplyDescription() {
    CZoltpDialog::ApplyDescription();
    if (!m_flags.GetSafeHwnd())
        return;
    m_flags.DeleteAllItems();
    if (const DEXML::CZoltDexmlComboBox* flags = FlagElement(Lirra())) {
        int row = 0;
        for (const DEXML::CZoltDexmlComboBox::Item& item : flags->GetItems()) {
            m_flags.InsertItem(row, item.Shown().c_str());
            m_flags.SetItemText(row, 1, item.data.c_str());
            // The row carries its flag bits as a number, and OnLoaded and OnSaved work with these
            // instead of the text in the second column. New rows start unchecked; OnLoaded sets
            // the checks.
            m_flags.SetItemData(row, DEXML::ParseItemDataUnsigned(item.data));
            ++row;
        }
    }
    // The flags' texts differ in length from language to language.
    Platform::Gui::FitListColumns(m_flags, {150, 50});
}

void CHttpContentEdit::OnLoaded() {
    CZoltpPageEngine* engine = Engine();
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CONTENT_TYPE));
    if (const DEXML::CZoltDexmlComboBox* types = TypeElement(Lirra()); types && box) {
        CZoltpPageEngine::WriteScope writing(engine);
        int entry = -1;
        // The entry is looked up in the box by its text, giving three outcomes: a known type is
        // selected, an unknown one is shown as typed text, and an empty one falls back to the
        // first entry.
        if (const DEXML::CZoltDexmlComboBox::Item* item =
                DEXML::FindItemByText(*types, m_content.contentType))
            for (int i = 0; i < box->GetCount() && entry < 0; ++i)
                if (box->GetLBText(i) == item->text)
                    entry = i;
        if (entry >= 0) {
            box->SetCurSel(entry);
        } else if (!m_content.contentType.empty()) {
            // Clearing the selection also clears the edit part, so it has to come before the text
            // is set. The -1 then tells OnSaved to take the typed text.
            box->SetCurSel(-1);
            box->SetWindowText(m_content.contentType);
        } else if (box->GetCount() > 0) {
            box->SetCurSel(0);
        }
    }
    // A row is checked when it shares a bit with the stored value: 5 checks the rows holding 1 and
    // 4 but not the one holding 2.
    for (int row = 0; row < m_flags.GetItemCount(); ++row)
        m_flags.SetCheck(row, (uint32_t(m_flags.GetItemData(row)) & uint32_t(m_content.extension)) != 0);
}

void CHttpContentEdit::OnSaved() {
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CONTENT_TYPE));
    if (const DEXML::CZoltDexmlComboBox* types = TypeElement(Lirra()); types && box) {
        // The index in the box is used directly on the description's items, so both must keep the
        // same entries in the same order. A chosen entry is stored by its data, typed text as it
        // stands.
        const int selected = box->GetCurSel();
        if (selected < 0)
            m_content.contentType = box->GetWindowText();
        else if (size_t(selected) < types->GetItems().size())
            m_content.contentType = types->GetItems()[size_t(selected)].data;
    }
    uint32_t flags = 0;
    for (int row = 0; row < m_flags.GetItemCount(); ++row)
        if (m_flags.GetCheck(row))
            flags += uint32_t(m_flags.GetItemData(row));
    m_content.extension = int32_t(flags);
}

void CHttpContentEdit::UpdateControlStates() {
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CONTENT_TYPE));
    // With no entry selected, as for a typed type, the hint, the Browse button and the flag list
    // stay as they were.
    if (!box || box->GetCurSel() < 0)
        return;
    const std::string top = TopLevel(box->GetLBText(box->GetCurSel()));
    const UINT hint = top == "cgi"     ? IDS_SA_HINT_CGI
                      : top == "text"  ? IDS_SA_HINT_HTML
                      : top == "image" ? IDS_SA_HINT_IMAGE
                                       : IDS_SA_HINT_FILE;
    if (CWnd* text = GetDlgItem(IDC_CONTENT_HINT)) {
        CZoltpStaticModuleResource resources;
        text->SetWindowText(ZoltpLoadString(hint));
    }
    if (CWnd* browse = GetDlgItem(IDC_CONTENT_BROWSE))
        browse->EnableWindow(top != "cgi");
    if (const DEXML::CZoltDexmlComboBox* flags = FlagElement(Lirra()); flags && m_flags.GetSafeHwnd())
        m_flags.EnableWindow(flags->IsEnabled());
}

// Builds the file dialog's pairs of label and pattern, parted by "|" and closed by "||".
// "image/gif" gives "image files (*.gif)|*.gif|" followed by the entry for all files; a type
// missing either part gives that last entry alone.
std::string CHttpContentEdit::FileFilter(const std::string& contentType) {
    const std::string all = "All Files (*.*)|*.*||";
    const std::string top = TopLevel(contentType);
    const std::string sub = Subtype(contentType);
    if (top.empty() || sub.empty())
        return all;
    return top + " files (*." + sub + ")|*." + sub + "|" + all;
}

void CHttpContentEdit::OnBrowse() {
    CWnd* box = GetDlgItem(IDC_CONTENT_TYPE);
    const std::string type = box ? box->GetWindowText() : std::string();
    // Tested here as well because the button's state does not follow typed text: a typed "cgi/..."
    // can leave Browse enabled. The resource of such a content is a function name, not a file.
    if (TopLevel(type) == "cgi")
        return;
    const std::string sub = Subtype(type);
    const std::string filter = FileFilter(type);
    // The folder and name of the resource the dialog started with (or the
    // last refused OK stored): where the choice starts.
    std::string start = m_content.resource;
    std::replace(start.begin(), start.end(), '\\', '/');
    CFileDialog dialog(TRUE, sub.empty() ? nullptr : sub.c_str(), start.empty() ? nullptr : start.c_str(),
                       OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, filter.c_str(), this);
    if (dialog.DoModal() == IDOK) {
        if (CWnd* resource = GetDlgItem(IDC_CONTENT_RESOURCE))
            resource->SetWindowText(dialog.GetPathName());
    } else if (!dialog.GetUnusablePath().empty()) {
        ShowMessage(IDS_SA_UNUSABLE_PATH, {DescribeNativePath(dialog.GetUnusablePath())},
                    MB_OK | MB_ICONWARNING);
    }
}

// Returns the message of the first rule broken, or 0, with focus naming the control to correct.
// The test for an empty URL must stay ahead of the one that reads its first character.
UINT CHttpContentEdit::Check(const HttpdContent& content, int& focus) {
    focus = IDC_CONTENT_URL;
    if (content.url.empty())
        return IDS_SA_URL_INVALID;
    if (content.resource.empty())
        return focus = IDC_CONTENT_RESOURCE, IDS_SA_RESOURCE_INVALID;
    if (content.url[0] != '/')
        return IDS_SA_URL_NO_SLASH;
    // The text is code page 932: its size is the bytes the target holds.
    if (content.url.size() > kUrlMaxBytes)
        return IDS_SA_URL_TOO_LONG;
    const std::string top = HttpdContent::GetTopLevelType(content);
    // A CGI content needs no subtype but has its resource checked as a name; other types need text
    // on both sides of the slash.
    if (top == "cgi") {
        if (content.resource.find_first_of(kCgiForbidden) != std::string::npos)
            return focus = IDC_CONTENT_RESOURCE, IDS_SA_RESOURCE_INVALID;
    } else if (top.empty() || Subtype(content.contentType).empty()) {
        return focus = IDC_CONTENT_TYPE, IDS_SA_CONTENT_TYPE_INVALID;
    }
    return 0;
}

void CHttpContentEdit::OnOK() {
    if (!EntriesAccepted())
        return;
    SaveData();
    int focus = 0;
    UINT refusal = Check(m_content, focus);
    // Only a new content is compared with the URLs in the model. In edit mode the content's own
    // entry could match and block an unchanged URL. The comparison is exact, including case.
    if (!refusal && !m_editMode)
        if (const CLirraHttpd* model = ServerAppModel<CLirraHttpd>(Lirra(), kApp))
            for (const HttpdContent& other : model->contents)
                if (other.url == m_content.url) {
                    refusal = IDS_SA_URL_TAKEN;
                    focus = IDC_CONTENT_URL;
                    break;
                }
    if (!refusal) {
        CDialog::OnOK();
        return;
    }
    if (CWnd* control = GetDlgItem(focus))
        control->SetFocus();
    ShowMessage(refusal, MB_OK | MB_ICONWARNING);
}
