#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAField.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"

#include "PluginFramework/ZoltCRole.h"

#include <boost/property_tree/ptree.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CTalXmlReader;

namespace DEXML {
class CZoltDexmlElement;
class CDexmlClock;
} // namespace DEXML
class CGPIOSettings;

// A number of a model: its entry (key, C role, limits, the key the queries
// answer it by) and its field. A 64-bit field (wide) is stored and answered
// as 32 bits; the entry's type says which field it has.
template <class Model> struct RZANumber {
    RZANumber(const RZAKeys::Setting& entry, int Model::*number)
        : setting(&entry), key(entry.key), role(entry.role), field(number), queryKey(entry.QueryKey()) {}
    RZANumber(const RZAKeys::Setting& entry, uint64_t Model::*number)
        : setting(&entry), key(entry.key), role(entry.role), wide(number), queryKey(entry.QueryKey()) {}
    // A value computed from the settings, answered by its key.
    RZANumber(const RZAKeys::Answer& answer, uint64_t Model::*number)
        : key(answer.key), role(answer.role), wide(number), queryKey(answer.key) {}

    const RZAKeys::Setting* setting = nullptr; // null for a computed value
    const char* key;
    ZoltCRole role;
    int Model::*field = nullptr;
    uint64_t Model::*wide = nullptr;
    const char* queryKey; // "" when no query asks it by a key of its own

    const char* QueryKey() const { return queryKey; }
    int64_t Value(const Model& model) const { return field ? int64_t(model.*field) : int64_t(model.*wide); }
};

// The peripheral models of the RZ/A2: clock tree, OS timer, GPIO ports,
// UART (SCIF) channels and Ethernet channels, and their sections of the
// project file. Numbers are read as the C types the generated files hold them
// in (32 bits); a value that is no such number takes the read default and is
// reported to the read log in force, under the object validation names
// ("Clock", "Timer", "GPIO P0_1"; the UART and Ethernet channels are named by
// the configs that read them).

class CClock {
public:
    using Row = std::array<float, 5>; // multipliers of I, G, B, P1, P0

    CClock();
    // Reset, then the defaults of the description's clock category.
    explicit CClock(const DEXML::CDexmlClock& description);
    CClock(const CClock&) = default;
    CClock& operator=(const CClock&) = default;
    virtual ~CClock() = default;

    virtual void Reset();
    virtual void Load(const boost::property_tree::ptree& clockNode);
    // The export writes the text of the ratio's item of the clock category
    // (given as clockCategory) instead of the two ratios.
    virtual void Save(boost::property_tree::ptree& clockNode, bool exportMode,
                      const DEXML::CZoltDexmlElement* clockCategory = nullptr) const;
    // The derived clocks from the input of the mode, passed through a 32-bit
    // float, times the row of the mode's ratio. A mode other than 0 and 1, or
    // a ratio that names no row, changes nothing.
    void Compute();
    // The table of multipliers a ratio's value picks a row of (the limits of
    // an entry of kModelRows): kRatio0's for EXTAL1, kRatio1's for EXTAL2;
    // null for another setting.
    const std::vector<Row>* RatioTable(const RZAKeys::Setting& ratio) const;

    // The inputs, the mode and the ratios, in file order.
    static const std::vector<RZANumber<CClock>>& Numbers();
    // The clocks Compute gives, as the queries answer them.
    static const std::vector<RZANumber<CClock>>& Clocks();

    uint64_t extal1;
    uint64_t extal2;
    int mode;
    int ratio0;
    int ratio1;
    uint64_t ckio;
    uint64_t iclk;
    uint64_t gclk;
    uint64_t bclk;
    uint64_t p1clk;
    uint64_t p0clk;
    std::vector<Row> multipliers0;
    std::vector<Row> multipliers1;
};

class CTimer {
public:
    virtual ~CTimer() = default;

    virtual void Reset();
    virtual void Load(const boost::property_tree::ptree& timerNode);
    virtual void Save(boost::property_tree::ptree& timerNode) const;

    // The channel and the interrupt level, in file order.
    static const std::vector<RZANumber<CTimer>>& Numbers();
    // The use box and the clock source.
    static const std::vector<RZAField<CTimer>>& Fields();

    bool enable = true;
    std::string name;
    int channel = 0;
    int ipl = 248;
    uint64_t clkin = 0; // from the description only
};

class CPort {
public:
    struct Pin {
        uint8_t func = 0; // bits 0 to 2 the function, bit 6 the interrupt input
        int pdr = 0;
        int pmr = 0;
        int podr = 0;
        int pidr = 0;
    };
    static constexpr int kPinCount = 8;
    // A pin's number of a list shared by every pin (the function byte
    // aside), and its entry.
    struct Number {
        const RZAKeys::Setting* setting;
        int Pin::*field;
    };
    // Direction, mode, output and input, in file order.
    static const std::vector<Number>& Numbers();

    virtual ~CPort() = default;
    // Each `Pin` element with content, at most eight, into pin `m` of port
    // number port; a pin number that is no number from 0 to 7 is reported
    // and its element passed over. The pins the reader of the tree left out
    // of it are read from the reader.
    virtual void Read(const boost::property_tree::ptree& portNode, int port, CTalXmlReader* reader = nullptr);
    void Clear();

    std::array<Pin, kPinCount> pins{};
};

class CGpio {
public:
    static constexpr int kPortCount = 22;

    virtual ~CGpio() = default;
    // Each `PORT` element with content, at most 22, into port `n`; a port
    // number that is no number from 0 to 21 is reported and its element
    // passed over. The pins the reader of the tree left out of it are read
    // from the reader.
    virtual void Read(const boost::property_tree::ptree& gpioNode, CTalXmlReader* reader = nullptr);
    // The first portCount ports (at most 22); the export writes the texts of
    // the description's items instead of the values.
    virtual void Write(boost::property_tree::ptree& gpioNode, bool exportMode, int portCount,
                       const CGPIOSettings* description) const;
    void Clear();

    std::array<CPort, kPortCount> ports;
};

class CUart {
public:
    virtual ~CUart() = default;

    virtual void Reset();
    // Missing values take the read defaults (device ID "DID_UART").
    virtual void Load(const boost::property_tree::ptree& uartNode);
    virtual void Save(boost::property_tree::ptree& uartNode) const;

    // The numbers of a channel, in file order.
    static const std::vector<RZANumber<CUart>>& Numbers();
    // The use box and the device ID.
    static const std::vector<RZAField<CUart>>& Fields();

    bool enable = false;
    std::string devid;
    std::string name;
    int ipl = 248;
    int txbufsz = 1024;
    int rxbufsz = 1024;
    int xoff = 768;
    int xon = 128;
    int rtrg = 1;
    int ttrg = 8;
    int rstrg = 15;
};

class CEther {
public:
    virtual ~CEther() = default;

    virtual void Reset();
    // Missing values take the reset values, the name "Ethernet0".
    virtual void Load(const boost::property_tree::ptree& etherNode);
    virtual void Save(boost::property_tree::ptree& etherNode) const;

    // The numbers of a channel, in file order.
    static const std::vector<RZANumber<CEther>>& Numbers();

    bool enable = false;
    std::string name;
    int intlvl = 160;
    int phyid = 1;
    int phymode = 0;
    int filtermode = 0;
    int miimode = 0;
    uint64_t mdioclk = 2500000;
    int txbuffercnt = 8;
    int rxbuffercnt = 8;
    int buffersize = 1536;
    int ctltaskpri = 4;
    int sndtaskpri = 4;
    int rcvtaskpri = 4;
    int ctltaskstk = 1024;
    int sndtaskstk = 1024;
    int rcvtaskstk = 1024;
};

// The text of the first item of a combo box whose data, read by
// ParseNumber, equals value; false when the element is no combo box or no
// item matches.
bool FindComboItemText(const DEXML::CZoltDexmlElement* element, int value, std::string& text);
// The data of a combo box's selected item read by ParseNumber; false when
// the element is no combo box or its selected index names no item.
bool SelectedComboData(const DEXML::CZoltDexmlElement* element, int& value);
