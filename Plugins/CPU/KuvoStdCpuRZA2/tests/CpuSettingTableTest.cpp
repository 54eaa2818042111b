// Every value the CPU section of the sample projects stores, set to text no
// setting should take: either validation refuses the project with a line
// naming the key, or the model holds exactly the text (written back as it
// stood). Every number a control of the installed descriptions bounds, one
// step outside its bounds, is refused; every numeric control bounds a stored
// key or is listed here with the reason it does not. In process, with the
// real kernel plug-in holding the sample's kernel section, so that the
// drivers' objects are compared as in a run.

#include "RealPlugins.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuNumbers.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAValueChecks.h"

#include <boost/property_tree/xml_parser.hpp>

#include <map>
#include <set>

namespace pt = boost::property_tree;

namespace {

const std::string kSample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc";
const std::string kNetSample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net/KuvoProject.tvc";

std::vector<std::string> g_lines;
void Record(const ZoltpLogMessage* message) {
    g_lines.emplace_back(message->text, size_t(message->length));
}

// A place of the CPU section: the elements down from the section, each by
// tag and position among its like, then the key (an attribute
// "<xmlattr>.enable" or a child element).
struct Place {
    std::vector<std::pair<std::string, size_t>> elements;
    std::string key;

    std::string Name() const {
        std::string name;
        for (const auto& element : elements)
            name += element.first + "[" + std::to_string(element.second) + "]/";
        return name + key;
    }
};

pt::ptree* Find(pt::ptree& section, const Place& place) {
    pt::ptree* node = &section;
    for (const auto& element : place.elements) {
        pt::ptree* next = nullptr;
        size_t seen = 0;
        for (auto& child : *node)
            if (child.first == element.first && seen++ == element.second) {
                next = &child.second;
                break;
            }
        if (!next)
            return nullptr;
        node = next;
    }
    return node;
}

// Values the section holds that are no settings read into the model.
const std::map<std::string, std::string> kNotRead = {
    {"chip", "the chip, its maker and board: they choose the installation's description"},
    {"fileversion", "the section's version: written by the plug-in, not read"},
    {"pluginversion", "the plug-in's version: written by the plug-in, not read"},
    {"name", "a label of a channel or pin, written from its position"},
    {"CFG_ETHER_CTLTASKPRI", "taken from the kernel's driver task at every validation"},
    {"CFG_ETHER_SNDTASKPRI", "taken from the kernel's driver task at every validation"},
    {"CFG_ETHER_RCVTASKPRI", "taken from the kernel's driver task at every validation"},
    {"CFG_ETHER_CTLTASKSTK", "taken from the kernel's driver task at every validation"},
    {"CFG_ETHER_SNDTASKSTK", "taken from the kernel's driver task at every validation"},
    {"CFG_ETHER_RCVTASKSTK", "taken from the kernel's driver task at every validation"},
};

// Every key of a CPU section once per path of tags: of a channel the first
// in use, of anything else the first.
std::vector<Place> StoredPlaces(const pt::ptree& cpu) {
    std::map<std::string, std::pair<Place, bool>> places; // and whether it is of a channel in use
    std::function<void(const pt::ptree&, const Place&, const std::string&, bool)> walk =
        [&](const pt::ptree& node, const Place& place, const std::string& tags, bool used) {
            const auto take = [&](const std::string& key) {
                if (kNotRead.count(key.substr(key.rfind('.') + 1)))
                    return;
                Place leaf = place;
                leaf.key = key;
                auto held = places.find(tags + key);
                if (held == places.end())
                    places.emplace(tags + key, std::pair(leaf, used));
                else if (used && !held->second.second)
                    held->second = {leaf, used};
            };
            std::map<std::string, size_t> positions;
            for (const auto& child : node) {
                if (child.first == "<xmlattr>") {
                    for (const auto& attribute : child.second)
                        take("<xmlattr>." + attribute.first);
                    continue;
                }
                const size_t position = positions[child.first]++;
                if (kNotRead.count(child.first))
                    continue;
                if (child.second.empty()) {
                    take(child.first);
                    continue;
                }
                Place inner = place;
                inner.elements.push_back({child.first, position});
                walk(child.second, inner, tags + child.first + "/",
                     used && child.second.get("<xmlattr>.enable", std::string("true")) == "true");
            }
        };
    walk(cpu, Place{}, "", true);
    std::vector<Place> list;
    for (auto& entry : places)
        list.push_back(entry.second.first);
    return list;
}

class CpuSettingTable : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(plugins.Started()) << plugins.kernelLibrary.error;
        ASSERT_EQ(plugins.Kernel()->OpenProject(kSample.c_str()), 0);
        ASSERT_EQ(plugins.Cpu()->OpenProject(kSample.c_str()), 0);
        document = plugins.Document();
        ASSERT_NE(document, nullptr);
        pt::read_xml(kSample, project);
    }

    pt::ptree& Cpu(pt::ptree& tree) { return tree.get_child("KuvoProject.CPU"); }

    // Validates the sample's CPU section with value at the place; the model's
    // section written back.
    bool Validate(const Place& place, const std::string& value, pt::ptree& written,
                  const std::vector<std::pair<Place, std::string>>& also = {}) {
        pt::ptree tree = project;
        for (const auto& edit : also)
            Find(Cpu(tree), edit.first)->put(pt::ptree::path_type(edit.first.key, '.'), edit.second);
        pt::ptree* node = Find(Cpu(tree), place);
        EXPECT_NE(node, nullptr) << place.Name();
        if (!node)
            return true;
        node->put(pt::ptree::path_type(place.key, '.'), value);
        EXPECT_TRUE(document->OpenSection(tree)) << place.Name();
        g_lines.clear();
        const bool valid = document->Validate(&Record);
        written.clear();
        document->GetRZAConfigs()->WriteCores(written, "tvc");
        document->GetRZAConfigs()->WriteChipSections(written, "tvc");
        return valid;
    }

    bool Names(const std::string& key, const std::string& value) const {
        const std::string shown = key.substr(key.rfind('.') + 1) + " = \"" + ZoltpShownValue(value) + "\"";
        for (const std::string& line : g_lines)
            if (line.find(shown) != std::string::npos)
                return true;
        return false;
    }

    Platform::CMessageBoxRecorder boxes;
    CRealPlugins plugins;
    CRZADocument* document = nullptr;
    pt::ptree project;
};

} // namespace

TEST_F(CpuSettingTable, EveryStoredValueIsHeldExactlyOrRefusedByName) {
    std::vector<Place> places = StoredPlaces(Cpu(project));
    pt::ptree net;
    pt::read_xml(kNetSample, net);
    for (const Place& place : StoredPlaces(net.get_child("KuvoProject.CPU")))
        if (std::none_of(places.begin(), places.end(),
                         [&](const Place& p) { return p.Name() == place.Name(); }) &&
            Find(Cpu(project), place))
            places.push_back(place);
    ASSERT_GT(places.size(), 40u);
    const std::vector<std::string> hostile = {"", "abc", "12abc", "0x10", "-1", "2147483648", "4294967296"};
    const std::vector<std::string> booleans = {"TRUE", "yes", "maybe"};
    for (const Place& place : places) {
        std::vector<std::string> values = hostile;
        const std::string sampleValue =
            Find(Cpu(project), place)->get(pt::ptree::path_type(place.key, '.'), "");
        if (sampleValue == "true" || sampleValue == "false")
            values.insert(values.end(), booleans.begin(), booleans.end());
        for (const std::string& value : values) {
            pt::ptree written;
            const bool valid = Validate(place, value, written);
            const pt::ptree* node = Find(written, place);
            const auto held =
                node ? node->get_optional<std::string>(pt::ptree::path_type(place.key, '.')) : boost::none;
            if (held && *held == value)
                continue;
            EXPECT_FALSE(valid) << place.Name() << " = \"" << value << "\" became \""
                                << held.value_or("(none)") << "\" unrefused";
            EXPECT_TRUE(Names(place.key, value))
                << place.Name() << " = \"" << value << "\": no line names it";
        }
    }
}

namespace {

// A control of an installed description and the stored keys it bounds.
struct Bound {
    const char* category; // the category's path from the description's root
    const char* parameter;
    const char* control;
    std::vector<Place> keys;
    std::vector<std::pair<Place, std::string>> also = {}; // what makes the value written
};

Place At(std::vector<std::pair<std::string, size_t>> elements, const char* key) {
    return Place{std::move(elements), key};
}

} // namespace

// The controls of the chip, Ethernet and GPIO descriptions that bound what
// the section stores (the sample's UART1, Ethernet0 and timer are in use).
const std::vector<Bound>& BoundControls() {
    static const std::vector<Bound> bound = {
        {"MPCore/Core0",
         "CFG_IMASK",
         "IDC_ED_IMASK",
         {At({{"Timer", 0}}, "CFG_TIM_IPL"), At({{"UART", 1}}, "CFG_UART_IPL"),
          At({{"Ethernet", 0}}, "CFG_ETHER_INTILVL")}},
        {"Clock", "CFG_EXTAL1", "IDC_ED_EXTAL1", {At({{"Clock", 0}}, "CFG_RZ_EXTAL1")}},
        {"Clock", "CFG_EXTAL2", "IDC_ED_EXTAL2", {At({{"Clock", 0}}, "CFG_RZ_EXTAL2")}},
        {"Clock", "CFG_MD_CLK", nullptr, {At({{"Clock", 0}}, "CFG_RZ_MD_CLK")}},
        {"Clock",
         "CFG_CLK_RATIO0",
         "IDC_CB_CLK_RATIO0",
         {At({{"Clock", 0}}, "CFG_RZ_CLK_RATIO0")},
         {{At({{"Clock", 0}}, "CFG_RZ_MD_CLK"), "0"}}},
        {"Clock", "CFG_CLK_RATIO1", "IDC_CB_CLK_RATIO1", {At({{"Clock", 0}}, "CFG_RZ_CLK_RATIO1")}},
        {"Timer", "CFG_TIM_CH", "IDC_CB_CH", {At({{"Timer", 0}}, "CFG_TIM_CH")}},
        {"Timer", "CFG_TIM_IPL", "IDC_ED_IMASK", {At({{"Timer", 0}}, "CFG_TIM_IPL")}},
        {"UART/UART1", "CFG_UART_IPL", "IDC_ED_IMASK", {At({{"UART", 1}}, "CFG_UART_IPL")}},
        {"UART/UART1", "CFG_BUFSZ_TX", "IDC_ED_BUFSZ_TX", {At({{"UART", 1}}, "CFG_UART_TXBUFSZ")}},
        {"UART/UART1", "CFG_BUFSZ_RX", "IDC_ED_BUFSZ_RX", {At({{"UART", 1}}, "CFG_UART_RXBUFSZ")}},
        {"UART/UART1", "CFG_XOFF_LVL", "IDC_ED_XOFF_LVL", {At({{"UART", 1}}, "CFG_UART_XOFF")}},
        {"UART/UART1", "CFG_XON_LVL", "IDC_ED_XON_LVL", {At({{"UART", 1}}, "CFG_UART_XON")}},
        {"UART/UART1", "CFG_RTRG", "IDC_CB_RTRG", {At({{"UART", 1}}, "CFG_UART_RTRG")}},
        {"UART/UART1", "CFG_TTRG", "IDC_CB_TTRG", {At({{"UART", 1}}, "CFG_UART_TTRG")}},
        {"UART/UART1", "CFG_RSTRG", "IDC_CB_RSTRG", {At({{"UART", 1}}, "CFG_UART_RSTRG")}},
        {"Ethernet0", "CFG_ETHER_INTLVL", "IDC_ED_INTLVL", {At({{"Ethernet", 0}}, "CFG_ETHER_INTILVL")}},
        {"Ethernet0", "CFG_ETHER_PHYID", "IDC_ED_PHYID", {At({{"Ethernet", 0}}, "CFG_ETHER_PHYID")}},
        {"Ethernet0", "CFG_ETHER_PHYMODE", "IDC_CB_PHY_MODE", {At({{"Ethernet", 0}}, "CFG_ETHER_PHYMODE")}},
        {"Ethernet0",
         "CFG_ETHER_FILTERMODE",
         "IDC_CB_FILTER_MODE",
         {At({{"Ethernet", 0}}, "CFG_ETHER_FILTERMODE")}},
        {"Ethernet0", "CFG_ETHER_MIIMODE", "IDC_CB_MII_MODE", {At({{"Ethernet", 0}}, "CFG_ETHER_MIIMODE")}},
        {"Ethernet0", "CFG_ETHER_MDIOCLK", "IDC_ED_MDIOCLK", {At({{"Ethernet", 0}}, "CFG_ETHER_MDIOCLK")}},
        {"Ethernet0",
         "CFG_ETHER_TXBUFFERCNT",
         "IDC_ED_TX_BUFFER",
         {At({{"Ethernet", 0}}, "CFG_ETHER_TXBUFFERCNT")}},
        {"Ethernet0",
         "CFG_ETHER_RXBUFFERCNT",
         "IDC_ED_RX_BUFFER",
         {At({{"Ethernet", 0}}, "CFG_ETHER_RXBUFFERCNT")}},
        {"Ethernet0",
         "CFG_ETHER_BUFFERSIZE",
         "IDC_ED_BUFFER_SIZE",
         {At({{"Ethernet", 0}}, "CFG_ETHER_BUFFERSIZE")}},
        {"PORT0", "CFG_P_0", "IDC_CB_FUNC0", {At({{"GPIO", 0}, {"PORT", 0}, {"Pin", 0}}, "CFG_FUNC")}},
        {"PortDir", "CFG_PDR", "IDC_CB_DIR", {At({{"GPIO", 0}, {"PORT", 0}, {"Pin", 0}}, "CFG_PDR")}},
        {"PortMode", "CFG_PMR", "IDC_CB_PMR", {At({{"GPIO", 0}, {"PORT", 0}, {"Pin", 0}}, "CFG_PMR")}},
        {"Output", "CFG_PODR", "IDC_CB_OUTPUT", {At({{"GPIO", 0}, {"PORT", 0}, {"Pin", 0}}, "CFG_PODR")}},
        {"Input", "CFG_PIDR", "IDC_CB_INPUT", {At({{"GPIO", 0}, {"PORT", 0}, {"Pin", 0}}, "CFG_PIDR")}},
    };
    return bound;
}

namespace {

// A control's path with the numbers of channels, ports and pins taken out:
// "UART/UART#/CFG_BUFSZ_TX/IDC_ED_BUFSZ_TX", "PORT#/CFG_P_#/IDC_CB_FUNC#".
std::string Normalized(std::string path) {
    for (size_t at = path.find("PORT"); at != std::string::npos; at = path.find("PORT", at + 1))
        if (at + 5 == path.size() || (at + 5 < path.size() && path[at + 5] == '/'))
            path[at + 4] = '#';
    std::string out;
    for (size_t i = 0; i < path.size(); ++i) {
        const bool digit = path[i] >= '0' && path[i] <= '9';
        const bool afterWord =
            i > 0 && ((path[i - 1] >= 'A' && path[i - 1] <= 'Z') ||
                      (path[i - 1] >= 'a' && path[i - 1] <= 'z') || path[i - 1] == '_' || path[i - 1] == '#');
        if (digit && afterWord) {
            if (out.back() != '#')
                out += '#';
            continue;
        }
        out += path[i];
    }
    return out;
}

// An element as a page sees it: a GPIO port with its lists made.
const DEXML::CZoltDexmlElement& Shown(const DEXML::CZoltDexmlElement& element) {
    const auto* port = dynamic_cast<const DEXML::CDexmlPort*>(&element);
    return port ? port->Elements() : element;
}

// Every control of a description below element, by path.
void Controls(const DEXML::CZoltDexmlElement& element, const std::string& path,
              std::vector<std::pair<std::string, DEXML::CZoltDexmlElement*>>& controls) {
    for (const auto& child : Shown(element).GetChildren()) {
        DEXML::CZoltDexmlElement& e = *child.second;
        const std::string at = path.empty() ? child.first : path + "/" + child.first;
        if (e.ToSpinBox() || e.ToComboBox() || e.ToRadioButton() || e.ToCheckBox())
            controls.push_back({at, &e});
        else
            Controls(e, at, controls);
    }
}

// The control of a bound entry in the plug-in's descriptions; for radio
// buttons (no control named), their parameter.
const DEXML::CZoltDexmlElement* Resolve(const CRZASettings& settings, const Bound& bound) {
    const DEXML::CZoltDexmlElement* category = nullptr;
    for (const DEXML::CZoltDexmlElement* root :
         {static_cast<const DEXML::CZoltDexmlElement*>(&settings),
          static_cast<const DEXML::CZoltDexmlElement*>(&settings.ether),
          static_cast<const DEXML::CZoltDexmlElement*>(&settings.gpio)}) {
        const DEXML::CZoltDexmlElement* at = root;
        std::string rest = bound.category;
        while (at && !rest.empty()) {
            const size_t slash = rest.find('/');
            at = Shown(*at).FindChild(rest.substr(0, slash));
            rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        }
        if (at) {
            category = at;
            break;
        }
    }
    if (!category)
        return nullptr;
    const DEXML::CZoltDexmlElement* parameter = Shown(*category).FindChild(bound.parameter);
    if (!parameter)
        return nullptr;
    return bound.control ? parameter->FindChild(bound.control) : parameter;
}

} // namespace

// One step below a spin box's lower bound and above its upper one, a number
// above every choice of a combo box or of radio buttons.
TEST_F(CpuSettingTable, ValuesJustOutsideTheDescriptionsLimitsAreRefused) {
    const CRZASettings& settings = *document->GetRZASettings();
    for (const Bound& bound : BoundControls()) {
        const DEXML::CZoltDexmlElement* control = Resolve(settings, bound);
        ASSERT_NE(control, nullptr) << bound.category << " " << bound.parameter;
        const ZoltSettingLimits limits = RZAAllowedBy(control, ZoltSettingLimits());
        std::vector<int64_t> outside;
        if (!limits.choices.empty())
            outside.push_back(limits.choices.back() + 1);
        else
            outside = {limits.lowest - 1, limits.highest + 1};
        for (const Place& place : bound.keys) {
            for (int64_t value : outside) {
                pt::ptree written;
                EXPECT_FALSE(Validate(place, std::to_string(value), written, bound.also))
                    << place.Name() << " " << value;
                EXPECT_TRUE(Names(place.key, std::to_string(value))) << place.Name() << " " << value;
            }
        }
    }
}

// Every numeric control of the chip's, the Ethernet and the GPIO descriptions
// bounds a key the section stores, or is listed with the reason it does not.
TEST_F(CpuSettingTable, EveryNumericControlBoundsAStoredKey) {
    const std::map<std::string, std::string> unbound = {
        {"MPCore/Core#/CFG_INTNO/IDC_ED_INTNO",
         "the kernel's interrupt numbers: the range of its pages; the kernel validates its own"},
        {"MPCore/Core#/CFG_LOWPOWER_SLEEP/IDC_CHK_SLEEP", "a flag: CFG_LOWPOWER_SLEEP, true or false"},
        {"Timer/CFG_TIM_USE/IDC_CHK_USE", "a flag: the timer's enable, true or false"},
        {"Timer/CFG_TIM_CLKIN/IDC_ED_CLKIN", "shown only: the timer's clock is the description's"},
        {"UART/UART#/CFG_UART_USE/IDC_CHK_USE", "a flag: the channel's enable, true or false"},
        {"Isel/CFG_ISEL/IDC_CHK_ISEL", "a flag: bit 6 of a pin's CFG_FUNC, checked with its other bits"},
    };
    std::set<std::string> bound;
    for (const Bound& entry : BoundControls())
        bound.insert(Normalized(std::string(entry.category) + "/" + entry.parameter +
                                (entry.control ? std::string("/") + entry.control : std::string())));
    const CRZASettings& settings = *document->GetRZASettings();
    std::vector<std::pair<std::string, DEXML::CZoltDexmlElement*>> controls;
    Controls(settings, "", controls);
    Controls(settings.ether, "", controls);
    Controls(settings.gpio, "", controls);
    EXPECT_GT(controls.size(), 100u);
    for (const auto& control : controls) {
        const std::string path = Normalized(control.first);
        // Radio buttons are bound as their parameter.
        const std::string parameter = path.substr(0, path.rfind('/'));
        const bool radio = control.second->ToRadioButton() != nullptr;
        EXPECT_TRUE(bound.count(radio ? parameter : path) || unbound.count(path)) << control.first;
    }
}
