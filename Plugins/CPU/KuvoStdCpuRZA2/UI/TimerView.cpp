/*
 * Edits the project's one CTimer through a binding table and passes its channel, level and use
 * flag on to the document, which keeps the interrupt routine in step. The page engine moves values
 * between controls and model on load. After that three handlers react to the user, each returning
 * early until the page is loaded. The use box saves the page and then syncs, while the channel and
 * level handlers write their fields in the model directly.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/TimerView.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Document/RZADocument.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuNumbers.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageIds.h"

#include "Platform/Gui/Controls.h"

namespace {

// The page as it was drawn (dialog units): the use box, then the channel,
// the level and the clock source (hidden) with their labels.
GUI::ZoltpBindingTable TimerRows() {
    using namespace GUI;
    // ES_NUMBER stops typed letters, but Windows still lets other text in by paste, so the level's
    // handler has to cope with text that is no number.
    return {
        RZARow::Check<CTimer>(IDC_USE, RZAKeys::kTimerUse).At(7, 7, 70, 10),
        RZARow::Combo<CTimer>(IDC_TIM_CHANNEL, RZAKeys::kTimerChannel).At(82, 27, 85, 90).LabelAt(16, 30, 61),
        RZARow::Number<CTimer>(IDC_IPL, IDC_IPL_SPIN, RZAKeys::kTimerLevel)
            .Signed()
            .Style(ES_NUMBER)
            .At(82, 49, 85, 14)
            .LabelAt(16, 51, 61),
        RZARow::Number<CTimer>(IDC_TIM_CLKIN, IDC_TIM_CLKIN_SPIN, RZAKeys::kTimerClockIn)
            .At(82, 71, 85, 14)
            .LabelAt(16, 73, 61)
            .Hidden(),
    };
}

} // namespace

// Both lambdas look up their object on each call and may return null, so the view stores no
// pointer into the document or the description.
CTimerView::CTimerView()
    : CRZADriverView(
          {IDD_TIMER_VIEW, 0, GUI::ZoltpFormKind::View, 418, 270}, &TimerRows,
          [this]() -> void* { return Timer(); },
          GUI::LookupByName([this]() -> const DEXML::CZoltDexmlUIContainer* {
              CRZASettings* settings = Settings();
              DEXML::CZoltDexmlStdTimer* timer = settings ? settings->GetTimer() : nullptr;
              return timer ? &timer->GetControls() : nullptr;
          })) {
    MapControl(BN_CLICKED, IDC_USE, [this] { OnUseClicked(); });
    MapControl(CBN_SELCHANGE, IDC_TIM_CHANNEL, [this] { OnChannelSelChange(); });
    MapControl(EN_CHANGE, IDC_IPL, [this] { OnChangeIpl(); });
}

// Points into the configs, which keep ownership; null when there are none.
CTimer* CTimerView::Timer() const {
    CRZAConfigs* configs = Configs();
    return configs ? &configs->timer : nullptr;
}

void CTimerView::ApplyDescription() {
    if (!GetSafeHwnd())
        return;
    CRZADriverView::ApplyDescription();
    // Comes last so that change notices raised while the controls are first filled are ignored by
    // the handlers.
    MarkLoaded();
}

void CTimerView::LoadData() {
    CTimer* timer = Timer();
    GUI::CZoltpPageEngine* engine = Engine();
    if (!GetSafeHwnd() || !timer || !engine)
        return;
    // The engine goes first; the sync then passes the values the model holds.
    engine->LoadData();
    if (CRZADocument* document = Document())
        document->SyncTimerIsr(timer->channel, timer->ipl, timer->enable);
    UpdateControlStates();
}

// The selection is a position in the description's item list, and the result is that item's data,
// not the position: a first item with data "2" gives 2. A position beyond the description's list
// gives -1.
int CTimerView::GetSelectedChannel() const {
    GUI::CZoltpPageEngine* engine = Engine();
    const GUI::ZoltpBinding* row = engine ? engine->Row(IDC_TIM_CHANNEL) : nullptr;
    DEXML::CZoltDexmlElement* element = row ? engine->Element(*row) : nullptr;
    DEXML::CZoltDexmlComboBox* channels = element ? element->ToComboBox() : nullptr;
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(IDC_TIM_CHANNEL));
    const int selected = box ? box->GetCurSel() : -1;
    if (!channels || selected < 0 || size_t(selected) >= channels->GetItems().size())
        return -1;
    return ParseNumber(channels->GetItems()[size_t(selected)].data);
}

void CTimerView::OnUseClicked() {
    CTimer* timer = Timer();
    if (!IsLoaded() || !timer)
        return;
    // The sync reads the use flag from the model, so the page has to be saved before it.
    SaveData();
    if (CRZADocument* document = Document())
        document->SyncTimerIsr(timer->channel, timer->ipl, timer->enable);
    UpdateControlStates();
}

void CTimerView::OnChannelSelChange() {
    CTimer* timer = Timer();
    if (!IsLoaded() || !timer)
        return;
    // Nothing selected leaves the channel as it is.
    const int channel = GetSelectedChannel();
    if (channel < 0 || channel == timer->channel)
        return;
    CRZADocument* document = Document();
    // The old channel's routine is removed while the model still names that channel. Going from 0
    // to 1 with the timer in use syncs channel 0 with false, then channel 1 with true; storing the
    // new channel first would leave the routine of channel 0 behind.
    if (document)
        document->SyncTimerIsr(timer->channel, timer->ipl, false);
    timer->channel = channel;
    // The level as it will be saved (without the field, the one held).
    timer->ipl = int(ReadIplText().value_or(uint32_t(timer->ipl)));
    // An unused timer passes false here too, so changing its channel adds no routine.
    if (document)
        document->SyncTimerIsr(timer->channel, timer->ipl, timer->enable);
}

// Runs on every edit of the text, not when the field is left: typing 12 over 5 can report 1 and
// then 12, if both are accepted levels.
void CTimerView::OnChangeIpl() {
    CTimer* timer = Timer();
    if (!IsLoaded() || !timer)
        return;
    // A text that is no level gives the level from before the edit: the
    // kernel hears only of a change.
    const std::optional<uint32_t> level = TypedIpl();
    if (!level || int(*level) == timer->ipl)
        return;
    // Stored at once, so the next edit is compared with this level and a channel change starts
    // from it.
    timer->ipl = int(*level);
    if (CRZADocument* document = Document())
        document->UpdateTimerIsr(timer->channel, timer->ipl);
}
