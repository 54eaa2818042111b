// The configuration values of the RZ/A2 document, by key.

#include "Plugins/CPU/KuvoStdCpuRZA2/Document/RZADocument.h"

#include "Common/StringUtils.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Document/KuvoStdCpuBase.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"

#include "PluginFramework/ZoltpApp.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// An exact, case-sensitive match. strcmp needs both texts non-null, so GetParam, RoleOf and
// HandleRequest test the key for null before it reaches a comparison.
bool Is(const char* key, const char* known) {
    return std::strcmp(key, known) == 0;
}

// 64-bit model values are answered by their low 32 bits.
int Low32(uint64_t value) {
    // Going through uint32_t drops the high half first: 5000000000 is answered as 705032704. A
    // value from 2^31 up comes out negative as an int, 3000000000 as -1294967296, with its 32 bits
    // intact.
    return int(uint32_t(value));
}

// Null when the document's application is not a CKuvoStdCpuBase. GetCpuParam tests for that and
// answers an empty text instead.
const CKuvoStdCpuBase* CpuPlugin(const CZoltpDocument& document) {
    return dynamic_cast<const CKuvoStdCpuBase*>(document.GetApp());
}

bool Is(const char* key, const RZAKeys::Answer& answer) {
    return Is(key, answer.key);
}

// What a key of the ports asks for.
enum class PortKey { kNone, kCount, kFunctions, kFunction, kInterrupt, kNumber };

// What a port key asks for and, for kNumber, the pin member that holds the value. AnswerPort reads
// through field for kNumber, so an entry of that kind must carry one; the other kinds leave it
// null. The default entry, kNone, stands for a key that is not a port's.
struct PortEntry {
    PortKey kind = PortKey::kNone;
    int CPort::Pin::*field = nullptr;
};

// The ports' keys by name: the scripts ask the pins' for every pin of every port.
const std::unordered_map<std::string_view, PortEntry>& PortKeys() {
    // Built once, on the first call, and not changed afterwards. The map holds views, not copies,
    // so the key texts must outlive it.
    static const std::unordered_map<std::string_view, PortEntry> keys = [] {
        std::unordered_map<std::string_view, PortEntry> made;
        // A name listed twice is the first entry's.
        made.emplace(RZAKeys::kPinFunction.QueryKey(), PortEntry{PortKey::kFunction, nullptr});
        // emplace leaves an existing entry alone, so the order of these steps is a priority: a
        // number whose key equals the pin function's would not replace it, while it would win over
        // the interrupt, port count and function count keys added below.
        for (const CPort::Number& number : CPort::Numbers())
            made.emplace(number.setting->QueryKey(), PortEntry{PortKey::kNumber, number.field});
        made.emplace(RZAKeys::kPinInterrupt.QueryKey(), PortEntry{PortKey::kInterrupt, nullptr});
        made.emplace(RZAKeys::kPortCount.key, PortEntry{PortKey::kCount, nullptr});
        made.emplace(RZAKeys::kFunctionCount.key, PortEntry{PortKey::kFunctions, nullptr});
        return made;
    }();
    return keys;
}

// Looks the key up by its characters, not its address. A name that is not in the table gives the
// default entry, which AnswerPort turns into 0.
PortEntry PortKeyOf(const char* key) {
    const auto found = PortKeys().find(key);
    return found == PortKeys().end() ? PortEntry{} : found->second;
}

// Every name each provider of the document may answer, more than it does at
// times (its base's first, then its own).
std::vector<const char*> CpuKeys() {
    using namespace RZAKeys;
    // GetCpuParam asks its base class first, so the base's keys belong in this list too. A name
    // left out here but listed for another provider would no longer be offered to GetCpuParam,
    // because FindKnownKey's bits replace the full search.
    return {kIntNoMin.key,         kIntNoMax.key,          kIntNoStep.key,     kLevelMin.key,
            kLevelMax.key,         kLevelStep.key,         kLowPowerSleep.QueryKey(),
            kExceptionCount.key,   kExceptionNumber.key,   kExceptionType.key, kExceptionRoutine.key,
            kCpuId.key,            kTarget.key,            kCoreCount.key,     kCoreId.key,
            kCoreName.key,         kCore.key,              kCoreDirectory.key};
}

std::vector<const char*> IntcKeys() {
    return {RZAKeys::kIntcInit.key};
}

std::vector<const char*> ClockKeys() {
    std::vector<const char*> keys = {RZAKeys::kRatioText};
    // The same two tables, in the same order, that GetClockParam searches; a number added to
    // either is therefore listed without a change here.
    for (const auto* numbers : {&CClock::Numbers(), &CClock::Clocks()})
        for (const RZANumber<CClock>& number : *numbers)
            keys.push_back(number.QueryKey());
    return keys;
}

std::vector<const char*> TimerKeys() {
    std::vector<const char*> keys = {RZAKeys::kTimerUse.QueryKey(), RZAKeys::kTimerInit.key};
    for (const RZANumber<CTimer>& number : CTimer::Numbers())
        keys.push_back(number.QueryKey());
    return keys;
}

std::vector<const char*> PortNames() {
    std::vector<const char*> keys;
    // data() can serve as a C string because the views in PortKeys were made from whole,
    // terminated key texts. The map's order is unspecified, which does no harm: the names are only
    // gathered into bits.
    for (const auto& entry : PortKeys())
        keys.push_back(entry.first.data());
    return keys;
}

std::vector<const char*> UartKeys() {
    using namespace RZAKeys;
    std::vector<const char*> keys = {kUartChannels.key,     kUartCount.key,  kUartInit.key,
                                     kUartInUse.key,        kUartUse.QueryKey(), kUartDeviceAnswer.key,
                                     kUartDevice.QueryKey(), kUartRegister};
    // GetUartParam matches against this same table, so the numbers listed and the numbers answered
    // stay in step. The fixed names above have to be kept in step by hand.
    for (const RZANumber<CUart>& number : CUart::Numbers())
        keys.push_back(number.QueryKey());
    return keys;
}

std::vector<const char*> EtherKeys() {
    using namespace RZAKeys;
    // Names that only the base class's GetEtherParam knows need no entry as long as no other
    // provider lists them: a name found in no list is tried by all providers, this one included.
    std::vector<const char*> keys = {kNetBufferSize.key, kEtherChannels.key, kEtherOperationCount.key,
                                     kEtherOperation.key, kEtherVlan.key, kEtherHardwareOs.key,
                                     kEtherSetUse.key, kEtherInUse.key, kEtherName.key,
                                     kEtherReceiveBuffers.key};
    for (const RZANumber<CEther>& number : CEther::Numbers())
        keys.push_back(number.QueryKey());
    return keys;
}

// The answer to a key of the ports; 0 for none.
int AnswerPort(const CRZADocument& document, PortEntry key, int index, void* value) {
    // Shared by GetPortParam and by the direct path in GetParam, so both give the same result for
    // a pin.
    const PortKey kind = key.kind;
    if (kind == PortKey::kNone)
        return 0;
    const CRZAConfigs* configs = document.GetRZAConfigs();
    if (!configs)
        return 0;
    // The two counts come from the chip description and ignore the index, so they are answered
    // before it is split into port and pin.
    if (kind == PortKey::kCount || kind == PortKey::kFunctions) {
        const CRZASettings* settings = document.GetRZASettings();
        return settings ? AnswerInteger(
                              value, settings->GetPeripheralCount(kind == PortKey::kCount ? "port" : "func"))
                        : 0;
    }
    // The port in the low 16 bits, the pin in the high 16 bits; a pin the model lacks is no answer.
    const uint32_t port = uint32_t(index) & 0xFFFF;
    // The index is made unsigned before the shift, so a negative one gives a large pin number
    // rather than a negative one that would pass the upper bound. Index 0x00030002 means pin 3 of
    // port 2.
    const uint32_t pin = uint32_t(index) >> 16;
    if (port >= uint32_t(CGpio::kPortCount) || pin >= uint32_t(CPort::kPinCount))
        return 0;
    // func packs two answers: bits 0 to 2 are the function and bit 6 is the interrupt flag. With
    // func 0x45 the function is 5 and the interrupt is 1; the remaining bits reach neither answer.
    const CPort::Pin& record = configs->gpio.ports[port].pins[pin];
    if (kind == PortKey::kFunction)
        return AnswerInteger(value, record.func & 0x07);
    if (kind == PortKey::kInterrupt)
        return AnswerInteger(value, (record.func >> 6) & 1);
    // Only kNumber gets this far, the one kind whose entry has a field. The answer is the low
    // byte, so a stored -1 is answered as 255.
    return AnswerInteger(value, record.*key.field & 0xFF);
}

} // namespace

// The roles of the keys the document answers: each setting's and each
// answer's entry (Model/RZASettingKeys.h), else the core's.
const ZoltCRole* CRZADocument::RoleOf(const char* key) const {
    // The settings are searched before the answers and the first match wins. An entry that is not
    // written by a generator is passed over, as is a setting with an empty query key, and the
    // search goes on, in the end to the base class.
    if (!key)
        return nullptr;
    for (const RZAKeys::Setting* setting : RZAKeys::kAnsweredSettings)
        if (setting->Written() && *setting->QueryKey() && Is(key, setting->QueryKey()))
            return &setting->role;
    for (const RZAKeys::Answer* answer : RZAKeys::kAnswers)
        if (answer->written && Is(key, *answer))
            return &answer->role;
    return CCortexARDocument::RoleOf(key);
}

namespace {

// The providers of the document's own keys, in the order they are tried.
using Provider = int (CRZADocument::*)(const char*, int, int, int, void*);
// A provider's position here is its bit number in KnownKey::tried. The lists in FindKnownKey must
// stand in the same order, and moving a provider also changes who answers first when two know the
// same name.
const Provider kProviders[] = {
    &CRZADocument::GetCpuParam,   &CRZADocument::GetIntcParam, &CRZADocument::GetClockParam,
    &CRZADocument::GetTimerParam, &CRZADocument::GetPortParam, &CRZADocument::GetUartParam,
    &CRZADocument::GetEtherParam,
};

} // namespace

// Each name the providers answer with those that may answer it (one bit
// each), so that a query tries only them, in the list's order, and what it
// asks of the ports; a name it lacks is tried by every provider.
struct CRZADocument::KnownKey {
    // Views the key text itself; FindKnownKey compares a cached entry with the caller's key
    // through it.
    std::string_view name;
    // Bit i stands for kProviders[i]. A name listed only for the clock has 1 << 2 = 4; one listed
    // for both the UART and Ethernet has 0x60, and the UART is tried first.
    uint32_t tried = 0;
    PortEntry port;
};

// Finds a name in two steps: first the slot that the key's address selects, then the full table.
// The slot is only a shortcut, since its entry counts only when the characters match; reusing one
// buffer for different keys therefore gives right results. A name that is not found leaves the
// slot as it was.
const CRZADocument::KnownKey* CRZADocument::FindKnownKey(const char* key) const {
    static const std::unordered_map<std::string_view, KnownKey> known = [] {
        std::unordered_map<std::string_view, KnownKey> made;
        made.reserve(256);
        const std::vector<const char*> keys[] = {CpuKeys(),  IntcKeys(),  ClockKeys(), TimerKeys(),
                                                 PortNames(), UartKeys(), EtherKeys()};
        // This compares the numbers of lists and providers, not their order. Two lists swapped by
        // mistake would still compile and send names to the wrong providers.
        static_assert(sizeof keys / sizeof keys[0] == sizeof kProviders / sizeof kProviders[0],
                      "the names of each provider");
        for (size_t i = 0; i < std::size(keys); ++i)
            for (const char* name : keys[i])
                made[name].tried |= uint32_t(1) << i;
        // PortNames is drawn from the same table, so these names are already in the map with their
        // provider bit; this step adds what each asks of the ports, so that GetParam needs no
        // second lookup.
        for (const auto& [name, port] : PortKeys())
            made[name].port = port;
        for (auto& [name, entry] : made)
            entry.name = name;
        return made;
    }();
    // The address is divided by 8 and taken modulo 64: 0x1000 gives slot 0 and 0x1008 slot 1.
    // Texts 512 bytes apart share a slot and push each other out, which costs a map lookup but not
    // a wrong answer. The reference lets the lines below refill the slot, which is mutable, from a
    // const method.
    const KnownKey*& recent = m_recentKeys[(reinterpret_cast<uintptr_t>(key) >> 3) % m_recentKeys.size()];
    // The name of the slot is the key's when the key has its characters and ends there.
    if (recent && std::strncmp(key, recent->name.data(), recent->name.size()) == 0 &&
        key[recent->name.size()] == '\0')
        return recent;
    const auto found = known.find(key);
    if (found == known.end())
        return nullptr;
    // The map is static and no longer changes once built, so a pointer to its entry stays valid
    // for the life of the document.
    recent = &found->second;
    return recent;
}

int CRZADocument::GetParam(const char* key, int valueType, int index, int mode, void* value,
                           CZoltpApp* requester) {
    // Requests sent on to the kernel plug-in carry this application as requester. One that came
    // back here is refused by the test below instead of going round again. A null requester is let
    // through.
    CZoltpApp* self = m_app;
    if (requester && IsSelfRequest(requester, self))
        return 0;
    if (!key)
        return 0;
    // The port provider's bit is found by its place in the table, so it follows if the table is
    // reordered. As the table stands, GetPortParam is entry 4 and the bit is 0x10.
    static const uint32_t kPorts =
        uint32_t(1) << size_t(std::find(std::begin(kProviders), std::end(kProviders), &CRZADocument::GetPortParam) -
                              std::begin(kProviders));
    // All bits set: a name that FindKnownKey lacks is offered to every provider before it goes to
    // the kernel plug-in.
    uint32_t tried = ~uint32_t(0);
    if (const KnownKey* known = FindKnownKey(key)) {
        tried = known->tried;
        // The pins' keys are asked once for every pin: answered at once, as
        // the ports' provider answers them; no provider before it answers them.
        if (known->port.kind != PortKey::kNone) {
            if (const int answer = AnswerPort(*this, known->port, index, value))
                return answer;
            // The ports gave no answer, for instance for a pin out of range. With kPorts at 0x10,
            // kPorts - 1 is 0x0F, so bits 0 to 4 are cleared and only the UART and Ethernet
            // providers can still be tried, if the name is listed for them.
            tried &= ~(kPorts | (kPorts - 1));
        }
    }
    // A provider returning 0 means "not answered" and the search goes on; anything else ends it. A
    // provider that handles a key must therefore not return 0, even when it has nothing to write,
    // or the key travels on to the kernel plug-in.
    for (size_t i = 0; i < std::size(kProviders); ++i)
        if ((tried >> i) & 1)
            if (const int answer = (this->*kProviders[i])(key, valueType, index, mode, value))
                return answer;
    // Not a key of the CPU: the kernel plug-in's answer lands in the caller's value.
    ZoltpParamRequest forwarded{key, valueType, index, 0, value, self};
    return int(SendToHost(UM_GET_PLUGIN_VALUE, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&forwarded)));
}

int CRZADocument::HandleRequest(ZoltpControlRequest* request) {
    CZoltpApp* self = m_app;
    if (!request || (request->requester && IsSelfRequest(request->requester, self)))
        return 0;
    if (request->key && Is(request->key, RZAKeys::kPeripheral))
        return GetPeripheral(request, request->name);
    // A copy, so that the caller's request keeps its own requester. The value pointer is copied as
    // it is, so an answer written through it still reaches the caller.
    ZoltpControlRequest forwarded = *request;
    forwarded.requester = self;
    return int(SendToHost(UM_PLUGIN_REQUEST, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&forwarded)));
}

// Reads request without a null test; HandleRequest has made it before calling.
int CRZADocument::GetPeripheral(ZoltpControlRequest* request, const char* name) {
    const CRZASettings* settings = GetRZASettings();
    const std::string peripheral = name ? name : "";
    if (request->mode == ZOLTP_MODE_QUERY)
        return AnswerInteger(request->value, settings ? settings->GetPeripheralCount(peripheral) : 0);
    if (request->mode != ZOLTP_MODE_SET || !EqualsAsciiNoCase(peripheral, "ether"))
        return 0;
    CRZAConfigs* configs = GetRZAConfigs();
    if (!settings || !configs || settings->GetPeripheralCount("ether") < 1)
        return 0;
    // In set mode value is a switch, not a buffer: any non-null pointer turns the channels on,
    // null turns them off, and what it points to is not read. Each change is passed to the kernel
    // objects at once, so the settings and the kernel plug-in do not drift apart.
    for (size_t i = 0; i < configs->ethers.size(); ++i) {
        configs->ethers[i].enable = request->value != nullptr;
        SyncEtherObjects(int(i), configs->ethers[i].enable);
    }
    // Also returned when the project holds no channel: the chip has Ethernet, so the request
    // counts as handled.
    return 1;
}

int CRZADocument::GetCpuParam(const char* key, int valueType, int index, int mode, void* value) {
    // The base class goes first, and a key it answers does not reach the tests below.
    // GetEtherParam works the other way round, with its own keys first.
    if (const int answer = CCortexARDocument::GetCpuParam(key, valueType, index, mode, value))
        return answer;
    const auto mpcoreOf = [this]() -> const DEXML::CZoltDexmlMPCore* {
        const CRZASettings* settings = GetRZASettings();
        return settings ? settings->GetMPCore() : nullptr;
    };
    // The index counts cores in the chip description. When the description or the core is missing,
    // the keys that use this answer 0 or an empty text rather than refusing.
    const auto coreOf = [&]() -> const DEXML::CZoltDexmlCortexA* {
        const DEXML::CZoltDexmlMPCore* mpcore = mpcoreOf();
        return mpcore ? mpcore->GetCore(index) : nullptr;
    };
    if (Is(key, RZAKeys::kCpuId))
        return AnswerInteger(value, kCpuId);
    if (Is(key, RZAKeys::kTarget))
        return AnswerText(value, CpuPlugin(*this) ? CpuPlugin(*this)->GetTarget() : std::string());
    if (Is(key, RZAKeys::kCoreCount)) {
        const DEXML::CZoltDexmlMPCore* mpcore = mpcoreOf();
        return AnswerInteger(value, mpcore ? mpcore->coreCount : 0);
    }
    if (Is(key, RZAKeys::kCoreId)) {
        const DEXML::CZoltDexmlCortexA* core = coreOf();
        return AnswerInteger(value, core ? core->coreId : 0);
    }
    // This name comes from the plug-in and does not depend on the index; kCore below gives the
    // name the description holds for the core at index.
    if (Is(key, RZAKeys::kCoreName))
        return AnswerText(value, CpuPlugin(*this) ? CpuPlugin(*this)->GetCoreName() : std::string());
    if (Is(key, RZAKeys::kCore)) {
        const DEXML::CZoltDexmlCortexA* core = coreOf();
        return AnswerText(value, core ? core->coreName : std::string());
    }
    if (Is(key, RZAKeys::kCoreDirectory)) {
        const DEXML::CZoltDexmlCortexA* core = coreOf();
        return AnswerText(value, core ? core->dir : std::string());
    }
    return 0;
}

int CRZADocument::GetIntcParam(const char* key, int, int, int, void* value) {
    if (!Is(key, RZAKeys::kIntcInit))
        return 0;
    const CRZASettings* settings = GetRZASettings();
    const DEXML::CZoltDexmlStdINTC* intc = settings ? settings->GetINTC() : nullptr;
    return AnswerText(value, intc ? intc->driver.GetInitName() : std::string());
}

int CRZADocument::GetClockParam(const char* key, int, int, int, void* value) {
    const CRZAConfigs* configs = GetRZAConfigs();
    if (!configs)
        return 0;
    const CClock& clock = configs->clock;
    for (const auto* numbers : {&CClock::Numbers(), &CClock::Clocks()})
        for (const RZANumber<CClock>& number : *numbers)
            if (Is(key, number.QueryKey()))
                return AnswerInteger(value, Low32(uint64_t(number.Value(clock))));
    if (Is(key, RZAKeys::kRatioText)) {
        // Another mode has no ratio: answered, nothing written.
        if (clock.mode == 0)
            return AnswerInteger(value, clock.ratio0);
        if (clock.mode == 1)
            return AnswerInteger(value, clock.ratio1);
        // Returning 0 here would have GetParam try the other providers and then ask the kernel
        // plug-in for a key that belongs to the clock.
        return 1;
    }
    return 0;
}

int CRZADocument::GetTimerParam(const char* key, int, int, int, void* value) {
    const CRZAConfigs* configs = GetRZAConfigs();
    if (!configs)
        return 0;
    if (Is(key, RZAKeys::kTimerUse.QueryKey()))
        return AnswerInteger(value, configs->timer.enable ? 1 : 0);
    for (const RZANumber<CTimer>& number : CTimer::Numbers())
        if (Is(key, number.QueryKey()))
            return AnswerInteger(value, configs->timer.*number.field);
    if (Is(key, RZAKeys::kTimerInit)) {
        const CRZASettings* settings = GetRZASettings();
        const DEXML::CZoltDexmlStdTimer* timer = settings ? settings->GetTimer() : nullptr;
        return AnswerText(value, timer ? timer->driver.GetInitName() : std::string());
    }
    return 0;
}

int CRZADocument::GetPortParam(const char* key, int, int index, int, void* value) {
    return AnswerPort(*this, PortKeyOf(key), index, value);
}

int CRZADocument::GetUartParam(const char* key, int, int index, int, void* value) {
    CRZAConfigs* configs = GetRZAConfigs();
    if (!configs)
        return 0;
    // Counts the channels held by the project, the same list GetUart is asked about below, not
    // those of the chip description.
    if (Is(key, RZAKeys::kUartChannels) || Is(key, RZAKeys::kUartCount))
        return AnswerInteger(value, int(configs->uarts.size()));
    if (Is(key, RZAKeys::kUartInit)) {
        const CRZASettings* settings = GetRZASettings();
        const DEXML::CZoltDexmlStdUart* uart = settings ? settings->GetUART() : nullptr;
        return AnswerText(value, uart ? uart->driver.GetInitName() : std::string());
    }
    const bool use = Is(key, RZAKeys::kUartInUse) || Is(key, RZAKeys::kUartUse.QueryKey());
    const bool id = Is(key, RZAKeys::kUartDeviceAnswer) || Is(key, RZAKeys::kUartDevice.QueryKey());
    const bool reg = Is(key, RZAKeys::kUartRegister);
    // The scan runs through the whole table, so the last matching entry would decide if a key
    // stood there twice. GetTimerParam returns at the first match instead.
    int CUart::*field = nullptr;
    for (const RZANumber<CUart>& number : CUart::Numbers())
        if (Is(key, number.QueryKey()))
            field = number.field;
    if (!use && !id && !reg && !field)
        return 0;
    // A file may hold fewer channels than the chip has: a channel it lacks is no answer.
    const CUart* uart = configs->GetUart(index);
    if (!uart)
        return 0;
    if (use)
        return AnswerInteger(value, uart->enable ? 1 : 0);
    if (id)
        return AnswerText(value, uart->devid);
    // The register text comes from the chip description, not the project. A channel that the
    // project holds but the description lacks gives an empty text.
    if (reg) {
        const CRZASettings* settings = GetRZASettings();
        const DEXML::CZoltDexmlStdUart* category = settings ? settings->GetUART() : nullptr;
        const DEXML::CZoltDexmlStdUart::Channel* channel = category ? category->GetChannel(index) : nullptr;
        return AnswerText(value, channel ? channel->GetRegister() : std::string());
    }
    // field cannot be null here: the other three kinds have returned already, and a key that
    // matched nothing left before the channel was looked up.
    return AnswerInteger(value, uart->*field);
}

int CRZADocument::GetEtherParam(const char* key, int valueType, int index, int mode, void* value) {
    CRZAConfigs* configs = GetRZAConfigs();
    const CRZASettings* settings = GetRZASettings();
    // Without both models none of the keys below can be answered from the project, so the base
    // class decides alone.
    if (!configs || !settings)
        return CCortexARDocument::GetEtherParam(key, valueType, index, mode, value);
    if (Is(key, RZAKeys::kEtherChannels))
        return AnswerInteger(value, int(configs->ethers.size()));
    if (Is(key, RZAKeys::kEtherOperationCount)) {
        const DEXML::CZoltDexmlEther* channel = settings->ether.GetChannel(index);
        return AnswerInteger(value, channel ? int(channel->driver.GetOperations().size()) : 0);
    }
    if (Is(key, RZAKeys::kEtherOperation)) {
        // The channel is in the high 16 bits and the operation in the low 16: index 0x00010002 is
        // operation 2 of channel 1. The operation is checked against the list's size before it is
        // used as a subscript.
        const DEXML::CZoltDexmlEther* channel = settings->ether.GetChannel(int(uint32_t(index) >> 16));
        const size_t operation = uint32_t(index) & 0xFFFF;
        if (!channel || operation >= channel->driver.GetOperations().size())
            return 0;
        return AnswerText(value, channel->driver.GetOperations()[operation]);
    }
    if (Is(key, RZAKeys::kEtherVlan))
        return AnswerInteger(value, configs->vlan ? 1 : 0);
    if (Is(key, RZAKeys::kEtherHardwareOs))
        return AnswerInteger(value, 0);
    if (Is(key, RZAKeys::kEtherSetUse)) {
        // This key changes the project although it comes through a query. The high 16 bits of
        // index name the channel, the low ones are ignored, and value is a switch as in
        // GetPeripheral: null turns the channel off. Channel 0xFFFF is accepted without changing
        // anything.
        const uint32_t channel = uint32_t(index) >> 16;
        if (channel == 0xFFFF)
            return 1;
        CEther* ether = configs->GetEther(int(channel));
        if (!ether)
            return 0;
        ether->enable = value != nullptr;
        // enable is set first, then the kernel objects are added or removed to match, with the
        // interrupt level the channel holds in the project.
        SyncEtherObjects(int(channel), ether->enable);
        return 1;
    }

    const bool use = Is(key, RZAKeys::kEtherInUse);
    const bool name = Is(key, RZAKeys::kEtherName);
    const RZANumber<CEther>* number = nullptr;
    for (const RZANumber<CEther>& entry : CEther::Numbers())
        if (Is(key, entry.QueryKey()))
            number = &entry;
    const bool rxbuffer = Is(key, RZAKeys::kEtherReceiveBuffers);
    if (use || name || number || rxbuffer) {
        // A channel beyond the list answers the values of a reset channel.
        const CEther* held = configs->GetEther(index);
        // Unlike GetUartParam, which returns 0 for a channel the project lacks, so that GetParam
        // goes on to the kernel plug-in, these keys fall back to a default CEther and are answered
        // here.
        const CEther ether = held ? *held : CEther();
        if (use)
            return AnswerInteger(value, ether.enable ? 1 : 0);
        if (name)
            return AnswerText(value, ether.name);
        if (rxbuffer)
            return AnswerInteger(value, ether.rxbuffercnt);
        return AnswerInteger(value, Low32(uint64_t(number->Value(ether))));
    }
    return CCortexARDocument::GetEtherParam(key, valueType, index, mode, value);
}
