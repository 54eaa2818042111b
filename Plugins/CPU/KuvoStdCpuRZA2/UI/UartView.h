#pragma once

// The page of one UART (SCIF) channel: whether its driver is used, its
// device ID, interrupt level, buffers, XON/XOFF levels and FIFO triggers.
// The channel's kernel objects follow the use box and every accepted level
// typed at once; the model's use flag changes when the page is saved.
//
// A project that holds fewer channels than the chip has shows the reset
// channel on the page of a channel it lacks, disabled, and writes nothing.

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAModels.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageBase.h"

class CUartView : public CRZADriverView {
public:
    CUartView();

    // The group's caption; the device ID's characters.
    void InitialSetup() override;
    void ApplyDescription() override;
    void LoadData() override;
    void SaveData() override;
    void UpdateControlStates() override;

private:
    // The project's channel of this page, or null.
    CUart* Channel() const;
    void OnUseClicked();
    void OnChangeIpl();

    // What the page shows for a channel the project does not hold.
    CUart m_reset;
};
