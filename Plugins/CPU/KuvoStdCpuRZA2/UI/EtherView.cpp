#include "Plugins/CPU/KuvoStdCpuRZA2/UI/EtherView.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/RZADocument.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageIds.h"

namespace {

// The number edits are held within their range while typing (an empty edit
// takes the lower bound, a value above the upper bound the upper bound) and
// raised to the lower bound when left, without steps; the input method is
// off while one has the focus.
constexpr UINT kEtherNumber = GUI::ZB_LIVE_RANGE | GUI::ZB_KILLFOCUS_LOWER | GUI::ZB_IME_OFF |
                              GUI::ZB_IME_RESTORE | GUI::ZB_SELECT_ON_FOCUS;

} // namespace

CEtherView::CEtherView() : CRZAFormView(IDD_ETHER_VIEW) {
    using namespace GUI;
    const auto combo = [](int id, const char* name, const char* key, int CEther::*field) {
        return ComboRow(id, name, key, Member(field), ZoltpComboRule::DataText);
    };
    // The MDIO clock is one for the whole chip: saving it sets every channel's.
    ZoltpField mdioClock = Field<CEther>([](const CEther& ether) { return ether.mdioclk; },
                                         [this](CEther&, uint64_t clock) {
                                             if (CRZAConfigs* configs = Configs())
                                                 for (CEther& ether : configs->ethers)
                                                     ether.mdioclk = clock;
                                         });
    Bind(
        {
            NumberRow(IDC_ETH_INTLVL, IDC_ETH_INTLVL_SPIN, "IDC_ED_INTLVL", "CFG_ETHER_INTLVL",
                      Member(&CEther::intlvl), kEtherNumber)
                .Signed(),
            NumberRow(IDC_ETH_PHYID, IDC_ETH_PHYID_SPIN, "IDC_ED_PHYID", "CFG_ETHER_PHYID",
                      Member(&CEther::phyid), kEtherNumber)
                .Signed(),
            combo(IDC_ETH_PHYMODE, "IDC_CB_PHY_MODE", "CFG_ETHER_PHYMODE", &CEther::phymode),
            combo(IDC_ETH_FILTERMODE, "IDC_CB_FILTER_MODE", "CFG_ETHER_FILTERMODE", &CEther::filtermode),
            combo(IDC_ETH_MIIMODE, "IDC_CB_MII_MODE", "CFG_ETHER_MIIMODE", &CEther::miimode),
            NumberRow(IDC_ETH_MDIOCLK, IDC_ETH_MDIOCLK_SPIN, "IDC_ED_MDIOCLK", "CFG_ETHER_MDIOCLK", mdioClock,
                      kEtherNumber | ZB_QUIET_CORRECTION)
                .Wide(),
            NumberRow(IDC_ETH_TXBUF, IDC_ETH_TXBUF_SPIN, "IDC_ED_TX_BUFFER", "CFG_ETHER_TXBUFFERCNT",
                      Member(&CEther::txbuffercnt), kEtherNumber)
                .Signed(),
            NumberRow(IDC_ETH_RXBUF, IDC_ETH_RXBUF_SPIN, "IDC_ED_RX_BUFFER", "CFG_ETHER_RXBUFFERCNT",
                      Member(&CEther::rxbuffercnt), kEtherNumber)
                .Signed(),
            NumberRow(IDC_ETH_BUFSIZE, IDC_ETH_BUFSIZE_SPIN, "IDC_ED_BUFFER_SIZE", "CFG_ETHER_BUFFERSIZE",
                      Member(&CEther::buffersize), kEtherNumber)
                .Signed(),
            // Enabled with the page; it restores nothing.
            CustomRow(IDC_ETH_DEFAULTS, nullptr, nullptr),
        },
        [this]() -> void* {
            CEther* channel = Channel();
            return channel ? channel : &m_reset;
        },
        LookupUnder([this]() -> const DEXML::CZoltDexmlElement* { return Description(); }));
}

CEther* CEtherView::Channel() const {
    CRZAConfigs* configs = Configs();
    return configs ? configs->GetEther(Index()) : nullptr;
}

DEXML::CZoltDexmlEther* CEtherView::Description() const {
    CRZASettings* settings = Settings();
    return settings ? settings->ether.GetChannel(Index()) : nullptr;
}

void CEtherView::InitialSetup() {
    ShowChannelName(IDS_RZA_PAGE_ETHER);
}

void CEtherView::ApplyDescription() {
    if (!GetSafeHwnd())
        return;
    CRZAFormView::ApplyDescription();
    // A channel without a routine in the description leaves the number empty.
    const DEXML::CZoltDexmlEther* description = Description();
    if (CWnd* number = GetDlgItem(IDC_ETH_INTNO); number && description && !description->isrs.empty())
        number->SetWindowText(std::to_string(description->isrs.front().intno()));
    MarkLoaded();
}

void CEtherView::LoadData() {
    GUI::CZoltpPageEngine* engine = Engine();
    if (!GetSafeHwnd() || !engine)
        return;
    engine->LoadData();
    if (const CEther* channel = Channel()) {
        if (CRZADocument* document = Document()) {
            document->ReadEtherDriverTasks(Index());
            document->SyncEtherObjects(Index(), channel->enable);
        }
    }
    UpdateControlStates();
}

void CEtherView::SaveData() {
    CEther* channel = Channel();
    if (!channel || !GetSafeHwnd())
        return;
    CRZAFormView::SaveData();
    if (CRZADocument* document = Document()) {
        document->ReadEtherDriverTasks(Index());
        document->UpdateEtherIsrs(Index(), *channel);
    }
}

void CEtherView::UpdateControlStates() {
    const CEther* channel = Channel();
    if (GUI::CZoltpPageEngine* engine = Engine())
        engine->EnableRows(~0u, channel && channel->enable);
}
