/*
 * Builds the property pages of the client applications from tables: each constructor hands its
 * base class a description of the page and the rows that tie controls to members of the model.
 * What a table cannot express is done in overrides: OnLoaded and OnSaved carry values that no row
 * carries, and ApplyRules enables controls that depend on more than the use box. Click handlers
 * bring the control states up to date first and then change the model or the document's sockets
 * and kernel objects. Model() may give null, so it is tested before each use.
 */
#include "Plugins/Middle/LirraStd/UI/Apps/ClientPages.h"

#include "Plugins/Middle/LirraStd/UI/Apps/AppsUiIds.h"

#include "PluginFramework/Gui/ZoltpText.h"

#include "Platform/Gui/Controls.h"

using namespace GUI;

namespace {

// The characters of a file name.
constexpr const char* kFileNameChars = "._0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

} // namespace

// A negative result of the search means that no item fits, and the first one is taken instead:
// with the items C and D and a stored X, C is selected. An empty list is left alone, as it has no
// item 0 to select.
void SelectDrive(CComboBox* box, const std::string& drive) {
    if (box && box->GetCount() > 0 && ZoltpSelectString(*box, drive) < 0)
        box->SetCurSel(0);
}

// A missing box, a control of another kind and a list without a selection all end in the same
// default, so callers can pass the result of a dynamic_cast without testing it.
std::string SelectedDrive(CComboBox* box) {
    return box && box->GetCurSel() >= 0 ? box->GetLBText(box->GetCurSel()) : std::string("C");
}

// ---- DNS client

CPageAppDNSc::CPageAppDNSc(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CAppPageOf(document, calls, {IDD_APP_DNSC, IDS_APP_TAB_DNSC, "DNSc", IDC_DNSC_USE, nullptr, IDS_APP_ENABLE,
                  [](CAppDocumentCalls& calls, CLirraNetApp&, bool use) { calls.SetDNScSockets(use); }},
                 {}) {}

// ---- Ping

CPageAppPing::CPageAppPing(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CAppPageOf(document, calls, {IDD_APP_PING, IDS_APP_TAB_PING, "Ping", IDC_PING_USE, nullptr, IDS_APP_PING_USE,
                  [](CAppDocumentCalls& calls, CLirraNetApp&, bool use) { calls.SetPingSockets(use); }},
                 {}) {}

// The call in the page's description is given the state of the use box, while this one passes the
// flag held by the model. Without a model the sockets are left as they are.
void CPageAppPing::OnLoaded() {
    if (const CLirraPing* model = Model())
        Calls().SetPingSockets(model->enable());
}

// ---- BOOTP client

CPageAppBOOTPc::CPageAppBOOTPc(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CAppPageOf(document, calls, {IDD_APP_BOOTPC, IDS_APP_TAB_BOOTPC, "BOOTPc", IDC_BOOTPC_USE, nullptr, IDS_APP_ENABLE,
                  [](CAppDocumentCalls& calls, CLirraNetApp&, bool use) { calls.SetBOOTPcSockets(use); }},
                 {
                     AppRow(IDC_BOOTPC_DNS_NUM, &CLirraBootpc::dnsCount, IDC_BOOTPC_DNS_NUM_SPIN)
                         .Text(IDS_APP_BOOTPC_DNS_NUM),
                     AppRow(IDC_BOOTPC_GW_NUM, &CLirraBootpc::gatewayCount, IDC_BOOTPC_GW_NUM_SPIN)
                         .Text(IDS_APP_BOOTPC_GW_NUM),
                     AppRow(IDC_BOOTPC_INI, &CLirraBootpc::initInsteadOfDhcp)
                         .Flags(ZB_UNCHECK_IF_MISSING | ZB_NO_ENABLE)
                         .Text(IDS_APP_BOOTPC_INI),
                     AppRow(IDC_BOOTPC_FUNC, &CLirraBootpc::bootFunction)
                         .Chars(kZoltpIdentifierChars)
                         .Limit(128)
                         .Flags(ZB_NO_ENABLE)
                         .Text(IDS_APP_BOOTPC_FUNC)
                         .Width(150),
                 }) {
    // The function's field depends on this box as well as on the use box, so a click here has to
    // bring the control states up to date too.
    MapCommand(IDC_BOOTPC_INI, [this] { UpdateControlStates(); });
}

// Both rows carry ZB_NO_ENABLE and get their state here. With the page in use and the box
// unchecked, the box can be clicked but the function's name cannot be edited; with the page not in
// use both are disabled, whatever the box shows.
void CPageAppBOOTPc::ApplyRules(bool on) {
    EnableControl(IDC_BOOTPC_INI, on);
    EnableControl(IDC_BOOTPC_FUNC, on && IsChecked(IDC_BOOTPC_INI));
}

// ---- File system

namespace {

// A radio button of the selection: 0 the other file system, anything else the simple one.
ZoltpBinding Selection(int id, size_t button, ZoltpChoice choice, UINT flags, UINT text) {
    // Both radio buttons are bound to the same member, and only the button's index, the choice and
    // the flags tell them apart. One of the two rows must stay load-only, or both would write the
    // member on a save.
    ZoltpBinding row = AppRadio(id, &CLirraFfsys::selection, button);
    row.choice = choice;
    return row.Flags(flags).Text(text);
}

} // namespace

CPageAppFfsys::CPageAppFfsys(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CAppPageOf(document, calls, 
          {IDD_APP_FFSYS, IDS_APP_TAB_FFSYS, "FFSYS", IDC_FFSYS_USE, nullptr, IDS_APP_ENABLE},
          {
              // Saved by the other one: 0 when it is checked, else 1.
              Selection(IDC_FFSYS_OTHER, 0, ZoltpChoice::FlagClear, 0, IDS_APP_FFSYS_OTHER)
                  .Layout(ZL_NEW_GROUP),
              Selection(IDC_FFSYS_SIMPLE, 1, ZoltpChoice::Flag, ZB_LOAD_ONLY, IDS_APP_FFSYS_SIMPLE),
              NoElement(AppRow(IDC_FFSYS_INC, &CLirraFfsys::includeFile))
                  .Chars(kFileNameChars)
                  .Flags(ZB_NO_TRIM | ZB_NO_ENABLE)
                  .Text(IDS_APP_FFSYS_INC)
                  .Width(150),
              // The drive is selected and saved by the page (SelectDrive).
              [] {
                  // The combo rule and the flags are assigned to a named row, which is why a
                  // lambda builds it. The assignment to flags replaces those set by AppRow instead
                  // of adding to them. ZB_LOAD_ONLY keeps the engine from saving the drive, so
                  // OnSaved remains its one writer.
                  ZoltpBinding row = AppRow(IDC_FFSYS_DRV, &CLirraFfsys::drive);
                  row.comboRule = ZoltpComboRule::Text;
                  row.flags = ZB_LOAD_ONLY;
                  return row.EnabledBy(IDC_FFSYS_SIMPLE).Style(CBS_SORT).Text(IDS_APP_FFSYS_DRV).Width(60);
              }(),
              AppRow(IDC_FFSYS_FILE_CNT, &CLirraFfsys::fileCount, IDC_FFSYS_FILE_CNT_SPIN)
                  .EnabledBy(IDC_FFSYS_SIMPLE)
                  .Text(IDS_APP_FFSYS_FILE_CNT),
              AppRow(IDC_FFSYS_FILE_LEN, &CLirraFfsys::fileSize, IDC_FFSYS_FILE_LEN_SPIN)
                  .EnabledBy(IDC_FFSYS_SIMPLE)
                  .Text(IDS_APP_FFSYS_FILE_LEN),
          }) {
    // The include file depends on one button, and the drive and the limits on the other, so a
    // click on either has to refresh the states of both sets.
    for (int id : {IDC_FFSYS_OTHER, IDC_FFSYS_SIMPLE})
        MapCommand(UINT(id), [this] { UpdateControlStates(); });
}

// The selection is made after the rows are loaded, because SelectDrive adds its own fallback to
// the first item. It changes the box alone; the model keeps its drive until the page is saved.
void CPageAppFfsys::OnLoaded() {
    if (const CLirraFfsys* model = Model())
        SelectDrive(dynamic_cast<CComboBox*>(GetDlgItem(IDC_FFSYS_DRV)), model->drive);
}

// Stores what the box shows, fallback included: if the stored drive was not in the list and
// SelectDrive chose the first item, a save replaces the old drive by that item. Without any
// selection the model gets "C".
void CPageAppFfsys::OnSaved() {
    if (CLirraFfsys* model = Model())
        model->drive = SelectedDrive(dynamic_cast<CComboBox*>(GetDlgItem(IDC_FFSYS_DRV)));
}

// Only the include file is handled here, since its row has ZB_NO_ENABLE. The drive, the file count
// and the file size name the simple button in EnabledBy and need no line in this rule.
void CPageAppFfsys::ApplyRules(bool on) {
    EnableControl(IDC_FFSYS_INC, on && IsChecked(IDC_FFSYS_OTHER));
}

// ---- DHCP and SNTP clients: the sample task

namespace {

// The group of the sample task: its box, the server (SNTP only), the
// interval and the callback, enabled by the page's own rule.
template <class M> ZoltpBindingTable SampleRows(ZoltpBindingTable rows, bool withServer) {
    // The table comes in by value with the page's own rows, and the sample rows are appended
    // behind them. The order of the calls is the order of the rows, so everything that belongs in
    // the box has to be pushed between GroupRow and GroupEndRow.
    rows.push_back(GroupRow(0, IDC_SAMPLE_GROUP));
    rows.push_back(AppRow(IDC_SAMPLE_TASK, &M::sampleOutput)
                       .Flags(ZB_UNCHECK_IF_MISSING | ZB_NO_ENABLE)
                       .Text(IDS_APP_SAMPLE_TASK));
    // The member serverAddress is named only when M is CLirraSntpc, so the template also compiles
    // for a model without such a member. An ordinary if would not do, as its body is compiled for
    // every M. The withServer argument can leave the row out but cannot add it for another model.
    if constexpr (std::is_same_v<M, CLirraSntpc>)
        if (withServer)
            rows.push_back(NoElement(AppRow(IDC_SAMPLE_SERVER, &M::serverAddress))
                               .Flags(ZB_NO_ENABLE)
                               .Text(IDS_APP_SNTPC_SERVER)
                               .LabelId(IDC_SAMPLE_SERVER_LABEL)
                               .Width(150));
    rows.push_back(AppRow(IDC_SAMPLE_INTERVAL, &M::checkInterval, IDC_SAMPLE_INTERVAL_SPIN)
                       .Flags(ZB_NO_ENABLE)
                       .Text(IDS_APP_CHECK_INTERVAL)
                       .LabelId(IDC_SAMPLE_INTERVAL_LABEL));
    rows.push_back(NoElement(AppRow(IDC_SAMPLE_CALLBACK, &M::resultCallback))
                       .Flags(ZB_NO_ENABLE)
                       .Text(IDS_APP_RESULT_CALLBACK)
                       .LabelId(IDC_SAMPLE_CALLBACK_LABEL)
                       .Width(150));
    rows.push_back(GroupEndRow());
    return rows;
}

} // namespace

// The description has no socket call, unlike those of most pages here: whether the sockets are
// needed depends on the sample task and on the interfaces too, which SyncSampleTask works out
// after each click.
CPageAppDHCPCli::CPageAppDHCPCli(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CAppPageOf(document, calls, 
          {IDD_APP_DHCPCLI, IDS_APP_TAB_DHCPCLI, "DHCPClient", IDC_DHCPCLI_USE, nullptr, IDS_APP_DHCPCLI_USE},
          SampleRows<CLirraDhcpCli>(
              {AppRow(IDC_DHCPCLI_RETRY, &CLirraDhcpCli::retryCount, IDC_DHCPCLI_RETRY_SPIN)
                   .Text(IDS_APP_RETRY_COUNT)},
              false)) {
    MapCommand(IDC_SAMPLE_TASK, [this] { OnSampleClicked(); });
}

namespace {

// Without sample files the sample part is taken off the page.
void HideSampleGroup(CAppPage& page, CZoltpPageEngine* engine, const DEXML::CZoltDexmlNetApp* element) {
    // A missing element counts as one without sample files, so the group is hidden in that case
    // too. Without an engine or a window there is nothing to hide yet.
    if (!engine || !page.GetSafeHwnd() || (element && element->HasSampleFiles()))
        return;
    if (CWnd* group = page.GetDlgItem(IDC_SAMPLE_GROUP))
        group->ShowWindow(SW_HIDE);
    // The box is unchecked as well as hidden, because ApplyRules and SyncSampleTask read its check
    // mark and not its visibility. A hidden but checked box would still add the sample task's
    // kernel objects at the next click on the use box.
    if (auto* box = dynamic_cast<CButton*>(page.GetDlgItem(IDC_SAMPLE_TASK)))
        box->SetCheck(BST_UNCHECKED);
    // One list serves both pages, though the DHCP client's table has no server row. The group box
    // is not in it and is hidden by its window above.
    for (int id : {IDC_SAMPLE_TASK, IDC_SAMPLE_SERVER, IDC_SAMPLE_INTERVAL, IDC_SAMPLE_CALLBACK})
        engine->ShowRow(id, false);
}

} // namespace

// The base class goes first, so that the hiding is the last step and is not undone by what the
// base does to the rows.
void CPageAppDHCPCli::ApplyDescription() {
    CAppPageOf::ApplyDescription();
    HideSampleGroup(*this, Engine(), Element());
}

// The sample box follows the use box, and the rest needs both. The spin is listed beside its edit,
// as it is a control of its own and would otherwise stay active next to a disabled field.
void CPageAppDHCPCli::ApplyRules(bool on) {
    EnableControl(IDC_SAMPLE_TASK, on);
    const bool sample = on && IsChecked(IDC_SAMPLE_TASK);
    for (int id : {IDC_SAMPLE_INTERVAL, IDC_SAMPLE_INTERVAL_SPIN, IDC_SAMPLE_CALLBACK})
        EnableControl(id, sample);
}

void CPageAppDHCPCli::OnUseClicked() {
    // The flag itself is stored by the commit.
    UpdateControlStates();
    // This works before the commit because it reads the two check boxes and not the model's flag,
    // which still has its old value here.
    SyncSampleTask();
}

// The sample flag goes into the model at once, while the flag of the use box waits for the commit.
// The synchronisation comes last and reads the box, so it also works without a model.
void CPageAppDHCPCli::OnSampleClicked() {
    UpdateControlStates();
    if (CLirraDhcpCli* model = Model())
        model->sampleOutput = IsChecked(IDC_SAMPLE_TASK);
    SyncSampleTask();
}

// With both boxes checked the objects are added and the sockets switched on. In every other case
// the objects are removed, and the sockets are switched off only if no interface uses DHCP. For
// example, with the use box checked, the sample box unchecked and one DHCP interface, the objects
// go and the sockets keep the state they had.
void CPageAppDHCPCli::SyncSampleTask() {
    CAppDocumentCalls& calls = Calls();
    if (IsChecked(IDC_DHCPCLI_USE) && IsChecked(IDC_SAMPLE_TASK)) {
        calls.AddNetAppKernelObjects("DHCPClient");
        calls.SetDHCPClientSockets(true);
        return;
    }
    calls.RemoveNetAppKernelObjects("DHCPClient");
    // The sockets stay while an interface still takes its address by DHCP.
    if (calls.CountDhcpInterfaces() <= 0)
        calls.SetDHCPClientSockets(false);
}

CPageAppSNTPc::CPageAppSNTPc(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CAppPageOf(document, calls, {IDD_APP_SNTPC, IDS_APP_TAB_SNTPC, "SNTPc", IDC_SNTPC_USE, nullptr, IDS_APP_ENABLE},
                 SampleRows<CLirraSntpc>({}, true)) {
    MapCommand(IDC_SAMPLE_TASK, [this] { OnSampleClicked(); });
}

// The same order as on the DHCP client's page: the base class first, then the hiding, which also
// takes away the server's row.
void CPageAppSNTPc::ApplyDescription() {
    CAppPageOf::ApplyDescription();
    HideSampleGroup(*this, Engine(), Element());
}

// The server, the interval with its spin and the callback belong to the sample task, so they need
// both boxes. With the use box alone only the sample box can be clicked.
void CPageAppSNTPc::ApplyRules(bool on) {
    EnableControl(IDC_SAMPLE_TASK, on);
    const bool sample = on && IsChecked(IDC_SAMPLE_TASK);
    for (int id : {IDC_SAMPLE_SERVER, IDC_SAMPLE_INTERVAL, IDC_SAMPLE_INTERVAL_SPIN, IDC_SAMPLE_CALLBACK})
        EnableControl(id, sample);
}

// Unlike the DHCP client's page, this one stores the flag itself. It does so before the sockets
// and kernel objects are changed, so code that reads the model during those calls finds the new
// value. The sockets follow the use box alone, whatever the sample box says.
void CPageAppSNTPc::OnUseClicked() {
    UpdateControlStates();
    const bool use = IsChecked(IDC_SNTPC_USE);
    if (CLirraSntpc* model = Model())
        model->set_enable(use);
    Calls().SetSNTPcSockets(use);
    SyncSampleTask();
}

// The sockets are left out here, since they do not depend on the sample task; only its flag and
// its kernel objects change.
void CPageAppSNTPc::OnSampleClicked() {
    UpdateControlStates();
    if (CLirraSntpc* model = Model())
        model->sampleOutput = IsChecked(IDC_SAMPLE_TASK);
    SyncSampleTask();
}

// The objects exist only while both boxes are checked, so unchecking either one removes them. The
// boxes are read afresh, which lets both click handlers share this method.
void CPageAppSNTPc::SyncSampleTask() {
    if (IsChecked(IDC_SNTPC_USE) && IsChecked(IDC_SAMPLE_TASK))
        Calls().AddNetAppKernelObjects("SNTPc");
    else
        Calls().RemoveNetAppKernelObjects("SNTPc");
}

// ---- FTP, POP3 and SMTP clients

namespace {

// An SSL box: shown only where SSL is installed; its flag stays either way.
void ShowSslBox(CAppPage& page, int id) {
    // The window is tested before the control is looked up, as a page not yet created has no
    // controls. Both states are set explicitly, so a box hidden by an earlier load appears again
    // once SSL is available. The check mark is not touched, so hiding the box does not change the
    // value it holds.
    if (CWnd* box = page.GetSafeHwnd() ? page.GetDlgItem(id) : nullptr)
        box->ShowWindow(page.Calls().IsSSLAvailable() ? SW_SHOW : SW_HIDE);
}

// A number stored as typed: no correction when it is left.
ZoltpBinding AsTyped(ZoltpBinding row) {
    // Only this one bit is cleared; the other flags of the row stay as AppRow set them.
    row.flags &= ~ZB_KILLFOCUS;
    return row;
}

// The MIME boundary's characters.
constexpr const char* kBoundaryChars =
    "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ'()+_,-./:=? ";

} // namespace

CPageAppFTPc::CPageAppFTPc(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CAppPageOf(document, calls, {IDD_APP_FTPC, IDS_APP_TAB_FTPC, "FTPc", IDC_FTPC_USE, nullptr, IDS_APP_ENABLE,
                  [](CAppDocumentCalls& calls, CLirraNetApp&, bool use) { calls.SetFTPcSockets(use); }},
                 {NoElement(AppRow(IDC_FTPC_SSL, &CLirraFtpc::ssl)).Text(IDS_APP_FTPC_SSL)}) {}

void CPageAppFTPc::OnLoaded() {
    ShowSslBox(*this, IDC_FTPC_SSL);
}

CPageAppPOP3c::CPageAppPOP3c(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CAppPageOf(document, calls, 
          {IDD_APP_POP3C, IDS_APP_TAB_POP3C, "POP3c", IDC_POP3C_USE, nullptr, IDS_APP_ENABLE,
           [](CAppDocumentCalls& calls, CLirraNetApp&, bool use) { calls.SetPOP3cSockets(use); }},
          {
              AppRow(IDC_POP3C_PBS, &CLirraPop3c::popBeforeSmtp).Text(IDS_APP_POP3C_PBS),
              NoElement(AppRow(IDC_POP3C_SSL, &CLirraPop3c::ssl)).Flags(ZB_NO_ENABLE).Text(IDS_APP_POP3C_SSL),
          }) {}

// The visibility is set on every load, while ApplyRules decides whether the box can be clicked;
// neither step replaces the other.
void CPageAppPOP3c::OnLoaded() {
    ShowSslBox(*this, IDC_POP3C_SSL);
}

// The SSL row has ZB_NO_ENABLE, so its state is set here. The row for POP before SMTP has no such
// flag and is left to the base class.
void CPageAppPOP3c::ApplyRules(bool on) {
    // Without the use box's element the SSL box keeps its state.
    if (RowElement(IDC_POP3C_USE))
        EnableControl(IDC_POP3C_SSL, on);
}

// Each time-out finds its spin at the ID of its edit plus one, so these IDs have to stay in pairs:
// an ID inserted between them would tie the edit to another control. The boundary has ZB_NO_TRIM
// because a space is among its permitted characters, and trimming would change a text that begins
// or ends with one. The two static lines share IDC_STATIC and cannot be told apart by ID.
CPageAppSMTPua::CPageAppSMTPua(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CAppPageOf(document, calls, 
          {IDD_APP_SMTPUA, IDS_APP_TAB_SMTPUA, "SMTPua", IDC_SMTPUA_USE, nullptr, IDS_APP_ENABLE,
           [](CAppDocumentCalls& calls, CLirraNetApp&, bool use) { calls.SetSMTPuaSockets(use); },
           IDS_APP_SMTPUA_TIP},
          {
              AppRow(IDC_SMTPUA_MIME, &CLirraSmtpua::boundaryHead)
                  .Chars(kBoundaryChars)
                  .Limit(70)
                  .Flags(ZB_NO_TRIM)
                  .Text(IDS_APP_SMTPUA_MIME)
                  .Width(180),
              GroupRow(IDS_APP_SMTPUA_TIMEOUTS),
              // No correction on leaving: a time-out is stored as typed.
              AsTyped(AppRow(IDC_SMTPUA_TMO_CMD, &CLirraSmtpua::commandTimeout, IDC_SMTPUA_TMO_CMD + 1))
                  .Text(IDS_APP_SMTPUA_TMO_CMD),
              AsTyped(AppRow(IDC_SMTPUA_TMO_INIT, &CLirraSmtpua::connectTimeout, IDC_SMTPUA_TMO_INIT + 1))
                  .Text(IDS_APP_SMTPUA_TMO_INIT),
              StaticRow(IDC_STATIC, IDS_APP_SMTPUA_RECEIVE),
              AsTyped(AppRow(IDC_SMTPUA_TMO_MAIL, &CLirraSmtpua::mailTimeout, IDC_SMTPUA_TMO_MAIL + 1))
                  .Text(IDS_APP_SMTPUA_TMO_MAIL),
              AsTyped(AppRow(IDC_SMTPUA_TMO_RCPT, &CLirraSmtpua::rcptTimeout, IDC_SMTPUA_TMO_RCPT + 1))
                  .Text(IDS_APP_SMTPUA_TMO_RCPT)
                  .Beside(),
              StaticRow(IDC_STATIC, IDS_APP_SMTPUA_AFTER_DATA),
              AsTyped(
                  AppRow(IDC_SMTPUA_TMO_DATA1, &CLirraSmtpua::dataHeaderTimeout, IDC_SMTPUA_TMO_DATA1 + 1))
                  .Text(IDS_APP_SMTPUA_TMO_DATA1),
              AsTyped(AppRow(IDC_SMTPUA_TMO_DATA2, &CLirraSmtpua::dataTimeout, IDC_SMTPUA_TMO_DATA2 + 1))
                  .Text(IDS_APP_SMTPUA_TMO_DATA2)
                  .Beside(),
              AsTyped(
                  AppRow(IDC_SMTPUA_TMO_DATA3, &CLirraSmtpua::dataFooterTimeout, IDC_SMTPUA_TMO_DATA3 + 1))
                  .Text(IDS_APP_SMTPUA_TMO_DATA3),
              GroupEndRow(),
              NoElement(AppRow(IDC_SMTPUA_SSL, &CLirraSmtpua::ssl)).Text(IDS_APP_SMTPUA_SSL),
          }) {}

void CPageAppSMTPua::OnLoaded() {
    ShowSslBox(*this, IDC_SMTPUA_SSL);
}

// ---- RSTP and TFTP client

CPageAppRSTP::CPageAppRSTP(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CAppPageOf(document, calls, 
          {IDD_APP_RSTP, IDS_APP_TAB_RSTP, "RSTP", IDC_RSTP_USE, nullptr, IDS_APP_ENABLE,
           [](CAppDocumentCalls& calls, CLirraNetApp&, bool use) { calls.SetRSTPResources(use); }},
          {
              AppRow(IDC_RSTP_HELLO, &CLirraRSTP::helloTime, IDC_RSTP_HELLO + 1).Text(IDS_APP_RSTP_HELLO),
              AppRow(IDC_RSTP_MAXAGE, &CLirraRSTP::maxAge, IDC_RSTP_MAXAGE + 1).Text(IDS_APP_RSTP_MAXAGE),
              AppRow(IDC_RSTP_PRIORITY, &CLirraRSTP::bridgePriority, IDC_RSTP_PRIORITY + 1)
                  .Text(IDS_APP_RSTP_PRIORITY),
              AppRow(IDC_RSTP_FWDDLY, &CLirraRSTP::forwardDelay, IDC_RSTP_FWDDLY + 1)
                  .Text(IDS_APP_RSTP_FWDDLY),
          }) {}

CPageAppTFTPc::CPageAppTFTPc(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CAppPageOf(document, calls, {IDD_APP_TFTPC, IDS_APP_TAB_TFTPC, "TFTPc", IDC_TFTPC_USE, nullptr, IDS_APP_ENABLE,
                  [](CAppDocumentCalls& calls, CLirraNetApp&, bool use) { calls.SetTFTPcSockets(use); }},
                 {AppRow(IDC_TFTP_RETRY, &CLirraTftpc::retryCount, IDC_TFTP_RETRY_SPIN)
                      .Text(IDS_APP_COMM_RETRY_COUNT)}) {}

// ---- BSD wrapper

namespace {

// The exponent of a buffer: its spin beside the size, its edit hidden, its
// element the size's entry's; the size is the model's.
ZoltpBinding Exponent(int id, int spinId, uint32_t CLirraBSDwrp::*size) {
    ZoltpBinding row = AppRow(id, size, spinId);
    // The row is built from the size and then cut off from it. If the field stayed bound, a save
    // would store the exponent as the size: 13 bytes instead of the 8192 that 13 stands for.
    row.field = ZoltpField();
    return row.Beside().Hidden().Width(12);
}

// The field cannot be typed into: OnChanged writes it from the exponent. It keeps its binding to
// the model, through which the size is loaded and stored.
ZoltpBinding Bytes(int id, uint32_t CLirraBSDwrp::*field, UINT text) {
    return NoElement(AppRow(id, field)).Style(ES_READONLY).Groups(0).Flags(ZB_NO_ENABLE).Text(text);
}

} // namespace

CPageAppBSDwrp::CPageAppBSDwrp(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CAppPageOf(document, calls, {IDD_APP_BSDWRP, IDS_APP_TAB_BSDWRP, "BSDwrp", IDC_BSDWRP_USE, nullptr, IDS_APP_ENABLE,
                  [](CAppDocumentCalls& calls, CLirraNetApp&, bool use) { calls.SetBSDwrpSockets(use); }},
                 {
                     AppRow(IDC_BSDWRP_TCPS, &CLirraBSDwrp::tcpSockets, IDC_BSDWRP_TCPS_SPIN)
                         .Text(IDS_APP_BSDWRP_TCPS),
                     AppRow(IDC_BSDWRP_UDPS, &CLirraBSDwrp::udpSockets, IDC_BSDWRP_UDPS_SPIN)
                         .Text(IDS_APP_BSDWRP_UDPS),
                     NumberRow(IDC_BSDWRP_TASKS, IDC_BSDWRP_TASKS_SPIN, nullptr, nullptr, ZoltpField(), 0)
                         .Hidden()
                         .Text(IDS_APP_BSDWRP_TASKS),
                     GroupRow(IDS_APP_BSDWRP_BUFFERS),
                     Bytes(IDC_BSDWRP_SNDBUF, &CLirraBSDwrp::sendBuffer, IDS_APP_BSDWRP_SNDBUF),
                     Exponent(IDC_BSDWRP_SNDPOW, IDC_BSDWRP_SNDPOW_SPIN, &CLirraBSDwrp::sendBuffer),
                     Bytes(IDC_BSDWRP_RCVBUF, &CLirraBSDwrp::receiveBuffer, IDS_APP_BSDWRP_RCVBUF),
                     Exponent(IDC_BSDWRP_RCVPOW, IDC_BSDWRP_RCVPOW_SPIN, &CLirraBSDwrp::receiveBuffer),
                     GroupEndRow(),
                 }) {
    // The two size fields are not in the list, as OnChanged writes them itself and a notification
    // from them would only lead back into it. One handler serves all five controls, since it
    // recomputes everything each time.
    for (int id : {IDC_BSDWRP_TCPS, IDC_BSDWRP_UDPS, IDC_BSDWRP_TASKS, IDC_BSDWRP_SNDPOW, IDC_BSDWRP_RCVPOW})
        MapControl(EN_CHANGE, UINT(id), [this] { OnChanged(); });
}

// The exponent rows are built with Hidden, so their spins have to be shown explicitly. The edits
// stay out of sight but are still needed: they hold the number the spin moves, and OnChanged reads
// it from there.
void CPageAppBSDwrp::InitialSetup() {
    // The exponents are moved by their spins only.
    ShowControl(IDC_BSDWRP_SNDPOW_SPIN, true);
    ShowControl(IDC_BSDWRP_RCVPOW_SPIN, true);
}

// The engine loads the sizes through their rows, but the exponents have no field, so they are
// worked out from the model here.
void CPageAppBSDwrp::OnLoaded() {
    const CLirraBSDwrp* model = Model();
    if (!model)
        return;
    // Setting the text of an edit sends EN_CHANGE, which is mapped to OnChanged. The scope marks
    // the writes as the page's own, so that a load is not taken for typing and stored back.
    CZoltpPageEngine::WriteScope writing(Engine());
    for (auto [bytes, exponent] : {std::pair{&CLirraBSDwrp::sendBuffer, IDC_BSDWRP_SNDPOW},
                                   std::pair{&CLirraBSDwrp::receiveBuffer, IDC_BSDWRP_RCVPOW}})
        if (CWnd* edit = GetDlgItem(exponent))
            edit->SetWindowText(FormatSigned(SocketBufferExponent(model->*bytes)));
}

// The order matters: the sizes are first written from the exponents, then read back from their
// edits together with the two socket counts and stored. Stored first, the model would get the
// sizes from before the change. A row without a number field, or an edit without a readable
// number, leaves its member unchanged. The count of tasks has no field and is not stored.
void CPageAppBSDwrp::OnChanged() {
    CZoltpPageEngine* engine = Engine();
    if (!TakesTyping())
        return;
    {
        // The block ends the write scope before the model is filled, so it covers only the texts
        // set here.
        CZoltpPageEngine::WriteScope writing(engine);
        for (auto [bytes, exponent] : {std::pair{IDC_BSDWRP_SNDBUF, IDC_BSDWRP_SNDPOW},
                                       std::pair{IDC_BSDWRP_RCVBUF, IDC_BSDWRP_RCVPOW}}) {
            // An empty or unreadable edit gives no value, and the size beside it keeps its text
            // until a usable exponent is there.
            const std::optional<int64_t> e = engine->TypedNumber(exponent);
            // Exponents from 0 to 30 are accepted: 13 gives 8192, and 30 gives 1073741824, the
            // largest power of two that also fits a signed 32-bit number. The shift is done in 64
            // bits, and the test keeps a negative or oversized count out of it.
            if (e && *e >= 0 && *e < 31)
                GetDlgItem(bytes)->SetWindowText(FormatSigned(int64_t(1) << *e));
        }
    }
    // Each count and buffer as it is typed, never a number the keys pass on the way.
    if (CLirraBSDwrp* model = Model())
        for (int id : {IDC_BSDWRP_TCPS, IDC_BSDWRP_UDPS, IDC_BSDWRP_SNDBUF, IDC_BSDWRP_RCVBUF})
            if (const ZoltpBinding* row = engine->Row(id); row && row->field.IsNumber())
                if (const std::optional<int64_t> typed = engine->TypedNumber(id))
                    row->field.setNumber(model, *typed);
}

// This rule only ever disables; it never switches a control back on. While the page is not in use,
// it needs to deal with nothing but the task count and its spin.
void CPageAppBSDwrp::ApplyRules(bool on) {
    if (!on) {
        EnableControl(IDC_BSDWRP_TASKS, false);
        EnableControl(IDC_BSDWRP_TASKS_SPIN, false);
        return;
    }
    // The two buffers stand or fall together: if the description has only the receive exponent,
    // the send and the receive controls are all disabled. A size whose exponent could not be moved
    // would have no way to change.
    if (!RowElement(IDC_BSDWRP_SNDPOW) || !RowElement(IDC_BSDWRP_RCVPOW))
        for (int id : {IDC_BSDWRP_SNDBUF, IDC_BSDWRP_RCVBUF, IDC_BSDWRP_SNDPOW, IDC_BSDWRP_SNDPOW_SPIN,
                       IDC_BSDWRP_RCVPOW, IDC_BSDWRP_RCVPOW_SPIN})
            EnableControl(id, false);
}
