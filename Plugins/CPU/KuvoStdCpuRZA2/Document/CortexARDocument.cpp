/*
 * Answers queries about the cores' values and exchanges exception handlers with the host.
 * GetCpuParam tries the range table, then the low-power flag, and leaves the remaining keys to
 * GetExceptionParam; RoleOf goes through the same keys without needing a core. In the other
 * direction, SyncExceptionObjects sends the model's handlers to the host, while
 * ReadKernelExceptions fetches handler names and stores them in the model. Values are reached
 * through GetCore, so a missing core ends a query with 0 and an exchange without effect.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/Document/CortexARDocument.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"

#include "PluginFramework/ZoltCRole.h"
#include "PluginFramework/ZoltKernelKeys.h"
#include "PluginFramework/ZoltpApp.h"

#include <cstring>

// A null value still gives 1, so a caller can ask whether there is an answer without fetching it.
int AnswerInteger(void* value, int answer) {
    if (value)
        *static_cast<int*>(value) = answer;
    return 1;
}

int AnswerText(void* value, const std::string& answer) {
    // A limit of 255 bytes with the terminator: the caller's buffer is 256.
    if (value)
        ZoltpCopyText(static_cast<char*>(value), ZOLTP_PARAM_TEXT_SIZE - 1, answer);
    return 1;
}

void CCortexARDocument::DeleteModels() {
    m_configs.reset();
    m_description.reset();
}

// The pointer leads into the project data's own cores, so it must not be kept once those are
// changed or deleted.
CPU::Standard::CZoltCpuCortexA* CCortexARDocument::GetCore(int index) const {
    CCortexARConfigs* configs = GetCortexARConfigs();
    if (!configs || index < 0 || size_t(index) >= configs->cores.size())
        return nullptr;
    return &configs->cores[size_t(index)];
}

namespace {

using CPU::Standard::CZoltCpuCortexA;

// The core's ranges, by their entries (Model/RZASettingKeys.h).
const struct {
    // One row ties a query key to the member holding its value; RoleOf and GetCpuParam both walk
    // this table, so a new range needs only a row here.
    const RZAKeys::Answer& answer;
    int CZoltCpuCortexA::*field;
} kRanges[] = {
    {RZAKeys::kIntNoMin, &CZoltCpuCortexA::intnoMin},  {RZAKeys::kIntNoMax, &CZoltCpuCortexA::intnoMax},
    {RZAKeys::kIntNoStep, &CZoltCpuCortexA::intnoInc}, {RZAKeys::kLevelMin, &CZoltCpuCortexA::imaskMin},
    {RZAKeys::kLevelMax, &CZoltCpuCortexA::imaskMax},  {RZAKeys::kLevelStep, &CZoltCpuCortexA::imaskInc},
};

// The exception handlers' answers.
const RZAKeys::Answer* const kCoreAnswers[] = {&RZAKeys::kExceptionCount, &RZAKeys::kExceptionNumber,
                                               &RZAKeys::kExceptionType, &RZAKeys::kExceptionRoutine};

} // namespace

const ZoltCRole* CCortexARDocument::RoleOf(const char* key) const {
    if (!key)
        return nullptr;
    for (const auto& range : kRanges)
        if (std::strcmp(key, range.answer.key) == 0)
            return &range.answer.role;
    if (std::strcmp(key, RZAKeys::kLowPowerSleep.QueryKey()) == 0)
        return &RZAKeys::kLowPowerSleep.role;
    for (const RZAKeys::Answer* answer : kCoreAnswers)
        if (std::strcmp(key, answer->key) == 0)
            return &answer->role;
    return nullptr;
}

int CCortexARDocument::GetCpuParam(const char* key, int, int index, int, void* value) {
    if (!key)
        return 0;
    for (const auto& range : kRanges) {
        if (std::strcmp(key, range.answer.key) != 0)
            continue;
        const CZoltCpuCortexA* core = GetCore(index);
        return core ? AnswerInteger(value, core->*range.field) : 0;
    }
    if (std::strcmp(key, RZAKeys::kLowPowerSleep.QueryKey()) == 0) {
        const CPU::Standard::CZoltCpuCortexA* core = GetCore(index);
        return core ? AnswerInteger(value, core->lowPowerSleep ? 1 : 0) : 0;
    }
    return GetExceptionParam(key, index, value);
}

// key must not be null here; GetCpuParam has checked it before calling.
int CCortexARDocument::GetExceptionParam(const char* key, int index, void* value) {
    if (std::strcmp(key, RZAKeys::kExceptionCount.key) == 0) {
        // For the count, index is the plain core number, not the packed form used below.
        const CPU::Standard::CZoltCpuCortexA* core = GetCore(index);
        return core ? AnswerInteger(value, int(core->exceptions.size())) : 0;
    }
    const bool number = std::strcmp(key, RZAKeys::kExceptionNumber.key) == 0;
    const bool type = std::strcmp(key, RZAKeys::kExceptionType.key) == 0;
    const bool routine = std::strcmp(key, RZAKeys::kExceptionRoutine.key) == 0;
    if (!number && !type && !routine)
        return 0;
    // The core in the high 16 bits, the handler in the low 16 bits.
    const CPU::Standard::CZoltCpuCortexA* core = GetCore(int(uint32_t(index) >> 16));
    // Index 0x00010003 means core 1, handler 3. The unsigned casts keep a set top bit from turning
    // the core number negative.
    const size_t i = uint32_t(index) & 0xFFFF;
    if (!core || i >= core->exceptions.size())
        return 0;
    const Kernel::Standard::CZoltExc& exception = core->exceptions[i];
    if (number)
        return AnswerInteger(value, int(exception.excno()));
    return AnswerText(value, type ? exception.exctype() : exception.exchdr());
}

int CCortexARDocument::GetEtherParam(const char* key, int, int, int, void*) {
    return key && std::strcmp(key, RZAKeys::kNetBufferSize.key) == 0 ? 1 : 0;
}

void CCortexARDocument::SyncExceptionObjects(int core) {
    const CPU::Standard::CZoltCpuCortexA* model = GetCore(core);
    if (!model)
        return;
    // The core travels in the high 16 bits and the object kind in the low ones, so core 1 gives
    // 0x10000 plus the kind.
    const WPARAM kind = (WPARAM(uint16_t(core)) << 16) | WPARAM(Kernel::kKindExc);
    for (const auto& exception : model->exceptions) {
        // The host gets the address of the model's own object. The static_cast to the base comes
        // first because a base part may lie at another address than the whole object.
        const auto object =
            reinterpret_cast<LPARAM>(static_cast<const Kernel::CZoltKernelObjBase*>(&exception));
        // Removing first keeps a handler from being listed twice, and one whose name has been
        // cleared stays removed.
        SendToHost(UM_REMOVE_KERNEL_OBJECT, kind, object);
        if (!exception.exchdr().empty())
            SendToHost(UM_ADD_KERNEL_OBJECT, kind, object);
    }
}

void CCortexARDocument::ReadKernelExceptions(int core) {
    CPU::Standard::CZoltCpuCortexA* model = GetCore(core);
    if (!model)
        return;
    const int coreIndex = int(uint32_t(uint16_t(core)) << 16);
    // Stays 0 when the host does not fill it in, and the loop below then does nothing.
    int count = 0;
    ZoltpParamRequest countRequest{
        ZoltKernelKeys::kExcCount.key, ZOLTP_VALUE_INT, coreIndex, 0, &count, nullptr};
    SendToHost(UM_GET_PLUGIN_VALUE, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&countRequest));
    for (int i = 0; i < count; ++i) {
        int number = 0;
        // The index is packed as in GetExceptionParam: core 1, handler 2 gives 0x00010002.
        ZoltpParamRequest numberRequest{
            ZoltKernelKeys::kExcno.key, ZOLTP_VALUE_INT, coreIndex | i, 0, &number, nullptr};
        // A handler whose number or name is not answered with 1 is skipped, and the model keeps
        // the name it had.
        if (SendToHost(UM_GET_PLUGIN_VALUE, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&numberRequest)) != 1)
            continue;
        char handler[ZOLTP_PARAM_TEXT_SIZE] = {};
        ZoltpParamRequest handlerRequest{
            ZoltKernelKeys::kExchdr.key, ZOLTP_VALUE_TEXT, coreIndex | i, 0, handler, nullptr};
        if (SendToHost(UM_GET_PLUGIN_VALUE, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&handlerRequest)) !=
            1)
            continue;
        // Guarantees an end to the text even if the buffer was filled to its last byte.
        handler[ZOLTP_PARAM_TEXT_SIZE - 1] = '\0';
        for (auto& exception : model->exceptions) {
            // Handlers are paired by exception number, not by position, as the two lists may be
            // ordered differently. The first match takes the name, even an empty one; a number the
            // model lacks is ignored.
            if (exception.excno() == uint32_t(number)) {
                exception.set_exchdr(handler);
                break;
            }
        }
    }
}
