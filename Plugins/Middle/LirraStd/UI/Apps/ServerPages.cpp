/*
 * Pages for three kinds of interface-bound servers keep the model's record lists and the
 * document's registrations in step. A list's hooks read the model's vector, run a dialog on a
 * record, call the document, change the vector and then reload the page. SNTP and TFTP share hooks
 * that unregister by a count from the end of the list, while DHCP unregisters record by record.
 * The use box sets the enable flag and then registers or unregisters the whole list without
 * emptying it. Hooks that unregister call the document before they change the vector, because the
 * count or record they pass is taken from it.
 */
#include "Plugins/Middle/LirraStd/UI/Apps/ServerPages.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/Model/LirraSettings.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ClientPages.h"
#include "Plugins/Middle/LirraStd/UI/Apps/DhcpdDialog.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Controls.h"

#include <algorithm>

using namespace GUI;

namespace {

// The server list and its buttons, laid out below the page's rows.
void AddListRows(ZoltpBindingTable& rows, int listId, short width = 0) {
    rows.push_back(StaticRow(IDC_STATIC, IDS_APP_SERVER_LIST));
    // Single selection matches the replace and erase hooks, which take one index at a time.
    rows.push_back(ListRow(listId, 45).Style(LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL).Width(width));
    rows.push_back(ButtonRow(IDC_APP_ADD, IDS_APP_ADD));
    rows.push_back(ButtonRow(IDC_APP_DELETE, IDS_APP_DELETE).Beside());
}

} // namespace

// ---- the lists of servers

namespace {

// The hooks of a list of SNTP or TFTP servers on a page.
template <class R>
void BindServerList(CZoltpRecordList<R>& list, CAppPage& page, const ServerDialogSpec& spec,
                    ServerListCalls<R> calls, std::vector<R>* (*servers)(const CLirraStdDocument&)) {
    // The hooks hold the page and the dialog spec by reference, so both must outlive the list; the
    // call table and the accessor are copied. The vector is looked up again in each hook, so no
    // pointer to it is kept between edits.
    list.Source([&page, servers] { return servers(page.Lirra()); })
        .Rows([](const R& server) { return std::vector<std::string>{server.bindIf}; })
        .EditWith([&page, &spec](R& record, bool isNew) {
            CServerInterfaceDialog dialog(page.Lirra(), spec, &page);
            return ZoltpRunEditDialog(
                dialog,
                [&] {
                    // The dialog works on its own fields, filled from the record here and copied
                    // back by the second function. The interface ID and its device name travel
                    // together, since the replace hook compares both.
                    dialog.interfaceId = record.bindIf;
                    dialog.deviceName = record.ifDev;
                    dialog.editMode = !isNew;
                },
                [&] {
                    record.bindIf = dialog.interfaceId;
                    record.ifDev = dialog.deviceName;
                });
        })
        // The dialog refuses an interface that is served already; a second
        // server of it would leave objects without a server.
        .Insert([&page, calls, servers](R& record) {
            // Without a model, or with the same bindIf held already, neither the document nor the
            // list is touched. The call comes first and the record is appended after it, so the
            // document is told while the list still has its old length.
            std::vector<R>* held = servers(page.Lirra());
            if (!held || std::any_of(held->begin(), held->end(),
                                     [&](const R& other) { return other.bindIf == record.bindIf; }))
                return;
            (page.Calls().*calls.addOne)(record);
            held->push_back(record);
        })
        .Replace([&page, calls, servers](size_t index, const R& record) {
            // The accessor's result is used unchecked: an index can only come from a row of an
            // existing list.
            std::vector<R>& held = *servers(page.Lirra());
            // This must be worked out before held[index] is overwritten, as the old interface and
            // device are gone afterwards.
            const bool moved = record.bindIf != held[index].bindIf || record.ifDev != held[index].ifDev;
            const CLirraNetApp* app = page.App();
            if (moved && app && app->enable()) {
                // Registered again as the use box does, with the new interface.
                (page.Calls().*calls.removeLast)(unsigned(held.size()));
                // The record changes between the two calls: all servers are taken out while the
                // list still describes what was registered, and addAll then finds the new
                // interface in the list.
                held[index] = record;
                (page.Calls().*calls.addAll)();
            } else {
                // With the interface unchanged, or the application off, there is no registration
                // to move and only the record is stored.
                held[index] = record;
            }
        })
        .Erase([&page, calls, servers](size_t index) {
            std::vector<R>& held = *servers(page.Lirra());
            // The last server can go alone because no other number shifts. With three servers,
            // index 2 gives 2 + 1 == 3 and one is removed; index 0 falls through, all three are
            // removed and the remaining two are added again. A single server also takes this short
            // way.
            if (index + 1 == held.size()) {
                (page.Calls().*calls.removeLast)(1);
                held.erase(held.begin() + long(index));
                return;
            }
            // The servers after it take the numbers one lower: all registered
            // again, each with its own interface.
            (page.Calls().*calls.removeLast)(unsigned(held.size()));
            // The erase stands between the calls: the count passed above must still include this
            // server, and addAll below must no longer find it.
            held.erase(held.begin() + long(index));
            // With the application off, the remaining servers stay in the list unregistered until
            // the use box is ticked.
            const CLirraNetApp* app = page.App();
            if (app && app->enable())
                (page.Calls().*calls.addAll)();
        })
        .AfterChange([&page] { page.LoadData(); });
}

// The use box: every server registered, or removed.
template <class R>
void UseServers(CAppDocumentCalls& document, ServerListCalls<R> calls, const std::vector<R>* servers, bool use) {
    // Removal counts from the end, so passing the full size takes out every server: three records
    // give removeLast(3). A missing model gives a count of 0. The vector itself is left alone, so
    // ticking the box again registers the same servers.
    if (use)
        (document.*calls.addAll)();
    else
        (document.*calls.removeLast)(servers ? unsigned(servers->size()) : 0u);
}

// The entries follow the field order of ServerListCalls: one server, all servers, then removal of
// a number of servers from the end.
const ServerListCalls<SntpdServer> kSntpCalls = {&CAppDocumentCalls::AddSNTPdServer,
                                                 &CAppDocumentCalls::AddSNTPdServers,
                                                 &CAppDocumentCalls::RemoveSNTPdServers};
const ServerListCalls<TftpdServer> kTftpCalls = {&CAppDocumentCalls::AddTFTPdServer,
                                                 &CAppDocumentCalls::AddTFTPdServers,
                                                 &CAppDocumentCalls::RemoveTFTPdServers};

} // namespace

// ---- SNTP server

namespace {

// The result points into the model, so the hooks edit the model's own vector through it although
// the document is const here. It is null when there is no such model or it has another type.
std::vector<SntpdServer>* SntpServers(const CLirraStdDocument& document) {
    auto* model = dynamic_cast<CLirraSntpd*>(FindAppModel(document, "SNTPd"));
    return model ? &model->servers : nullptr;
}

std::vector<TftpdServer>* TftpServers(const CLirraStdDocument& document) {
    auto* model = dynamic_cast<CLirraTftpd*>(FindAppModel(document, "TFTPd"));
    return model ? &model->servers : nullptr;
}

ZoltpBindingTable SntpdRows() {
    // Each radio pair shares one field and differs in the value it stands for, 0 or 1. Any other
    // value matches neither button, which OnLoaded settles. The two destination buttons depend on
    // the multicast box through EnabledBy.
    ZoltpBindingTable rows = {
        GroupRow(IDS_APP_SNTPD_RANGE),
        AppRadio(IDC_SNTPD_RANGE_OLD, &CLirraSntpd::dateRange, 0)
            .Flags(ZB_UNCHECK_IF_MISSING)
            .Layout(ZL_NEW_GROUP)
            .Text(IDS_APP_SNTPD_RANGE_OLD),
        AppRadio(IDC_SNTPD_RANGE_NEW, &CLirraSntpd::dateRange, 1)
            .Flags(ZB_UNCHECK_IF_MISSING)
            .Text(IDS_APP_SNTPD_RANGE_NEW),
        GroupEndRow(),
        AppRow(IDC_SNTPD_MULTICAST, &CLirraSntpd::useMulticast)
            .Flags(ZB_UNCHECK_IF_MISSING)
            .Text(IDS_APP_SNTPD_MULTICAST),
        AppRadio(IDC_SNTPD_BROADCAST_TO, &CLirraSntpd::destination, 0)
            .Flags(ZB_UNCHECK_IF_MISSING)
            .EnabledBy(IDC_SNTPD_MULTICAST)
            .Layout(ZL_NEW_GROUP)
            .Text(IDS_APP_SNTPD_BROADCAST_TO),
        AppRadio(IDC_SNTPD_MULTICAST_TO, &CLirraSntpd::destination, 1)
            .Flags(ZB_UNCHECK_IF_MISSING)
            .EnabledBy(IDC_SNTPD_MULTICAST)
            .Text(IDS_APP_SNTPD_MULTICAST_TO)
            .Beside(),
    };
    AddListRows(rows, IDC_SNTPD_LIST);
    rows.push_back(AppMainOutRow(&CLirraSntpd::mainOut));
    return rows;
}

} // namespace

CPageAppSNTPd::CPageAppSNTPd(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CAppPageOf(document, calls, {IDD_APP_SNTPD, IDS_APP_TAB_SNTPD, "SNTPd", IDC_SNTPD_USE, nullptr, IDS_APP_ENABLE},
                 SntpdRows()),
      m_core(Calls().GetCpuCoreName()),
      m_servers(this, {IDC_SNTPD_LIST, IDC_APP_ADD, IDC_APP_DELETE}, {{IDS_APP_NETWORK_INTERFACE, 200}}) {
    // The multicast box needs its own handler because a click also changes tasks in the document,
    // not just a field of the model.
    MapCommand(IDC_SNTPD_MULTICAST, [this] { OnMulticastClicked(); });
    // The hooks are bound before the list is handed to the page, so the page gets a list that can
    // already answer for its rows.
    BindServerList(m_servers, *this, kSntpServerDialog, kSntpCalls, &SntpServers);
    AddRecordList(m_servers);
}

// Looks for the SNTPd element under the CPU's core name first, and uses the one under the empty
// name when the core's element lacks the enable control. That control stands for the rest: an
// element that has it is taken as it is, as is one when no enable key exists. The result is null
// if there is no application list or no element for the core; the second search needs no check of
// the list, since a core element was found in it.
const DEXML::CZoltDexmlNetApp* CPageAppSNTPd::Element() const {
    const DEXML::CZoltDexmlNetAppList* list = Lirra().GetLirraSettings().GetNetAppList();
    const DEXML::CZoltDexmlNetApp* core = list ? list->FindNetApp(m_core, "SNTPd") : nullptr;
    // A core's element that gives no controls of its own (only its objects)
    // leaves them to the application's.
    const NetAppKey<CLirraSntpd>* use = CLirraSntpd::EnableKey();
    if (core && use && !core->FindParameterControl(use->parameter, use->control))
        return list->FindNetApp("", "SNTPd");
    return core;
}

void CPageAppSNTPd::InitialSetup() {
    SetupPageList(m_servers);
}

void CPageAppSNTPd::OnLoaded() {
    // A value no button's data carries: the first button for 0, else the second.
    if (const CLirraSntpd* model = Model()) {
        // With dateRange 5, for example, neither button is checked after loading, so the second
        // one is. Only the button is set here; the model's value is not written.
        if (!IsChecked(IDC_SNTPD_RANGE_OLD) && !IsChecked(IDC_SNTPD_RANGE_NEW))
            SetChecked(model->dateRange == 0 ? IDC_SNTPD_RANGE_OLD : IDC_SNTPD_RANGE_NEW, true);
        if (!IsChecked(IDC_SNTPD_BROADCAST_TO) && !IsChecked(IDC_SNTPD_MULTICAST_TO))
            SetChecked(model->destination == 0 ? IDC_SNTPD_BROADCAST_TO : IDC_SNTPD_MULTICAST_TO, true);
    }
    // The list is filled from the model anew on each load, which is also how an edit becomes
    // visible, as AfterChange calls LoadData.
    m_servers.Reload();
}

// The base's rules are replaced by none; the rows' EnabledBy settings carry the one dependency
// between this page's controls.
void CPageAppSNTPd::ApplyRules(bool) {}

void CPageAppSNTPd::OnUseClicked() {
    UpdateControlStates();
    const bool use = IsChecked(IDC_SNTPD_USE);
    // The flag is set before the servers are registered or removed, so the document's calls run
    // against a model that already has the new state.
    if (CLirraSntpd* model = Model())
        model->set_enable(use);
    UseServers(Calls(), kSntpCalls, SntpServers(Lirra()), use);
}

// The model gets the new setting before the document's tasks are changed to match it. Without a
// model the document is still told.
void CPageAppSNTPd::OnMulticastClicked() {
    UpdateControlStates();
    const bool multicast = IsChecked(IDC_SNTPD_MULTICAST);
    if (CLirraSntpd* model = Model())
        model->useMulticast = multicast;
    Calls().SetSNTPdMulticastTasks(multicast);
}

// ---- TFTP server

namespace {

ZoltpBindingTable TftpdRows() {
    ZoltpBindingTable rows = {
        // The root as the file system's drive.
        AppRow(IDC_TFTPD_ROOT, &CLirraTftpd::rootDir)
            .Own(
                [](CZoltpPageEngine& engine, const void* model) {
                    // The engine hands the model over untyped, so the cast must name the type this
                    // page is built on. Without a model the box keeps its selection.
                    if (model)
                        SelectDrive(dynamic_cast<CComboBox*>(engine.Page()->GetDlgItem(IDC_TFTPD_ROOT)),
                                    static_cast<const CLirraTftpd*>(model)->rootDir);
                },
                [](CZoltpPageEngine& engine, void* model) {
                    // Saving is the reverse of the function above: the selected drive replaces
                    // rootDir, and nothing is stored without a model.
                    if (model)
                        static_cast<CLirraTftpd*>(model)->rootDir = SelectedDrive(
                            dynamic_cast<CComboBox*>(engine.Page()->GetDlgItem(IDC_TFTPD_ROOT)));
                })
            .Style(CBS_SORT)
            .Text(IDS_APP_TFTPD_ROOT)
            .Width(60),
        AppRow(IDC_TFTPD_PATH_MAX, &CLirraTftpd::pathMax, IDC_TFTPD_PATH_MAX_SPIN)
            .Text(IDS_APP_TFTPD_PATH_MAX),
        AppRow(IDC_TFTP_RETRY, &CLirraTftpd::retryCount, IDC_TFTP_RETRY_SPIN).Text(IDS_APP_COMM_RETRY_COUNT),
    };
    AddListRows(rows, IDC_TFTPD_LIST);
    rows.push_back(AppMainOutRow(&CLirraTftpd::mainOut));
    return rows;
}

} // namespace

CPageAppTFTPd::CPageAppTFTPd(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CAppPageOf(document, calls, {IDD_APP_TFTPD, IDS_APP_TAB_TFTPD, "TFTPd", IDC_TFTPD_USE, nullptr, IDS_APP_ENABLE, nullptr,
                  IDS_APP_TFTPD_TIP},
                 TftpdRows()),
      m_servers(this, {IDC_TFTPD_LIST, IDC_APP_ADD, IDC_APP_DELETE}, {{IDS_APP_NETWORK_INTERFACE, 200}}) {
    // The same hooks as on the SNTP page, with the TFTP dialog, calls and vector put in.
    BindServerList(m_servers, *this, kTftpServerDialog, kTftpCalls, &TftpServers);
    AddRecordList(m_servers);
}

void CPageAppTFTPd::InitialSetup() {
    SetupPageList(m_servers);
}

void CPageAppTFTPd::OnLoaded() {
    m_servers.Reload();
}

// The same order as on the SNTP page: control states, the model's flag, then the document's calls
// for the whole list.
void CPageAppTFTPd::OnUseClicked() {
    UpdateControlStates();
    const bool use = IsChecked(IDC_TFTPD_USE);
    if (CLirraTftpd* model = Model())
        model->set_enable(use);
    UseServers(Calls(), kTftpCalls, TftpServers(Lirra()), use);
}

// ---- DHCP server

namespace {

ZoltpBindingTable DhcpdRows() {
    ZoltpBindingTable rows;
    AddListRows(rows, IDC_DHCPD_LIST, 250); // five columns
    // Hidden: last, so that it leaves no gap.
    rows.push_back(AppMainOutRow(&CLirraDhcpd::mainOut));
    return rows;
}

} // namespace

CPageAppDHCPd::CPageAppDHCPd(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CAppPageOf(document, calls, {IDD_APP_DHCPD, IDS_APP_TAB_DHCPD, "DHCPd", IDC_DHCPD_USE, nullptr, IDS_APP_ENABLE},
                 DhcpdRows()),
      m_servers(this, {IDC_DHCPD_LIST, IDC_APP_ADD, IDC_APP_DELETE},
                {{IDS_APP_DHCPD_COL_IF, 150},
                 {IDS_APP_DHCPD_COL_LEASES, 100},
                 {IDS_APP_DHCPD_COL_FIRST, 100},
                 {IDS_APP_DHCPD_COL_MASK, 100},
                 {IDS_APP_DHCPD_COL_GATEWAY, 100}}) {
    // The model is asked for on every call, so the list gets null instead of a stale vector when
    // there is none.
    m_servers.Source([this] { return Model() ? &Model()->servers : nullptr; })
        .Rows([](const DhcpdServer& server) {
            // The cells must keep the order of the five columns given to m_servers above; the
            // lease count is turned into text for its cell.
            return std::vector<std::string>{server.bindIf, FormatSigned(server.leaseCount), server.ipaddr,
                                            server.subnet, server.gateway};
        })
        .EditWith([this](DhcpdServer& server, bool isNew) { return EditServer(Lirra(), this, server, isNew); })
        // A second server of an interface (two without one) is refused
        // before anything is registered for it.
        .Insert([this](DhcpdServer& server) {
            CLirraDhcpd* model = Model();
            if (!model || std::any_of(model->servers.begin(), model->servers.end(),
                                      [&](const DhcpdServer& held) { return held.bindIf == server.bindIf; }))
                return;
            Calls().AddDHCPdServer(server);
            model->servers.push_back(server);
        })
        .Replace([this](size_t index, const DhcpdServer& server) {
            CLirraDhcpd* model = Model();
            // A reference to the stored record, not a copy: it shows the old interface only until
            // the assignment below, so the comparison has to come first.
            const DhcpdServer& before = model->servers[index];
            if ((server.bindIf != before.bindIf || server.ifDev != before.ifDev) && model->enable()) {
                // Its sockets move to the new device: every server registered again.
                for (const DhcpdServer& held : model->servers)
                    Calls().RemoveDHCPdServer(held);
                // The loop above must see the old record, because removal goes by the record and
                // this one was registered with its old interface. The new one is stored before
                // AddDHCPdServers so that it is registered from the list.
                model->servers[index] = server;
                Calls().AddDHCPdServers();
            } else {
                // Edits of other fields, such as the lease count or gateway, come here, and so
                // does a changed interface while the server is off. The stored record is still the
                // old one during the call.
                Calls().UpdateDHCPdServerTask(server);
                model->servers[index] = server;
            }
        })
        .Erase([this](size_t index) {
            CLirraDhcpd* model = Model();
            // Removal by record leaves the other servers registered, so nothing is added again as
            // in the SNTP and TFTP lists. It must precede the erase, which destroys the record
            // passed.
            Calls().RemoveDHCPdServer(model->servers[index]);
            model->servers.erase(model->servers.begin() + long(index));
        })
        .AfterChange([this] { LoadData(); });
    AddRecordList(m_servers);
}

void CPageAppDHCPd::InitialSetup() {
    SetupPageList(m_servers);
}

void CPageAppDHCPd::OnLoaded() {
    m_servers.Reload();
}

void CPageAppDHCPd::OnUseClicked() {
    UpdateControlStates();
    CLirraDhcpd* model = Model();
    if (!model)
        return;
    const bool use = IsChecked(IDC_DHCPD_USE);
    model->set_enable(use);
    if (use) {
        Calls().AddDHCPdServers();
        return;
    }
    // The records stay in the model, so ticking the box again registers the same servers.
    for (const DhcpdServer& server : model->servers)
        Calls().RemoveDHCPdServer(server);
}

bool CPageAppDHCPd::EditServer(CLirraStdDocument& document, CWnd* parent, DhcpdServer& server, bool isNew) {
    // Declared before the dialog, so it is in place while the dialog is built and run, and is
    // destroyed after it.
    CZoltpStaticModuleResource resources;
    CDHCPdEdit dialog(document, parent);
    // The dialog edits a copy. After Cancel the caller's record is unchanged, and the false result
    // tells the list to leave it so.
    dialog.working = server;
    // A new server is no server yet: every interface served already is
    // refused for it, the one a new record starts with too.
    dialog.unedited = isNew ? DhcpdServer() : server;
    if (isNew)
        dialog.unedited.bindIf.clear();
    if (dialog.DoModal() != IDOK)
        return false;
    server = dialog.working;
    return true;
}
