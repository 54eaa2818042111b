/*
 * Builds the HTTP server's page around a nested sheet with two tabs, the contents list and the
 * keep-alive and extension settings. The outer page binds the main output and session count itself
 * and forwards loading, saving and enabling to the sheet, so the tabs follow it. Sessions are
 * registered as a whole by HttpdSessions with the use flag, or from OnSessionsChanged while a
 * number is typed.
 */
#include "Plugins/Middle/LirraStd/UI/Apps/PageHttpd.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/UI/Apps/AppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/HttpContentDlg.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsSupport.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsUiIds.h"

#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Controls.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

using namespace GUI;

namespace {

constexpr const char* kApp = "HTTPd";
constexpr const char* kDigits = "1234567890";
// Shared by the row's character filter and by OnCallbackNameChanged, so both accept the same set.
constexpr const char* kCallbackChars = "abcdefghijklmnopqrstuvwxyz1234567890_ABCDEFGHIJKLMNOPQRSTUVWXYZ";
using M = CLirraHttpd;

void HttpdSessions(CAppDocumentCalls& calls, CLirraNetApp& app, bool use) {
    // A negative count is treated as zero, so neither call is given a number below 0.
    const int sessions = std::max(static_cast<M&>(app).sessions, 0);
    if (use)
        calls.AddHTTPdSessions(sessions);
    else
        calls.RemoveHTTPdSessions(sessions);
}

// The cast prints a negative value as its 32-bit pattern: -1 gives ffffffff and 16 gives 10. At
// most eight digits and the terminator are needed, so the buffer is large enough.
std::string Hex(int32_t flags) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", unsigned(flags));
    return text;
}

} // namespace

// ---- contents

CPageAppHttpdCnt::CPageAppHttpdCnt(CLirraStdDocument& document)
    : CNestedAppPage(document, IDD_SA_HTTPD_CONTENTS, IDS_SA_TAB_HTTPD_CONTENTS, kApp,
                     {
                         ListRow(IDC_HTTPD_CONTENTS, 100).Style(LVS_SINGLESEL).Width(255),
                         ButtonRow(IDC_HTTPD_ADD, IDS_APP_ADD),
                         ButtonRow(IDC_HTTPD_DELETE, IDS_APP_DELETE).Beside(),
                     }),
      m_contents(this, {IDC_HTTPD_CONTENTS, IDC_HTTPD_ADD, IDC_HTTPD_DELETE},
                 {{IDS_SA_COL_URL, 100},
                  {IDS_SA_COL_RESOURCE, 240},
                  {IDS_SA_COL_TYPE, 70},
                  {IDS_SA_COL_EXT_FLAGS, 70}}) {
    m_contents.Source(ServerAppRecords(Lirra(), kApp, &M::contents))
        .Rows([](const HttpdContent& c) {
            return std::vector<std::string>{c.url, c.resource, c.contentType, Hex(c.extension)};
        })
        .EditWith([this](HttpdContent& content, bool isNew) {
            CHttpContentEdit dialog(Lirra(), this);
            // Tells the dialog whether to compare the URL with the server's other contents; an
            // edited record would otherwise collide with itself.
            dialog.m_editMode = !isNew;
            return ZoltpRunEditDialog(
                dialog, [&] { dialog.m_content = content; }, [&] { content = dialog.m_content; });
        })
        // A URL the list has already is not added again.
        .Insert([this](HttpdContent& content) {
            M* model = ServerAppModel<M>(Lirra(), kApp);
            // URLs are compared exactly, so /a and /A count as two contents. Without a model
            // nothing is added.
            if (model && std::none_of(model->contents.begin(), model->contents.end(),
                                      [&](const HttpdContent& other) { return other.url == content.url; }))
                model->contents.push_back(content);
        });
    AddRecordList(m_contents);
}

void CPageAppHttpdCnt::InitialSetup() {
    SetupPageList(m_contents);
}

void CPageAppHttpdCnt::OnLoaded() {
    m_contents.Reload();
}

// ---- keep-alive and extension

CPageAppHttpdCfg::CPageAppHttpdCfg(CLirraStdDocument& document)
    : CNestedAppPage(document, IDD_SA_HTTPD_CONFIG, IDS_SA_TAB_HTTPD_CONFIG, kApp,
                     {
                         AppRow(IDC_HTTPD_KPA_USE, &M::keepAlive).Text(IDS_SA_HTTPD_KPA_USE),
                         AppRow(IDC_HTTPD_KPA_MAX, &M::keepAliveMax, IDC_HTTPD_KPA_MAX_SPIN)
                             .Chars(kDigits)
                             .Text(IDS_SA_HTTPD_KPA_MAX),
                         AppRow(IDC_HTTPD_EXT_USE, &M::useExtension).Text(IDS_SA_HTTPD_EXT_USE),
                         AppRow(IDC_HTTPD_EXT_CBK, &M::extensionCallback)
                             .Chars(kCallbackChars)
                             .Flags(ZB_IME_OFF | ZB_IME_RESTORE)
                             .Text(IDS_SA_HTTPD_EXT_CBK)
                             .Width(160),
                     }) {
    // Each box governs the field below it, so a click has to run OnStates again.
    MapCommand(IDC_HTTPD_KPA_USE, [this] { UpdateControlStates(); });
    MapCommand(IDC_HTTPD_EXT_USE, [this] { UpdateControlStates(); });
    MapControl(EN_CHANGE, IDC_HTTPD_EXT_CBK, [this] { OnCallbackNameChanged(); });
}

void CPageAppHttpdCfg::OnStates() {
    CZoltpPageEngine* engine = Engine();
    struct Rule {
        int box;
        int field;
        int spin;
    };
    // Each rule ties a box to the field it opens and to that field's spin control; 0 means there
    // is none and is skipped below.
    for (const Rule& rule : {Rule{IDC_HTTPD_KPA_USE, IDC_HTTPD_KPA_MAX, IDC_HTTPD_KPA_MAX_SPIN},
                             Rule{IDC_HTTPD_EXT_USE, IDC_HTTPD_EXT_CBK, 0}}) {
        const ZoltpBinding* boxRow = engine->Row(rule.box);
        DEXML::CZoltDexmlElement* element = boxRow ? engine->Element(*boxRow) : nullptr;
        DEXML::CZoltDexmlCheckBox* check = element ? element->ToCheckBox() : nullptr;
        auto* box = dynamic_cast<CButton*>(GetDlgItem(rule.box));
        // A box that lacks its control or its check box element counts as off, which closes its
        // field.
        bool on = false;
        if (check && box) {
            box->EnableWindow(check->IsEnabled());
            on = check->IsEnabled() && box->GetCheck() == BST_CHECKED;
        }
        // The field as its own element says while its box is on.
        bool fieldEnabled = on;
        // The field's own element can close the field but not open it: with the box checked and
        // the spin element disabled, the edit and its spin stay closed. An element that is neither
        // a spin box nor a text box leaves the decision to the box.
        if (const ZoltpBinding* row = engine->Row(rule.field); on && row)
            if (DEXML::CZoltDexmlElement* own = engine->Element(*row)) {
                if (DEXML::CZoltDexmlSpinBox* spin = own->ToSpinBox())
                    fieldEnabled = spin->IsEnabled();
                else if (DEXML::CZoltDexmlTextBox* text = own->ToTextBox())
                    fieldEnabled = text->IsEnabled();
            }
        for (int id : {rule.field, rule.spin})
            if (CWnd* control = id ? GetDlgItem(id) : nullptr)
                control->EnableWindow(fieldEnabled);
    }
}

void CPageAppHttpdCfg::OnCallbackNameChanged() {
    CWnd* edit = GetDlgItem(IDC_HTTPD_EXT_CBK);
    if (!edit)
        return;
    const std::string text = edit->GetWindowText();
    std::string name = Trim(text);
    bool dropped = false;
    // A C function name cannot start with a digit. One pass removes one digit, so 12ab becomes
    // 2ab; writing the text back raises EN_CHANGE again in a single-line edit, and the next pass
    // leaves ab.
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) {
        name.erase(0, 1);
        dropped = true;
    }
    std::string kept;
    // The row's filter deals with typed characters, while this loop goes over the whole text, so
    // pasted text is covered as well.
    for (char c : name)
        if (std::string(kCallbackChars).find(c) != std::string::npos)
            kept += c;
        else
            dropped = true;
    // Written back just when a character was dropped, as an unconditional write would disturb the
    // caret at every key and set off the handler again each time. Blanks trimmed from the ends do
    // not count as dropped, so they stay in the edit.
    if (dropped)
        edit->SetWindowText(kept);
}

// ---- the HTTP server

CHttpdSheet::CHttpdSheet(CLirraStdDocument& document) : m_httpdContents(document), m_httpdConfig(document) {
    // The pages are members handed over by address, so they must outlive the sheet's use of them.
    // The order of the calls is the order of the tabs.
    m_httpdSheet.AddPage(&m_httpdContents);
    m_httpdSheet.AddPage(&m_httpdConfig);
}

namespace {

ZoltpBindingTable HttpdRows(const GUI::CZoltpSheetHost& sheet) {
    // The size comes from the templates of pages already added, so the CHttpdSheet constructor
    // must have run before this.
    const SIZE frame = ZoltpSheetFrameSize(sheet.PageTemplates());
    return {
        AppMainOutRow(&M::mainOut),
        AppRow(IDC_HTTPD_SESSIONS, &M::sessions, IDC_HTTPD_SESSIONS_SPIN)
            .Chars(kDigits)
            .Text(IDS_SA_SESSIONS),
        FrameRow(IDC_SA_SHEET_FRAME, short(frame.cx), short(frame.cy)),
    };
}

} // namespace

// CHttpdSheet has to be the earlier base: HttpdRows measures m_httpdSheet while the arguments for
// CAppPageOf are being evaluated.
CPageAppHttpServer::CPageAppHttpServer(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CHttpdSheet(document), CAppPageOf(document, calls, 
          {IDD_SA_HTTPD, IDS_SA_TAB_HTTPD, kApp, IDC_HTTPD_USE, nullptr, IDS_APP_ENABLE, &HttpdSessions},
          HttpdRows(m_httpdSheet)) {
    MapControl(EN_CHANGE, IDC_HTTPD_SESSIONS, [this] { OnSessionsChanged(); });
}

CPageAppHttpServer::~CPageAppHttpServer() {
    // The window is destroyed here while the nested pages still exist, since the bases that hold
    // them go after this body. A sheet that was not created has no handle and is skipped.
    if (m_httpdSheet.Sheet().GetSafeHwnd())
        m_httpdSheet.Sheet().DestroyWindow();
}

void CPageAppHttpServer::InitialSetup() {
    m_httpdSheet.Create(this, IDC_SA_SHEET_FRAME, true);
}

void CPageAppHttpServer::OnLoaded() {
    m_httpdSheet.LoadData();
}

void CPageAppHttpServer::OnSaved() {
    m_httpdSheet.SaveData();
}

void CPageAppHttpServer::ApplyRules(bool on) {
    // Switches the sheet as a whole; which fields are open inside the second tab is settled by its
    // own OnStates.
    m_httpdSheet.SetEnable(on);
}

void CPageAppHttpServer::OnSessionsChanged() {
    M* model = Model();
    // Without these checks a number written by the program, or one typed while the server is off,
    // would change the registered sessions.
    if (!TakesTyping() || !model || !IsChecked(IDC_HTTPD_USE))
        return;
    ApplySessionCount(
        model->sessions, Engine()->TypedNumber(IDC_HTTPD_SESSIONS),
        [this](int n) { Calls().AddHTTPdSessions(n); }, [this](int n) { Calls().RemoveHTTPdSessions(n); });
}
