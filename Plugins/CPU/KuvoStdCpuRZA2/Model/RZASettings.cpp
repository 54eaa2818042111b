/*
 * Builds the RZ/A2 description tree and turns it into default models. ReadChipCategories picks the
 * selected chip and creates one category object per configuration entry, which the getters later
 * find again by name and type. LoadPeripheralDescriptions takes the GPIO file name from m_chip, so
 * the chip has to be read before it. The default getters start from a freshly constructed model
 * and overwrite the fields for which the description has a matching control.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettings.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuDexmlSupport.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuPaths.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"

#include "Common/PathUtils.h"

#include <memory>


namespace {

// What a UART channel that does not exist answers.
DEXML::CZoltDexmlUIContainer& EmptyContainer() {
    // One object serves every caller, so it is emptied on each call: what one caller put in must
    // not show up for the next.
    static DEXML::CZoltDexmlUIContainer empty;
    empty.Clear();
    return empty;
}

// The names tested here have to match those the getters pass to FindChild, and the types those
// they cast to. A name not listed becomes a plain "Category" element.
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

// A null element or one of another type leaves `value` untouched, so the caller's default stands;
// the result tells which happened.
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

// A model's numbers from their entries' controls: a spin box's position, a
// list's selected data. A 64-bit field takes the position widened with its sign.
template <class Model>
void ReadDescriptionNumbers(const DEXML::CZoltDexmlUIContainer& controls, Model& model) {
    for (const RZANumber<Model>& number : Model::Numbers()) {
        const DEXML::CZoltDexmlElement* element =
            number.setting->control ? controls.Find(number.setting->control) : nullptr;
        // `wide` and `field` are member pointers, and a set `wide` decides for the 64-bit one. A
        // position of -1 becomes 0xFFFFFFFFFFFFFFFF there.
        if (number.wide) {
            int32_t position = 0;
            if (SpinPosition(element, position))
                model.*number.wide = uint64_t(int64_t(position));
        } else if (!SpinPosition(element, model.*number.field)) {
            SelectedComboData(element, model.*number.field);
        }
    }
}

} // namespace

CRZASettings::~CRZASettings() {
    // Qualified, because a destructor does not dispatch to a further derived class anyway.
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
        // The fault starts empty and is filled by the loader, then travels with the path into
        // `unreadable`.
        UnreadableFile file{path, {}};
        // The GPIO description is kept: its ports' lists are made for the pages only.
        if (&description == &gpio ? gpio.LoadFile(path, file.fault)
                                  : DEXML::LoadDescriptionFile(description, path, file.fault))
            return true;
        // Drops whatever a failed load had already put into the description.
        description.Clear();
        unreadable.push_back(file);
        return false;
    };
    // Reset first, so a second call does not add to the faults of the one before.
    gpioRead = false;
    unreadable.clear();
    bool result = false;
    if (GetPeripheralCount("port") > 0)
        result = gpioRead = load(gpio, UnderFolder(folder, m_chip.port));
    // The load stands left of `||` on purpose: with `result` first, a loaded GPIO description
    // would skip the Ethernet file.
    if (GetPeripheralCount("ether") >= 1)
        result = load(ether, UnderFolder(folder, "Ethernet.dexml")) || result;
    return result;
}

void CRZASettings::ReadChipCategories(const DEXML::DexmlNode& root) {
    m_chip.Clear();
    try {
        const DEXML::DexmlNode chips = root.Child("chips");
        // Without `chips` the configurations are not read either.
        if (!chips)
            return;
        const std::string selected = GetSelectedChipName();
        bool found = false;
        for (const DEXML::DexmlNode chip : chips.Children()) {
            // The first chip of that name wins; the loop stops there, so a later duplicate is
            // ignored.
            if (chip.Name() == "chip" && DEXML::CpuAttribute(chip, "name") == selected) {
                m_chip.Read(chip, this);
                found = true;
                break;
            }
        }
        if (!found)
            m_chip.SetDefaultPeripherals();

        const DEXML::DexmlNode configurations = root.Child("Configurations");
        if (!configurations)
            return;
        DEXML::ReadCategoryList(*this, configurations, [](const DEXML::DexmlNode& child) {
            return MakeCategory(DEXML::RequiredCategoryName(child));
        });
    } catch (...) {
        // A chip element the reader gives up on leaves what it read.
    }
}

DEXML::CZoltDexmlStdINTC* CRZASettings::GetINTC() const {
    // Null when the category is missing or is of another type; the other getters answer the same
    // way.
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
    // The controls are filled at the request, from the channel's own data, and stay owned by the
    // channel.
    DEXML::FillControls(channel->controls, *channel, RZAKeys::kUartControls);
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
    // The result is ignored: without a check box `enable` keeps the value the model was
    // constructed with.
    CheckedState(controls.Find(RZAKeys::kTimerUse.control), timer.enable);
    ReadDescriptionNumbers(controls, timer);
    // The clock source is no number of the project: the description's only.
    int32_t clkin = 0;
    if (SpinPosition(controls.Find(RZAKeys::kTimerClockIn.control), clkin))
        timer.clkin = uint64_t(int64_t(clkin)); // widened with its sign
    return timer;
}

// Not const like the other two, since asking for the channel's controls fills them.
CUart CRZASettings::GetUartDefaults(int i) {
    CUart uart;
    const DEXML::CZoltDexmlStdUart* category = GetUART();
    const DEXML::CZoltDexmlStdUart::Channel* channel = category ? category->GetChannel(i) : nullptr;
    // Tested before the controls are fetched, so the shared empty container is never read as a
    // channel here.
    if (!channel)
        return uart;
    const DEXML::CZoltDexmlUIContainer& controls = GetUartChannelControls(i);
    CheckedState(controls.Find(RZAKeys::kUartUse.control), uart.enable);
    ReadDescriptionNumbers(controls, uart);
    uart.devid = channel->GetDeviceId();
    return uart;
}
