#include "Plugins/CPU/KuvoStdCpuRZA2/UI/UartView.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Document/RZADocument.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageIds.h"

#include "Platform/Gui/Controls.h"

namespace {

const char* const kDeviceIdChars = "-_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The page as it was drawn (dialog units): the channel's group box with the
// use box, the device ID and the numbers (labels at x 25, fields at x 93,
// each spin on its field's right two units higher), and the FIFO group.
GUI::ZoltpBinding UartNumber(GUI::ZoltpBinding row, short y, short labelDrop) {
    return row.Style(ES_NUMBER)
        .At(93, y, 74, 14)
        .LabelAt(25, short(y + labelDrop), 61)
        .SpinAt(93 + 74, short(y - 2));
}

GUI::ZoltpBinding UartTrigger(GUI::ZoltpBinding row, short y, short labelY) {
    return row.At(281, y, 71, 72).LabelAt(195, labelY, 77);
}

GUI::ZoltpBindingTable UartBindings() {
    using namespace GUI;
    // The buffer and flow-control levels are saved as typed: validation checks them.
    // The group boxes are no settings: the page never enables or disables them.
    return {
        GroupRow(IDS_RZA_PAGE_SCIF, IDC_CHANNEL_GROUP).At(7, 7, 404, 256).Groups(0),
        RZARow::Check<CUart>(IDC_USE, RZAKeys::kUartUse).At(16, 23, 70, 10).Style(WS_GROUP),
        RZARow::Text<CUart>(IDC_UART_DEVID, RZAKeys::kUartDevice)
            .Chars(kDeviceIdChars)
            .At(93, 39, 74, 14)
            .LabelAt(25, 42, 61),
        UartNumber(RZARow::Number<CUart>(IDC_IPL, IDC_IPL_SPIN, RZAKeys::kUartLevel).Signed(), 61, 3),
        UartNumber(RZARow::Number<CUart>(IDC_UART_TXBUF, IDC_UART_TXBUF_SPIN, RZAKeys::kUartTxBuffer, 0), 83,
                   3),
        UartNumber(RZARow::Number<CUart>(IDC_UART_RXBUF, IDC_UART_RXBUF_SPIN, RZAKeys::kUartRxBuffer, 0), 106,
                   3),
        UartNumber(RZARow::Number<CUart>(IDC_UART_XOFF, IDC_UART_XOFF_SPIN, RZAKeys::kUartXoff, 0), 129, 3),
        UartNumber(RZARow::Number<CUart>(IDC_UART_XON, IDC_UART_XON_SPIN, RZAKeys::kUartXon, 0), 153, 3),
        GroupRow(IDS_RZA_UART_FIFO).At(189, 39, 170, 128).Groups(0),
        UartTrigger(RZARow::Combo<CUart>(IDC_UART_RTRG, RZAKeys::kUartRxTrigger), 61, 63),
        UartTrigger(RZARow::Combo<CUart>(IDC_UART_TTRG, RZAKeys::kUartTxTrigger), 83, 86),
        UartTrigger(RZARow::Combo<CUart>(IDC_UART_RSTRG, RZAKeys::kUartRtsTrigger), 106, 106),
    };
}

GUI::ZoltpFormSpec UartSpec() {
    GUI::ZoltpFormSpec spec{IDD_UART_VIEW, 0, GUI::ZoltpFormKind::View, 418, 270};
    spec.placedGroups = true;
    return spec;
}

} // namespace

CUartView::CUartView()
    : CRZADriverView(
          UartSpec(), &UartBindings,
          [this]() -> void* {
              CUart* channel = Channel();
              return channel ? channel : &m_reset;
          },
          GUI::LookupByName([this]() -> const DEXML::CZoltDexmlUIContainer* {
              CRZASettings* settings = Settings();
              return settings ? &settings->GetUartChannelControls(Index()) : nullptr;
          })) {
    MapControl(BN_CLICKED, IDC_USE, [this] { OnUseClicked(); });
    MapControl(EN_CHANGE, IDC_IPL, [this] { OnChangeIpl(); });
}

CUart* CUartView::Channel() const {
    CRZAConfigs* configs = Configs();
    return configs ? configs->GetUart(Index()) : nullptr;
}

void CUartView::InitialSetup() {
    ShowChannelName(IDS_RZA_PAGE_SCIF);
}

void CUartView::ApplyDescription() {
    if (!GetSafeHwnd())
        return;
    CRZADriverView::ApplyDescription();
    CRZASettings* settings = Settings();
    DEXML::CZoltDexmlStdUart* uart = settings ? settings->GetUART() : nullptr;
    const DEXML::CZoltDexmlStdUart::Channel* channel = uart ? uart->GetChannel(Index()) : nullptr;
    if (CWnd* devid = GetDlgItem(IDC_UART_DEVID); devid && channel)
        devid->SetWindowText(channel->GetDeviceId());
    MarkLoaded();
}

void CUartView::LoadData() {
    GUI::CZoltpPageEngine* engine = Engine();
    if (!GetSafeHwnd() || !engine)
        return;
    engine->LoadData();
    if (const CUart* channel = Channel())
        if (CRZADocument* document = Document())
            document->SyncUartObjects(Index(), channel->ipl, channel->enable);
    UpdateControlStates();
}

void CUartView::SaveData() {
    if (Channel())
        CRZADriverView::SaveData();
}

void CUartView::UpdateControlStates() {
    if (!Channel()) {
        if (GUI::CZoltpPageEngine* engine = Engine())
            engine->EnableRows(~0u, false);
        return;
    }
    CRZADriverView::UpdateControlStates();
}

void CUartView::OnUseClicked() {
    if (!IsLoaded() || !Channel())
        return;
    auto* use = dynamic_cast<CButton*>(GetDlgItem(IDC_USE));
    // The level as it will be saved (without the field, the one held).
    const int level = int(ReadIplText().value_or(uint32_t(Channel()->ipl)));
    if (CRZADocument* document = Document())
        document->SyncUartObjects(Index(), level, use && use->GetCheck() == BST_CHECKED);
    UpdateControlStates();
}

void CUartView::OnChangeIpl() {
    CUart* channel = Channel();
    if (!IsLoaded() || !channel)
        return;
    // A text that is no level gives the level from before the edit: the
    // kernel hears only of a change.
    const std::optional<uint32_t> level = TypedIpl();
    if (!level || int(*level) == channel->ipl)
        return;
    channel->ipl = int(*level);
    if (CRZADocument* document = Document())
        document->UpdateUartObjects(Index(), channel->ipl);
}
