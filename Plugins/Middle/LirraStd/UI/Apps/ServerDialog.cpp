/*
 * Lets the user pick a network interface for one server, with a ServerDialogSpec supplying the
 * texts and the way to list interfaces in use. ApplyDescription fills the list, LoadData selects
 * the caller's interfaceId in it, and SaveData writes the choice back together with its device
 * name. OnOK saves first and then checks for duplicates, since the check works on the saved
 * interfaceId.
 */
#include "Plugins/Middle/LirraStd/UI/Apps/ServerDialog.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"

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

template <class M> std::vector<std::string> BoundIds(const CLirraStdDocument& document, const char* application) {
    std::vector<std::string> ids;
    // A missing model, or one of another type, makes the cast null and the result empty, so no
    // interface counts as used.
    if (const auto* model = dynamic_cast<const M*>(FindAppModel(document, application)))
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
                                         [](const CLirraStdDocument& document) { return BoundIds<CLirraSntpd>(document, "SNTPd"); }};
const ServerDialogSpec kTftpServerDialog{IDD_APP_TFTPD_SERVER, IDS_APP_SERVER_DLG_TFTP,
                                         IDS_APP_TFTPD_SAME_INTERFACE,
                                         [](const CLirraStdDocument& document) { return BoundIds<CLirraTftpd>(document, "TFTPd"); }};

// There is no model behind the row; the public members carry the data in and out. The spec is kept
// by reference and must outlive the dialog, as the two constants above do.
CServerInterfaceDialog::CServerInterfaceDialog(CLirraStdDocument& document, const ServerDialogSpec& spec, CWnd* parent)
    : CZoltpDialog(
          {spec.templateId, spec.caption, ZoltpFormKind::Dialog}, Rows(), [] { return nullptr; },
          ZoltpElementLookup(), parent),
      m_spec(spec), m_document(document) {}

CComboBox* CServerInterfaceDialog::List() const {
    return GetSafeHwnd() ? dynamic_cast<CComboBox*>(GetDlgItem(IDC_SERVER_INTERFACE)) : nullptr;
}

void CServerInterfaceDialog::ApplyDescription() {
    CComboBox* list = List();
    if (!list)
        return;
    list->ResetContent();
    for (const auto& netIf : Lirra().GetLirraConfigs().interfaces)
        list->AddString(netIf.id());
    // Preselects the first interface, which stays chosen when LoadData has no interfaceId to look
    // for.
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
    // Cleared first, so that an interfaceId matching no interface leaves no device name from an
    // earlier save.
    deviceName.clear();
    for (const auto& netIf : Lirra().GetLirraConfigs().interfaces)
        if (netIf.id() == interfaceId) {
            deviceName = netIf.devname();
            break;
        }
}

void CServerInterfaceDialog::OnOK() {
    if (!EntriesAccepted())
        return;
    SaveData();
    // Skipped when editing, because the server's own interface is among those held and keeping it
    // would be refused.
    if (!editMode) {
        const std::vector<std::string> held = m_spec.servers(Lirra());
        if (std::find(held.begin(), held.end(), interfaceId) != held.end()) {
            ShowMessage(m_spec.duplicateMessage, MB_OK | MB_ICONWARNING);
            // The dialog stays open for another choice; interfaceId and deviceName already hold
            // the refused one until the next save.
            return;
        }
    }
    CDialog::OnOK();
}
