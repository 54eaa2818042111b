#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/Document/KuvoStdCpuDocBase.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CortexARConfigs.h"

#include <string>

// The Cortex-A/R layer of the CPU document: the cores' values, and their
// exception handlers kept in step with the kernel plug-in's.
class CCortexARDocument : public CKuvoStdCpuDocBase {
public:
    // Deletes the project data, then the description.
    virtual void DeleteModels();
    // The interrupt ranges and the low-power flag of the core at index, and
    // the core's exception handlers (GetExceptionParam); 0 for another key
    // or a core the project does not have.
    virtual int GetCpuParam(const char* key, int valueType, int index, int mode, void* value);
    // Every exception handler of a core, a routine or not: their count
    // (RZAKeys::kExceptionCount, index the core), and each one's number,
    // type and routine (the core in the high 16 bits of the index, the
    // handler in the low).
    int GetExceptionParam(const char* key, int index, void* value);
    // The C the generators make of the core's values.
    const ZoltCRole* RoleOf(const char* key) const override;
    // RZAKeys::kNetBufferSize, answered without a value; 0 for any other key.
    virtual int GetEtherParam(const char* key, int valueType, int index, int mode, void* value);

    // Removes every exception handler of the core from the kernel plug-in and
    // adds again those with a handler name.
    void SyncExceptionObjects(int core);
    // The handler names of the kernel's exception handlers, into the handlers
    // of the core with the same numbers.
    void ReadKernelExceptions(int core);

    CCortexARConfigs* GetCortexARConfigs() const { return dynamic_cast<CCortexARConfigs*>(m_configs.get()); }
    CCortexARSettings* GetCortexARSettings() const {
        return dynamic_cast<CCortexARSettings*>(m_description.get());
    }

protected:
    // The core at an index of the project data, or null.
    CPU::Standard::CZoltCpuCortexA* GetCore(int index) const;
    // SendToHost as a function the driver objects' senders take.
    std::function<LRESULT(UINT, WPARAM, LPARAM)> HostSender() const {
        return [this](UINT message, WPARAM wParam, LPARAM lParam) {
            return SendToHost(message, wParam, lParam);
        };
    }
};

// The answers of a query: an integer into the caller's int, a text into the
// caller's 256-byte buffer (at most 254 characters). Both answer 1.
int AnswerInteger(void* value, int answer);
int AnswerText(void* value, const std::string& answer);
