#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAModels.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuNumbers.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZADexml.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"

#include "PluginFramework/PtreeValue.h"
#include "PluginFramework/ZoltDexmlElement.h"
#include "PluginFramework/ZoltSettingReading.h"

#include "Common/TalXmlReader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>

namespace pt = boost::property_tree;

namespace {

// An element of the GPIO section as a tree, or handed over flat (a pin left
// out of the tree): whether a tree of it is empty, and its values by path.
struct TreeElement {
    const pt::ptree& node;

    bool Empty() const { return node.empty(); }
    bool Find(const char* path, std::string_view& text) const {
        const auto child = node.get_child_optional(pt::ptree::path_type(path, '.'));
        if (!child)
            return false;
        text = child->data();
        return true;
    }
};

struct FlatElement {
    const TalXmlFlatElement& element;

    bool Empty() const { return element.attributes.empty() && element.children.empty() && !element.comments; }
    bool Find(const char* path, std::string_view& text) const {
        constexpr std::string_view kAttribute = "<xmlattr>.";
        const std::string_view name = path;
        return name.compare(0, kAttribute.size(), kAttribute) == 0
                   ? element.Attribute(name.substr(kAttribute.size()), text)
                   : element.Child(name, text);
    }
};

// A position attribute (a port's n, a pin's m): a number from 0 to count - 1
// (0 when the element has none); anything else is reported, and the element
// is passed over.
template <class Element> bool ReadPosition(const Element& node, const char* path, int count, int& value) {
    std::string_view text;
    int64_t position = 0;
    if (node.Find(path, text) && !ZoltParseInteger(text, 0, count - 1, position)) {
        ZoltReportUnreadable(path, text, ZoltSettingLimits::Range(0, count - 1));
        return false;
    }
    value = int(position);
    return true;
}

// As ReadPtreeNumber reads it.
template <class T, class Element> T ReadElementNumber(const Element& node, const char* path, T defaultValue) {
    std::string_view text;
    T value = defaultValue;
    if (!node.Find(path, text) || !ZoltReadSetting(path, text, value))
        return defaultValue;
    return value;
}

// A pin's values when each is missing (its default, 0) or a plain decimal
// its field holds (ReadPlainDecimal): read so, none has anything to report,
// and the pin needs no object named for a report. False when a value is to
// be read in full; the pin may then hold some values already.
template <class Element> bool ReadPlainPin(const Element& element, CPort::Pin& pin) {
    const auto plain = [&](const char* key, auto& field) {
        std::string_view text;
        if (!element.Find(key, text)) {
            field = 0;
            return true;
        }
        return ReadPlainDecimal(text, field);
    };
    if (!plain(RZAKeys::kPinFunction.key, pin.func))
        return false;
    for (const CPort::Number& number : CPort::Numbers())
        if (!plain(number.setting->key, pin.*number.field))
            return false;
    return true;
}

// The project's numbers are read as the C types the generated files hold
// them in: a value that is no such number is reported to the read log and
// the field keeps its default (never a number cut to fit).
// A number of a key without dots, as ReadPtreeNumber reads it: one held as
// a plain decimal (ReadPlainDecimal) is taken at once, anything else (none
// included) is left to the reader.
template <class T> T ReadKeyNumber(const pt::ptree& node, const char* key, T defaultValue) {
    T value = defaultValue;
    if (!std::strchr(key, '.')) {
        const auto found = node.find(key);
        if (found != node.not_found() && ReadPlainDecimal(found->second.data(), value))
            return value;
    }
    return ReadPtreeNumber<T>(node, key, defaultValue);
}

// As above for a pin handed over flat, its children gone through once: the
// first child of a name is the one Find takes.
bool ReadPlainPin(const FlatElement& flat, CPort::Pin& pin) {
    constexpr size_t kValues = 5; // the function, then the pin's numbers in their order
    const std::vector<CPort::Number>& numbers = CPort::Numbers();
    if (numbers.size() + 1 != kValues)
        return ReadPlainPin<FlatElement>(flat, pin);
    static const std::array<std::string_view, kValues> keys = [&numbers] {
        std::array<std::string_view, kValues> made{RZAKeys::kPinFunction.key};
        for (size_t i = 0; i < numbers.size(); ++i)
            made[i + 1] = numbers[i].setting->key;
        return made;
    }();
    std::array<std::string_view, kValues> texts{};
    unsigned found = 0; // a bit for each key whose first child came
    for (const TalXmlFlatElement::Entry& child : flat.element.children)
        for (size_t k = 0; k < kValues; ++k)
            if (!(found & (1u << k)) && child.first == keys[k]) {
                texts[k] = child.second;
                found |= 1u << k;
                break;
            }
    const auto plain = [&](size_t k, auto& field) {
        if (!(found & (1u << k))) {
            field = 0;
            return true;
        }
        return ReadPlainDecimal(texts[k], field);
    };
    if (!plain(0, pin.func))
        return false;
    for (size_t i = 0; i < numbers.size(); ++i)
        if (!plain(i + 1, pin.*numbers[i].field))
            return false;
    return true;
}

// A model's numbers of its table as their entries' types, each missing or
// unreadable one the default's.
template <class Model> void ReadNumbers(Model& model, const pt::ptree& node, const Model& defaults) {
    for (const RZANumber<Model>& number : Model::Numbers()) {
        if (number.setting->type == RZAKeys::Type::kWide)
            model.*number.wide = ReadKeyNumber<uint32_t>(node, number.key, uint32_t(defaults.*number.wide));
        else
            model.*number.field = ReadKeyNumber<int32_t>(node, number.key, defaults.*number.field);
    }
}

template <class Model> void WriteNumbers(const Model& model, pt::ptree& node) {
    for (const RZANumber<Model>& number : Model::Numbers())
        node.put(number.key, std::to_string(number.Value(model)));
}

void PutNumber(pt::ptree& node, const std::string& path, int value) {
    node.put(path, std::to_string(value));
}

// The pair of a parameter and its control in a category, or null.
const DEXML::CZoltDexmlElement* Control(const DEXML::CZoltDexmlElement* category, const char* symbol,
                                        const char* control) {
    return category ? category->FindParameterControl(symbol, control) : nullptr;
}

uint64_t ExactProduct(float input, float multiplier) {
    // The product of two floats is exact in double precision; it is truncated toward zero.
    const double product = double(input) * double(multiplier);
    return product <= 0 ? 0 : uint64_t(product);
}

} // namespace

bool FindComboItemText(const DEXML::CZoltDexmlElement* element, int value, std::string& text) {
    const auto* combo = dynamic_cast<const DEXML::CZoltDexmlComboBox*>(element);
    if (!combo)
        return false;
    for (const auto& item : combo->GetItems()) {
        if (ParseNumber(item.data) == value) {
            text = item.text;
            return true;
        }
    }
    return false;
}

bool SelectedComboData(const DEXML::CZoltDexmlElement* element, int& value) {
    const auto* combo = dynamic_cast<const DEXML::CZoltDexmlComboBox*>(element);
    const DEXML::CZoltDexmlComboBox::Item* item = combo ? combo->GetSelectedItem() : nullptr;
    if (!item)
        return false;
    value = ParseNumber(item->data);
    return true;
}

CClock::CClock() {
    Reset();
}

const std::vector<RZANumber<CClock>>& CClock::Numbers() {
    static const std::vector<RZANumber<CClock>> numbers = {
        {RZAKeys::kExtal1, &CClock::extal1},  {RZAKeys::kExtal2, &CClock::extal2},
        {RZAKeys::kClockMode, &CClock::mode}, {RZAKeys::kRatio0, &CClock::ratio0},
        {RZAKeys::kRatio1, &CClock::ratio1},
    };
    return numbers;
}

const std::vector<RZANumber<CClock>>& CClock::Clocks() {
    static const std::vector<RZANumber<CClock>> clocks = {
        {RZAKeys::kCkio, &CClock::ckio},           {RZAKeys::kIClock, &CClock::iclk},
        {RZAKeys::kGClock, &CClock::gclk},         {RZAKeys::kBClock, &CClock::bclk},
        {RZAKeys::kP1ClockAnswer, &CClock::p1clk}, {RZAKeys::kP0Clock, &CClock::p0clk},
    };
    return clocks;
}

CClock::CClock(const DEXML::CDexmlClock& description) {
    Reset();
    const DEXML::CZoltDexmlElement* clock = &description;
    auto spinPos = [&](const char* symbol, const char* control, uint64_t& field) {
        const DEXML::CZoltDexmlElement* element = Control(clock, symbol, control);
        if (const auto* spin = dynamic_cast<const DEXML::CZoltDexmlSpinBox*>(element))
            field = uint64_t(int64_t(spin->GetPos())); // widened with its sign
    };
    spinPos(RZAKeys::kExtal1.parameter, RZAKeys::kExtal1.control, extal1);
    spinPos(RZAKeys::kExtal2.parameter, RZAKeys::kExtal2.control, extal2);
    for (int k = 0; k < RZAKeys::kClockMode.ButtonCount(); ++k) {
        const DEXML::CZoltDexmlElement* element =
            Control(clock, RZAKeys::kClockMode.parameter, RZAKeys::kClockMode.buttons[k]);
        const auto* radio = dynamic_cast<const DEXML::CZoltDexmlRadioButton*>(element);
        if (radio && radio->IsChecked())
            mode = ParseNumber(radio->GetData());
    }
    SelectedComboData(Control(clock, RZAKeys::kRatio0.parameter, RZAKeys::kRatio0.control), ratio0);
    SelectedComboData(Control(clock, RZAKeys::kRatio1.parameter, RZAKeys::kRatio1.control), ratio1);
}

const std::vector<CClock::Row>* CClock::RatioTable(const RZAKeys::Setting& ratio) const {
    if (&ratio == &RZAKeys::kRatio0)
        return &multipliers0;
    if (&ratio == &RZAKeys::kRatio1)
        return &multipliers1;
    return nullptr;
}

void CClock::Reset() {
    extal1 = 10000000;
    extal2 = 20000000;
    mode = 0;
    ratio0 = 4;
    ratio1 = 4;
    ckio = iclk = gclk = bclk = p1clk = p0clk = 0;
    multipliers0 = {Row{44, 22, 11, 5.5f, 2.75f}, Row{22, 22, 11, 5.5f, 2.75f}, Row{11, 22, 11, 5.5f, 2.75f},
                    Row{5.5f, 11, 5.5f, 5.5f, 2.75f}, Row{5.5f, 5.5f, 2.75f, 2.75f, 2.75f}};
    multipliers1.clear();
    for (const Row& row : multipliers0) {
        Row half;
        for (size_t i = 0; i < row.size(); ++i)
            half[i] = row[i] / 2;
        multipliers1.push_back(half);
    }
}

void CClock::Compute() {
    const std::vector<Row>* table = nullptr;
    int ratio = 0;
    if (mode == 0) {
        table = &multipliers0;
        ratio = ratio0;
    } else if (mode == 1) {
        table = &multipliers1;
        ratio = ratio1;
    } else {
        return;
    }
    if (ratio < 0 || size_t(ratio) >= table->size())
        return;
    const float input = float(mode == 0 ? extal1 : extal2);
    // CKIO is the input itself, or half of it rounded down: in integers, so
    // that an input single precision cannot hold gives the same CKIO on the
    // page and in the generated header.
    ckio = mode == 0 ? extal1 : extal2 / 2;
    const Row& row = (*table)[size_t(ratio)];
    iclk = ExactProduct(input, row[0]);
    gclk = ExactProduct(input, row[1]);
    bclk = ExactProduct(input, row[2]);
    p1clk = ExactProduct(input, row[3]);
    p0clk = ExactProduct(input, row[4]);
}

void CClock::Load(const pt::ptree& clockNode) {
    CZoltReadObject object("Clock");
    ReadNumbers(*this, clockNode, CClock());
}

void CClock::Save(pt::ptree& clockNode, bool exportMode,
                  const DEXML::CZoltDexmlElement* clockCategory) const {
    // The export writes the ratio in use as its item's text instead.
    for (const RZANumber<CClock>& number : Numbers())
        if (!exportMode || (number.setting != &RZAKeys::kRatio0 && number.setting != &RZAKeys::kRatio1))
            clockNode.put(number.key, number.wide ? std::to_string(this->*number.wide)
                                                  : std::to_string(this->*number.field));
    if (!exportMode)
        return;
    std::string text;
    bool found = false;
    if (mode == 0)
        found = FindComboItemText(
            Control(clockCategory, RZAKeys::kRatio0.parameter, RZAKeys::kRatio0.control), ratio0, text);
    else if (mode == 1)
        found = FindComboItemText(
            Control(clockCategory, RZAKeys::kRatio1.parameter, RZAKeys::kRatio1.control), ratio1, text);
    if (found)
        clockNode.put(RZAKeys::kRatioText, text);
}

void CTimer::Reset() {
    *this = CTimer();
}

const std::vector<RZANumber<CTimer>>& CTimer::Numbers() {
    static const std::vector<RZANumber<CTimer>> numbers = {
        {RZAKeys::kTimerChannel, &CTimer::channel},
        {RZAKeys::kTimerLevel, &CTimer::ipl},
    };
    return numbers;
}

const std::vector<RZAField<CTimer>>& CTimer::Fields() {
    static const std::vector<RZAField<CTimer>> fields = {
        {&RZAKeys::kTimerUse, &CTimer::enable},
        {&RZAKeys::kTimerClockIn, &CTimer::clkin},
    };
    return fields;
}

void CTimer::Load(const pt::ptree& timerNode) {
    CZoltReadObject object("Timer");
    name = ReadPtreeText(timerNode, "<xmlattr>.name", "");
    enable = ReadPtreeBool(timerNode, "<xmlattr>.enable", true);
    ReadNumbers(*this, timerNode, CTimer());
}

void CTimer::Save(pt::ptree& timerNode) const {
    timerNode.put("<xmlattr>.enable", FormatPtreeBool(enable));
    WriteNumbers(*this, timerNode);
}

const std::vector<CPort::Number>& CPort::Numbers() {
    static const std::vector<Number> numbers = {
        {&RZAKeys::kPinDirection, &Pin::pdr},
        {&RZAKeys::kPinMode, &Pin::pmr},
        {&RZAKeys::kPinOutput, &Pin::podr},
        {&RZAKeys::kPinInput, &Pin::pidr},
    };
    return numbers;
}

void CPort::Clear() {
    pins = {};
}

void CPort::Read(const pt::ptree& portNode, int port, CTalXmlReader* reader) {
    const std::string name = std::string("GPIO P") + CGPIOSettings::kPortCharacters[port];
    CZoltReadObject object(name);
    int read = 0;
    // False once the port has read its eight pins.
    const auto take = [&](const auto& element) {
        if (element.Empty())
            return true;
        if (read++ == kPinCount)
            return false;
        int m = 0;
        if (!ReadPosition(element, "<xmlattr>.m", kPinCount, m))
            return true;
        Pin& pin = pins[size_t(m)];
        // Nearly every pin holds plain numbers only: read without the reader.
        if (ReadPlainPin(element, pin))
            return true;
        CZoltReadObject pinObject(name + "_" + std::to_string(m));
        pin.func = ReadElementNumber<uint8_t>(element, RZAKeys::kPinFunction.key, 0);
        for (const Number& number : Numbers())
            pin.*number.field = ReadElementNumber<int32_t>(element, number.setting->key, 0);
        return true;
    };
    for (const auto& child : portNode)
        if (child.first == "Pin" && !take(TreeElement{child.second}))
            return;
    if (!reader)
        return;
    bool more = true;
    // The file was checked whole before it was read: only the parser
    // disagreeing with that check could stop this, and the pins read stay.
    std::string ignored;
    reader->ForEachDeferredFlat(
        portNode, "Pin", [&](const TalXmlFlatElement& pin) { more = more && take(FlatElement{pin}); }, ignored);
}

void CGpio::Clear() {
    for (CPort& port : ports)
        port.Clear();
}

void CGpio::Read(const pt::ptree& gpioNode, CTalXmlReader* reader) {
    int read = 0;
    for (const auto& child : gpioNode) {
        // A port whose pins were left out of the tree holds them all the same.
        if (child.first != "PORT" || (child.second.empty() && !(reader && reader->HasDeferred(child.second))))
            continue;
        if (read++ == kPortCount)
            break;
        CZoltReadObject object("GPIO PORT");
        int n = 0;
        if (ReadPosition(TreeElement{child.second}, "<xmlattr>.n", kPortCount, n))
            ports[size_t(n)].Read(child.second, n, reader);
    }
}

void CGpio::Write(pt::ptree& gpioNode, bool exportMode, int portCount,
                  const CGPIOSettings* description) const {
    const int count = portCount < kPortCount ? portCount : kPortCount;
    for (int i = 0; i < count; ++i) {
        pt::ptree& portNode = gpioNode.add_child("PORT", pt::ptree());
        PutNumber(portNode, "<xmlattr>.n", i);
        const DEXML::CDexmlPort* portDescription = description ? description->GetPort(i) : nullptr;
        for (int m = 0; m < CPort::kPinCount; ++m) {
            const CPort::Pin& pin = ports[size_t(i)].pins[size_t(m)];
            pt::ptree& pinNode = portNode.add_child("Pin", pt::ptree());
            PutNumber(pinNode, "<xmlattr>.m", m);
            char name[32];
            std::snprintf(name, sizeof name, "P%d_%d", i, m);
            pinNode.put("<xmlattr>.name", name);
            if (!exportMode) {
                PutNumber(pinNode, RZAKeys::kPinFunction.key, int(pin.func));
                for (const CPort::Number& number : CPort::Numbers())
                    PutNumber(pinNode, number.setting->key, pin.*number.field);
                continue;
            }
            // The export names each value by the text of its item; a value without one is left out.
            const struct {
                const char* key;
                const DEXML::CZoltDexmlElement* combo;
                int value;
            } fields[] = {
                {RZAKeys::kPinFunction.key, portDescription ? portDescription->FindPinFunctions(m) : nullptr,
                 int(pin.func)},
                {RZAKeys::kPinDirection.key,
                 Control(description ? description->GetPortDir() : nullptr, RZAKeys::kPinDirection.parameter,
                         RZAKeys::kPinDirection.control),
                 pin.pdr},
                {RZAKeys::kPinMode.key,
                 Control(description ? description->GetPortMode() : nullptr, RZAKeys::kPinMode.parameter,
                         RZAKeys::kPinMode.control),
                 pin.pmr},
                {RZAKeys::kPinOutput.key,
                 Control(description ? description->GetOutput() : nullptr, RZAKeys::kPinOutput.parameter,
                         RZAKeys::kPinOutput.control),
                 pin.podr},
                {RZAKeys::kPinInput.key,
                 Control(description ? description->GetInput() : nullptr, RZAKeys::kPinInput.parameter,
                         RZAKeys::kPinInput.control),
                 pin.pidr},
            };
            for (const auto& field : fields) {
                std::string text;
                if (FindComboItemText(field.combo, field.value, text))
                    pinNode.put(field.key, text);
            }
        }
    }
}

void CUart::Reset() {
    *this = CUart();
}

void CUart::Load(const pt::ptree& uartNode) {
    name = ReadPtreeText(uartNode, "<xmlattr>.name", "");
    enable = ReadPtreeBool(uartNode, "<xmlattr>.enable", false);
    devid = ReadPtreeText(uartNode, RZAKeys::kUartDeviceId, "DID_UART");
    ReadNumbers(*this, uartNode, CUart());
}

void CUart::Save(pt::ptree& uartNode) const {
    uartNode.put("<xmlattr>.enable", FormatPtreeBool(enable));
    uartNode.put(RZAKeys::kUartDeviceId, devid);
    WriteNumbers(*this, uartNode);
}

const std::vector<RZANumber<CUart>>& CUart::Numbers() {
    static const std::vector<RZANumber<CUart>> numbers = {
        {RZAKeys::kUartLevel, &CUart::ipl},        {RZAKeys::kUartTxBuffer, &CUart::txbufsz},
        {RZAKeys::kUartRxBuffer, &CUart::rxbufsz}, {RZAKeys::kUartXoff, &CUart::xoff},
        {RZAKeys::kUartXon, &CUart::xon},          {RZAKeys::kUartRxTrigger, &CUart::rtrg},
        {RZAKeys::kUartTxTrigger, &CUart::ttrg},   {RZAKeys::kUartRtsTrigger, &CUart::rstrg},
    };
    return numbers;
}

const std::vector<RZAField<CUart>>& CUart::Fields() {
    static const std::vector<RZAField<CUart>> fields = {
        {&RZAKeys::kUartUse, &CUart::enable},
        {&RZAKeys::kUartDevice, &CUart::devid},
    };
    return fields;
}

void CEther::Reset() {
    *this = CEther();
}

void CEther::Load(const pt::ptree& etherNode) {
    const CEther defaults;
    name = ReadPtreeText(etherNode, "<xmlattr>.name", "Ethernet0");
    enable = ReadPtreeBool(etherNode, "<xmlattr>.enable", defaults.enable);
    ReadNumbers(*this, etherNode, defaults);
}

void CEther::Save(pt::ptree& etherNode) const {
    etherNode.put("<xmlattr>.enable", FormatPtreeBool(enable));
    WriteNumbers(*this, etherNode);
}

const std::vector<RZANumber<CEther>>& CEther::Numbers() {
    static const std::vector<RZANumber<CEther>> numbers = {
        {RZAKeys::kEtherLevel, &CEther::intlvl},
        {RZAKeys::kEtherPhyId, &CEther::phyid},
        {RZAKeys::kEtherPhyMode, &CEther::phymode},
        {RZAKeys::kEtherFilterMode, &CEther::filtermode},
        {RZAKeys::kEtherMiiMode, &CEther::miimode},
        {RZAKeys::kEtherMdioClock, &CEther::mdioclk},
        {RZAKeys::kEtherTxBuffers, &CEther::txbuffercnt},
        {RZAKeys::kEtherRxBuffers, &CEther::rxbuffercnt},
        {RZAKeys::kEtherBufferSize, &CEther::buffersize},
        {RZAKeys::kEtherControlPriority, &CEther::ctltaskpri},
        {RZAKeys::kEtherSendPriority, &CEther::sndtaskpri},
        {RZAKeys::kEtherReceivePriority, &CEther::rcvtaskpri},
        {RZAKeys::kEtherControlStack, &CEther::ctltaskstk},
        {RZAKeys::kEtherSendStack, &CEther::sndtaskstk},
        {RZAKeys::kEtherReceiveStack, &CEther::rcvtaskstk},
    };
    return numbers;
}
