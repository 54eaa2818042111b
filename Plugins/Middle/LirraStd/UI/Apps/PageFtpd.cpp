/*
 * Binds the FTP server's settings to controls and keeps its registered sessions in step with them.
 * Plain fields travel through the binding rows, while the drive is selected and read back by the
 * page and the users go through a record list. Sessions reach the document by two routes:
 * FtpdSessions adds or removes the whole count by the use flag, and OnSessionsChanged handles a
 * number typed while the server is on.
 */
#include "Plugins/Middle/LirraStd/UI/Apps/PageFtpd.h"

#include "Plugins/Middle/LirraStd/UI/Apps/AppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ClientPages.h"
#include "Plugins/Middle/LirraStd/UI/Apps/LoginUserDlg.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsSupport.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsUiIds.h"

#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Controls.h"

using namespace GUI;

namespace {

constexpr const char* kDigits = "1234567890";

ZoltpBindingTable FtpdRows() {
    using M = CLirraFtpd;
    return {
        AppMainOutRow(&M::mainOut),
        AppRow(IDC_FTPD_SESSIONS, &M::sessions, IDC_FTPD_SESSIONS_SPIN).Chars(kDigits).Text(IDS_SA_SESSIONS),
        [] {
            // Selected and saved by the page, as the file system's drive.
            ZoltpBinding row = AppRow(IDC_FTPD_DRIVE, &M::drive);
            row.comboRule = ZoltpComboRule::Text;
            row.flags = ZB_LOAD_ONLY;
            return row.Style(CBS_SORT).Text(IDS_SA_FTPD_DRIVE).Width(60);
        }(),
        GroupRow(IDS_SA_FTPD_USERS),
        ListRow(IDC_FTPD_USERS, 40).Style(LVS_SINGLESEL),
        ButtonRow(IDC_FTPD_ADD_USER, IDS_APP_ADD),
        ButtonRow(IDC_FTPD_DELETE_USER, IDS_APP_DELETE).Beside(),
        NoElement(AppRow(IDC_FTPD_USE_AUTHCBK, &M::useAuthCallback)).Text(IDS_SA_AUTH_CALLBACK),
        NoElement(AppRow(IDC_FTPD_AUTHCBK, &M::authCallback))
            .EnabledBy(IDC_FTPD_USE_AUTHCBK)
            .Width(110)
            .Beside(),
        GroupEndRow(),
        GroupRow(IDS_SA_FTPD_TIMEOUTS),
        AppRow(IDC_FTPD_CMD_TMO, &M::commandTimeout, IDC_FTPD_CMD_TMO_SPIN).Text(IDS_SA_FTPD_CMD_TMO),
        AppRow(IDC_FTPD_DAT_TMO, &M::dataTimeout, IDC_FTPD_DAT_TMO_SPIN).Text(IDS_SA_FTPD_DAT_TMO),
        AppRow(IDC_FTPD_IDLE_TMO, &M::idleTimeout, IDC_FTPD_IDLE_TMO_SPIN).Text(IDS_SA_FTPD_IDLE_TMO),
        GroupEndRow(),
        GroupRow(IDS_SA_FTPD_SECURITY),
        AppRow(IDC_FTPD_NOT_WELLKNOWN, &M::refuseWellKnown).Text(IDS_SA_FTPD_NOT_WELLKNOWN),
        AppRow(IDC_FTPD_DENY_PORT, &M::denyPortCommand).Text(IDS_SA_FTPD_DENY_PORT),
        NoElement(AppRow(IDC_FTPD_USE_SYST, &M::useSystCommand)).Text(IDS_SA_FTPD_SYST),
        NoElement(AppRow(IDC_FTPD_SYST, &M::systReply)).EnabledBy(IDC_FTPD_USE_SYST).Width(110).Beside(),
        GroupEndRow(),
    };
}

void FtpdSessions(CAppDocumentCalls& calls, CLirraNetApp& app, bool use) {
    // A negative count is taken as zero, so -1 passes 0 and 5 passes 5. The number comes from the
    // model for adding and removing alike, so the two balance as long as the model holds the count
    // last registered.
    const int sessions = std::max(static_cast<CLirraFtpd&>(app).sessions, 0);
    if (use)
        calls.AddFTPdSessions(sessions);
    else
        calls.RemoveFTPdSessions(sessions);
}

} // namespace

CPageAppFtpServer::CPageAppFtpServer(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CAppPageOf(document, calls, {IDD_SA_FTPD, IDS_SA_TAB_FTPD, "FTPd", IDC_FTPD_USE, nullptr, IDS_APP_ENABLE, &FtpdSessions,
                  IDS_SA_FTPD_USE_TIP},
                 FtpdRows()),
      m_users(this, {IDC_FTPD_USERS, IDC_FTPD_ADD_USER, IDC_FTPD_DELETE_USER}, LoginUserColumns()) {
    MapControl(EN_CHANGE, IDC_FTPD_SESSIONS, [this] { OnSessionsChanged(); });
    // The vector is looked up through Model() at each use, not kept, and null tells the list that
    // there is no model to show.
    BindLoginUsers(m_users, this, [this] { return Model() ? &Model()->users : nullptr; });
    AddRecordList(m_users);
    // These boxes decide whether other controls are open, so a click has to refresh the states at
    // once: the first through ApplyRules, the other two through the EnabledBy rows of their text
    // fields.
    for (int id : {IDC_FTPD_DENY_PORT, IDC_FTPD_USE_AUTHCBK, IDC_FTPD_USE_SYST})
        MapCommand(UINT(id), [this] { UpdateControlStates(); });
}

void CPageAppFtpServer::InitialSetup() {
    SetupPageList(m_users);
}

void CPageAppFtpServer::OnLoaded() {
    if (const CLirraFtpd* model = Model())
        SelectDrive(dynamic_cast<CComboBox*>(GetDlgItem(IDC_FTPD_DRIVE)), model->drive);
    m_users.Reload();
}

void CPageAppFtpServer::OnSaved() {
    // The drive's row loads but does not save, so without this step a new selection would not
    // reach the model.
    if (CLirraFtpd* model = Model())
        model->drive = SelectedDrive(dynamic_cast<CComboBox*>(GetDlgItem(IDC_FTPD_DRIVE)));
}

void CPageAppFtpServer::ApplyRules(bool) {
    CWnd* deny = GetDlgItem(IDC_FTPD_DENY_PORT);
    // While the deny box itself is disabled the other box is left alone; otherwise the else branch
    // below could open it on a page that is locked.
    if (!deny || !deny->IsWindowEnabled())
        return;
    if (IsChecked(IDC_FTPD_DENY_PORT)) {
        SetChecked(IDC_FTPD_NOT_WELLKNOWN, false);
        EnableControl(IDC_FTPD_NOT_WELLKNOWN, false);
    } else {
        // Unchecking the deny box opens this one again but does not bring back the tick that was
        // cleared.
        EnableControl(IDC_FTPD_NOT_WELLKNOWN, true);
    }
}

void CPageAppFtpServer::OnSessionsChanged() {
    CLirraFtpd* model = Model();
    // Changes the user did not type are ignored here. With the use box off there is nothing to
    // adjust either, because FtpdSessions hands over the whole count when the server is switched
    // on.
    if (!TakesTyping() || !model || !IsChecked(IDC_FTPD_USE))
        return;
    ApplySessionCount(
        model->sessions, Engine()->TypedNumber(IDC_FTPD_SESSIONS),
        [this](int n) { Calls().AddFTPdSessions(n); }, [this](int n) { Calls().RemoveFTPdSessions(n); });
}
