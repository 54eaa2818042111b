/*
 * Fills, reads and writes the chip's part of the CPU project data: clock, timer, pins, and the
 * UART and Ethernet channels. The values come either from a chip description, as defaults, or from
 * the CPU section of a project tree, and are written back to such a tree. Both ways of filling
 * append to the channel lists and only Reset empties them, so Reset belongs before a new filling.
 * A channel's number is its index in its list.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAConfigs.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuNumbers.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"

#include "PluginFramework/ZoltSettingReading.h"

namespace pt = boost::property_tree;

namespace {

// A missing section gives a shared empty tree, so callers can pass the result straight to Load or
// Read. It is static because a reference to it is returned.
const pt::ptree& FirstChild(const pt::ptree& node, const char* name) {
    static const pt::ptree none;
    const auto found = node.find(name);
    return found == node.not_found() ? none : found->second;
}

// The result is 0 when there is no category, and also when SelectedComboData stores nothing.
int SelectedData(const DEXML::CZoltDexmlElement* category, const char* symbol, const char* control) {
    int value = 0;
    if (category)
        SelectedComboData(category->FindParameterControl(symbol, control), value);
    return value;
}

} // namespace

CRZAConfigs::CRZAConfigs(CRZASettings* description) : CCortexARConfigs(description) {}

CRZAConfigs::~CRZAConfigs() = default;

void CRZAConfigs::Reset() {
    CCortexARConfigs::Reset();
    clock.Reset();
    gpio.Clear();
    timer.Reset();
    uarts.clear();
    ethers.clear();
}

CUart* CRZAConfigs::GetUart(int channel) {
    // The sign is tested before the cast, which would turn -1 into a huge index. The pointer leads
    // into the vector, so adding or clearing channels makes it invalid.
    return channel >= 0 && size_t(channel) < uarts.size() ? &uarts[size_t(channel)] : nullptr;
}

CEther* CRZAConfigs::GetEther(int channel) {
    return channel >= 0 && size_t(channel) < ethers.size() ? &ethers[size_t(channel)] : nullptr;
}

void CRZAConfigs::ApplyDescription(CKuvoStdCpuSettingsBase* description) {
    CCortexARConfigs::ApplyDescription(description);
    CRZASettings* settings = GetRZASettings();
    if (!settings)
        return;

    clock = settings->GetClockDefaults();
    clock.Compute();
    timer = settings->GetTimerDefaults();
    timer.name.clear();

    const CGPIOSettings& gpioDescription = settings->gpio;
    const int pdr = SelectedData(gpioDescription.GetPortDir(), RZAKeys::kPinDirection.parameter,
                                 RZAKeys::kPinDirection.control);
    const int pmr =
        SelectedData(gpioDescription.GetPortMode(), RZAKeys::kPinMode.parameter, RZAKeys::kPinMode.control);
    const int podr =
        SelectedData(gpioDescription.GetOutput(), RZAKeys::kPinOutput.parameter, RZAKeys::kPinOutput.control);
    const int pidr =
        SelectedData(gpioDescription.GetInput(), RZAKeys::kPinInput.parameter, RZAKeys::kPinInput.control);
    // The model has 22 ports: a larger count reaches no further.
    const int ports = std::min(settings->GetPeripheralCount("port"), CGpio::kPortCount);
    for (int i = 0; i < ports; ++i) {
        const DEXML::CDexmlPort* port = gpioDescription.GetPort(i);
        // A port the description lacks is skipped and its pins keep their values; the ports after
        // it are still treated.
        if (!port)
            continue;
        for (int j = 0; j < CPort::kPinCount; ++j) {
            CPort::Pin& pin = gpio.ports[size_t(i)].pins[size_t(j)];
            const DEXML::CDexmlPort::PinList* functions = port->FindPinList(j);
            // Only the low three bits of func are replaced, the others stay: func 0x18 with data 5
            // becomes 0x1D, and data 9 counts as 1. With no list or no selection func is left
            // alone.
            if (functions && functions->selected >= 0)
                pin.func =
                    uint8_t((pin.func & ~0x07) | (int(functions->data[size_t(functions->selected)]) & 0x07));
            // These four come from one selection each for the whole chip, so they are the same for
            // every pin, with or without a function list.
            pin.pdr = pdr;
            pin.pmr = pmr;
            pin.podr = podr;
            pin.pidr = pidr;
        }
    }

    for (int i = 0; i < settings->GetPeripheralCount("uart"); ++i)
        uarts.push_back(settings->GetUartDefaults(i));
    for (int i = 0; i < settings->GetPeripheralCount("ether"); ++i) {
        CEther ether;
        ether.name = "Ethernet" + IntToDecimalString(i);
        ethers.push_back(ether);
    }
    vlan = settings->GetPeripheralCount("vlan") > 0;
}

bool CRZAConfigs::ReadChipSections(const pt::ptree& cpuNode, CTalXmlReader* reader) {
    clock.Load(FirstChild(cpuNode, "Clock"));
    timer.Load(FirstChild(cpuNode, "Timer"));
    gpio.Read(FirstChild(cpuNode, "GPIO"), reader);
    // Channels are named by their positions, as validation names them.
    for (const auto& child : cpuNode) {
        if (child.first == "UART") {
            // Made before the channel is added, so size() is still the coming index: the third
            // UART is "UART2". The object lives to the end of the block and so spans the Load.
            CZoltReadObject object("UART" + std::to_string(uarts.size()));
            CUart uart;
            // An element without content is still added, with default values; dropping it would
            // shift the numbers of the channels behind it.
            if (!child.second.empty())
                uart.Load(child.second);
            uarts.push_back(uart);
        } else if (child.first == "Ethernet") {
            CZoltReadObject object("Ethernet" + std::to_string(ethers.size()));
            CEther ether;
            if (!child.second.empty())
                ether.Load(child.second);
            ethers.push_back(ether);
        }
    }
    return true;
}

bool CRZAConfigs::WriteChipSections(pt::ptree& cpuNode, const char* fileKind) {
    // Saving works without a description too: the clock and the pins then get null pointers and a
    // port count of 0.
    const bool exportMode = IsExport(fileKind);
    const CRZASettings* settings = GetRZASettings();
    clock.Save(cpuNode.add_child("Clock", pt::ptree()), exportMode,
               settings ? settings->GetClock() : nullptr);
    timer.Save(cpuNode.add_child("Timer", pt::ptree()));
    gpio.Write(cpuNode.add_child("GPIO", pt::ptree()), exportMode,
               settings ? settings->GetPeripheralCount("port") : 0, settings ? &settings->gpio : nullptr);
    for (size_t i = 0; i < uarts.size(); ++i) {
        // add_child appends a sibling each time, so several "UART" nodes can stand side by side;
        // put_child would replace the one before.
        pt::ptree& node = cpuNode.add_child("UART", pt::ptree());
        // The name is made from the index, not taken from the channel, so it agrees with the
        // position the channel gets when it is read again.
        node.put("<xmlattr>.name", "UART" + std::to_string(i));
        uarts[i].Save(node);
    }
    for (size_t i = 0; i < ethers.size(); ++i) {
        pt::ptree& node = cpuNode.add_child("Ethernet", pt::ptree());
        node.put("<xmlattr>.name", "Ethernet" + std::to_string(i));
        ethers[i].Save(node);
    }
    return true;
}
