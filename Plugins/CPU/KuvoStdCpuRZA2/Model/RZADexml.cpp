/*
 * Turns description nodes into the peripherals' elements: drivers and kernel objects go into
 * members, and generic children are kept as elements. A settings class reads its Configurations
 * node and picks the element type by category name, and each element then reads its own node. GPIO
 * ports work in two steps: the pin lists are taken at once, while the elements wait until they are
 * asked for, provided the document they come from is kept. LoadFile on the GPIO settings has to
 * arrange that before the ports are read. Lookups go by position for UART channels and by name for
 * Ethernet channels and ports.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZADexml.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuDexmlSupport.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuNumbers.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/ZoltDexmlChipDual.h"

#include "PluginFramework/XmlNodeValue.h"

#include "Platform/NumberReader.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace DEXML {

namespace {

// A child that is a kernel object of the given tag, appended to the list.
template <class T> bool TakeObject(const DexmlNode& child, const char* tag, std::vector<T>& list) {
    if (child.Name() != tag)
        return false;
    // Objects pile up in document order, and a repeated ID is kept as a further entry.
    list.push_back(LoadKernelObject<T>(child));
    return true;
}

bool TakeDriver(const DexmlNode& child, CPU::CZoltDeviceDriver& driver) {
    if (child.Name() != "Driver")
        return false;
    ReadDeviceDriver(child, driver);
    return true;
}

} // namespace

CZoltDexmlStdINTC::~CZoltDexmlStdINTC() {
    // A virtual call in a destructor reaches this class's own Clear at most, so the qualified name
    // says what happens anyway. The members are still alive here, as they are destroyed after the
    // body.
    CZoltDexmlStdINTC::Clear();
}

bool CZoltDexmlStdINTC::TreatChild(const DexmlNode& child) {
    return TakeDriver(child, driver);
}

void CZoltDexmlStdINTC::Clear() {
    driver.Reset();
    controls.Clear();
    CZoltDexmlCategory::Clear();
}

CZoltDexmlStdTimer::~CZoltDexmlStdTimer() {
    CZoltDexmlStdTimer::Clear();
}

bool CZoltDexmlStdTimer::TreatChild(const DexmlNode& child) {
    // The first taker that knows the tag ends the chain, so a child lands in one place only; false
    // means that neither took it.
    return TakeDriver(child, driver) || TakeObject(child, "Isr", isrs);
}

void CZoltDexmlStdTimer::Clear() {
    isrs.clear();
    driver.Reset();
    controls.Clear();
    CZoltDexmlCategory::Clear();
}

// Fills the member and returns a reference to it, so every caller shares one container, which
// Clear empties.
CZoltDexmlUIContainer& CZoltDexmlStdTimer::GetControls() {
    FillControls(controls, *this, RZAKeys::kTimerControls);
    return controls;
}

namespace {
constexpr std::string_view kTimerIsrPrefix = "ID_ISR_TIM";
}

// Compares whole IDs, so index 1 finds "ID_ISR_TIM1" but not "ID_ISR_TIM10". The first match in
// document order counts, and the pointer goes into isrs, so it holds only until that list changes.
const Kernel::Standard::CZoltIsr* CZoltDexmlStdTimer::FindIsr(int index) const {
    const std::string id = std::string(kTimerIsrPrefix) + std::to_string(index);
    for (const auto& isr : isrs)
        if (isr.isrid() == id)
            return &isr;
    return nullptr;
}

int CZoltDexmlStdTimer::ChannelOf(const std::string& isrid) {
    const std::string_view id = isrid;
    int64_t channel = -1;
    // The prefix test must come first: substr(0, n) merely shortens for a short ID, but substr(n)
    // throws when the ID has fewer than n characters. "ID_ISR_TIM3" leaves "3" and gives 3. The
    // upper limit INT32_MAX keeps the later cast to int exact.
    if (id.substr(0, kTimerIsrPrefix.size()) != kTimerIsrPrefix ||
        !Platform::ParseInteger(id.substr(kTimerIsrPrefix.size()), 0, INT32_MAX, channel))
        return -1;
    return int(channel);
}

Kernel::Standard::CZoltIsr CZoltDexmlStdTimer::GetIsr(int index) const {
    const Kernel::Standard::CZoltIsr* isr = FindIsr(index);
    return isr ? *isr : Kernel::Standard::CZoltIsr();
}

CZoltDexmlStdUart::Channel::~Channel() {
    Channel::Clear();
}

// A channel has one device and one event flag, so a second such child replaces the first, while
// semaphores and routines are added to their lists.
bool CZoltDexmlStdUart::Channel::TreatChild(const DexmlNode& child) {
    if (child.Name() == "Dev")
        dev = LoadKernelObject<Kernel::Standard::CZoltDev>(child);
    else if (child.Name() == "EventFlag")
        eventFlag = LoadKernelObject<Kernel::Standard::CZoltEventFlag>(child);
    else
        return TakeObject(child, "Semaphore", semaphores) || TakeObject(child, "Isr", isrs);
    return true;
}

void CZoltDexmlStdUart::Channel::Clear() {
    isrs.clear();
    semaphores.clear();
    controls.Clear();
    CZoltDexmlCategory::Clear();
}

std::string CZoltDexmlStdUart::Channel::GetDeviceId() const {
    if (const CZoltDexmlElement* id = FindChild(RZAKeys::kUartDeviceId))
        return id->GetValue();
    // The number comes from the category's name, not from the place in the list: category "UART3"
    // without the parameter gives "DID_UART3".
    return "DID_UART" + std::to_string(number);
}

std::string CZoltDexmlStdUart::Channel::GetRegister() const {
    const CZoltDexmlElement* reg = FindChild(RZAKeys::kUartRegister);
    return reg ? reg->GetValue() : std::string();
}

CZoltDexmlStdUart::~CZoltDexmlStdUart() {
    CZoltDexmlStdUart::Clear();
}

void CZoltDexmlStdUart::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    m_owner = owner;
    m_name = CpuAttribute(node, "name");
    for (const DexmlNode child : node.Children()) {
        if (child.Name() == "Driver") {
            ReadDeviceDriver(child, driver);
            continue;
        }
        if (child.Name() != "Category")
            continue; // parameters belong to the channels
        std::string number;
        // The digits of the name become the channel's number, yet GetChannel goes by position. In
        // a description that starts with UART2, that channel has number 2 and position 0.
        if (MatchNumberedName(RequiredCategoryName(child), "UART", false, &number)) {
            auto channel = std::make_unique<Channel>();
            channel->number = ParseStrictDecimal(number);
            // Ownership moves into the element tree, and channels keeps only the pointer that
            // comes back. A null result is not listed, so the list's entries can be used without a
            // test.
            if (CZoltDexmlElement* added = AddReadElement(*this, std::move(channel), child))
                channels.push_back(static_cast<Channel*>(added));
        } else {
            AddFactoryElement(*this, "Category", child);
        }
    }
}

void CZoltDexmlStdUart::Clear() {
    // The plain pointers go first, since the base class's Clear destroys the children they point
    // to.
    channels.clear();
    driver.Reset();
    CZoltDexmlCategory::Clear();
}

CZoltDexmlStdUart::Channel* CZoltDexmlStdUart::GetChannel(int index) const {
    // The test for a negative index comes before the cast, which would turn -1 into a huge
    // unsigned value.
    if (index < 0 || size_t(index) >= channels.size())
        return nullptr;
    return channels[size_t(index)];
}

CZoltDexmlEther::~CZoltDexmlEther() {
    CZoltDexmlEther::Clear();
}

bool CZoltDexmlEther::TreatChild(const DexmlNode& child) {
    return TakeDriver(child, driver) || TakeObject(child, "Isr", isrs) || TakeObject(child, "Task", tasks) ||
           TakeObject(child, "EventFlag", eventFlags) || TakeObject(child, "Mailbox", mailboxes) ||
           TakeObject(child, "Semaphore", semaphores);
}

void CZoltDexmlEther::Clear() {
    isrs.clear();
    tasks.clear();
    eventFlags.clear();
    mailboxes.clear();
    semaphores.clear();
    driver.Reset();
    CZoltDexmlCategory::Clear();
}

namespace {

// Gives one number per item in the items' order, so that the combo box's selected index also fits
// the result.
std::vector<int64_t> ItemData(const CZoltDexmlComboBox& combo) {
    std::vector<int64_t> data;
    data.reserve(combo.GetItems().size());
    for (const auto& item : combo.GetItems())
        data.push_back(ParseNumber(item.data));
    return data;
}

} // namespace

void CDexmlPort::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    m_owner = owner;
    m_name = node.AttributeOr("name", "");
    m_node = node;
    m_made = false;
    const auto* gpio = dynamic_cast<const CGPIOSettings*>(owner);
    // The owner says that it keeps the document only while LoadFile runs. With another owner, or
    // none, the cast gives null and the elements are made at once. In the quick case m_node stays
    // set, as MakeElements needs it later.
    if (gpio && gpio->KeepsDocument() && ReadPinLists(node))
        return;
    // Elements read from a file that is not kept, or of other kinds than
    // lists in parameters: made now, and the lists taken from them.
    MakeElements();
    TakePinLists();
    // The node is let go because nothing keeps its document for this port. Later calls of Elements
    // do no harm, as m_made is already set.
    m_node = DexmlNode();
}

void CDexmlPort::Clear() {
    m_pins.clear();
    m_node = DexmlNode();
    m_made = false;
    CZoltDexmlCategory::Clear();
}

namespace {

// The pin whose function parameter the symbol names, or -1.
int PinOfParameter(std::string_view symbol) {
    // Gathered once, on the first call; later calls only compare.
    static const std::vector<std::string_view> parameters = [] {
        std::vector<std::string_view> names;
        for (int pin = 0; pin < RZAKeys::kPinsPerPort; ++pin)
            names.push_back(RZAKeys::kPinFunction[pin].parameter);
        return names;
    }();
    for (size_t pin = 0; pin < parameters.size(); ++pin)
        if (parameters[pin] == symbol)
            return int(pin);
    return -1;
}

// The value of the attribute, looked for from the element's last attribute:
// an element holds a name once at most (the reader refuses one given twice),
// and an item of the pins' lists has its `data` after its texts.
bool AttributeFromLast(const DexmlNode& node, std::string_view name, std::string_view& value) {
    // Testing before decrementing lets the unsigned index stop at 0: three attributes are visited
    // as 2, 1, 0, and an element without attributes skips the loop.
    for (std::size_t i = node.AttributeCount(); i-- > 0;) {
        const auto attribute = node.AttributeAt(i);
        if (attribute.first == name) {
            value = attribute.second;
            return true;
        }
    }
    return false;
}

// An item's data as a number; most are a single digit.
int64_t ItemNumber(std::string_view data) {
    if (data.size() == 1 && data[0] >= '0' && data[0] <= '9')
        return data[0] - '0';
    return ParseNumber(std::string(data));
}

} // namespace

// Takes the lists straight from the node without making elements. It has to give the same lists as
// MakeElements followed by TakePinLists, so a change to one way needs the same change in the
// other.
bool CDexmlPort::ReadPinLists(const DexmlNode& node) {
    m_pins.assign(RZAKeys::kPinsPerPort, std::nullopt);
    // Only parameters of lists: each element goes by its symbol or its name
    // (a list without one is "ComboBox1"), the first of a name counting.
    for (const DexmlNode parameter : node.Children()) {
        // The whole node is checked before any list is taken, so a false result leaves every pin
        // empty for the slower way.
        if (parameter.Name() != "Parameter")
            return false;
        for (const DexmlNode control : parameter.Children())
            if (control.Name() != "ComboBox")
                return false;
    }
    unsigned seen = 0; // a bit for each pin whose parameter came
    for (const DexmlNode parameter : node.Children()) {
        std::string_view symbol;
        parameter.Attribute("symbol", symbol);
        const int pin = PinOfParameter(symbol);
        // The sign is tested before the shift, as shifting by -1 is undefined.
        if (pin < 0 || (seen & (1u << pin)))
            continue;
        // Marked before the list is looked for: a first parameter for pin 3 sets bit value 8 and
        // bars later ones, even if it holds no matching list.
        seen |= 1u << pin;
        const std::string_view control = RZAKeys::kPinFunction[pin].control;
        for (const DexmlNode combo : parameter.Children()) {
            std::string_view name = "ComboBox1";
            combo.Attribute("name", name);
            if (name != control)
                continue;
            PinList list;
            // A pin has eight functions at most: the list grows once.
            list.data.reserve(8);
            for (const DexmlNode item : combo.Children()) {
                std::string_view data = "0";
                // Other children are passed over and take up no position, so the selected index
                // counts items only.
                if (item.Name() == "Item") {
                    AttributeFromLast(item, "data", data);
                    list.data.push_back(ItemNumber(data));
                }
            }
            // A list without items gets a single 0, which keeps data from being empty and makes
            // index 0 valid.
            if (list.data.empty())
                list.data.push_back(ItemNumber("0"));
            // Nearly always a plain number ("0"): read without the reader then.
            int32_t selected = 0;
            std::string_view selectedText;
            if (!combo.Attribute("selectedindex", selectedText) || !ReadPlainDecimal(selectedText, selected))
                selected = ReadAttributeNumber<int32_t>(combo, "selectedindex", 0);
            // An index outside the list becomes -1: with 8 items, 7 stays and 8 does not.
            list.selected = selected >= 0 && size_t(selected) < list.data.size() ? int(selected) : -1;
            m_pins[size_t(pin)] = std::move(list);
            break;
        }
    }
    return true;
}

// Needs the elements to be made already, since it searches the children. A pin whose control is
// missing or is no combo box keeps an empty entry.
void CDexmlPort::TakePinLists() {
    m_pins.assign(RZAKeys::kPinsPerPort, std::nullopt);
    for (int pin = 0; pin < RZAKeys::kPinsPerPort; ++pin) {
        const RZAKeys::Setting& function = RZAKeys::kPinFunction[pin];
        CZoltDexmlElement* element = FindParameterControl(function.parameter, function.control);
        const CZoltDexmlComboBox* combo = element ? element->ToComboBox() : nullptr;
        if (!combo)
            continue;
        PinList list{ItemData(*combo), -1};
        const int32_t selected = combo->GetSelectedIndex();
        if (selected >= 0 && size_t(selected) < list.data.size())
            list.selected = int(selected);
        m_pins[size_t(pin)] = std::move(list);
    }
}

void CDexmlPort::MakeElements() {
    if (m_made)
        return;
    // Set also when there is no node, so the work is tried once per read; Read and Clear set it
    // back.
    m_made = true;
    if (m_node)
        ReadChildren(m_node);
}

// Const to the caller, but the first call adds the children. Later calls return at once.
const CDexmlPort& CDexmlPort::Elements() const {
    // Made on a page's first look: the lists the port was read for stay as they are.
    const_cast<CDexmlPort*>(this)->MakeElements();
    return *this;
}

const CDexmlPort::PinList* CDexmlPort::FindPinList(int pin) const {
    // The size test also covers a port that was not read or was cleared, whose list is empty. The
    // pointer is valid until the next Read or Clear.
    if (pin < 0 || size_t(pin) >= m_pins.size() || !m_pins[size_t(pin)])
        return nullptr;
    return &*m_pins[size_t(pin)];
}

CZoltDexmlElement* CDexmlPort::FindPinFunctions(int pin) const {
    if (!RZAKeys::kPinFunction.Has(pin))
        return nullptr;
    const RZAKeys::Setting& function = RZAKeys::kPinFunction[pin];
    // Asking for one pin makes the elements of the whole port; FindPinList answers without making
    // any.
    return Elements().FindParameterControl(function.parameter, function.control);
}

} // namespace DEXML

void CEtherSettings::Read(const DEXML::DexmlNode& node, DEXML::CZoltDexmlElement* owner) {
    m_owner = owner;
    const DEXML::DexmlNode configurations = node.Child("Configurations");
    if (!configurations)
        return;
    // A category without name is allowed here: it is no channel.
    DEXML::ReadCategoryList(*this, configurations, [](const DEXML::DexmlNode& child) {
        // Only the first eight characters count, so "Ethernet0" and "Ethernet1" both match. A
        // shorter or empty name simply compares unequal.
        return DEXML::CpuAttribute(child, "name").compare(0, 8, "Ethernet") == 0
                   ? std::make_unique<DEXML::CZoltDexmlEther>()
                   : std::unique_ptr<DEXML::CZoltDexmlElement>(DEXML::CreateElement("Category"));
    });
}

DEXML::CZoltDexmlEther* CEtherSettings::GetChannel(int i) const {
    // A missing category and one of another type both give null, which the getters below turn into
    // a default driver or an empty list.
    return dynamic_cast<DEXML::CZoltDexmlEther*>(FindChild("Ethernet" + std::to_string(i)));
}

CPU::CZoltDeviceDriver CEtherSettings::GetDriver(int i) const {
    const DEXML::CZoltDexmlEther* channel = GetChannel(i);
    return channel ? channel->driver : CPU::CZoltDeviceDriver();
}

std::vector<Kernel::Standard::CZoltIsr> CEtherSettings::GetIsrs(int i) const {
    const DEXML::CZoltDexmlEther* channel = GetChannel(i);
    return channel ? channel->isrs : std::vector<Kernel::Standard::CZoltIsr>();
}

std::vector<Kernel::Standard::CZoltTask> CEtherSettings::GetTasks(int i) const {
    const DEXML::CZoltDexmlEther* channel = GetChannel(i);
    return channel ? channel->tasks : std::vector<Kernel::Standard::CZoltTask>();
}

std::vector<Kernel::Standard::CZoltEventFlag> CEtherSettings::GetEventFlags(int i) const {
    const DEXML::CZoltDexmlEther* channel = GetChannel(i);
    return channel ? channel->eventFlags : std::vector<Kernel::Standard::CZoltEventFlag>();
}

std::vector<Kernel::Standard::CZoltMailbox> CEtherSettings::GetMailboxes(int i) const {
    const DEXML::CZoltDexmlEther* channel = GetChannel(i);
    return channel ? channel->mailboxes : std::vector<Kernel::Standard::CZoltMailbox>();
}

constexpr const char CGPIOSettings::kPortCharacters[];

void CGPIOSettings::Read(const DEXML::DexmlNode& node, DEXML::CZoltDexmlElement* owner) {
    m_owner = owner;
    const DEXML::DexmlNode configurations = node.Child("Configurations");
    if (!configurations)
        return;
    DEXML::ReadCategoryList(*this, configurations, [](const DEXML::DexmlNode& child) {
        // Other categories become plain elements, which the settings' getters find by name;
        // GetPort's cast gives null for them.
        return MatchNumberedName(DEXML::RequiredCategoryName(child), "PORT", true, nullptr)
                   ? std::make_unique<DEXML::CDexmlPort>()
                   : std::unique_ptr<DEXML::CZoltDexmlElement>(DEXML::CreateElement("Category"));
    });
}

void CGPIOSettings::Clear() {
    // The ports go before the document, because their nodes belong to it.
    CZoltDexmlSettings::Clear();
    m_document.reset();
}

bool CGPIOSettings::LoadFile(const std::string& path, DEXML::DescriptionFault& fault) {
    auto document = std::make_shared<CTalXmlDocument>(path);
    // Nothing has been changed yet, so after a failure the description read before and its
    // document stay in place.
    if (!DEXML::ReadDescriptionDocument(*document, fault))
        return false;
    // Each port asks KeepsDocument while LoadDocument reads it, so the flag must be set before and
    // is needed no longer than that.
    m_keeping = true;
    LoadDocument(*document);
    m_keeping = false;
    // After LoadDocument, which clears: the ports' nodes are in it.
    m_document = std::move(document);
    return true;
}

DEXML::CDexmlPort* CGPIOSettings::GetPort(int i) const {
    if (i < 0 || i >= kPortCount)
        return nullptr;
    // The range check above guards the character table. Index 10 gives "PORTA" and 18 gives
    // "PORTJ", as the table has no I.
    return dynamic_cast<DEXML::CDexmlPort*>(FindChild(std::string("PORT") + kPortCharacters[i]));
}
