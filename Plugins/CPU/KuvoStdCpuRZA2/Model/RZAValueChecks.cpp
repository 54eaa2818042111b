/*
 * Checks the values of a project in two passes and returns one text line per problem, none when
 * all is well. RZACheckValues comes first: it holds each value against the limits of the
 * description's controls, or of the setting's own entry, takes unreadable values out of the read
 * log, and notes each object and key it reports. RZACheckRoles is then given those notes and
 * checks the values against the C they are written as, skipping keys that already have a line.
 * Both passes must build the same object names, or the notes do not match.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAValueChecks.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuNumbers.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/PluginResourceTable.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAConfigs.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"

#include "PluginFramework/ZoltCLexis.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <set>

namespace {

ZoltSettingLimits Range(int64_t lowest, int64_t highest) {
    return ZoltSettingLimits::Range(lowest, highest);
}

// The limits an entry gives where the description's control gives none; an
// entry of kModelRows allows the rows of the model's table (rows of them).
ZoltSettingLimits EntryLimits(const RZAKeys::Setting& entry, size_t rows = 0) {
    // The cast comes before the subtraction, because an unsigned 0 - 1 would wrap to a huge limit.
    // Eight rows give 0 to 7; no rows give 0 to -1, an empty range.
    if (entry.flags & RZAKeys::kModelRows)
        return Range(0, int64_t(rows) - 1);
    if (!(entry.flags & RZAKeys::kChoices))
        return Range(entry.lowest, entry.highest);
    std::vector<int64_t> choices;
    // A choice entry stands for each whole number between its ends: lowest 0 and highest 3 become
    // the choices 0, 1, 2 and 3.
    for (int64_t value = entry.lowest; value <= entry.highest; ++value)
        choices.push_back(value);
    return ZoltSettingLimits::Choices(choices);
}

// The format must hold exactly one %d. A result longer than 31 characters is cut, not overrun.
std::string Name(const char* format, int number) {
    char text[32];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// Collects the lines of the section's objects.
class CFindings {
public:
    // Lines, log and notes are held by reference or pointer and must outlive this object.
    // `reported` may be null when no second pass needs the notes.
    CFindings(std::vector<std::string>& lines, CZoltReadLog& log, RZAReported* reported = nullptr)
        : m_lines(lines), m_log(log), m_reported(reported) {}

    // The value held against what the setting allows; a value the project
    // holds that could not be read is reported as it stands instead.
    void Check(const std::string& object, const char* key, int64_t value, const ZoltSettingLimits& allowed) {
        // The log is asked before the value, since after a failed reading the value is not what
        // the project says. Taking the finding and returning keeps it to one line for this key.
        if (const auto finding = m_log.Take(object, key)) {
            Add(object, {{key, finding->text}}, ZoltpProblemUnreadable(allowed));
            return;
        }
        if (!allowed.Allows(value))
            Add(object, {{key, std::to_string(value)}}, ZoltpProblemOutside(allowed));
    }
    // Whether a check may still take a finding of the reading out of the log.
    bool MayTakeFindings() const { return !m_log.GetFindings().empty(); }
    void Identifier(const std::string& object, const std::string& key, const std::string& text) {
        if (!ZoltIsCIdentifier(text))
            Add(object, {{key, text}}, ZoltpProblemNotIdentifier());
    }
    // Each line of this pass goes through here, so no reported key can miss its note. A line
    // without keys, as CheckCounts adds, leaves no note.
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
    // A missing category gives null, which RZAAllowedBy answers with the entry's limits.
    return category ? category->FindParameterControl(symbol, control) : nullptr;
}

// What a setting allows: its control's limits in the category, else its entry's.
ZoltSettingLimits Allowed(const DEXML::CZoltDexmlElement* category, const RZAKeys::Setting& entry,
                          size_t rows = 0) {
    return RZAAllowedBy(Control(category, entry.parameter, entry.control), EntryLimits(entry, rows));
}

// Each number of a model whose entry gives it limits; the others are checked
// against their C roles only (RZACheckRoles).
template <class Model>
void CheckLimits(CFindings& findings, const DEXML::CZoltDexmlElement* category, const Model& model,
                 const std::string& object) {
    for (const RZANumber<Model>& number : Model::Numbers())
        if (number.setting->HasLimits())
            findings.Check(object, number.key, number.Value(model), Allowed(category, *number.setting));
}

// Compares the channels held with those of the chip: six UARTs held on a chip with five give one
// line, five give none. Channels beyond the chip's count get no check of their own later, so this
// line is their only mention.
void CheckCounts(CFindings& findings, const CRZASettings& settings, const CRZAConfigs& configs) {
    const struct {
        const char* element;
        const char* peripheral;
        size_t held;
    } counts[] = {{"UART", "uart", configs.uarts.size()}, {"Ethernet", "ether", configs.ethers.size()}};
    for (const auto& count : counts) {
        const int chip = settings.GetPeripheralCount(count.peripheral);
        // A negative count is raised to 0 first; converted directly to size_t it would become huge
        // and let any number of channels pass.
        if (count.held > size_t(std::max(chip, 0)))
            findings.Add("", {},
                         ZoltpFormatText(ZoltpLoadString(IDS_RZA_TOO_MANY_CHANNELS),
                                         {count.element, std::to_string(count.held), std::to_string(chip)}));
    }
}

void CheckClock(CFindings& findings, const CRZASettings& settings, const CClock& clock) {
    const DEXML::CZoltDexmlElement* category = settings.GetClock();
    // Both inputs are checked, whichever mode is in use.
    findings.Check("Clock", RZAKeys::kExtal1.key, int64_t(clock.extal1), Allowed(category, RZAKeys::kExtal1));
    findings.Check("Clock", RZAKeys::kExtal2.key, int64_t(clock.extal2), Allowed(category, RZAKeys::kExtal2));
    // The mode's radio buttons are the parameter's children.
    const ZoltSettingLimits modes =
        RZAAllowedBy(category ? category->FindChild(RZAKeys::kClockMode.parameter) : nullptr,
                     EntryLimits(RZAKeys::kClockMode));
    findings.Check("Clock", RZAKeys::kClockMode.key, clock.mode, modes);
    // Only the ratio of the mode in use is written.
    const int values[] = {clock.ratio0, clock.ratio1};
    static_assert(std::size(values) == std::size(RZAKeys::kRatios));
    // The mode was checked just above; the return keeps a bad one from indexing the arrays below.
    if (clock.mode < 0 || size_t(clock.mode) >= std::size(RZAKeys::kRatios))
        return;
    const RZAKeys::Setting& ratio = *RZAKeys::kRatios[clock.mode];
    const std::vector<CClock::Row>* table = clock.RatioTable(ratio);
    // A ratio without a table counts as having no rows.
    const size_t rows = table ? table->size() : 0;
    ZoltSettingLimits allowed = Allowed(category, ratio, rows);
    // The clocks are computed from the model's table: a ratio beyond it gives none.
    if (!allowed.choices.empty()) {
        std::vector<int64_t> inTable;
        for (int64_t v : allowed.choices)
            if (v >= 0 && v < int64_t(rows))
                inTable.push_back(v);
        allowed = ZoltSettingLimits::Choices(inTable);
    }
    findings.Check("Clock", ratio.key, values[clock.mode], allowed);
}

void CheckTimer(CFindings& findings, const CRZASettings& settings, const CTimer& timer) {
    // The settings of a timer that is switched off are not checked, neither here nor in
    // RZACheckRoles.
    if (!timer.enable)
        return;
    CheckLimits(findings, settings.GetTimer(), timer, "Timer");
}

void CheckUart(CFindings& findings, const DEXML::CZoltDexmlElement* channel, const CUart& uart,
               const std::string& object) {
    // An empty device id passes here; RZACheckRoles holds it against its own role.
    if (!uart.devid.empty())
        findings.Identifier(object, RZAKeys::kUartDeviceId, uart.devid);
    CheckLimits(findings, channel, uart, object);
}

void CheckEther(CFindings& findings, const DEXML::CZoltDexmlElement* channel, const CEther& ether,
                const std::string& object) {
    CheckLimits(findings, channel, ether, object);
}

// A pin the generation writes: one whose settings are not all those of a reset pin.
bool Configured(const CPort::Pin& pin) {
    // Bits 0 to 2 hold the function and bit 6 the interrupt input, so a `func` of 0x40 alone
    // already counts. The input value `pidr` is left out: it does not make a pin one to write.
    return (pin.func & 0x07) != 0 || (pin.func & 0x40) != 0 || pin.pmr != 0 || pin.pdr != 0 || pin.podr != 0;
}

// A pin the checks below pass without a line, when the log holds no finding
// to take: then every check is its limits' only.
bool PinPasses(const CPort::Pin& pin, const DEXML::CDexmlPort::PinList* functions,
               const ZoltSettingLimits& modes, const ZoltSettingLimits& directions,
               const ZoltSettingLimits& outputs, const ZoltSettingLimits& inputs) {
    if (!functions)
        return !Configured(pin);
    // 0x43 is function 3 with the interrupt input: no bit lies outside 0x47, and 3 is looked up in
    // the pin's list. 0x48 has bit 3 set and fails at once.
    return !(pin.func & ~0x47) && RZAChoicesAllow(functions->data, pin.func & 0x07) && modes.Allows(pin.pmr) &&
           directions.Allows(pin.pdr) && outputs.Allows(pin.podr) && inputs.Allows(pin.pidr);
}

void CheckPins(CFindings& findings, const CRZASettings& settings, const CGpio& gpio) {
    const CGPIOSettings& description = settings.gpio;
    // Bounded by the size of the model's port array as well as by the chip; with a count of 0 or
    // less the loop does not run.
    const int ports = std::min(settings.GetPeripheralCount("port"), CGpio::kPortCount);
    // These four limits are the same for all pins and are worked out once, before the loops.
    const ZoltSettingLimits modes = Allowed(description.GetPortMode(), RZAKeys::kPinMode);
    const ZoltSettingLimits directions = Allowed(description.GetPortDir(), RZAKeys::kPinDirection);
    const ZoltSettingLimits outputs = Allowed(description.GetOutput(), RZAKeys::kPinOutput);
    const ZoltSettingLimits inputs = Allowed(description.GetInput(), RZAKeys::kPinInput);
    // Every pin the chip has holds values of its lists; one it lacks only
    // matters when it is written, left as after reset it is not.
    for (int p = 0; p < ports; ++p) {
        const DEXML::CDexmlPort* port = description.GetPort(p);
        for (int m = 0; m < CPort::kPinCount; ++m) {
            const CPort::Pin& pin = gpio.ports[size_t(p)].pins[size_t(m)];
            const DEXML::CDexmlPort::PinList* functions = port ? port->FindPinList(m) : nullptr;
            // Most pins pass: their names and lists' limits are made only for a line.
            if (!findings.MayTakeFindings() && PinPasses(pin, functions, modes, directions, outputs, inputs))
                continue;
            const std::string object =
                std::string("GPIO P") + CGPIOSettings::kPortCharacters[p] + "_" + std::to_string(m);
            if (!functions) {
                // A pin the chip lacks is no problem as long as it holds reset values.
                if (!Configured(pin))
                    continue;
                // The values that make it a pin to write.
                std::vector<ZoltKeyValue> keys;
                // The whole `func` is shown, interrupt bit included, so bit 6 alone reads 64.
                if (pin.func)
                    keys.push_back({RZAKeys::kPinFunction.key, std::to_string(pin.func)});
                for (const auto& value : {std::pair(RZAKeys::kPinDirection.key, pin.pdr),
                                          std::pair(RZAKeys::kPinMode.key, pin.pmr),
                                          std::pair(RZAKeys::kPinOutput.key, pin.podr)})
                    if (value.second)
                        keys.push_back({value.first, std::to_string(value.second)});
                // One line names all the values at fault, since together they make a single
                // problem.
                findings.Add(object, keys, ZoltpLoadString(IDS_RZA_NO_SUCH_PIN));
                continue;
            }
            // The function in the low bits, the interrupt input in bit 6: no other bit is written.
            if (pin.func & ~0x47)
                findings.Add(object, {{RZAKeys::kPinFunction.key, std::to_string(pin.func)}},
                             ZoltpProblemOutside(ZoltSettingLimits::Bits(0x47)));
            else
                findings.Check(object, RZAKeys::kPinFunction.key, pin.func & 0x07,
                               ZoltSettingLimits::Choices(functions->data));
            // Checked even when the function was reported, so a pin can get several lines, one for
            // each setting.
            findings.Check(object, RZAKeys::kPinMode.key, pin.pmr, modes);
            findings.Check(object, RZAKeys::kPinDirection.key, pin.pdr, directions);
            findings.Check(object, RZAKeys::kPinOutput.key, pin.podr, outputs);
            findings.Check(object, RZAKeys::kPinInput.key, pin.pidr, inputs);
        }
    }
}

// An exception routine is written as a declared name, or as an address
// expression: a name that C reserves, or a control character, breaks the file.
void CheckExceptions(CFindings& findings, const CRZAConfigs& configs) {
    for (size_t c = 0; c < configs.cores.size(); ++c) {
        const std::string& name = configs.cores[c].name;
        // A core without a name is called by its index, as in "Core0 Exception 3". CheckRoutines
        // builds the same text to find the notes made here.
        const std::string core = name.empty() ? Name("Core%d", int(c)) : name;
        for (const auto& exception : configs.cores[c].exceptions) {
            const std::string& routine = exception.exchdr();
            const std::string object = core + Name(" Exception %d", int(exception.excno()));
            const char* key = "hdr";
            // The cast matters where char is signed: bytes above 0x7F, as in UTF-8 text, would be
            // negative there and count as control characters.
            if (std::any_of(routine.begin(), routine.end(),
                            [](char ch) { return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F; })) {
                findings.Add(object, {{key, routine}}, ZoltpLoadString(IDS_RZA_CONTROL_CHARACTER));
                continue;
            }
            // Blanks around a routine are not part of it (the script trims them).
            const size_t first = routine.find_first_not_of(' ');
            // Only spaces are trimmed; a tab or line break has been reported as a control
            // character by now.
            const std::string trimmed =
                first == std::string::npos ? ""
                                           : routine.substr(first, routine.find_last_not_of(' ') - first + 1);
            // True when a single C word fills the whole text. "handler" is held against the
            // identifier rule, while "handler + 4" and "0x20000000" count as address expressions
            // and are passed over. An empty routine is passed over too.
            const bool nameLike =
                !trimmed.empty() && ZoltIsCLetter(trimmed[0]) && ZoltCWordEnd(trimmed, 0) == trimmed.size();
            if (nameLike)
                findings.Identifier(object, key, trimmed);
        }
    }
}

} // namespace

// A spin box gives a range, a combo box the numbers of its items, and another element the data of
// its radio button children. The fallback answers for a missing control and for one that yields no
// values.
ZoltSettingLimits RZAAllowedBy(const DEXML::CZoltDexmlElement* control, const ZoltSettingLimits& fallback) {
    if (!control)
        return fallback;
    // The To... conversions are called on a non-const element; nothing is changed through the
    // pointer here.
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
    // An empty list of choices would not mean "no limit": it allows 0 only, so the fallback is
    // used instead.
    if (values.empty())
        return fallback;
    return ZoltSettingLimits::Choices(values);
}

// Lets PinPasses test a pin's function list without building a limits object for each pin. It has
// to stay in step with what ZoltSettingLimits::Choices allows.
bool RZAChoicesAllow(const std::vector<int64_t>& choices, int64_t value) {
    // As ZoltSettingLimits::Choices(choices) allows it: no choice allows 0 only.
    if (choices.empty())
        return value == 0;
    return std::find(choices.begin(), choices.end(), value) != choices.end();
}

// Notes each key of a line separately, so a line with three keys silences all three for the second
// pass.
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
    // Ends at the smaller of the channels held and those of the chip, with a negative chip count
    // taken as 0.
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
    // Without a GPIO description there are no pin lists to hold the pins against.
    if (gpioRead)
        CheckPins(findings, settings, configs.gpio);
    CheckExceptions(findings, configs);
    return lines;
}

// --- The values against their C ------------------------------------------------

namespace {

// The underscore counts as a letter, as in a C identifier. The comparison does not depend on the
// locale, unlike isalpha.
bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool StartsWith(const std::string& text, const char* start) {
    // Searching backwards from position 0 can match only at the start, so the rest of the text is
    // not scanned.
    return text.rfind(start, 0) == 0;
}

bool EndsWith(const std::string& text, const char* end) {
    const size_t length = std::strlen(end);
    // The length is compared first, since the unsigned subtraction would wrap for a text shorter
    // than the ending.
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
    // Wider than the existing types on purpose: C reserves the whole pattern for <stdint.h>.
    // "uint8_t" is caught and so is "interval_t", but "int_handler" is free.
    if ((StartsWith(name, "int") || StartsWith(name, "uint")) && EndsWith(name, "_t"))
        return true;
    // The macro counterpart, which catches names such as "INT32_MAX" or "UINT8_C".
    return (StartsWith(name, "INT") || StartsWith(name, "UINT")) &&
           (EndsWith(name, "_MAX") || EndsWith(name, "_MIN") || EndsWith(name, "_C"));
}

// Collects the lines of the second pass. It reads the notes of the first pass but adds none, so a
// key reported here does not hold back a later check of this pass.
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
        // An empty text from the role check means that the value fits.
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
    // Only modes 0 and 1 have an input and a ratio to compute from.
    if (held.mode != 0 && held.mode != 1)
        return;
    // Computed on a copy, so the project's own model keeps the values it holds.
    CClock clock = held;
    clock.Compute();
    const bool first = clock.mode == 0;
    const std::string input = first ? RZAKeys::kExtal1.key : RZAKeys::kExtal2.key;
    const std::string ratio = first ? RZAKeys::kRatio0.key : RZAKeys::kRatio1.key;
    // Clocks worked out from an input or ratio that already has a line would only repeat that
    // problem under other names.
    if (findings.Reported("Clock", input.c_str()) || findings.Reported("Clock", ratio.c_str()))
        return;
    for (const RZANumber<CClock>& number : CClock::Clocks()) {
        const int64_t value = number.Value(clock);
        const std::string problem = ZoltCRoleProblem(number.role, value);
        // The line names the input and the ratio beside the computed clock, because those two are
        // what the user can change. In mode 1 they are extal2 and ratio1.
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
    for (const auto& count : {std::pair(RZAKeys::kEtherTxBuffers.key, ether.txbuffercnt),
                              std::pair(RZAKeys::kEtherRxBuffers.key, ether.rxbuffercnt)}) {
        // A reported number, or one below 1, gives no meaningful product; such numbers are left to
        // the checks of the single values.
        if (findings.Reported(object, count.first) ||
            findings.Reported(object, RZAKeys::kEtherBufferSize.key) || count.second < 1 ||
            ether.buffersize < 1)
            continue;
        // Multiplied in 64 bits, as the product may not fit in 32. The limit is 2147483647: 1024
        // buffers of 2097152 bytes make 2147483648, one too many, while 1024 of 2097151 still
        // pass.
        if (int64_t(count.second) * ether.buffersize > kLargestArray)
            findings.Add(object,
                         {{count.first, std::to_string(count.second)},
                          {RZAKeys::kEtherBufferSize.key, std::to_string(ether.buffersize)}},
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
            // The same text as in CheckExceptions; a change to one has to be made to the other, or
            // a routine is reported twice.
            const std::string object = core + Name(" Exception %d", int(exception.excno()));
            const char* key = "hdr";
            const std::string routine = RZATrimmedRoutine(exception.exchdr());
            // An empty routine is left alone, and so is one the first pass reported.
            if (findings.Reported(object, key) || routine.empty())
                continue;
            // A name is declared by the table's own unit; any other text is cast as an address.
            std::string problem;
            // Text that is not a plain name has to pass as an address. A name has to fit its C
            // role first, and only then is it compared with the names the CPU's files use.
            if (!RZAIsRoutineName(routine)) {
                if (!ZoltCRoleProblem(ZoltCRole::Address(), routine).empty())
                    problem = ZoltpLoadString(IDS_RZA_NOT_A_ROUTINE);
            } else {
                problem = ZoltCRoleProblem(ZoltCRole::Name(), routine);
                if (problem.empty() && NameOfTheCpuFiles(routine))
                    problem = ZoltpLoadString(IDS_RZA_NAME_OF_CPU_FILES);
            }
            // The line shows the routine as the project holds it, with its blanks.
            if (!problem.empty())
                findings.Add(object, {{key, exception.exchdr()}}, problem);
        }
    }
}

} // namespace

std::string RZATrimmedRoutine(const std::string& routine) {
    // The blanks the generator takes off (Lua's %s).
    static const char kBlanks[] = " \t\n\v\f\r";
    // Only the ends are trimmed: a tab, "a + b" and a line break become "a + b", and text of
    // nothing but blanks becomes empty.
    const size_t first = routine.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return "";
    return routine.substr(first, routine.find_last_not_of(kBlanks) - first + 1);
}

// Trims by itself, so the routine may be passed with its blanks or without. "_start1" is a name;
// "0x100" is not, as it starts with a digit, nor is "a b", as the inner blank stays.
bool RZAIsRoutineName(const std::string& routine) {
    const std::string name = RZATrimmedRoutine(routine);
    return !name.empty() && IsAsciiLetter(name[0]) &&
           std::all_of(name.begin(), name.end(), [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); });
}

// Needs the notes of RZACheckValues for the same project; with empty notes a value wrong in both
// ways would get a line from each pass.
std::vector<std::string> RZACheckRoles(const CRZASettings& settings, const CRZAConfigs& configs,
                                       const RZAReported& reported) {
    std::vector<std::string> lines;
    CRoleFindings findings(lines, reported);
    // The clock has no switch, so its numbers are checked in each case, and the clocks computed
    // from them after that.
    findings.CheckNumbers("Clock", configs.clock);
    CheckClocks(findings, configs.clock);
    if (configs.timer.enable)
        findings.CheckNumbers("Timer", configs.timer);
    // The same bound as in RZACheckValues, so both passes cover the same channels.
    const size_t uarts =
        std::min(configs.uarts.size(), size_t(std::max(settings.GetPeripheralCount("uart"), 0)));
    for (size_t i = 0; i < uarts; ++i) {
        const CUart& uart = configs.uarts[i];
        if (!uart.enable)
            continue;
        const std::string object = Name("UART%d", int(i));
        if (!findings.Reported(object, RZAKeys::kUartDeviceId)) {
            // Unlike the first pass this one also looks at an empty device id; whether that is
            // allowed is up to the role.
            const std::string problem = ZoltCRoleProblem(ZoltCRole::IdName(), uart.devid);
            if (!problem.empty())
                findings.Add(object, {{RZAKeys::kUartDeviceId, uart.devid}}, problem);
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
        // The single numbers come first; the buffer check then looks only at their product.
        findings.CheckNumbers(object, ether);
        CheckEtherBuffers(findings, ether, object);
    }
    CheckRoutines(findings, configs);
    return lines;
}
