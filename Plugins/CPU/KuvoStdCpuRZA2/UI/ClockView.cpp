#include "Plugins/CPU/KuvoStdCpuRZA2/UI/ClockView.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Document/RZADocument.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageIds.h"

#include "PluginFramework/Gui/ZoltpText.h"

#include "Platform/Gui/Controls.h"

#include <cctype>
#include <cstdio>
#include <optional>

namespace {

// The page as it was drawn (dialog units): the two inputs with their
// labels above them and their spins below their right edges, the mode's
// radio buttons, the clock tree's lines, the ratio's lists and the derived
// clocks' values. Only the inputs, the mode and the ratios are settings: the
// page never enables or disables the rest.
GUI::ZoltpBinding Label(UINT text, short x, short y, short cx) {
    return GUI::StaticRow(IDC_STATIC, text).At(x, y, cx, 8).Style(WS_GROUP).Groups(0);
}

GUI::ZoltpBinding Line(short x, short y, short cx, short cy) {
    return GUI::StaticRow(IDC_STATIC, 0)
        .As(Platform::Ctl::Frame)
        .At(x, y, cx, cy)
        .Style(SS_BLACKFRAME)
        .Groups(0);
}

// A derived clock: its label above its value (right-aligned at valueY) and the unit.
void AddClock(GUI::ZoltpBindingTable& rows, UINT label, short labelX, short labelWidth, int id, short y,
              short valueY) {
    rows.push_back(Label(label, labelX, y, labelWidth));
    rows.push_back(
        GUI::StaticRow(id, IDS_RZA_CLK_PLACEHOLDER).At(labelX, valueY, 74, 14).Style(SS_RIGHT).Groups(0));
    rows.push_back(Label(IDS_RZA_HZ, 310, short(valueY + 3), 16));
}

GUI::ZoltpBindingTable ClockBindings() {
    using namespace GUI;
    ZoltpBindingTable rows = {
        RZARow::Number<CClock>(IDC_CLK_EXTAL1, IDC_CLK_EXTAL1_SPIN, RZAKeys::kExtal1)
            .Style(ES_NUMBER)
            .At(65, 18, 74, 14)
            .LabelAt(65, 7, 61)
            .SpinAt(126, 28),
        Label(IDS_RZA_HZ, 143, 23, 16),
        RZARow::Number<CClock>(IDC_CLK_EXTAL2, IDC_CLK_EXTAL2_SPIN, RZAKeys::kExtal2)
            .Style(ES_NUMBER)
            .At(160, 18, 73, 14)
            .LabelAt(163, 7, 61)
            .SpinAt(214, 29),
        Label(IDS_RZA_HZ, 236, 23, 16),
        // A button without a text, on the drawing: its tip names the input it chooses.
        RZARow::Radio<CClock>(IDC_CLK_RD_EXTAL1, RZAKeys::kClockMode, 0)
            .Flags(ZB_UNCHECK_IF_MISSING)
            .At(98, 50, 16, 10)
            .Tip(RZAKeys::kExtal1.label)
            .Layout(ZL_NEW_GROUP),
        RZARow::Radio<CClock>(IDC_CLK_RD_EXTAL2, RZAKeys::kClockMode, 1)
            .Flags(ZB_UNCHECK_IF_MISSING)
            .At(196, 50, 16, 10)
            .Tip(RZAKeys::kExtal2.label),
        // The clock tree: from each input down to the mode's factor, then
        // the trunk with a branch to every clock.
        Line(101, 34, 1, 39),
        Line(198, 34, 1, 39),
        Line(101, 73, 98, 1),
        Line(146, 73, 1, 177),
        Line(147, 90, 114, 1),
        Line(146, 122, 87, 1),
        Line(147, 153, 85, 1),
        Line(147, 185, 85, 1),
        Line(147, 215, 85, 1),
        Line(147, 248, 85, 1),
        Line(31, 113, 1, 129).Hidden(),
        Line(7, 199, 114, 1).Hidden(),
        // Above the line it labels.
        StaticRow(IDC_CLK_FACTOR, IDS_RZA_CLK_FACTOR).At(198, 80, 26, 9).Style(SS_CENTER).Groups(0),
    };
    AddClock(rows, IDS_RZA_CLK_CKIO, 233, 16, IDC_CLK_CKIO, 73, 84);
    // The ratio's items name the CPU clock and all five ratios: the list
    // spans the page up to the clocks' column, its label above it.
    rows.push_back(
        RZARow::Combo<CClock>(IDC_CLK_RATIO0, RZAKeys::kRatio0).At(12, 100, 216, 90).LabelAt(12, 89, 130));
    rows.push_back(RZARow::Combo<CClock>(IDC_CLK_RATIO1, RZAKeys::kRatio1).At(12, 100, 216, 90).Hidden());
    AddClock(rows, IDS_RZA_CLK_ICLK, 233, 32, IDC_CLK_ICLK, 106, 117);
    AddClock(rows, IDS_RZA_CLK_GCLK, 232, 47, IDC_CLK_GCLK, 137, 148);
    AddClock(rows, IDS_RZA_CLK_BCLK, 233, 44, IDC_CLK_BCLK, 169, 180);
    AddClock(rows, IDS_RZA_CLK_P1CLK, 233, 45, IDC_CLK_P1CLK, 199, 211);
    AddClock(rows, IDS_RZA_CLK_P0CLK, 233, 45, IDC_CLK_P0CLK, 230, 241);
    return rows;
}

GUI::ZoltpFormSpec ClockSpec() {
    GUI::ZoltpFormSpec spec{IDD_CLOCK_VIEW, 0, GUI::ZoltpFormKind::View, 418, 270};
    spec.placedGroups = true;
    return spec;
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

} // namespace

CClockView::CClockView()
    : CRZAFormView(
          ClockSpec(), &ClockBindings, [this]() -> void* { return Clock(); },
          GUI::LookupUnder([this]() -> const DEXML::CZoltDexmlElement* {
              CRZASettings* settings = Settings();
              return settings ? settings->GetClock() : nullptr;
          })) {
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
    // Each input as it will be saved: the number its text begins with, held
    // to its range.
    GUI::CZoltpPageEngine* engine = Engine();
    const auto input = [engine](int id) -> std::optional<uint64_t> {
        const std::optional<int64_t> number = engine ? engine->NumberOf(id) : std::nullopt;
        return number ? std::optional<uint64_t>(uint64_t(*number)) : std::nullopt;
    };
    const std::optional<uint64_t> x1 = input(IDC_CLK_EXTAL1);
    const std::optional<uint64_t> x2 = input(IDC_CLK_EXTAL2);
    ShowRatioTexts(x1, x2);
    const bool fromExtal1 = IsChecked(this, IDC_CLK_RD_EXTAL1);
    const bool fromExtal2 = !fromExtal1 && IsChecked(this, IDC_CLK_RD_EXTAL2);
    // Without the input's field the clocks stay as they are.
    if ((fromExtal1 && x1) || (fromExtal2 && x2)) {
        if (CWnd* factor = GetDlgItem(IDC_CLK_FACTOR))
            factor->SetWindowText(fromExtal1 ? "x 1" : "x 1/2");
        const int row = SelectedRow(fromExtal1 ? IDC_CLK_RATIO0 : IDC_CLK_RATIO1);
        const std::vector<CClock::Row>& table = fromExtal1 ? clock->multipliers0 : clock->multipliers1;
        // Without a selection, or with one that names no row of the table, the clocks stay.
        if (row >= 0 && size_t(row) < table.size()) {
            // The model's own rule with the controls' inputs: the generated
            // sources compute the same clocks.
            const CClock computed = Computed(fromExtal1 ? 0 : 1, row, x1.value_or(0), x2.value_or(0));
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

void CClockView::ShowRatioTexts(std::optional<uint64_t> x1, std::optional<uint64_t> x2) {
    const struct {
        int id;
        int mode;
        std::optional<uint64_t> input;
    } lists[] = {{IDC_CLK_RATIO0, 0, x1}, {IDC_CLK_RATIO1, 1, x2}};
    for (const auto& list : lists) {
        auto* box = dynamic_cast<CComboBox*>(GetDlgItem(list.id));
        // A list's texts follow its input where the page has it.
        if (!box || !list.input)
            continue;
        const int selected = box->GetCurSel();
        for (int i = 0; i < box->GetCount(); ++i) {
            const uintptr_t row = box->GetItemData(i);
            const std::string text = box->GetLBText(i);
            const std::string shown =
                RZARatioItemText(text, Computed(list.mode, int(row), *list.input, *list.input).iclk);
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
