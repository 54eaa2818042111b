#pragma once

#include "PluginFramework/ZoltKernelObjects.h"

#include <tuple>
#include <vector>

// The project's kernel objects as the kernel plug-in reports them, held for
// one run of the stack's generator scripts: filled before the first script of
// a list, emptied after its last, so it is empty whenever no script runs.
class CLirraHost;

class CLirraKernelResource {
public:
    using Lists = std::tuple<
        std::vector<Kernel::Standard::CZoltTask>, std::vector<Kernel::Standard::CZoltMailbox>,
        std::vector<Kernel::Standard::CZoltFixedMemPool>, std::vector<Kernel::Standard::CZoltEventFlag>,
        std::vector<Kernel::Standard::CZoltIsr>, std::vector<Kernel::Standard::CZoltSemaphore>,
        std::vector<Kernel::Standard::CZoltDataQueue>, std::vector<Kernel::Standard::CZoltMutex>,
        std::vector<Kernel::Standard::CZoltMessageBuffer>, std::vector<Kernel::Standard::CZoltRendezvous>,
        std::vector<Kernel::Standard::CZoltVariableMemPool>,
        std::vector<Kernel::Standard::CZoltCyclicHandler>, std::vector<Kernel::Standard::CZoltAlarmHandler>,
        std::vector<Kernel::Standard::CZoltOverrunHandler>, std::vector<Kernel::Standard::CZoltIntHandler>,
        std::vector<Kernel::Standard::CZoltDev>, std::vector<Kernel::Standard::CZoltExc>>;

    CLirraKernelResource() = default;
    CLirraKernelResource(const CLirraKernelResource&) = delete;
    CLirraKernelResource& operator=(const CLirraKernelResource&) = delete;
    virtual ~CLirraKernelResource() = default;

    // Empties every list.
    void Clear();
    // Clear, then every kind in turn: its count (CFG_<K>_COUNT) and each of
    // its objects (CFG_<K>_OBJECT) asked of the kernel plug-in. A kind whose
    // count is not answered stays empty; an object that is not answered keeps
    // its class defaults.
    void FetchFromKernel(const CLirraHost& host);

    template <class T> const std::vector<T>& Get() const { return std::get<std::vector<T>>(m_lists); }
    template <class T> std::vector<T>& Get() { return std::get<std::vector<T>>(m_lists); }
    bool IsEmpty() const;

private:
    Lists m_lists;
};
