// The configuration values of the RZ/A2 document, by key.

#include "Plugins/CPU/KuvoStdCpuRZA2/Document/RZADocument.h"

#include "Common/StringUtils.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Document/KuvoStdCpuBase.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"

#include "PluginFramework/ZoltpApp.h"

#include <cstring>

namespace {

bool Is(const char* key, const char* known) {
    return std::strcmp(key, known) == 0;
}

// 64-bit model values are answered by their low 32 bits.
int Low32(uint64_t value) {
    return int(uint32_t(value));
}

const CKuvoStdCpuBase* CpuPlugin(const CZoltpDocument& document) {
    return dynamic_cast<const CKuvoStdCpuBase*>(document.GetApp());
}

// A key answered from the description or the settings, and the C the
// generators make of its answer.
struct Declared {
    const char* key;
    ZoltCRole role;
};

constexpr ZoltCRole kByte = ZoltCRole::Integer(ZoltCType::kUInt8);
constexpr ZoltCRole kSigned = ZoltCRole::Integer(ZoltCType::kInt32);

// The chip's identity and counts are #defines compared with ints; the core's
// names are written as text a comment holds.
const Declared kCpuAnswers[] = {
    {"CFG_CPUID", kSigned},
    {"CFG_CPU_CORE_COUNT", kSigned},
    {"CFG_CPU_COREID", kSigned},
    {"CFG_CPU_CORE_NAME", ZoltCRole::String()},
    {"CFG_CPU_CORE", ZoltCRole::String()},
};

const Declared kClockAnswers[] = {{RZAKeys::kRatioText, kSigned}};

const Declared kTimerAnswers[] = {{RZAKeys::kTimerUse.parameter, kSigned}};

// The counts are #defines; a pin's values are bytes of the pins' table.
const Declared kPortAnswers[] = {
    {"CFG_RZ_PORT_COUNT", kSigned}, {"CFG_RZ_FUNC_COUNT", kSigned}, {"CFG_RZ_PORT_PSEL", kByte},
    {"CFG_RZ_PORT_ISEL", kByte},    {"CFG_RZ_PORT_PDR", kByte},     {"CFG_RZ_PORT_PODR", kByte},
    {"CFG_RZ_PORT_PIDR", kByte},    {"CFG_RZ_PORT_PMR", kByte},
};

// The device ID is written as the macro kernel_id.h defines; the registers
// as an unsigned long constant, and none when the description gives none.
const Declared kUartAnswers[] = {
    {"CFG_UART_COUNT", kSigned},
    {"CFG_PERIPH_UART", kSigned},
    {RZAKeys::kUartUse.parameter, kSigned},
    {"CFG_PERIPH_UART_USE", kSigned},
    {RZAKeys::kUartDeviceId, ZoltCRole::IdName()},
    {"CFG_PERIPH_UARTID", ZoltCRole::IdName()},
    {RZAKeys::kUartRegister, ZoltCRole::OptionalAddress()},
};

const Declared kEtherAnswers[] = {
    {"CFG_PERIPH_ETHER", kSigned},
    {"CFG_PERIPH_ETHER_USE", kSigned},
    {"CFG_PERIPH_ETHER_RXBUFFER", ZoltCRole::Integer(ZoltCType::kUInt16)},
};

template <size_t N> const ZoltCRole* DeclaredRole(const char* key, const Declared (&table)[N]) {
    for (const Declared& declared : table)
        if (Is(key, declared.key))
            return &declared.role;
    return nullptr;
}

template <class Model>
const ZoltCRole* NumberRole(const char* key, const std::vector<RZANumber<Model>>& numbers) {
    for (const RZANumber<Model>& number : numbers)
        if (Is(key, number.QueryKey()))
            return &number.role;
    return nullptr;
}

} // namespace

const ZoltCRole* CRZADocument::RoleOf(const char* key) const {
    if (!key)
        return nullptr;
    for (const ZoltCRole* role :
         {DeclaredRole(key, kCpuAnswers), DeclaredRole(key, kClockAnswers),
          NumberRole(key, CClock::Numbers()), NumberRole(key, CClock::Clocks()),
          DeclaredRole(key, kTimerAnswers), NumberRole(key, CTimer::Numbers()),
          DeclaredRole(key, kPortAnswers), DeclaredRole(key, kUartAnswers), NumberRole(key, CUart::Numbers()),
          DeclaredRole(key, kEtherAnswers), NumberRole(key, CEther::Numbers())})
        if (role)
            return role;
    return CCortexARDocument::RoleOf(key);
}

int CRZADocument::GetParam(const char* key, int valueType, int index, int mode, void* value,
                           CZoltpApp* requester) {
    CZoltpApp* self = m_app;
    if (requester && IsSelfRequest(requester, self))
        return 0;
    if (!key)
        return 0;
    using Provider = int (CRZADocument::*)(const char*, int, int, int, void*);
    static const Provider providers[] = {
        &CRZADocument::GetCpuParam,   &CRZADocument::GetIntcParam, &CRZADocument::GetClockParam,
        &CRZADocument::GetTimerParam, &CRZADocument::GetPortParam, &CRZADocument::GetUartParam,
        &CRZADocument::GetEtherParam,
    };
    for (Provider provider : providers)
        if (const int answer = (this->*provider)(key, valueType, index, mode, value))
            return answer;
    // Not a key of the CPU: the kernel plug-in's answer lands in the caller's value.
    ZoltpParamRequest forwarded{key, valueType, index, 0, value, self};
    return int(SendToHost(UM_GET_PLUGIN_VALUE, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&forwarded)));
}

int CRZADocument::HandleRequest(ZoltpControlRequest* request) {
    CZoltpApp* self = m_app;
    if (!request || (request->requester && IsSelfRequest(request->requester, self)))
        return 0;
    if (request->key && Is(request->key, "CFG_PERIPH"))
        return GetPeripheral(request, request->name);
    ZoltpControlRequest forwarded = *request;
    forwarded.requester = self;
    return int(SendToHost(UM_PLUGIN_REQUEST, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&forwarded)));
}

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
    for (size_t i = 0; i < configs->ethers.size(); ++i) {
        configs->ethers[i].enable = request->value != nullptr;
        SyncEtherObjects(int(i), configs->ethers[i].enable);
    }
    return 1;
}

int CRZADocument::GetCpuParam(const char* key, int valueType, int index, int mode, void* value) {
    if (const int answer = CCortexARDocument::GetCpuParam(key, valueType, index, mode, value))
        return answer;
    const CRZASettings* settings = GetRZASettings();
    const DEXML::CZoltDexmlMPCore* mpcore = settings ? settings->GetMPCore() : nullptr;
    const DEXML::CZoltDexmlCortexA* core = mpcore ? mpcore->GetCore(index) : nullptr;
    if (Is(key, "CFG_CPUID"))
        return AnswerInteger(value, kCpuId);
    if (Is(key, "CFG_CPU_TARGET"))
        return AnswerText(value, CpuPlugin(*this) ? CpuPlugin(*this)->GetTarget() : std::string());
    if (Is(key, "CFG_CPU_CORE_COUNT"))
        return AnswerInteger(value, mpcore ? mpcore->coreCount : 0);
    if (Is(key, "CFG_CPU_COREID"))
        return AnswerInteger(value, core ? core->coreId : 0);
    if (Is(key, "CFG_CPU_CORE_NAME"))
        return AnswerText(value, CpuPlugin(*this) ? CpuPlugin(*this)->GetCoreName() : std::string());
    if (Is(key, "CFG_CPU_CORE"))
        return AnswerText(value, core ? core->coreName : std::string());
    if (Is(key, "CFG_CPU_CORE_DIR"))
        return AnswerText(value, core ? core->dir : std::string());
    return 0;
}

int CRZADocument::GetIntcParam(const char* key, int, int, int, void* value) {
    if (!Is(key, "CFG_INTC_INIT"))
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
        return 1;
    }
    return 0;
}

int CRZADocument::GetTimerParam(const char* key, int, int, int, void* value) {
    const CRZAConfigs* configs = GetRZAConfigs();
    if (!configs)
        return 0;
    if (Is(key, RZAKeys::kTimerUse.parameter))
        return AnswerInteger(value, configs->timer.enable ? 1 : 0);
    for (const RZANumber<CTimer>& number : CTimer::Numbers())
        if (Is(key, number.QueryKey()))
            return AnswerInteger(value, configs->timer.*number.field);
    if (Is(key, "CFG_TIM_INIT")) {
        const CRZASettings* settings = GetRZASettings();
        const DEXML::CZoltDexmlStdTimer* timer = settings ? settings->GetTimer() : nullptr;
        return AnswerText(value, timer ? timer->driver.GetInitName() : std::string());
    }
    return 0;
}

int CRZADocument::GetPortParam(const char* key, int, int index, int, void* value) {
    const CRZAConfigs* configs = GetRZAConfigs();
    const CRZASettings* settings = GetRZASettings();
    if (!configs || !settings)
        return 0;
    if (Is(key, "CFG_RZ_PORT_COUNT"))
        return AnswerInteger(value, settings->GetPeripheralCount("port"));
    if (Is(key, "CFG_RZ_FUNC_COUNT"))
        return AnswerInteger(value, settings->GetPeripheralCount("func"));
    const struct {
        const char* key;
        int CPort::Pin::*field;
    } registers[] = {
        {"CFG_RZ_PORT_PDR", &CPort::Pin::pdr},
        {"CFG_RZ_PORT_PODR", &CPort::Pin::podr},
        {"CFG_RZ_PORT_PIDR", &CPort::Pin::pidr},
        {"CFG_RZ_PORT_PMR", &CPort::Pin::pmr},
    };
    const bool psel = Is(key, "CFG_RZ_PORT_PSEL");
    const bool isel = Is(key, "CFG_RZ_PORT_ISEL");
    int CPort::Pin::*field = nullptr;
    for (const auto& entry : registers)
        if (Is(key, entry.key))
            field = entry.field;
    if (!psel && !isel && !field)
        return 0;
    // The port in the low 16 bits, the pin in the high 16 bits; a pin the model lacks is no answer.
    const uint32_t port = uint32_t(index) & 0xFFFF;
    const uint32_t pin = uint32_t(index) >> 16;
    if (port >= uint32_t(CGpio::kPortCount) || pin >= uint32_t(CPort::kPinCount))
        return 0;
    const CPort::Pin& record = configs->gpio.ports[port].pins[pin];
    if (psel)
        return AnswerInteger(value, record.func & 0x07);
    if (isel)
        return AnswerInteger(value, (record.func >> 6) & 1);
    return AnswerInteger(value, record.*field & 0xFF);
}

int CRZADocument::GetUartParam(const char* key, int, int index, int, void* value) {
    CRZAConfigs* configs = GetRZAConfigs();
    if (!configs)
        return 0;
    if (Is(key, "CFG_PERIPH_UART") || Is(key, "CFG_UART_COUNT"))
        return AnswerInteger(value, int(configs->uarts.size()));
    if (Is(key, "CFG_UART_INIT")) {
        const CRZASettings* settings = GetRZASettings();
        const DEXML::CZoltDexmlStdUart* uart = settings ? settings->GetUART() : nullptr;
        return AnswerText(value, uart ? uart->driver.GetInitName() : std::string());
    }
    const bool use = Is(key, "CFG_PERIPH_UART_USE") || Is(key, RZAKeys::kUartUse.parameter);
    const bool id = Is(key, "CFG_PERIPH_UARTID") || Is(key, RZAKeys::kUartDeviceId);
    const bool reg = Is(key, RZAKeys::kUartRegister);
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
    if (reg) {
        const CRZASettings* settings = GetRZASettings();
        const DEXML::CZoltDexmlStdUart* category = settings ? settings->GetUART() : nullptr;
        const DEXML::CZoltDexmlStdUart::Channel* channel = category ? category->GetChannel(index) : nullptr;
        return AnswerText(value, channel ? channel->GetRegister() : std::string());
    }
    return AnswerInteger(value, uart->*field);
}

int CRZADocument::GetEtherParam(const char* key, int valueType, int index, int mode, void* value) {
    CRZAConfigs* configs = GetRZAConfigs();
    const CRZASettings* settings = GetRZASettings();
    if (!configs || !settings)
        return CCortexARDocument::GetEtherParam(key, valueType, index, mode, value);
    if (Is(key, "CFG_PERIPH_ETHER"))
        return AnswerInteger(value, int(configs->ethers.size()));
    if (Is(key, "CFG_PERIPH_ETHER_OPS_COUNT")) {
        const DEXML::CZoltDexmlEther* channel = settings->ether.GetChannel(index);
        return AnswerInteger(value, channel ? int(channel->driver.GetOperations().size()) : 0);
    }
    if (Is(key, "CFG_PERIPH_ETHER_OPS_FUNC")) {
        const DEXML::CZoltDexmlEther* channel = settings->ether.GetChannel(int(uint32_t(index) >> 16));
        const size_t operation = uint32_t(index) & 0xFFFF;
        if (!channel || operation >= channel->driver.GetOperations().size())
            return 0;
        return AnswerText(value, channel->driver.GetOperations()[operation]);
    }
    if (Is(key, "CFG_PERIPH_ETHER_VLAN"))
        return AnswerInteger(value, configs->vlan ? 1 : 0);
    if (Is(key, "CFG_PERIPH_ETHER_NET_HW_OS"))
        return AnswerInteger(value, 0);
    if (Is(key, "CFG_PERIPH_ETHER_SET_USE")) {
        const uint32_t channel = uint32_t(index) >> 16;
        if (channel == 0xFFFF)
            return 1;
        CEther* ether = configs->GetEther(int(channel));
        if (!ether)
            return 0;
        ether->enable = value != nullptr;
        SyncEtherObjects(int(channel), ether->enable);
        return 1;
    }

    const bool use = Is(key, "CFG_PERIPH_ETHER_USE");
    const bool name = Is(key, "CFG_PERIPH_ETHER_NAME");
    const RZANumber<CEther>* number = nullptr;
    for (const RZANumber<CEther>& entry : CEther::Numbers())
        if (Is(key, entry.QueryKey()))
            number = &entry;
    const bool rxbuffer = Is(key, "CFG_PERIPH_ETHER_RXBUFFER");
    if (use || name || number || rxbuffer) {
        // A channel beyond the list answers the values of a reset channel.
        const CEther* held = configs->GetEther(index);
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
