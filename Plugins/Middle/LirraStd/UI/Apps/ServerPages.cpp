#include "Plugins/Middle/LirraStd/UI/Apps/ServerPages.h"

#include "Plugins/Middle/LirraStd/Model/LirraSettings.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ClientPages.h"
#include "Plugins/Middle/LirraStd/UI/Apps/DhcpdDialog.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Controls.h"

using namespace GUI;

namespace {

// The server list and its buttons, laid out below the page's rows.
void AddListRows(ZoltpBindingTable& rows, int listId) {
    rows.push_back(StaticRow(IDC_STATIC, IDS_APP_SERVER_LIST));
    rows.push_back(ListRow(listId, 45).Style(LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL));
    rows.push_back(ButtonRow(IDC_APP_ADD, IDS_APP_ADD));
    rows.push_back(ButtonRow(IDC_APP_DELETE, IDS_APP_DELETE).Beside());
}

} // namespace

// ---- the list of servers

template <class R>
CAppServerList<R>::CAppServerList(CAppPage& page, int listId, UINT columnText, const ServerDialogSpec& dialog,
                                  Calls calls, std::vector<R>* (*servers)())
    : m_page(page), m_listId(listId), m_columnText(columnText), m_dialog(dialog), m_calls(calls),
      m_servers(servers) {
    page.MapCommand(IDC_APP_ADD, [this] { OnAdd(); });
    page.MapCommand(IDC_APP_DELETE, [this] { OnDelete(); });
    page.MapNotify(NM_DBLCLK, UINT(listId), [this](NMHDR*, LRESULT* result) {
        OnEdit();
        *result = 0;
    });
}

template <class R> CListCtrl* CAppServerList<R>::List() const {
    return m_page.GetSafeHwnd() ? dynamic_cast<CListCtrl*>(m_page.GetDlgItem(m_listId)) : nullptr;
}

template <class R> int CAppServerList<R>::Selected() const {
    CListCtrl* list = List();
    return list ? list->GetNextItem(-1, LVNI_SELECTED) : -1;
}

template <class R> void CAppServerList<R>::Setup() {
    CListCtrl* list = List();
    if (!list)
        return;
    while (list->GetColumnCount() > 0)
        list->DeleteColumn(0);
    list->ModifyStyle(0, LVS_SHOWSELALWAYS | LVS_SINGLESEL);
    list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CZoltpStaticModuleResource resources;
    list->InsertColumn(0, ZoltpLoadString(m_columnText).c_str(), LVCFMT_LEFT, 200);
}

template <class R> void CAppServerList<R>::Fill() {
    CListCtrl* list = List();
    std::vector<R>* servers = m_servers();
    if (!list)
        return;
    list->DeleteAllItems();
    for (size_t i = 0; servers && i < servers->size(); ++i)
        list->InsertItem(int(i), (*servers)[i].bindIf.c_str());
}

template <class R> bool CAppServerList<R>::Ask(R& record, bool edit) {
    CZoltpStaticModuleResource resources;
    CServerInterfaceDialog dialog(m_dialog, &m_page);
    dialog.interfaceId = record.bindIf;
    dialog.deviceName = record.ifDev;
    dialog.editMode = edit;
    if (dialog.DoModal() != IDOK)
        return false;
    record.bindIf = dialog.interfaceId;
    record.ifDev = dialog.deviceName;
    return true;
}

template <class R> void CAppServerList<R>::OnAdd() {
    std::vector<R>* servers = m_servers();
    R record;
    if (!servers || !Ask(record, false))
        return;
    // The dialog refuses an interface that is served already; a second
    // server of it would leave objects without a server.
    for (const R& held : *servers)
        if (held.bindIf == record.bindIf) {
            m_page.LoadData();
            return;
        }
    (AppCalls().*m_calls.addOne)(record);
    servers->push_back(record);
    m_page.LoadData();
}

template <class R> void CAppServerList<R>::OnEdit() {
    std::vector<R>* servers = m_servers();
    const int row = Selected();
    if (!servers || row < 0 || size_t(row) >= servers->size())
        return;
    R record = (*servers)[size_t(row)];
    if (!Ask(record, true))
        return;
    const bool moved =
        record.bindIf != (*servers)[size_t(row)].bindIf || record.ifDev != (*servers)[size_t(row)].ifDev;
    const CLirraNetApp* app = m_page.App();
    if (moved && app && app->enable()) {
        // Registered again as the use box does, with the new interface.
        (AppCalls().*m_calls.removeLast)(unsigned(servers->size()));
        (*servers)[size_t(row)] = record;
        (AppCalls().*m_calls.addAll)();
    } else {
        (*servers)[size_t(row)] = record;
    }
    m_page.LoadData();
}

template <class R> void CAppServerList<R>::OnDelete() {
    std::vector<R>* servers = m_servers();
    const int row = Selected();
    if (!servers || row < 0 || size_t(row) >= servers->size())
        return;
    const unsigned count = unsigned(servers->size());
    if (size_t(row) + 1 == servers->size()) {
        (AppCalls().*m_calls.removeLast)(1);
        servers->erase(servers->begin() + row);
    } else {
        // The servers after it take the numbers one lower: all registered
        // again, each with its own interface.
        (AppCalls().*m_calls.removeLast)(count);
        servers->erase(servers->begin() + row);
        const CLirraNetApp* app = m_page.App();
        if (app && app->enable())
            (AppCalls().*m_calls.addAll)();
    }
    m_page.LoadData();
}

template <class R> void CAppServerList<R>::OnUse(bool use) {
    std::vector<R>* servers = m_servers();
    if (use)
        (AppCalls().*m_calls.addAll)();
    else
        (AppCalls().*m_calls.removeLast)(servers ? unsigned(servers->size()) : 0u);
}

template class CAppServerList<SntpdServer>;
template class CAppServerList<TftpdServer>;

// ---- SNTP server

namespace {

std::vector<SntpdServer>* SntpServers() {
    auto* model = dynamic_cast<CLirraSntpd*>(FindAppModel("SNTPd"));
    return model ? &model->servers : nullptr;
}

std::vector<TftpdServer>* TftpServers() {
    auto* model = dynamic_cast<CLirraTftpd*>(FindAppModel("TFTPd"));
    return model ? &model->servers : nullptr;
}

ZoltpBindingTable SntpdRows() {
    ZoltpBindingTable rows = {
        GroupRow(IDS_APP_SNTPD_RANGE),
        AppRow<CLirraSntpd>(IDC_SNTPD_RANGE_OLD, "IDC_RD_DATERANGE_OLD")
            .Flags(ZB_UNCHECK_IF_MISSING)
            .Layout(ZL_NEW_GROUP)
            .Text(IDS_APP_SNTPD_RANGE_OLD),
        AppRow<CLirraSntpd>(IDC_SNTPD_RANGE_NEW, "IDC_RD_DATERANGE_NEW")
            .Flags(ZB_UNCHECK_IF_MISSING)
            .Text(IDS_APP_SNTPD_RANGE_NEW),
        GroupEndRow(),
        AppRow(IDC_SNTPD_MULTICAST, &CLirraSntpd::useMulticast)
            .Flags(ZB_UNCHECK_IF_MISSING)
            .Text(IDS_APP_SNTPD_MULTICAST),
        AppRow<CLirraSntpd>(IDC_SNTPD_BROADCAST_TO, "IDC_RD_BROCAST")
            .Flags(ZB_UNCHECK_IF_MISSING)
            .EnabledBy(IDC_SNTPD_MULTICAST)
            .Layout(ZL_NEW_GROUP)
            .Text(IDS_APP_SNTPD_BROADCAST_TO),
        AppRow<CLirraSntpd>(IDC_SNTPD_MULTICAST_TO, "IDC_RD_MCAST")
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

CPageAppSNTPd::CPageAppSNTPd()
    : CAppPageOf(
          {IDD_APP_SNTPD, IDS_APP_TAB_SNTPD, "SNTPd", IDC_SNTPD_USE, "IDC_CHK_SNTPD_USE", IDS_APP_ENABLE},
          SntpdRows()),
      m_core(AppCalls().GetCpuCoreName()),
      m_servers(*this, IDC_SNTPD_LIST, IDS_APP_NETWORK_INTERFACE, kSntpServerDialog,
                {&CAppDocumentCalls::AddSNTPdServer, &CAppDocumentCalls::AddSNTPdServers,
                 &CAppDocumentCalls::RemoveSNTPdServers},
                &SntpServers) {
    MapCommand(IDC_SNTPD_MULTICAST, [this] { OnMulticastClicked(); });
}

const DEXML::CZoltDexmlNetApp* CPageAppSNTPd::Element() const {
    const CLirraSettings* settings = LirraSettings();
    const DEXML::CZoltDexmlNetAppList* list = settings ? settings->GetNetAppList() : nullptr;
    const DEXML::CZoltDexmlNetApp* core = list ? list->FindNetApp(m_core, "SNTPd") : nullptr;
    // A core's element that gives no controls of its own (only its objects)
    // leaves them to the application's.
    if (core && !core->FindParameterControl("CFG_LIRRA_SNTPD_USE", "IDC_CHK_SNTPD_USE"))
        return list->FindNetApp("", "SNTPd");
    return core;
}

void CPageAppSNTPd::InitialSetup() {
    m_servers.Setup();
}

void CPageAppSNTPd::LoadData() {
    CZoltpPageEngine* engine = Engine();
    if (!m_bInitialised || !GetSafeHwnd() || !engine)
        return;
    engine->LoadData();
    // A value no button's data carries: the first button for 0, else the second.
    if (const CLirraSntpd* model = Model()) {
        if (!IsChecked(IDC_SNTPD_RANGE_OLD) && !IsChecked(IDC_SNTPD_RANGE_NEW))
            SetChecked(model->dateRange == 0 ? IDC_SNTPD_RANGE_OLD : IDC_SNTPD_RANGE_NEW, true);
        if (!IsChecked(IDC_SNTPD_BROADCAST_TO) && !IsChecked(IDC_SNTPD_MULTICAST_TO))
            SetChecked(model->destination == 0 ? IDC_SNTPD_BROADCAST_TO : IDC_SNTPD_MULTICAST_TO, true);
    }
    m_servers.Fill();
    UpdateControlStates();
}

void CPageAppSNTPd::ApplyRules(bool) {}

void CPageAppSNTPd::OnUseClicked() {
    UpdateControlStates();
    const bool use = IsChecked(IDC_SNTPD_USE);
    if (CLirraSntpd* model = Model())
        model->set_enable(use);
    m_servers.OnUse(use);
}

void CPageAppSNTPd::OnMulticastClicked() {
    UpdateControlStates();
    const bool multicast = IsChecked(IDC_SNTPD_MULTICAST);
    if (CLirraSntpd* model = Model())
        model->useMulticast = multicast;
    AppCalls().SetSNTPdMulticastTasks(multicast);
}

// ---- TFTP server

namespace {

ZoltpBindingTable TftpdRows() {
    ZoltpBindingTable rows = {
        [] {
            // Selected and saved by the page, as the file system's drive.
            ZoltpBinding row = AppRow(IDC_TFTPD_ROOT, &CLirraTftpd::rootDir);
            row.comboRule = ZoltpComboRule::Text;
            row.flags = ZB_LOAD_ONLY;
            return row.Style(CBS_SORT).Text(IDS_APP_TFTPD_ROOT).Width(60);
        }(),
        AppRow(IDC_TFTPD_PATH_MAX, &CLirraTftpd::pathMax, IDC_TFTPD_PATH_MAX_SPIN)
            .Text(IDS_APP_TFTPD_PATH_MAX),
        AppRow(IDC_TFTP_RETRY, &CLirraTftpd::retryCount, IDC_TFTP_RETRY_SPIN).Text(IDS_APP_COMM_RETRY_COUNT),
    };
    AddListRows(rows, IDC_TFTPD_LIST);
    rows.push_back(AppMainOutRow(&CLirraTftpd::mainOut));
    return rows;
}

} // namespace

CPageAppTFTPd::CPageAppTFTPd()
    : CAppPageOf({IDD_APP_TFTPD, IDS_APP_TAB_TFTPD, "TFTPd", IDC_TFTPD_USE, "IDC_CHK_TFTPD_USE",
                  IDS_APP_ENABLE, nullptr, IDS_APP_TFTPD_TIP},
                 TftpdRows()),
      m_servers(*this, IDC_TFTPD_LIST, IDS_APP_NETWORK_INTERFACE, kTftpServerDialog,
                {&CAppDocumentCalls::AddTFTPdServer, &CAppDocumentCalls::AddTFTPdServers,
                 &CAppDocumentCalls::RemoveTFTPdServers},
                &TftpServers) {}

void CPageAppTFTPd::InitialSetup() {
    m_servers.Setup();
}

void CPageAppTFTPd::LoadData() {
    CZoltpPageEngine* engine = Engine();
    if (!m_bInitialised || !GetSafeHwnd() || !engine)
        return;
    engine->LoadData();
    if (const CLirraTftpd* model = Model())
        SelectDrive(dynamic_cast<CComboBox*>(GetDlgItem(IDC_TFTPD_ROOT)), model->rootDir);
    m_servers.Fill();
    UpdateControlStates();
}

void CPageAppTFTPd::SaveData() {
    if (!m_bInitialised || !GetSafeHwnd() || !Engine())
        return;
    Engine()->SaveData();
    if (CLirraTftpd* model = Model())
        model->rootDir = SelectedDrive(dynamic_cast<CComboBox*>(GetDlgItem(IDC_TFTPD_ROOT)));
}

void CPageAppTFTPd::OnUseClicked() {
    UpdateControlStates();
    const bool use = IsChecked(IDC_TFTPD_USE);
    if (CLirraTftpd* model = Model())
        model->set_enable(use);
    m_servers.OnUse(use);
}

// ---- DHCP server

namespace {

ZoltpBindingTable DhcpdRows() {
    ZoltpBindingTable rows;
    AddListRows(rows, IDC_DHCPD_LIST);
    rows[1].Width(250); // five columns
    // Hidden: last, so that it leaves no gap.
    rows.push_back(AppMainOutRow(&CLirraDhcpd::mainOut));
    return rows;
}

} // namespace

CPageAppDHCPd::CPageAppDHCPd()
    : CAppPageOf(
          {IDD_APP_DHCPD, IDS_APP_TAB_DHCPD, "DHCPd", IDC_DHCPD_USE, "IDC_CHK_DHCPD_USE", IDS_APP_ENABLE},
          DhcpdRows()) {
    MapCommand(IDC_APP_ADD, [this] { OnAdd(); });
    MapCommand(IDC_APP_DELETE, [this] { OnDelete(); });
    MapNotify(NM_DBLCLK, IDC_DHCPD_LIST, [this](NMHDR*, LRESULT* result) {
        OnEdit();
        *result = 0;
    });
}

void CPageAppDHCPd::InitialSetup() {
    auto* list = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_DHCPD_LIST));
    if (!list)
        return;
    while (list->GetColumnCount() > 0)
        list->DeleteColumn(0);
    list->ModifyStyle(0, LVS_SHOWSELALWAYS | LVS_SINGLESEL);
    list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CZoltpStaticModuleResource resources;
    const std::pair<UINT, int> columns[] = {{IDS_APP_DHCPD_COL_IF, 150},
                                            {IDS_APP_DHCPD_COL_LEASES, 100},
                                            {IDS_APP_DHCPD_COL_FIRST, 100},
                                            {IDS_APP_DHCPD_COL_MASK, 100},
                                            {IDS_APP_DHCPD_COL_GATEWAY, 100}};
    int column = 0;
    for (const auto& [text, width] : columns)
        list->InsertColumn(column++, ZoltpLoadString(text).c_str(), LVCFMT_LEFT, width);
}

void CPageAppDHCPd::LoadData() {
    CZoltpPageEngine* engine = Engine();
    if (!m_bInitialised || !GetSafeHwnd() || !engine)
        return;
    engine->LoadData();
    if (auto* list = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_DHCPD_LIST))) {
        list->DeleteAllItems();
        if (const CLirraDhcpd* model = Model())
            for (size_t i = 0; i < model->servers.size(); ++i) {
                const DhcpdServer& server = model->servers[i];
                const int row = list->InsertItem(int(i), server.bindIf.c_str());
                list->SetItemText(row, 1, FormatSigned(server.leaseCount).c_str());
                list->SetItemText(row, 2, server.ipaddr.c_str());
                list->SetItemText(row, 3, server.subnet.c_str());
                list->SetItemText(row, 4, server.gateway.c_str());
            }
    }
    UpdateControlStates();
}

int CPageAppDHCPd::Selected() const {
    auto* list = GetSafeHwnd() ? dynamic_cast<CListCtrl*>(GetDlgItem(IDC_DHCPD_LIST)) : nullptr;
    return list ? list->GetNextItem(-1, LVNI_SELECTED) : -1;
}

void CPageAppDHCPd::OnUseClicked() {
    UpdateControlStates();
    CLirraDhcpd* model = Model();
    if (!model)
        return;
    const bool use = IsChecked(IDC_DHCPD_USE);
    model->set_enable(use);
    if (use) {
        AppCalls().AddDHCPdServers();
        return;
    }
    for (const DhcpdServer& server : model->servers)
        AppCalls().RemoveDHCPdServer(server);
}

bool CPageAppDHCPd::EditServer(CWnd* parent, DhcpdServer& server) {
    CZoltpStaticModuleResource resources;
    CDHCPdEdit dialog(parent);
    dialog.working = server;
    dialog.unedited = server;
    if (dialog.DoModal() != IDOK)
        return false;
    server = dialog.working;
    return true;
}

void CPageAppDHCPd::OnAdd() {
    CLirraDhcpd* model = Model();
    DhcpdServer server;
    if (!model || !EditServer(this, server))
        return;
    // A second server of an interface (two without one) is refused before
    // anything is registered for it.
    for (const DhcpdServer& held : model->servers)
        if (held.bindIf == server.bindIf) {
            LoadData();
            return;
        }
    AppCalls().AddDHCPdServer(server);
    model->servers.push_back(server);
    LoadData();
}

void CPageAppDHCPd::OnEdit() {
    CLirraDhcpd* model = Model();
    const int row = Selected();
    if (!model || row < 0 || size_t(row) >= model->servers.size())
        return;
    DhcpdServer server = model->servers[size_t(row)];
    if (!EditServer(this, server))
        return;
    const DhcpdServer& before = model->servers[size_t(row)];
    if ((server.bindIf != before.bindIf || server.ifDev != before.ifDev) && model->enable()) {
        // Its sockets move to the new device: every server registered again.
        for (const DhcpdServer& held : model->servers)
            AppCalls().RemoveDHCPdServer(held);
        model->servers[size_t(row)] = server;
        AppCalls().AddDHCPdServers();
    } else {
        AppCalls().UpdateDHCPdServerTask(server);
        model->servers[size_t(row)] = server;
    }
    LoadData();
}

void CPageAppDHCPd::OnDelete() {
    CLirraDhcpd* model = Model();
    const int row = Selected();
    if (!model || row < 0 || size_t(row) >= model->servers.size())
        return;
    AppCalls().RemoveDHCPdServer(model->servers[size_t(row)]);
    model->servers.erase(model->servers.begin() + row);
    LoadData();
}
