#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAValueChecks.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuNumbers.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/PluginResourceTable.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAConfigs.h"

#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>
#include <set>

namespace {

constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kUint32Max = std::numeric_limits<uint32_t>::max();

ZoltSettingLimits Range(int64_t lower, int64_t upper) {
    return ZoltSettingLimits::Range(lower, upper);
}

// What the C types of the generated tables hold, where a description gives no range.
const ZoltSettingLimits kByte = Range(0, 255);
const ZoltSettingLimits kLength = Range(1, kInt32Max); // an array's length
const ZoltSettingLimits kLevel32 = Range(0, kInt32Max);
const ZoltSettingLimits kHertz = Range(1, kUint32Max);

std::string Name(const char* format, int number) {
    char text[32];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// Collects the lines of the section's objects.
class CFindings {
public:
    CFindings(std::vector<std::string>& lines, CZoltReadLog& log, RZAReported* reported = nullptr)
        : m_lines(lines), m_log(log), m_reported(reported) {}

    // The value held against what the setting allows; a value the project
    // holds that could not be read is reported as it stands instead.
    void Check(const std::string& object, const char* key, int64_t value, const ZoltSettingLimits& allowed) {
        if (const auto finding = m_log.Take(object, key)) {
            Add(object, {{key, finding->text}}, ZoltpProblemUnreadable(allowed));
            return;
        }
        if (!allowed.Allows(value))
            Add(object, {{key, std::to_string(value)}}, ZoltpProblemOutside(allowed));
    }
    void Identifier(const std::string& object, const std::string& key, const std::string& text) {
        if (!ZoltIsCIdentifier(text))
            Add(object, {{key, text}}, ZoltpProblemNotIdentifier());
    }
    void Add(const std::string& object, const std::vector<ZoltKeyValue>& keys, const std::string& problem) {
        m_lines.push_back(ZoltpSettingLine("CPU", object, keys, problem));
        if (m_reported)
            RZANoteReported(*m_reported, object, keys);
    }

private:
    std::vector<std::string>& m_lines;
    CZoltReadLog& m_log;
    RZAReported* m_reported;
};

const DEXML::CZoltDexmlElement* Control(const DEXML::CZoltDexmlElement* category, const char* symbol,
                                        const char* control) {
    return category ? category->FindParameterControl(symbol, control) : nullptr;
}

void CheckCounts(CFindings& findings, const CRZASettings& settings, const CRZAConfigs& configs) {
    const struct {
        const char* element;
        const char* peripheral;
        size_t held;
    } counts[] = {{"UART", "uart", configs.uarts.size()}, {"Ethernet", "ether", configs.ethers.size()}};
    for (const auto& count : counts) {
        const int chip = settings.GetPeripheralCount(count.peripheral);
        if (count.held > size_t(std::max(chip, 0)))
            findings.Add("", {},
                         ZoltpFormatText(ZoltpLoadString(IDS_RZA_TOO_MANY_CHANNELS),
                                         {count.element, std::to_string(count.held), std::to_string(chip)}));
    }
}

void CheckClock(CFindings& findings, const CRZASettings& settings, const CClock& clock) {
    const DEXML::CZoltDexmlElement* category = settings.GetClock();
    findings.Check("Clock", "CFG_RZ_EXTAL1", int64_t(clock.extal1),
                   RZAAllowedBy(Control(category, "CFG_EXTAL1", "IDC_ED_EXTAL1"), kHertz));
    findings.Check("Clock", "CFG_RZ_EXTAL2", int64_t(clock.extal2),
                   RZAAllowedBy(Control(category, "CFG_EXTAL2", "IDC_ED_EXTAL2"), kHertz));
    const ZoltSettingLimits modes = RZAAllowedBy(category ? category->FindChild("CFG_MD_CLK") : nullptr,
                                                 ZoltSettingLimits::Choices({0, 1}));
    findings.Check("Clock", "CFG_RZ_MD_CLK", clock.mode, modes);
    // Only the ratio of the mode in use is written.
    const struct {
        const char* key;
        const char* symbol;
        const char* control;
        int value;
        size_t rows;
    } ratios[] = {
        {"CFG_RZ_CLK_RATIO0", "CFG_CLK_RATIO0", "IDC_CB_CLK_RATIO0", clock.ratio0, clock.multipliers0.size()},
        {"CFG_RZ_CLK_RATIO1", "CFG_CLK_RATIO1", "IDC_CB_CLK_RATIO1", clock.ratio1,
         clock.multipliers1.size()}};
    if (clock.mode != 0 && clock.mode != 1)
        return;
    const auto& ratio = ratios[clock.mode];
    ZoltSettingLimits allowed =
        RZAAllowedBy(Control(category, ratio.symbol, ratio.control), Range(0, int64_t(ratio.rows) - 1));
    // The clocks are computed from the model's table: a ratio beyond it gives none.
    if (!allowed.choices.empty()) {
        std::vector<int64_t> rows;
        for (int64_t v : allowed.choices)
            if (v >= 0 && v < int64_t(ratio.rows))
                rows.push_back(v);
        allowed = ZoltSettingLimits::Choices(rows);
    }
    findings.Check("Clock", ratio.key, ratio.value, allowed);
}

void CheckTimer(CFindings& findings, const CRZASettings& settings, const CTimer& timer) {
    if (!timer.enable)
        return;
    const DEXML::CZoltDexmlElement* category = settings.GetTimer();
    findings.Check("Timer", "CFG_TIM_CH", timer.channel,
                   RZAAllowedBy(Control(category, "CFG_TIM_CH", "IDC_CB_CH"), kByte));
}

void CheckUart(CFindings& findings, const DEXML::CZoltDexmlElement* channel, const CUart& uart,
               const std::string& object) {
    if (!uart.devid.empty())
        findings.Identifier(object, "CFG_UARTID", uart.devid);
    const struct {
        const char* key;
        int value;
        const char* symbol;
        const char* control;
        ZoltSettingLimits fallback;
    } values[] = {
        {"CFG_UART_TXBUFSZ", uart.txbufsz, "CFG_BUFSZ_TX", "IDC_ED_BUFSZ_TX", kLength},
        {"CFG_UART_RXBUFSZ", uart.rxbufsz, "CFG_BUFSZ_RX", "IDC_ED_BUFSZ_RX", kLength},
        {"CFG_UART_XOFF", uart.xoff, "CFG_XOFF_LVL", "IDC_ED_XOFF_LVL", kLevel32},
        {"CFG_UART_XON", uart.xon, "CFG_XON_LVL", "IDC_ED_XON_LVL", kLevel32},
        {"CFG_UART_RTRG", uart.rtrg, "CFG_RTRG", "IDC_CB_RTRG", kByte},
        {"CFG_UART_TTRG", uart.ttrg, "CFG_TTRG", "IDC_CB_TTRG", kByte},
        {"CFG_UART_RSTRG", uart.rstrg, "CFG_RSTRG", "IDC_CB_RSTRG", kByte},
    };
    for (const auto& v : values)
        findings.Check(object, v.key, v.value,
                       RZAAllowedBy(Control(channel, v.symbol, v.control), v.fallback));
}

void CheckEther(CFindings& findings, const DEXML::CZoltDexmlElement* channel, const CEther& ether,
                const std::string& object) {
    const struct {
        const char* key;
        int64_t value;
        const char* symbol;
        const char* control;
        ZoltSettingLimits fallback;
    } values[] = {
        {"CFG_ETHER_PHYID", ether.phyid, "CFG_ETHER_PHYID", "IDC_ED_PHYID", Range(0, 31)},
        {"CFG_ETHER_PHYMODE", ether.phymode, "CFG_ETHER_PHYMODE", "IDC_CB_PHY_MODE", kByte},
        {"CFG_ETHER_FILTERMODE", ether.filtermode, "CFG_ETHER_FILTERMODE", "IDC_CB_FILTER_MODE", kByte},
        {"CFG_ETHER_MIIMODE", ether.miimode, "CFG_ETHER_MIIMODE", "IDC_CB_MII_MODE", kByte},
        {"CFG_ETHER_MDIOCLK", int64_t(ether.mdioclk), "CFG_ETHER_MDIOCLK", "IDC_ED_MDIOCLK", kHertz},
        {"CFG_ETHER_TXBUFFERCNT", ether.txbuffercnt, "CFG_ETHER_TXBUFFERCNT", "IDC_ED_TX_BUFFER",
         Range(1, 65535)},
        {"CFG_ETHER_RXBUFFERCNT", ether.rxbuffercnt, "CFG_ETHER_RXBUFFERCNT", "IDC_ED_RX_BUFFER",
         Range(1, 65535)},
        {"CFG_ETHER_BUFFERSIZE", ether.buffersize, "CFG_ETHER_BUFFERSIZE", "IDC_ED_BUFFER_SIZE", kLength},
    };
    for (const auto& v : values)
        findings.Check(object, v.key, v.value,
                       RZAAllowedBy(Control(channel, v.symbol, v.control), v.fallback));
}

// A pin the generation writes: one whose settings are not all those of a reset pin.
bool Configured(const CPort::Pin& pin) {
    return (pin.func & 0x07) != 0 || (pin.func & 0x40) != 0 || pin.pmr != 0 || pin.pdr != 0 || pin.podr != 0;
}

void CheckPins(CFindings& findings, const CRZASettings& settings, const CGpio& gpio) {
    const CGPIOSettings& description = settings.gpio;
    const int ports = std::min(settings.GetPeripheralCount("port"), CGpio::kPortCount);
    const ZoltSettingLimits anyByte = kByte;
    const ZoltSettingLimits modes =
        RZAAllowedBy(Control(description.GetPortMode(), "CFG_PMR", "IDC_CB_PMR"), anyByte);
    const ZoltSettingLimits directions =
        RZAAllowedBy(Control(description.GetPortDir(), "CFG_PDR", "IDC_CB_DIR"), anyByte);
    const ZoltSettingLimits outputs =
        RZAAllowedBy(Control(description.GetOutput(), "CFG_PODR", "IDC_CB_OUTPUT"), anyByte);
    const ZoltSettingLimits inputs =
        RZAAllowedBy(Control(description.GetInput(), "CFG_PIDR", "IDC_CB_INPUT"), anyByte);
    // Every pin the chip has holds values of its lists; one it lacks only
    // matters when it is written, left as after reset it is not.
    for (int p = 0; p < ports; ++p) {
        const DEXML::CDexmlPort* port = description.GetPort(p);
        for (int m = 0; m < CPort::kPinCount; ++m) {
            const CPort::Pin& pin = gpio.ports[size_t(p)].pins[size_t(m)];
            const std::string object =
                std::string("GPIO P") + CGPIOSettings::kPortCharacters[p] + "_" + std::to_string(m);
            const DEXML::CZoltDexmlElement* parameter = port ? port->MakePinParamName(m) : nullptr;
            DEXML::CZoltDexmlElement* functions =
                parameter ? parameter->FindChild("IDC_CB_FUNC" + std::to_string(m)) : nullptr;
            if (!functions || !functions->ToComboBox()) {
                if (!Configured(pin))
                    continue;
                // The values that make it a pin to write.
                std::vector<ZoltKeyValue> keys;
                if (pin.func)
                    keys.push_back({"CFG_FUNC", std::to_string(pin.func)});
                for (const auto& value : {std::pair("CFG_PDR", pin.pdr), std::pair("CFG_PMR", pin.pmr),
                                          std::pair("CFG_PODR", pin.podr)})
                    if (value.second)
                        keys.push_back({value.first, std::to_string(value.second)});
                findings.Add(object, keys, ZoltpLoadString(IDS_RZA_NO_SUCH_PIN));
                continue;
            }
            // The function in the low bits, the interrupt input in bit 6: no other bit is written.
            if (pin.func & ~0x47)
                findings.Add(object, {{"CFG_FUNC", std::to_string(pin.func)}},
                             ZoltpProblemOutside(ZoltSettingLimits::Bits(0x47)));
            else
                findings.Check(object, "CFG_FUNC", pin.func & 0x07, RZAAllowedBy(functions, anyByte));
            findings.Check(object, "CFG_PMR", pin.pmr, modes);
            findings.Check(object, "CFG_PDR", pin.pdr, directions);
            findings.Check(object, "CFG_PODR", pin.podr, outputs);
            findings.Check(object, "CFG_PIDR", pin.pidr, inputs);
        }
    }
}

// An exception routine is written as a declared name, or as an address
// expression: a name that C reserves, or a control character, breaks the file.
void CheckExceptions(CFindings& findings, const CRZAConfigs& configs) {
    for (size_t c = 0; c < configs.cores.size(); ++c) {
        const std::string& name = configs.cores[c].name;
        const std::string core = name.empty() ? Name("Core%d", int(c)) : name;
        for (const auto& exception : configs.cores[c].exceptions) {
            const std::string& routine = exception.exchdr();
            const std::string object = core + Name(" Exception %d", int(exception.excno()));
            const char* key = "hdr";
            if (std::any_of(routine.begin(), routine.end(),
                            [](char ch) { return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F; })) {
                findings.Add(object, {{key, routine}}, ZoltpLoadString(IDS_RZA_CONTROL_CHARACTER));
                continue;
            }
            // Blanks around a routine are not part of it (the script trims them).
            const size_t first = routine.find_first_not_of(' ');
            const std::string trimmed =
                first == std::string::npos ? ""
                                           : routine.substr(first, routine.find_last_not_of(' ') - first + 1);
            const bool nameLike =
                !trimmed.empty() &&
                std::all_of(
                    trimmed.begin(), trimmed.end(),
                    [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; }) &&
                !std::isdigit(static_cast<unsigned char>(trimmed[0]));
            if (nameLike)
                findings.Identifier(object, key, trimmed);
        }
    }
}

} // namespace

ZoltSettingLimits RZAAllowedBy(const DEXML::CZoltDexmlElement* control, const ZoltSettingLimits& fallback) {
    if (!control)
        return fallback;
    auto* element = const_cast<DEXML::CZoltDexmlElement*>(control);
    if (const DEXML::CZoltDexmlSpinBox* spin = element->ToSpinBox())
        return Range(spin->GetLower(), spin->GetUpper());
    std::vector<int64_t> values;
    if (const DEXML::CZoltDexmlComboBox* combo = element->ToComboBox()) {
        for (const auto& item : combo->GetItems())
            values.push_back(ParseNumber(item.data));
    } else {
        // A parameter of radio buttons: the data of each.
        for (const auto& child : control->GetChildren())
            if (child.second->ToRadioButton())
                values.push_back(ParseNumber(child.second->GetValue()));
    }
    if (values.empty())
        return fallback;
    return ZoltSettingLimits::Choices(values);
}

void RZANoteReported(RZAReported& reported, const std::string& object,
                     const std::vector<ZoltKeyValue>& keys) {
    for (const ZoltKeyValue& key : keys)
        reported.insert({object, key.key});
}

std::vector<std::string> RZACheckValues(const CRZASettings& settings, const CRZAConfigs& configs,
                                        bool gpioRead, CZoltReadLog& log, RZAReported* reported) {
    std::vector<std::string> lines;
    CFindings findings(lines, log, reported);
    CheckCounts(findings, settings, configs);
    CheckClock(findings, settings, configs.clock);
    CheckTimer(findings, settings, configs.timer);
    const DEXML::CZoltDexmlStdUart* uart = settings.GetUART();
    const size_t uarts =
        std::min(configs.uarts.size(), size_t(std::max(settings.GetPeripheralCount("uart"), 0)));
    for (size_t i = 0; i < uarts; ++i)
        if (configs.uarts[i].enable)
            CheckUart(findings, uart ? uart->GetChannel(int(i)) : nullptr, configs.uarts[i],
                      Name("UART%d", int(i)));
    const size_t ethers =
        std::min(configs.ethers.size(), size_t(std::max(settings.GetPeripheralCount("ether"), 0)));
    for (size_t i = 0; i < ethers; ++i)
        if (configs.ethers[i].enable)
            CheckEther(findings, settings.ether.GetChannel(int(i)), configs.ethers[i],
                       Name("Ethernet%d", int(i)));
    if (gpioRead)
        CheckPins(findings, settings, configs.gpio);
    CheckExceptions(findings, configs);
    return lines;
}

// --- The values against their C ------------------------------------------------

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool StartsWith(const std::string& text, const char* start) {
    return text.rfind(start, 0) == 0;
}

bool EndsWith(const std::string& text, const char* end) {
    const size_t length = std::strlen(end);
    return text.size() >= length && text.compare(text.size() - length, length, end) == 0;
}

// The names the exception table's own unit declares: the CPU's files keep
// "rza2m_" and "RZA2M_" for theirs, and C keeps <stdint.h>'s, which
// rza2m_cpu.h includes (its typedefs and macros, and what it may add).
bool NameOfTheCpuFiles(const std::string& name) {
    static const std::set<std::string> macros = {"PTRDIFF_MIN",    "PTRDIFF_MAX", "SIG_ATOMIC_MIN",
                                                 "SIG_ATOMIC_MAX", "SIZE_MAX",    "WCHAR_MIN",
                                                 "WCHAR_MAX",      "WINT_MIN",    "WINT_MAX"};
    if (StartsWith(name, "rza2m_") || StartsWith(name, "RZA2M_") || macros.count(name))
        return true;
    if ((StartsWith(name, "int") || StartsWith(name, "uint")) && EndsWith(name, "_t"))
        return true;
    return (StartsWith(name, "INT") || StartsWith(name, "UINT")) &&
           (EndsWith(name, "_MAX") || EndsWith(name, "_MIN") || EndsWith(name, "_C"));
}

class CRoleFindings {
public:
    CRoleFindings(std::vector<std::string>& lines, const RZAReported& reported)
        : m_lines(lines), m_reported(reported) {}

    bool Reported(const std::string& object, const char* key) const {
        return m_reported.count({object, key}) != 0;
    }
    void Add(const std::string& object, const std::vector<ZoltKeyValue>& keys, const std::string& problem) {
        m_lines.push_back(ZoltpSettingLine("CPU", object, keys, problem));
    }
    // A number against its role, unless a line named its key already.
    void Check(const std::string& object, const char* key, const ZoltCRole& role, int64_t value) {
        if (Reported(object, key))
            return;
        const std::string problem = ZoltCRoleProblem(role, value);
        if (!problem.empty())
            Add(object, {{key, std::to_string(value)}}, problem);
    }
    template <class Model> void CheckNumbers(const std::string& object, const Model& model) {
        for (const RZANumber<Model>& number : Model::Numbers())
            Check(object, number.key, number.role, number.Value(model));
    }

private:
    std::vector<std::string>& m_lines;
    const RZAReported& m_reported;
};

// The clocks the generators write are those the inputs give, not what a page last computed.
void CheckClocks(CRoleFindings& findings, const CClock& held) {
    if (held.mode != 0 && held.mode != 1)
        return;
    CClock clock = held;
    clock.Compute();
    const bool first = clock.mode == 0;
    const std::string input = first ? "CFG_RZ_EXTAL1" : "CFG_RZ_EXTAL2";
    const std::string ratio = first ? "CFG_RZ_CLK_RATIO0" : "CFG_RZ_CLK_RATIO1";
    if (findings.Reported("Clock", input.c_str()) || findings.Reported("Clock", ratio.c_str()))
        return;
    for (const RZANumber<CClock>& number : CClock::Clocks()) {
        const int64_t value = number.Value(clock);
        const std::string problem = ZoltCRoleProblem(number.role, value);
        if (!problem.empty())
            findings.Add("Clock",
                         {{input, std::to_string(first ? clock.extal1 : clock.extal2)},
                          {ratio, std::to_string(first ? clock.ratio0 : clock.ratio1)},
                          {number.key, std::to_string(value)}},
                         problem);
    }
}

void CheckEtherBuffers(CRoleFindings& findings, const CEther& ether, const std::string& object) {
    // One array of the buffers each way: the target's arrays hold at most
    // what its ptrdiff_t counts.
    constexpr int64_t kLargestArray = std::numeric_limits<int32_t>::max();
    for (const auto& count : {std::pair("CFG_ETHER_TXBUFFERCNT", ether.txbuffercnt),
                              std::pair("CFG_ETHER_RXBUFFERCNT", ether.rxbuffercnt)}) {
        if (findings.Reported(object, count.first) || findings.Reported(object, "CFG_ETHER_BUFFERSIZE") ||
            count.second < 1 || ether.buffersize < 1)
            continue;
        if (int64_t(count.second) * ether.buffersize > kLargestArray)
            findings.Add(object,
                         {{count.first, std::to_string(count.second)},
                          {"CFG_ETHER_BUFFERSIZE", std::to_string(ether.buffersize)}},
                         ZoltpFormatText(ZoltpLoadString(IDS_RZA_BUFFERS_TOO_LARGE),
                                         {std::to_string(count.second), std::to_string(ether.buffersize),
                                          std::to_string(kLargestArray)}));
    }
}

void CheckRoutines(CRoleFindings& findings, const CRZAConfigs& configs) {
    for (size_t c = 0; c < configs.cores.size(); ++c) {
        const std::string& name = configs.cores[c].name;
        const std::string core = name.empty() ? Name("Core%d", int(c)) : name;
        for (const auto& exception : configs.cores[c].exceptions) {
            const std::string object = core + Name(" Exception %d", int(exception.excno()));
            const char* key = "hdr";
            const std::string routine = RZATrimmedRoutine(exception.exchdr());
            if (findings.Reported(object, key) || routine.empty())
                continue;
            // A name is declared by the table's own unit; any other text is cast as an address.
            std::string problem;
            if (!RZAIsRoutineName(routine)) {
                if (!ZoltCRoleProblem(ZoltCRole::Address(), routine).empty())
                    problem = ZoltpLoadString(IDS_RZA_NOT_A_ROUTINE);
            } else {
                problem = ZoltCRoleProblem(ZoltCRole::Name(), routine);
                if (problem.empty() && NameOfTheCpuFiles(routine))
                    problem = ZoltpLoadString(IDS_RZA_NAME_OF_CPU_FILES);
            }
            if (!problem.empty())
                findings.Add(object, {{key, exception.exchdr()}}, problem);
        }
    }
}

} // namespace

std::string RZATrimmedRoutine(const std::string& routine) {
    // The blanks the generator takes off (Lua's %s).
    static const char kBlanks[] = " \t\n\v\f\r";
    const size_t first = routine.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return "";
    return routine.substr(first, routine.find_last_not_of(kBlanks) - first + 1);
}

bool RZAIsRoutineName(const std::string& routine) {
    const std::string name = RZATrimmedRoutine(routine);
    return !name.empty() && IsAsciiLetter(name[0]) &&
           std::all_of(name.begin(), name.end(), [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); });
}

std::vector<std::string> RZACheckRoles(const CRZASettings& settings, const CRZAConfigs& configs,
                                       const RZAReported& reported) {
    std::vector<std::string> lines;
    CRoleFindings findings(lines, reported);
    findings.CheckNumbers("Clock", configs.clock);
    CheckClocks(findings, configs.clock);
    if (configs.timer.enable)
        findings.CheckNumbers("Timer", configs.timer);
    const size_t uarts =
        std::min(configs.uarts.size(), size_t(std::max(settings.GetPeripheralCount("uart"), 0)));
    for (size_t i = 0; i < uarts; ++i) {
        const CUart& uart = configs.uarts[i];
        if (!uart.enable)
            continue;
        const std::string object = Name("UART%d", int(i));
        if (!findings.Reported(object, "CFG_UARTID")) {
            const std::string problem = ZoltCRoleProblem(ZoltCRole::IdName(), uart.devid);
            if (!problem.empty())
                findings.Add(object, {{"CFG_UARTID", uart.devid}}, problem);
        }
        findings.CheckNumbers(object, uart);
    }
    const size_t ethers =
        std::min(configs.ethers.size(), size_t(std::max(settings.GetPeripheralCount("ether"), 0)));
    for (size_t i = 0; i < ethers; ++i) {
        const CEther& ether = configs.ethers[i];
        if (!ether.enable)
            continue;
        const std::string object = Name("Ethernet%d", int(i));
        findings.CheckNumbers(object, ether);
        CheckEtherBuffers(findings, ether, object);
    }
    CheckRoutines(findings, configs);
    return lines;
}
