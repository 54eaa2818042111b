#pragma once

// The clock page: the clock source with its input frequencies and the
// internal clock ratio, and the clocks that follow from them. The derived
// clocks are computed from what the controls show and written into the
// model at once; the inputs, the mode and the ratios reach the model when
// the page is saved.

#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageBase.h"

class CClock;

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

    // While the page fills its controls the inputs are not computed: the
    // mode checked may be the description's, not the model's, until all
    // controls show the model.
    bool m_filling = false;
};
