#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CortexARConfigs.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAModels.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettings.h"

#include <vector>

// The RZ/A2 project data: the cores, then the clock, the OS timer, the GPIO
// ports, the UART channels and the Ethernet channels.
class CRZAConfigs : public CCortexARConfigs {
public:
    explicit CRZAConfigs(CRZASettings* description);
    ~CRZAConfigs() override;

    // The cores emptied, the models reset, the channel lists emptied; vlan stays.
    void Reset() override;
    // The cores, then the defaults of the clock (computed), the timer, the
    // ports of the GPIO description and one channel per UART and Ethernet
    // channel of the chip, appended.
    void ApplyDescription(CKuvoStdCpuSettingsBase* description) override;
    // `Clock`, `Timer`, `GPIO` and every `UART` and `Ethernet`; always true.
    bool ReadChipSections(const boost::property_tree::ptree& cpuNode, CTalXmlReader* reader = nullptr) override;
    // The same sections, channels named by their positions; always true.
    bool WriteChipSections(boost::property_tree::ptree& cpuNode, const char* fileKind) override;

    CRZASettings* GetRZASettings() const { return dynamic_cast<CRZASettings*>(m_settings); }
    // The channel at a position, or null: files may hold fewer channels than the chip has.
    CUart* GetUart(int channel);
    CEther* GetEther(int channel);

    CClock clock;
    CTimer timer;
    CGpio gpio;
    std::vector<CUart> uarts;
    std::vector<CEther> ethers;
    bool vlan = false;
};
