#include "Plugins/Middle/LirraStd/UI/Apps/ServerDialog.h"

#include "Plugins/Middle/LirraStd/Model/LirraConfigs.h"
#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppPage.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/Gui/ZoltpMessageBox.h"

#include "Platform/Gui/Controls.h"

#include <algorithm>

using namespace GUI;

namespace {

template <class M> std::vector<std::string> BoundIds(const char* application) {
    std::vector<std::string> ids;
    if (const auto* model = dynamic_cast<const M*>(FindAppModel(application)))
        for (const auto& server : model->servers)
            ids.push_back(server.bindIf);
    return ids;
}

ZoltpBindingTable Rows() {
    return {CustomRow(IDC_SERVER_INTERFACE, nullptr, nullptr)
                .As(Platform::Ctl::ComboBox)
                .Style(CBS_DROPDOWNLIST | WS_VSCROLL)
                .Text(IDS_APP_NETWORK_INTERFACE)
                .Width(110)};
}

} // namespace

const ServerDialogSpec kSntpServerDialog{IDD_APP_SNTPD_SERVER, IDS_APP_SERVER_DLG_SNTP,
                                         IDS_APP_SNTPD_SAME_INTERFACE,
                                         [] { return BoundIds<CLirraSntpd>("SNTPd"); }};
const ServerDialogSpec kTftpServerDialog{IDD_APP_TFTPD_SERVER, IDS_APP_SERVER_DLG_TFTP,
                                         IDS_APP_TFTPD_SAME_INTERFACE,
                                         [] { return BoundIds<CLirraTftpd>("TFTPd"); }};

CServerInterfaceDialog::CServerInterfaceDialog(const ServerDialogSpec& spec, CWnd* parent)
    : CZoltpDialog(
          {spec.templateId, spec.caption, ZoltpFormKind::Dialog}, Rows(), [] { return nullptr; },
          ZoltpElementLookup(), parent),
      m_spec(spec) {}

CComboBox* CServerInterfaceDialog::List() const {
    return GetSafeHwnd() ? dynamic_cast<CComboBox*>(GetDlgItem(IDC_SERVER_INTERFACE)) : nullptr;
}

void CServerInterfaceDialog::ApplyDescription() {
    CComboBox* list = List();
    const CLirraConfigs* configs = LirraConfigs();
    if (!list)
        return;
    list->ResetContent();
    if (configs)
        for (const auto& netIf : configs->interfaces)
            list->AddString(netIf.id());
    if (list->GetCount() > 0)
        list->SetCurSel(0);
}

void CServerInterfaceDialog::LoadData() {
    if (CComboBox* list = List(); list && !interfaceId.empty())
        ZoltpSelectString(*list, interfaceId);
    UpdateControlStates();
}

void CServerInterfaceDialog::SaveData() {
    CComboBox* list = List();
    interfaceId = list && list->GetCurSel() >= 0 ? list->GetLBText(list->GetCurSel()) : std::string();
    deviceName.clear();
    if (const CLirraConfigs* configs = LirraConfigs())
        for (const auto& netIf : configs->interfaces)
            if (netIf.id() == interfaceId) {
                deviceName = netIf.devname();
                break;
            }
}

void CServerInterfaceDialog::OnOK() {
    if (!EntriesAccepted())
        return;
    SaveData();
    if (!editMode) {
        const std::vector<std::string> held = m_spec.servers();
        if (std::find(held.begin(), held.end(), interfaceId) != held.end()) {
            ShowMessage(m_spec.duplicateMessage, MB_OK | MB_ICONWARNING);
            return;
        }
    }
    CDialog::OnOK();
}
