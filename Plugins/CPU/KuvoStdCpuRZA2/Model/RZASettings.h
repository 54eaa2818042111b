#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CortexARSettings.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZADexml.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAModels.h"

// The description root of the RZ/A2 chips: the chip description with its
// peripheral categories, and the GPIO and Ethernet descriptions beside it.
class CRZASettings : public CCortexARSettings {
public:
    ~CRZASettings() override;

    // The GPIO and Ethernet descriptions, then everything of the chip description.
    void Clear() override;
    // The GPIO description when the chip has ports, "Ethernet.dexml" when it
    // has Ethernet channels; true when one was loaded. A file that cannot be
    // read is kept in `unreadable`.
    bool LoadPeripheralDescriptions(const char* chipDescriptionPath) override;
    // The selected chip of `chips` (the default counts when it is not listed)
    // and the categories of `Configurations`; a category without name ends
    // the list there, silently.
    void ReadChipCategories(const DEXML::DexmlNode& root) override;

    DEXML::CZoltDexmlStdINTC* GetINTC() const;
    DEXML::CDexmlClock* GetClock() const;
    DEXML::CZoltDexmlStdTimer* GetTimer() const;
    DEXML::CZoltDexmlStdUart* GetUART() const;
    // The controls of UART channel i; an empty container for a channel the
    // description does not have.
    DEXML::CZoltDexmlUIContainer& GetUartChannelControls(int i);

    // Models with the description's defaults.
    CClock GetClockDefaults() const;
    CTimer GetTimerDefaults() const;
    CUart GetUartDefaults(int i);

    CGPIOSettings gpio;
    CEtherSettings ether;
    // Whether the GPIO description was read.
    bool gpioRead = false;
    // The descriptions the chip names that could not be read.
    struct UnreadableFile {
        std::string path;
        DEXML::DescriptionFault fault;
    };
    std::vector<UnreadableFile> unreadable;
};
