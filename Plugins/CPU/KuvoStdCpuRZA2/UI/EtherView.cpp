#include "Plugins/CPU/KuvoStdCpuRZA2/UI/EtherView.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Document/RZADocument.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageIds.h"

namespace {

// The number edits are held within their range while typing (an empty edit
// takes the lower bound, a value above the upper bound the upper bound) and
// raised to the lower bound when left, without steps; the input method is
// off while one has the focus.
constexpr UINT kEtherNumber = GUI::ZB_LIVE_RANGE | GUI::ZB_KILLFOCUS_LOWER | GUI::ZB_IME_OFF |
                              GUI::ZB_IME_RESTORE | GUI::ZB_SELECT_ON_FOCUS;

// The page as it was drawn (dialog units): the channel's group box, the
// labels at x 25 left of their fields at x 93, a spin on a number's right;
// the choices wide enough for their longest item in either language.
GUI::ZoltpBinding EtherField(GUI::ZoltpBinding row, short y, short labelDrop, short cy = 14, short cx = 96) {
    return row.At(93, y, cx, cy).LabelAt(25, short(y + labelDrop), 61);
}

GUI::ZoltpFormSpec EtherSpec() {
    GUI::ZoltpFormSpec spec{IDD_ETHER_VIEW, 0, GUI::ZoltpFormKind::View, 418, 270};
    spec.placedGroups = true;
    return spec;
}

GUI::ZoltpBinding EtherNumber(GUI::ZoltpBinding row, short y, short labelDrop) {
    return EtherField(row.Style(ES_NUMBER), y, labelDrop);
}

} // namespace

CEtherView::CEtherView()
    : CRZAFormView(
          EtherSpec(), [this] { return Rows(); },
          [this]() -> void* {
              CEther* channel = Channel();
              return channel ? channel : &m_reset;
          },
          GUI::LookupUnder([this]() -> const DEXML::CZoltDexmlElement* { return Description(); })) {}

GUI::ZoltpBindingTable CEtherView::Rows() {
    using namespace GUI;
    const auto combo = [](int id, const RZAKeys::Setting& setting, short y, short labelDrop) {
        return EtherField(RZARow::Combo<CEther>(id, setting), y, labelDrop, 113, 140);
    };
    const auto number = [](int id, int spinId, const RZAKeys::Setting& setting, short y, short labelDrop) {
        return EtherNumber(RZARow::Number<CEther>(id, spinId, setting, kEtherNumber).Signed(), y, labelDrop);
    };
    // The MDIO clock is one for the whole chip: saving it sets every channel's.
    ZoltpField mdioClock = Field<CEther>([](const CEther& ether) { return ether.mdioclk; },
                                         [this](CEther&, uint64_t clock) {
                                             if (CRZAConfigs* configs = Configs())
                                                 for (CEther& ether : configs->ethers)
                                                     ether.mdioclk = clock;
                                         });
    // Shown beside the number as the others are, but never usable; the
    // description's interrupt number is written by ApplyDescription.
    ZoltpBinding interruptNumber =
        CustomRow(IDC_ETH_INTNO, nullptr, nullptr).As(Platform::Ctl::Edit).Style(ES_READONLY);
    interruptNumber.spinId = IDC_ETH_INTNO_SPIN;
    // The group, the interrupt number and "(Hz)" are no settings: the page
    // never enables or disables them (the number's spin stays unusable).
    return {
        GroupRow(IDS_RZA_PAGE_ETHER, IDC_CHANNEL_GROUP).At(7, 13, 404, 250).Groups(0),
        EtherNumber(interruptNumber.Text(IDS_RZA_ETH_INTNO), 32, 2)
            .SpinStyle(UDS_ARROWKEYS | WS_DISABLED)
            .Groups(0),
        number(IDC_ETH_INTLVL, IDC_ETH_INTLVL_SPIN, RZAKeys::kEtherLevel, 49, 2),
        number(IDC_ETH_PHYID, IDC_ETH_PHYID_SPIN, RZAKeys::kEtherPhyId, 67, 2),
        combo(IDC_ETH_PHYMODE, RZAKeys::kEtherPhyMode, 86, 4),
        combo(IDC_ETH_FILTERMODE, RZAKeys::kEtherFilterMode, 105, 2),
        combo(IDC_ETH_MIIMODE, RZAKeys::kEtherMiiMode, 124, 2),
        EtherNumber(RZARow::Number(IDC_ETH_MDIOCLK, IDC_ETH_MDIOCLK_SPIN, RZAKeys::kEtherMdioClock, mdioClock,
                                   kEtherNumber | ZB_QUIET_CORRECTION),
                    143, 4),
        number(IDC_ETH_TXBUF, IDC_ETH_TXBUF_SPIN, RZAKeys::kEtherTxBuffers, 162, 4),
        number(IDC_ETH_RXBUF, IDC_ETH_RXBUF_SPIN, RZAKeys::kEtherRxBuffers, 182, 4),
        number(IDC_ETH_BUFSIZE, IDC_ETH_BUFSIZE_SPIN, RZAKeys::kEtherBufferSize, 202, 4),
        StaticRow(IDC_STATIC, IDS_RZA_HZ).At(203, 147, 16, 8).Style(WS_GROUP).Groups(0),
        // Enabled with the page; it restores nothing.
        CustomRow(IDC_ETH_DEFAULTS, nullptr, nullptr)
            .As(Platform::Ctl::PushButton)
            .Text(IDS_RZA_ETH_DEFAULTS)
            .At(214, 30, 78, 18),
    };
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
