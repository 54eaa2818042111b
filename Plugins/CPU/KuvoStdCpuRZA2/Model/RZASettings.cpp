#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettings.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuDexmlSupport.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuPaths.h"

#include "Common/PathUtils.h"

#include <memory>

namespace pt = boost::property_tree;

namespace {

// What a UART channel that does not exist answers.
DEXML::CZoltDexmlUIContainer& EmptyContainer() {
    static DEXML::CZoltDexmlUIContainer empty;
    empty.Clear();
    return empty;
}

std::unique_ptr<DEXML::CZoltDexmlElement> MakeCategory(const std::string& name) {
    if (name == "MPCore")
        return std::make_unique<DEXML::CZoltDexmlMPCore>();
    if (name == "INTC")
        return std::make_unique<DEXML::CZoltDexmlStdINTC>();
    if (name == "Clock")
        return std::make_unique<DEXML::CDexmlClock>();
    if (name == "Timer")
        return std::make_unique<DEXML::CZoltDexmlStdTimer>();
    if (name == "UART")
        return std::make_unique<DEXML::CZoltDexmlStdUart>();
    return std::unique_ptr<DEXML::CZoltDexmlElement>(DEXML::CreateElement("Category"));
}

bool CheckedState(const DEXML::CZoltDexmlElement* element, bool& value) {
    const auto* check = dynamic_cast<const DEXML::CZoltDexmlCheckBox*>(element);
    if (check)
        value = check->IsChecked();
    return check != nullptr;
}

template <class T> bool SpinPosition(const DEXML::CZoltDexmlElement* element, T& value) {
    const auto* spin = dynamic_cast<const DEXML::CZoltDexmlSpinBox*>(element);
    if (spin)
        value = T(spin->GetPos());
    return spin != nullptr;
}

} // namespace

CRZASettings::~CRZASettings() {
    CRZASettings::Clear();
}

void CRZASettings::Clear() {
    gpio.Clear();
    ether.Clear();
    gpioRead = false;
    unreadable.clear();
    CCortexARSettings::Clear();
}

bool CRZASettings::LoadPeripheralDescriptions(const char* chipDescriptionPath) {
    const std::string folder = GetDirectoryName(chipDescriptionPath ? chipDescriptionPath : "");
    const auto load = [&](DEXML::CZoltDexmlSettings& description, const std::string& path) {
        UnreadableFile file{path, {}};
        if (DEXML::LoadDescriptionFile(description, path, file.fault))
            return true;
        description.Clear();
        unreadable.push_back(file);
        return false;
    };
    gpioRead = false;
    unreadable.clear();
    bool result = false;
    if (GetPeripheralCount("port") > 0)
        result = gpioRead = load(gpio, UnderFolder(folder, m_chip.port));
    if (GetPeripheralCount("ether") >= 1)
        result = load(ether, UnderFolder(folder, "Ethernet.dexml")) || result;
    return result;
}

void CRZASettings::ReadChipCategories(const pt::ptree& root) {
    m_chip.Clear();
    try {
        const auto chips = root.find("chips");
        if (chips == root.not_found())
            return;
        const std::string selected = GetSelectedChipName();
        bool found = false;
        for (const auto& chip : chips->second) {
            if (chip.first == "chip" && DEXML::CpuAttribute(chip, "name") == selected) {
                m_chip.Read(chip, this);
                found = true;
                break;
            }
        }
        if (!found)
            m_chip.SetDefaultPeripherals();

        const auto configurations = root.find("Configurations");
        if (configurations == root.not_found())
            return;
        DEXML::ReadCategoryList(*this, configurations->second, [](const DEXML::PtreeNode& child) {
            return MakeCategory(DEXML::RequiredCategoryName(child));
        });
    } catch (...) {
        // A chip element the reader gives up on leaves what it read.
    }
}

DEXML::CZoltDexmlStdINTC* CRZASettings::GetINTC() const {
    return dynamic_cast<DEXML::CZoltDexmlStdINTC*>(FindChild("INTC"));
}

DEXML::CDexmlClock* CRZASettings::GetClock() const {
    return dynamic_cast<DEXML::CDexmlClock*>(FindChild("Clock"));
}

DEXML::CZoltDexmlStdTimer* CRZASettings::GetTimer() const {
    return dynamic_cast<DEXML::CZoltDexmlStdTimer*>(FindChild("Timer"));
}

DEXML::CZoltDexmlStdUart* CRZASettings::GetUART() const {
    return dynamic_cast<DEXML::CZoltDexmlStdUart*>(FindChild("UART"));
}

DEXML::CZoltDexmlUIContainer& CRZASettings::GetUartChannelControls(int i) {
    const DEXML::CZoltDexmlStdUart* uart = GetUART();
    DEXML::CZoltDexmlStdUart::Channel* channel = uart ? uart->GetChannel(i) : nullptr;
    if (!channel)
        return EmptyContainer();
    DEXML::FillControls(channel->controls, *channel,
                        {{"CFG_UART_USE", "IDC_CHK_USE"},
                         {"CFG_UART_IPL", "IDC_ED_IMASK"},
                         {"CFG_BUFSZ_TX", "IDC_ED_BUFSZ_TX"},
                         {"CFG_BUFSZ_RX", "IDC_ED_BUFSZ_RX"},
                         {"CFG_XOFF_LVL", "IDC_ED_XOFF_LVL"},
                         {"CFG_XON_LVL", "IDC_ED_XON_LVL"},
                         {"CFG_RTRG", "IDC_CB_RTRG"},
                         {"CFG_TTRG", "IDC_CB_TTRG"},
                         {"CFG_RSTRG", "IDC_CB_RSTRG"}});
    return channel->controls;
}

CClock CRZASettings::GetClockDefaults() const {
    const DEXML::CDexmlClock* clock = GetClock();
    return clock ? CClock(*clock) : CClock();
}

CTimer CRZASettings::GetTimerDefaults() const {
    CTimer timer;
    DEXML::CZoltDexmlStdTimer* category = GetTimer();
    if (!category)
        return timer;
    const DEXML::CZoltDexmlUIContainer& controls = category->GetControls();
    CheckedState(controls.Find("IDC_CHK_USE"), timer.enable);
    SelectedComboData(controls.Find("IDC_CB_CH"), timer.channel);
    SpinPosition(controls.Find("IDC_ED_IMASK"), timer.ipl);
    int32_t clkin = 0;
    if (SpinPosition(controls.Find("IDC_ED_CLKIN"), clkin))
        timer.clkin = uint64_t(int64_t(clkin)); // widened with its sign
    return timer;
}

CUart CRZASettings::GetUartDefaults(int i) {
    CUart uart;
    const DEXML::CZoltDexmlStdUart* category = GetUART();
    const DEXML::CZoltDexmlStdUart::Channel* channel = category ? category->GetChannel(i) : nullptr;
    if (!channel)
        return uart;
    const DEXML::CZoltDexmlUIContainer& controls = GetUartChannelControls(i);
    CheckedState(controls.Find("IDC_CHK_USE"), uart.enable);
    SpinPosition(controls.Find("IDC_ED_IMASK"), uart.ipl);
    SpinPosition(controls.Find("IDC_ED_BUFSZ_TX"), uart.txbufsz);
    SpinPosition(controls.Find("IDC_ED_BUFSZ_RX"), uart.rxbufsz);
    SpinPosition(controls.Find("IDC_ED_XOFF_LVL"), uart.xoff);
    SpinPosition(controls.Find("IDC_ED_XON_LVL"), uart.xon);
    uart.devid = channel->GetDeviceId();
    SelectedComboData(controls.Find("IDC_CB_RTRG"), uart.rtrg);
    SelectedComboData(controls.Find("IDC_CB_TTRG"), uart.ttrg);
    SelectedComboData(controls.Find("IDC_CB_RSTRG"), uart.rstrg);
    return uart;
}
