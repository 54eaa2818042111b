#include "Plugins/CPU/KuvoStdCpuRZA2/UI/ClockView.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/RZADocument.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageIds.h"

#include "PluginFramework/Gui/ZoltpText.h"

#include "Platform/Gui/Controls.h"

#include <cctype>
#include <cstdio>

namespace {

GUI::ZoltpBindingTable ClockBindings() {
    using namespace GUI;
    return {
        NumberRow(IDC_CLK_EXTAL1, IDC_CLK_EXTAL1_SPIN, "IDC_ED_EXTAL1", "CFG_EXTAL1", Member(&CClock::extal1))
            .Wide(),
        NumberRow(IDC_CLK_EXTAL2, IDC_CLK_EXTAL2_SPIN, "IDC_ED_EXTAL2", "CFG_EXTAL2", Member(&CClock::extal2))
            .Wide(),
        RadioRow(IDC_CLK_RD_EXTAL1, "IDC_RD_EXTAL1", "CFG_MD_CLK", Member(&CClock::mode),
                 ZoltpChoice::DataEquals)
            .Flags(ZB_UNCHECK_IF_MISSING),
        RadioRow(IDC_CLK_RD_EXTAL2, "IDC_RD_EXTAL2", "CFG_MD_CLK", Member(&CClock::mode),
                 ZoltpChoice::DataEquals)
            .Flags(ZB_UNCHECK_IF_MISSING),
        ComboRow(IDC_CLK_RATIO0, "IDC_CB_CLK_RATIO0", "CFG_CLK_RATIO0", Member(&CClock::ratio0),
                 ZoltpComboRule::DataText),
        ComboRow(IDC_CLK_RATIO1, "IDC_CB_CLK_RATIO1", "CFG_CLK_RATIO1", Member(&CClock::ratio1),
                 ZoltpComboRule::DataText),
    };
}

// The labels of the derived clocks.
const struct {
    int id;
    uint64_t CClock::*clock;
} kClockLabels[] = {
    {IDC_CLK_CKIO, &CClock::ckio}, {IDC_CLK_ICLK, &CClock::iclk},   {IDC_CLK_GCLK, &CClock::gclk},
    {IDC_CLK_BCLK, &CClock::bclk}, {IDC_CLK_P1CLK, &CClock::p1clk}, {IDC_CLK_P0CLK, &CClock::p0clk},
};

bool IsChecked(CWnd* page, int id) {
    auto* button = dynamic_cast<CButton*>(page->GetDlgItem(id));
    return button && button->GetCheck() == BST_CHECKED;
}

uint64_t ReadFrequency(CWnd* page, int id) {
    CWnd* edit = page->GetDlgItem(id);
    return edit ? GUI::ReadLeadingUnsigned(GUI::Trim(edit->GetWindowText())) : 0;
}

} // namespace

CClockView::CClockView() : CRZAFormView(IDD_CLOCK_VIEW) {
    Bind(
        ClockBindings(), [this]() -> void* { return Clock(); },
        GUI::LookupUnder([this]() -> const DEXML::CZoltDexmlElement* {
            CRZASettings* settings = Settings();
            return settings ? settings->GetClock() : nullptr;
        }));
    for (int id : {IDC_CLK_EXTAL1, IDC_CLK_EXTAL2})
        MapControl(EN_CHANGE, UINT(id), [this, id] {
            CWnd* edit = GetDlgItem(id);
            GUI::CZoltpPageEngine* engine = Engine();
            if (IsLoaded() && engine && !engine->IsWriting() && edit && !edit->GetWindowText().empty())
                RecomputeClocks();
        });
    MapControlRange(BN_CLICKED, IDC_CLK_RD_EXTAL1, IDC_CLK_RD_EXTAL2, [this](UINT) {
        if (!IsLoaded())
            return;
        UpdateControlStates();
        RecomputeClocks();
    });
    MapControlRange(CBN_SELCHANGE, IDC_CLK_RATIO0, IDC_CLK_RATIO1, [this](UINT) {
        if (IsLoaded())
            RecomputeClocks();
    });
}

CClock* CClockView::Clock() const {
    CRZAConfigs* configs = Configs();
    return configs ? &configs->clock : nullptr;
}

void CClockView::ApplyDescription() {
    if (!GetSafeHwnd())
        return;
    CRZAFormView::ApplyDescription();
    UpdateControlStates();
    MarkLoaded();
}

void CClockView::LoadData() {
    if (!GetSafeHwnd())
        return;
    if (GUI::CZoltpPageEngine* engine = Engine())
        engine->LoadData();
    // The lists' texts follow the input: the model's ratios are found by their data.
    SelectModelRatios();
    UpdateControlStates();
    RecomputeClocks();
}

void CClockView::SaveData() {
    if (!GetSafeHwnd())
        return;
    RecomputeClocks();
    CRZAFormView::SaveData();
}

void CClockView::UpdateControlStates() {
    CWnd* ratio0 = GetDlgItem(IDC_CLK_RATIO0);
    CWnd* ratio1 = GetDlgItem(IDC_CLK_RATIO1);
    if (!ratio0 || !ratio1)
        return;
    if (IsChecked(this, IDC_CLK_RD_EXTAL1)) {
        ratio0->ShowWindow(SW_SHOW);
        ratio1->ShowWindow(SW_HIDE);
    } else if (IsChecked(this, IDC_CLK_RD_EXTAL2)) {
        ratio0->ShowWindow(SW_HIDE);
        ratio1->ShowWindow(SW_SHOW);
    }
}

void CClockView::RecomputeClocks() {
    CClock* clock = Clock();
    if (!clock || !GetSafeHwnd())
        return;
    const uint64_t x1 = ReadFrequency(this, IDC_CLK_EXTAL1);
    const uint64_t x2 = ReadFrequency(this, IDC_CLK_EXTAL2);
    ShowRatioTexts(x1, x2);
    const bool fromExtal1 = IsChecked(this, IDC_CLK_RD_EXTAL1);
    const bool fromExtal2 = !fromExtal1 && IsChecked(this, IDC_CLK_RD_EXTAL2);
    if (fromExtal1 || fromExtal2) {
        if (CWnd* factor = GetDlgItem(IDC_CLK_FACTOR))
            factor->SetWindowText(fromExtal1 ? "x 1" : "x 1/2");
        const int row = SelectedRow(fromExtal1 ? IDC_CLK_RATIO0 : IDC_CLK_RATIO1);
        const std::vector<CClock::Row>& table = fromExtal1 ? clock->multipliers0 : clock->multipliers1;
        // Without a selection, or with one that names no row of the table, the clocks stay.
        if (row >= 0 && size_t(row) < table.size()) {
            // The model's own rule with the controls' inputs: the generated
            // sources compute the same clocks.
            const CClock computed = Computed(fromExtal1 ? 0 : 1, row, x1, x2);
            for (const auto& label : kClockLabels)
                clock->*label.clock = computed.*label.clock;
        }
    }
    for (const auto& label : kClockLabels)
        if (CWnd* shown = GetDlgItem(label.id))
            shown->SetWindowText(GUI::FormatUnsigned(clock->*label.clock));
}

int CClockView::SelectedRow(int id) const {
    auto* ratio = dynamic_cast<CComboBox*>(GetDlgItem(id));
    const int selected = ratio ? ratio->GetCurSel() : -1;
    return selected >= 0 ? int(ratio->GetItemData(selected)) : -1;
}

CClock CClockView::Computed(int mode, int row, uint64_t x1, uint64_t x2) const {
    CClock computed = *Clock();
    computed.extal1 = x1;
    computed.extal2 = x2;
    computed.mode = mode;
    (mode == 0 ? computed.ratio0 : computed.ratio1) = row;
    computed.Compute();
    return computed;
}

void CClockView::ShowRatioTexts(uint64_t x1, uint64_t x2) {
    const struct {
        int id;
        int mode;
    } lists[] = {{IDC_CLK_RATIO0, 0}, {IDC_CLK_RATIO1, 1}};
    for (const auto& list : lists) {
        auto* box = dynamic_cast<CComboBox*>(GetDlgItem(list.id));
        if (!box)
            continue;
        const int selected = box->GetCurSel();
        for (int i = 0; i < box->GetCount(); ++i) {
            const uintptr_t row = box->GetItemData(i);
            const std::string text = box->GetLBText(i);
            const std::string shown = RZARatioItemText(text, Computed(list.mode, int(row), x1, x2).iclk);
            if (shown == text)
                continue;
            box->DeleteString(UINT(i));
            box->InsertString(i, shown.c_str());
            box->SetItemData(i, row);
        }
        box->SetCurSel(selected);
    }
}

void CClockView::SelectModelRatios() {
    const CClock* clock = Clock();
    if (!clock)
        return;
    for (const auto& [id, ratio] :
         {std::pair(IDC_CLK_RATIO0, clock->ratio0), std::pair(IDC_CLK_RATIO1, clock->ratio1)}) {
        auto* box = dynamic_cast<CComboBox*>(GetDlgItem(id));
        for (int i = 0; box && i < box->GetCount(); ++i)
            if (int(box->GetItemData(i)) == ratio)
                box->SetCurSel(i);
    }
}

std::string RZARatioItemText(const std::string& text, uint64_t cpuClock) {
    // "<number> MHz" first: the rest (the ratios) is the description's.
    size_t digits = 0;
    while (digits < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[digits])) || text[digits] == '.'))
        ++digits;
    if (digits == 0 || text.compare(digits, 4, " MHz") != 0)
        return text;
    // Hz as MHz with up to six decimals, none that would be zero.
    std::string mhz = std::to_string(cpuClock / 1000000);
    if (const uint64_t fraction = cpuClock % 1000000) {
        char decimals[8];
        std::snprintf(decimals, sizeof decimals, "%06llu", static_cast<unsigned long long>(fraction));
        std::string tail = decimals;
        tail.erase(tail.find_last_not_of('0') + 1);
        mhz += "." + tail;
    }
    return mhz + text.substr(digits);
}
