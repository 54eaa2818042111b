#pragma once

// The OS timer page: whether the timer driver is used, its channel, its
// interrupt level and its clock source (kept hidden). The timer's interrupt
// service routine in the kernel plug-in follows at once: the use box, a
// channel change and every accepted level typed.

#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageBase.h"

class CTimer;

class CTimerView : public CRZADriverView {
public:
    CTimerView();

    void ApplyDescription() override;
    // The table's step, then the routine added or removed.
    void LoadData() override;

    // The channel of the selected item; -1 without a selection or a channel list.
    int GetSelectedChannel() const;

private:
    CTimer* Timer() const;
    void OnUseClicked();
    void OnChannelSelChange();
    void OnChangeIpl();
};
