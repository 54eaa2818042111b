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

    // Exchanges every list with other's.
    void Swap(CLirraKernelResource& other) { m_lists.swap(other.m_lists); }

private:
    Lists m_lists;
};

// The kernel's objects for the checks of one validation, asked of the kernel
// once: nothing the checks do between their uses changes what the kernel
// holds (what the allocation would register goes to a sink while it checks).
class CLirraKernelFetch {
public:
    explicit CLirraKernelFetch(const CLirraHost& host) : m_host(host) {}
    CLirraKernelFetch(const CLirraKernelFetch&) = delete;
    CLirraKernelFetch& operator=(const CLirraKernelFetch&) = delete;

    // The objects, asked of the kernel at the first use.
    const CLirraKernelResource& Get();
    // Fills into with the objects (into's own are dropped) and hands them
    // over: a later use asks the kernel again.
    void MoveInto(CLirraKernelResource& into);

private:
    const CLirraHost& m_host;
    CLirraKernelResource m_resource;
    bool m_fetched = false;
};
