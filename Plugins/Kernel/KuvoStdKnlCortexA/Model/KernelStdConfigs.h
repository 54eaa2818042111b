#pragma once

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdSettings.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/ZoltKernelStdGeneral.h"

#include "PluginFramework/ZoltConfigs.h"
#include "PluginFramework/ZoltKernelObjects.h"
#include "PluginFramework/ZoltpApp.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <vector>

// The kernel's project data: the general settings and one ordered list per
// kernel object kind. List order is the order of the views, the project
// file, the resource files and the object index of parameter queries.
class CKernelStdConfigs : public CZoltConfigs {
public:
    // The version written on a kernel section when no record is given.
    static constexpr int kFileVersion = 301;
    static constexpr int kPluginVersion = 100;

    explicit CKernelStdConfigs(CKernelStdSettings* description);
    ~CKernelStdConfigs() override;

    // Reads the `Kernel` section of a project file (with a record naming a
    // processor, the section of that processor). False, configs unchanged,
    // when the file cannot be read or holds no such section.
    bool Load(const char* projectFile, ConfigsVersionInfo* record, ZoltErrors& errors) override;
    // Rewrites the project file with this configuration's `Kernel` section,
    // in place of the one the file holds, else after its last element.
    bool Save(const char* projectFile, const ConfigsVersionInfo* record, ZoltErrors& errors) override;
    // The same for the XML export: attribute words, and totals in place of
    // the user's memory sizes and ID maxima.
    bool Export(const char* exportFile, const ConfigsVersionInfo* record, ZoltErrors& errors) override;
    void Reset() override;
    // Stores the description (when not null) and takes its general defaults.
    virtual void ApplyDescription(CKernelStdSettings* description);
    // The version on the first element of a file: the first three characters
    // of `version`, else `fileversion`; -1 when there is none or the file
    // cannot be read.
    virtual int GetFileVersion(const char* path);
    // Fills the configs from a 2.x project (`config` > `kernel`).
    virtual bool LoadOldFormat(const char* path, ZoltErrors& errors);

    CKernelStdSettings* GetDescription() const { return static_cast<CKernelStdSettings*>(m_settings); }
    // Where a project file the configs cannot use is reported: the console
    // unless the document sets its plug-in object's log.
    void SetLog(LogCallback log) { m_log = std::move(log); }

    // The list of a kind, by its class.
    template <class T> std::vector<T>& List();
    template <class T> const std::vector<T>& List() const {
        return const_cast<CKernelStdConfigs*>(this)->List<T>();
    }

    // Appends a copy unless an object with the same identity is listed.
    template <class T> static bool InsertIfAbsent(std::vector<T>& list, const T& object) {
        for (const T& held : list)
            if (held.HasSameIdentity(object))
                return false;
        list.push_back(object);
        return true;
    }

    Kernel::Standard::CZoltKernelStdGeneral general;
    std::vector<Kernel::Standard::CZoltOverrunHandler> overrunHandlers;
    std::vector<Kernel::Standard::CZoltTask> tasks;
    std::vector<Kernel::Standard::CZoltSemaphore> semaphores;
    std::vector<Kernel::Standard::CZoltEventFlag> eventFlags;
    std::vector<Kernel::Standard::CZoltDataQueue> dataQueues;
    std::vector<Kernel::Standard::CZoltMailbox> mailboxes;
    std::vector<Kernel::Standard::CZoltMutex> mutexes;
    std::vector<Kernel::Standard::CZoltMessageBuffer> messageBuffers;
    std::vector<Kernel::Standard::CZoltRendezvous> rendezvousPorts;
    std::vector<Kernel::Standard::CZoltFixedMemPool> fixedMemPools;
    std::vector<Kernel::Standard::CZoltVariableMemPool> variableMemPools;
    std::vector<Kernel::Standard::CZoltCyclicHandler> cyclicHandlers;
    std::vector<Kernel::Standard::CZoltAlarmHandler> alarmHandlers;
    std::vector<Kernel::Standard::CZoltIntHandler> intHandlers;
    std::vector<Kernel::Standard::CZoltIsr> isrs;
    std::vector<Kernel::Standard::CZoltDev> devs;
    // CPU exception handlers given by the CPU plug-in: memory only.
    std::vector<Kernel::Standard::CZoltExc> excs;

private:
    LogCallback m_log = &WriteConsoleLog;

    bool WriteSection(const char* path, const ConfigsVersionInfo* record, bool exporting, ZoltErrors& errors);
    void FillSection(boost::property_tree::ptree& kernel, const ConfigsVersionInfo* record,
                     bool exporting) const;
    void ReadObjects(const boost::property_tree::ptree& kernel, bool withOverrunHandlers);
};

template <class T> std::vector<T>& CKernelStdConfigs::List() {
    using namespace Kernel::Standard;
    if constexpr (std::is_same<T, CZoltOverrunHandler>::value)
        return overrunHandlers;
    else if constexpr (std::is_same<T, CZoltTask>::value)
        return tasks;
    else if constexpr (std::is_same<T, CZoltSemaphore>::value)
        return semaphores;
    else if constexpr (std::is_same<T, CZoltEventFlag>::value)
        return eventFlags;
    else if constexpr (std::is_same<T, CZoltDataQueue>::value)
        return dataQueues;
    else if constexpr (std::is_same<T, CZoltMailbox>::value)
        return mailboxes;
    else if constexpr (std::is_same<T, CZoltMutex>::value)
        return mutexes;
    else if constexpr (std::is_same<T, CZoltMessageBuffer>::value)
        return messageBuffers;
    else if constexpr (std::is_same<T, CZoltRendezvous>::value)
        return rendezvousPorts;
    else if constexpr (std::is_same<T, CZoltFixedMemPool>::value)
        return fixedMemPools;
    else if constexpr (std::is_same<T, CZoltVariableMemPool>::value)
        return variableMemPools;
    else if constexpr (std::is_same<T, CZoltCyclicHandler>::value)
        return cyclicHandlers;
    else if constexpr (std::is_same<T, CZoltAlarmHandler>::value)
        return alarmHandlers;
    else if constexpr (std::is_same<T, CZoltIntHandler>::value)
        return intHandlers;
    else if constexpr (std::is_same<T, CZoltIsr>::value)
        return isrs;
    else if constexpr (std::is_same<T, CZoltDev>::value)
        return devs;
    else {
        static_assert(std::is_same<T, CZoltExc>::value, "a kernel object kind");
        return excs;
    }
}
