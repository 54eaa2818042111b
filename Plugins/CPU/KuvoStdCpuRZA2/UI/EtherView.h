#pragma once

// The page of one Ethernet channel: interrupt level, PHY address and modes,
// MDIO clock (one for every channel), buffer counts and size. The page is
// enabled only while the channel is in use, which the TCP/IP plug-in
// decides. The driver's tasks are edited in the kernel plug-in: the page
// copies their priorities and stack sizes back whenever it loads or saves.

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAModels.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageBase.h"

namespace DEXML {
class CZoltDexmlEther;
}

class CEtherView : public CRZAFormView {
public:
    CEtherView();

    // The group's caption.
    void InitialSetup() override;
    // The table's step and the interrupt number of the driver's routine.
    void ApplyDescription() override;
    // The table's step, the driver tasks, the driver's objects added or removed.
    void LoadData() override;
    // The table's step, the driver tasks, the routines' level in the kernel plug-in.
    void SaveData() override;
    // Everything editable enabled exactly while the channel is in use.
    void UpdateControlStates() override;

private:
    GUI::ZoltpBindingTable Rows();
    CEther* Channel() const;
    DEXML::CZoltDexmlEther* Description() const;

    // What the page shows for a channel the project does not hold.
    CEther m_reset;
};
