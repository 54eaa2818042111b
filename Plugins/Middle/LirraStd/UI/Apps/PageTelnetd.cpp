/*
 * Edits one CLirraTelnetd model through a main page and four nested pages, whose rows bind
 * controls straight to the model's members. The nested pages keep no model pointer: they look it
 * up in the document by kApp at each use, so a null result has to be handled. The main page drives
 * the nested sheet, creating it in InitialSetup and passing on loading, saving and enabling. Users
 * and commands are edited in the model's own vectors through record lists, and a typed session
 * count goes through ApplySessionCount, which registers or removes the difference.
 */
#include "Plugins/Middle/LirraStd/UI/Apps/PageTelnetd.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/UI/Apps/AppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/LoginUserDlg.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsSupport.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ShellCommandDlg.h"

#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Controls.h"

using namespace GUI;

namespace {

constexpr const char* kApp = "Telnetd";
using M = CLirraTelnetd;

// The third argument is the row's spin control, so a limit's spin must be numbered directly after
// its edit: IDC_SH_RETRY goes with IDC_SH_RETRY + 1.
ZoltpBinding Limit(int id, int32_t M::*field, UINT text) {
    return AppRow(id, field, id + 1).Text(text);
}

// Blanks at the ends belong to a prompt, as in "login: ", hence the flag against trimming.
ZoltpBinding Prompt(int id, std::string M::*field, UINT text) {
    return AppRow(id, field).Flags(ZB_NO_TRIM).Text(text).Width(180);
}

// The line end: the selected item's data, a signed number.
ZoltpBinding LineEndRow() {
    ZoltpBinding row = AppRow(IDC_SH_LF, &M::lineEnd);
    row.comboRule = ZoltpComboRule::ItemData;
    // Signed because -1 is a value of this field: CPageShellBasic::OnSaved stores it when no item
    // is selected.
    return row.Signed().Text(IDS_SA_SH_LF).Width(80);
}

// Registers or removes as many sessions as the model stores, depending on use. The cast is
// unchecked and relies on this function being handed over solely in the Telnet page's parameters,
// where app is a CLirraTelnetd. A negative count is taken as 0.
void TelnetSessions(CAppDocumentCalls& calls, CLirraNetApp& app, bool use) {
    const int sessions = std::max(static_cast<M&>(app).sessions, 0);
    if (use)
        calls.AddTelnetdSessions(sessions);
    else
        calls.RemoveTelnetdSessions(sessions);
}

} // namespace

// Both lookups run later than this constructor and capture the document by reference and the name
// as a bare pointer. The document must therefore outlive the page, and application must be a
// lasting string such as kApp.
CNestedAppPage::CNestedAppPage(CLirraStdDocument& document, UINT templateId, UINT caption, const char* application,
                               ZoltpBindingTable rows)
    : CZoltpPropertyPage(
          {templateId, caption, ZoltpFormKind::Page}, std::move(rows),
          [&document, application]() -> void* { return FindAppModel(document, application); },
          ServerAppLookup(document, application)),
      m_application(application), m_document(document) {}

void CNestedAppPage::SetEnable(BOOL enable) {
    CZoltpPropertyPage::SetEnable(enable);
    // Reaches the lists registered with AddRecordList; a page that leaves out that call has to
    // switch its list itself.
    for (CZoltpRecordListBase* list : m_lists)
        list->Enable(enable);
}

// ---- shell basics

CPageShellBasic::CPageShellBasic(CLirraStdDocument& document)
    : CNestedAppPage(document, IDD_SA_SHELL_BASIC, IDS_SA_TAB_SHELL_BASIC, kApp,
                     {
                         Limit(IDC_SH_MAX_USR, &M::maxUserLength, IDS_SA_SH_MAX_USR),
                         Limit(IDC_SH_MAX_PWD, &M::maxPasswordLength, IDS_SA_SH_MAX_PWD),
                         Limit(IDC_SH_RETRY, &M::loginRetries, IDS_SA_SH_RETRY),
                         Limit(IDC_SH_HISTORY, &M::historySize, IDS_SA_SH_HISTORY),
                         LineEndRow(),
                         AppRow(IDC_SH_ERCD, &M::showErrorCode).Text(IDS_SA_SH_ERCD),
                         AppRow(IDC_SH_WELCOME, &M::showWelcome).Text(IDS_SA_SH_WELCOME),
                         AppRow(IDC_SH_LOGIN, &M::showLogin).Text(IDS_SA_SH_LOGIN),
                     }) {}

void CPageShellBasic::OnSaved() {
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SH_LF));
    // GetCurSel is negative when nothing is selected, and then there is no item data to store.
    // Without the combo box the model keeps its value.
    if (M* model = ServerAppModel<M>(Lirra(), kApp); model && box && box->GetCurSel() < 0)
        model->lineEnd = -1;
}

// ---- prompts

CPageShellPrompt::CPageShellPrompt(CLirraStdDocument& document)
    : CNestedAppPage(document, IDD_SA_SHELL_PROMPT, IDS_SA_TAB_SHELL_PROMPT, kApp,
                     {
                         Prompt(IDC_SH_MSG_WELCOME, &M::welcomeMessage, IDS_SA_SH_MSG_WELCOME),
                         Prompt(IDC_SH_MSG_USR, &M::userPrompt, IDS_SA_SH_MSG_USR),
                         Prompt(IDC_SH_MSG_PWD, &M::passwordPrompt, IDS_SA_SH_MSG_PWD),
                         Prompt(IDC_SH_MSG_OK, &M::loginOkMessage, IDS_SA_SH_MSG_OK),
                         Prompt(IDC_SH_MSG_NG, &M::loginNgMessage, IDS_SA_SH_MSG_NG),
                         Prompt(IDC_SH_MSG_CMD, &M::commandPrompt, IDS_SA_SH_MSG_CMD),
                         Prompt(IDC_SH_MSG_LONG, &M::tooLongMessage, IDS_SA_SH_MSG_LONG),
                     }) {}

// ---- login users

CPageShellUser::CPageShellUser(CLirraStdDocument& document)
    : CNestedAppPage(document, IDD_SA_SHELL_USER, IDS_SA_TAB_SHELL_USER, kApp,
                     {
                         ListRow(IDC_SH_USERS, 80).Style(LVS_SINGLESEL).Width(250),
                         ButtonRow(IDC_SH_ADD_USER, IDS_SA_ADD_DOTS),
                         ButtonRow(IDC_SH_DELETE_USER, IDS_APP_DELETE).Beside(),
                         CheckRow(IDC_SH_USE_AUTHCBK, nullptr, nullptr, Member(&M::useAuthCallback))
                             .Text(IDS_SA_AUTH_CALLBACK),
                         TextRow(IDC_SH_AUTHCBK, nullptr, nullptr, Member(&M::authCallback)).Width(180),
                     }),
      m_users(this, {IDC_SH_USERS, IDC_SH_ADD_USER, IDC_SH_DELETE_USER}, LoginUserColumns()) {
    // A click on the box changes whether the callback name may be edited, so the states are worked
    // out again, see OnStates.
    MapCommand(IDC_SH_USE_AUTHCBK, [this] { UpdateControlStates(); });
    // The list gets a function that finds the vector, not its address, so it holds no pointer that
    // could go stale when the model is replaced.
    BindLoginUsers(m_users, this, ServerAppRecords(Lirra(), kApp, &M::users));
    AddRecordList(m_users);
}

void CPageShellUser::InitialSetup() {
    SetupPageList(m_users);
}

void CPageShellUser::OnLoaded() {
    // The list row is bound to no member, so the records have to be fetched from the model here.
    m_users.Reload();
}

void CPageShellUser::OnStates() {
    if (CWnd* callback = GetDlgItem(IDC_SH_AUTHCBK)) {
        auto* box = dynamic_cast<CButton*>(GetDlgItem(IDC_SH_USE_AUTHCBK));
        // Testing that the box is enabled matters as well as its check mark: on a disabled page
        // the box can still be checked, and the name must stay disabled with it.
        callback->EnableWindow(box && box->IsWindowEnabled() && box->GetCheck() == BST_CHECKED);
    }
}

// ---- commands

CPageShellCmd::CPageShellCmd(CLirraStdDocument& document)
    : CNestedAppPage(document, IDD_SA_SHELL_CMD, IDS_SA_TAB_SHELL_CMD, kApp,
                     {
                         ListRow(IDC_SH_COMMANDS, 100).Style(LVS_SINGLESEL).Width(250),
                         ButtonRow(IDC_SH_ADD_COMMAND, IDS_SA_ADD_DOTS),
                         ButtonRow(IDC_SH_DELETE_COMMAND, IDS_APP_DELETE).Beside(),
                     }),
      m_commands(this, {IDC_SH_COMMANDS, IDC_SH_ADD_COMMAND, IDC_SH_DELETE_COMMAND},
                 {{IDS_SA_COL_COMMAND, 100},
                  {IDS_SA_COL_FUNCTION, 100},
                  {IDS_SA_COL_ARGS, 50},
                  {IDS_SA_COL_DESCRIPTION, 170},
                  {IDS_SA_COL_USAGE, 170}}) {
    m_commands.Source(ServerAppRecords(Lirra(), kApp, &M::commands))
        .Rows([](const ShellCommand& c) {
            // The texts must keep the order of the five columns given to m_commands above: name,
            // function, arguments, description, usage.
            return std::vector<std::string>{c.name, c.function, std::to_string(c.argumentCount),
                                            c.description, c.usage};
        })
        // A new command may not take a name the list has.
        .EditWith([this](ShellCommand& command, bool isNew) {
            CShCommandEdit dialog(Lirra(), this);
            const M* model = ServerAppModel<M>(Lirra(), kApp);
            // Names are collected for a new command alone; an existing one would find its own name
            // in the list and be refused.
            if (isNew && model)
                dialog.m_taken = RecordNames(model->commands, &ShellCommand::name);
            // The first callback hands the record to the dialog, the second copies the dialog's
            // record back into command.
            return ZoltpRunEditDialog(
                dialog, [&] { dialog.SetCommand(command); }, [&] { command = dialog.m_command; });
        })
        .Replace([this](size_t index, const ShellCommand& command) {
            // The change goes through the model's ReplaceCommand instead of an assignment into the
            // vector; without a model it is dropped.
            if (M* model = ServerAppModel<M>(Lirra(), kApp))
                model->ReplaceCommand(index, command);
        });
    AddRecordList(m_commands);
}

void CPageShellCmd::InitialSetup() {
    SetupPageList(m_commands);
}

void CPageShellCmd::OnLoaded() {
    m_commands.Reload();
}

// ---- the Telnet server

CTelnetShellSheet::CTelnetShellSheet(CLirraStdDocument& document)
    : m_shellBasic(document), m_shellPrompt(document), m_shellUser(document), m_shellCmd(document) {
    // The order here is the order of the pages in the sheet. The sheet is given pointers to the
    // members, so the pages must outlive it; m_shellSheet is declared last and is thus destroyed
    // first.
    for (CZoltpPropertyPage* page :
         std::initializer_list<CZoltpPropertyPage*>{&m_shellBasic, &m_shellPrompt, &m_shellUser, &m_shellCmd})
        m_shellSheet.AddPage(page);
}

namespace {

ZoltpBindingTable TelnetRows(const GUI::CZoltpSheetHost& sheet) {
    // The frame takes its size from the templates of the pages, so they must have been added to
    // the sheet before this call.
    const SIZE frame = ZoltpSheetFrameSize(sheet.PageTemplates());
    return {
        AppMainOutRow(&M::mainOut),
        AppRow(IDC_TELNETD_SESSIONS, &M::sessions, IDC_TELNETD_SESSIONS_SPIN).Text(IDS_SA_SESSIONS),
        AppRow(IDC_TELNETD_AYT, &M::aytReply).Flags(ZB_NO_TRIM).Text(IDS_SA_TELNETD_AYT).Width(180),
        FrameRow(IDC_SA_SHEET_FRAME, short(frame.cx), short(frame.cy)),
    };
}

} // namespace

// CTelnetShellSheet has to stay the first base: bases are constructed in the order of declaration,
// and TelnetRows reads m_shellSheet while the arguments of the second base are evaluated.
CPageAppTelnetd::CPageAppTelnetd(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CTelnetShellSheet(document), CAppPageOf(document, calls, {IDD_SA_TELNETD, IDS_SA_TAB_TELNETD, kApp, IDC_TELNETD_USE, nullptr, IDS_APP_ENABLE,
                  &TelnetSessions},
                 TelnetRows(m_shellSheet)) {
    MapControl(EN_CHANGE, IDC_TELNETD_SESSIONS, [this] { OnSessionsChanged(); });
}

// The sheet's window is a child of this page, but its object lives in the base destroyed last.
// Destroying the window here does it while both the page and the nested pages are still whole.
CPageAppTelnetd::~CPageAppTelnetd() {
    if (m_shellSheet.Sheet().GetSafeHwnd())
        m_shellSheet.Sheet().DestroyWindow();
}

void CPageAppTelnetd::InitialSetup() {
    // The frame row sized in TelnetRows marks the place of the sheet.
    m_shellSheet.Create(this, IDC_SA_SHEET_FRAME, true);
}

void CPageAppTelnetd::OnLoaded() {
    // The nested pages have rows of their own, which the main page's loading does not cover;
    // OnSaved does the same for saving.
    m_shellSheet.LoadData();
}

void CPageAppTelnetd::OnSaved() {
    m_shellSheet.SaveData();
}

void CPageAppTelnetd::ApplyRules(bool on) {
    m_shellSheet.SetEnable(on);
}

void CPageAppTelnetd::OnSessionsChanged() {
    M* model = Model();
    // While the server is off its sessions are not registered, so a typed count must not register
    // them; TelnetSessions handles the stored count as a whole when given the use flag.
    if (!TakesTyping() || !model || !IsChecked(IDC_TELNETD_USE))
        return;
    // The stored count is passed by reference and updated inside. Typing 5 over a stored 2 stores
    // 5 and then calls AddTelnetdSessions(3).
    ApplySessionCount(
        model->sessions, Engine()->TypedNumber(IDC_TELNETD_SESSIONS),
        [this](int n) { Calls().AddTelnetdSessions(n); }, [this](int n) { Calls().RemoveTelnetdSessions(n); });
}
