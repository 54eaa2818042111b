#pragma once

// The clock page: the clock source with its input frequencies and the
// internal clock ratio, and the clocks that follow from them. The derived
// clocks are computed from what the controls show and written into the
// model at once; the inputs, the mode and the ratios reach the model when
// the page is saved.

#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageBase.h"

#include <optional>

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAModels.h"

#include <cstdint>
#include <string>

// A ratio list's item as shown at an input: its leading "<n> MHz" is the CPU
// clock the row gives (in Hz here), the rest as the description words it.
// A text that does not start so is shown as it is.
std::string RZARatioItemText(const std::string& text, uint64_t cpuClock);

class CClockView : public CRZAFormView {
public:
    CClockView();

    // The table's step; the lists of the mode shown; from now on the handlers act.
    void ApplyDescription() override;
    // The table's step, then the derived clocks.
    void LoadData() override;
    // The derived clocks, then the table's step.
    void SaveData() override;
    // The ratio list of the checked mode shown, the other hidden.
    void UpdateControlStates() override;

    // The derived clocks of the mode checked, from the controls, into the
    // model; the labels show the model's.
    void RecomputeClocks();

private:
    CClock* Clock() const;
    // The row of the table a ratio list's selection names; -1 without one.
    int SelectedRow(int id) const;
    // The model's clocks for a mode and row at the given inputs.
    CClock Computed(int mode, int row, uint64_t x1, uint64_t x2) const;
    // The ratio lists' items with the CPU clock each row gives at the inputs;
    // a list whose input is no number keeps its texts.
    void ShowRatioTexts(std::optional<uint64_t> x1, std::optional<uint64_t> x2);
    // Selects the model's ratios in the lists, by their rows.
    void SelectModelRatios();
};
