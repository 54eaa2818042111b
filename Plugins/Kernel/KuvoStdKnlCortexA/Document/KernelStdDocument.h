#pragma once

#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdLuaBinder.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdConfigs.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdNames.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdSettings.h"

#include "PluginFramework/ZoltMemUsageList.h"
#include "PluginFramework/ZoltpDocument.h"

#include <memory>

// The kernel plug-in's document: the kernel description, the kernel section
// of the open project and everything the host and other plug-ins ask of the
// kernel.
class CKernelStdDocument : public CZoltpDocument {
public:
    // What Generate and OutputResource answer when a file failed.
    static constexpr int kGenerateFailed = -1;

    CKernelStdDocument();
    ~CKernelStdDocument() override;

    CKernelStdConfigs* GetConfigs() override { return m_configs.get(); }
    CKernelStdSettings* GetSettings() override { return m_settings.get(); }
    // Creates the description and the project data bound to it.
    void Initialize() override;
    // Clears the description, returns the project data to its built-in
    // defaults, empties the memory-usage list; not modified.
    void Reset() override;
    // Reads the kernel section of a project file, of the current or the 2.x
    // layout by the version on its first element.
    bool Open(const char* projectFile, ZoltErrors& errors) override;
    // "tvc": the project file; "xml": the export and the style sheet beside
    // it; any other extension (compared exactly) is refused.
    bool SaveAs(const char* path, ZoltErrors& errors) override;
    // Loads the description; on success the general settings take its
    // defaults. A description that cannot be used is kept as the document's
    // installation problem (GetDescriptionProblem): validation does not
    // blame the project then, and the plug-in generates nothing.
    bool LoadDescription(const char* descriptionFile, ZoltErrors& errors) override;
    // One line naming the description file and why it cannot be used (the
    // plug-in's texts loaded); "" when it was read.
    std::string GetDescriptionProblem() const;
    // The names the headers of the generated files define: the headers the
    // description copies are read with it.
    CKernelStdNames& GetDefinedNames() { return m_names; }
    // Whether the description file could not be read at all (missing, no XML),
    // as opposed to read but no kernel description.
    bool IsDescriptionUnreadable() const {
        return m_descriptionUnusable && !m_descriptionFault.readerCause.empty();
    }
    // Runs the description's scripts, then copies its files (those for
    // every compiler, then the compiler's own), one result line each; 0, or
    // kGenerateFailed when any script or copy failed. The resource files of
    // an earlier run go: OutputResource, which follows when the project asks
    // for them, writes them again.
    int Generate(const char* outputDir, const char* compilerName, LogCallback cb) override;
    // Writes the fifteen JSON resource files, one result line each (and an
    // error line for a file that cannot be written); kGenerateFailed when
    // any failed.
    int OutputResource(const char* outputDir, LogCallback cb) override;
    // Their names.
    static const std::vector<std::string>& ResourceFileNames();
    bool Check(int arg, LogCallback cb) override;
    // Reports one error line per value the project holds that is no value of
    // its key or lies outside its limits, then per failed check in check
    // order, and answers whether there was none. Nothing is reported, and
    // the answer is true, when the description cannot be used.
    bool Validate(LogCallback cb) override;
    // A configuration value by its CFG_* key: the kernel's own keys, else the
    // CPU plug-in's answer through the host. Integer keys answer only value
    // type 0 and text keys only value type 1; object keys (CFG_*_OBJECT)
    // copy the object whatever the value type. An index outside the kind's
    // list answers 0 and writes nothing.
    int GetParam(const char* key, int valueType, int index, int mode, void* value,
                 CZoltpApp* requester) override;
    // The C role of a kernel key, declared with the setting it answers (the
    // stored keys' declarations, the derived answers' rows); null for a key
    // the kernel does not answer or whose answer is no value (object keys).
    const ZoltCRole* RoleOf(const char* key) const override;
    int HandleRequest(ZoltpControlRequest* request) override;

    virtual void DeleteModels();

    // Kernel objects from other plug-ins, tagged with their kind number. An
    // object whose class is not the kind's, or a kind this plug-in does not
    // hold, is refused (false, nothing changed).
    virtual bool AddObject(int kind, const Kernel::CZoltKernelObjBase* object);
    // Both always answer false.
    virtual bool RemoveObject(int kind, const Kernel::CZoltKernelObjBase* object);
    virtual bool UpdateObject(int kind, const Kernel::CZoltKernelObjBase* object);

    // New objects from the description's defaults, their names made unique
    // with a number; the caller adds them.
    virtual Kernel::Standard::CZoltOverrunHandler MakeNewOverrunHandler();
    virtual Kernel::Standard::CZoltSemaphore MakeNewSemaphore();
    virtual Kernel::Standard::CZoltEventFlag MakeNewEventFlag();
    virtual Kernel::Standard::CZoltDataQueue MakeNewDataQueue();
    virtual Kernel::Standard::CZoltMailbox MakeNewMailbox();
    virtual Kernel::Standard::CZoltMutex MakeNewMutex();
    virtual Kernel::Standard::CZoltMessageBuffer MakeNewMessageBuffer();
    virtual Kernel::Standard::CZoltRendezvous MakeNewRendezvous();
    virtual Kernel::Standard::CZoltFixedMemPool MakeNewFixedMemPool();
    virtual Kernel::Standard::CZoltVariableMemPool MakeNewVariableMemPool();
    virtual Kernel::Standard::CZoltCyclicHandler MakeNewCyclicHandler();
    virtual Kernel::Standard::CZoltAlarmHandler MakeNewAlarmHandler();
    virtual Kernel::Standard::CZoltIntHandler MakeNewIntHandler();
    virtual Kernel::Standard::CZoltIsr MakeNewIsr();
    virtual Kernel::Standard::CZoltDev MakeNewDev();
    Kernel::Standard::CZoltTask MakeNewTask();

    // The value providers GetParam asks in this order: 1 when the key is
    // theirs and answered.
    virtual int GetGeneralParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetOverrunHandlerParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetTaskParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetSemaphoreParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetEventFlagParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetDataQueueParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetMailboxParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetMutexParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetMessageBufferParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetRendezvousParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetFixedMemPoolParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetVariableMemPoolParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetCyclicHandlerParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetAlarmHandlerParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetIntHandlerParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetIsrParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetDevParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetExcParam(const char* key, int valueType, int index, int mode, void* value);

    // Rebuilds the three items of the RAM usage report.
    virtual void UpdateMemUsageList();
    const CZoltMemUsageList& GetMemUsageList() const { return m_memUsage; }
    uint32_t CalcSystemMemSize() const;
    uint32_t CalcMailboxPriorityMemSize() const;
    uint32_t CalcTaskStackSize() const;
    uint32_t CalcMemPoolSize() const;

    virtual bool SaveProjectFile(const char* path, ZoltErrors& errors);
    virtual bool ExportFile(const char* path, ZoltErrors& errors);

    // The used scripts in one script engine, each writing the output named
    // after it in outputDir; true when every one ran to its end.
    bool RunScriptFiles(const std::string& compilerName, const DEXML::ZoltFileList& scripts,
                        const std::string& outputDir, LogCallback cb);
    // The used files copied into outputDir unless their copy there is as new;
    // true when every one was copied or current.
    bool CopyFiles(const std::string& compilerName, LogCallback cb, const std::string& outputDir,
                   const DEXML::ZoltFileList& files);
    // Where the description's script paths start: the plug-in library's
    // folder unless another one is set (a folder of test scripts).
    std::string GetScriptFolder() const;
    void SetScriptFolder(const std::string& folder) { m_scriptFolder = folder; }
    CKernelStdLuaBinder& GetLuaBinder() { return m_luaBinder; }

    // The registry of every kind: add (false when the identity is listed),
    // remove and update (by identity; an unknown identity changes nothing).
    template <class T> bool Add(const T& object);
    template <class T> void Remove(const T& object);
    template <class T> void Update(const T& object);

#define KERNEL_STD_REGISTRY(Name, Class)                                                                     \
    bool Add##Name(const Kernel::Standard::Class& object) {                                                  \
        return Add(object);                                                                                  \
    }                                                                                                        \
    void Remove##Name(const Kernel::Standard::Class& object) {                                               \
        Remove(object);                                                                                      \
    }                                                                                                        \
    void Update##Name(const Kernel::Standard::Class& object) {                                               \
        Update(object);                                                                                      \
    }
    KERNEL_STD_REGISTRY(Task, CZoltTask)
    KERNEL_STD_REGISTRY(Semaphore, CZoltSemaphore)
    KERNEL_STD_REGISTRY(EventFlag, CZoltEventFlag)
    KERNEL_STD_REGISTRY(DataQueue, CZoltDataQueue)
    KERNEL_STD_REGISTRY(Mailbox, CZoltMailbox)
    KERNEL_STD_REGISTRY(Mutex, CZoltMutex)
    KERNEL_STD_REGISTRY(MessageBuffer, CZoltMessageBuffer)
    KERNEL_STD_REGISTRY(Rendezvous, CZoltRendezvous)
    KERNEL_STD_REGISTRY(FixedMemPool, CZoltFixedMemPool)
    KERNEL_STD_REGISTRY(VariableMemPool, CZoltVariableMemPool)
    KERNEL_STD_REGISTRY(CyclicHandler, CZoltCyclicHandler)
    KERNEL_STD_REGISTRY(AlarmHandler, CZoltAlarmHandler)
    KERNEL_STD_REGISTRY(OverrunHandler, CZoltOverrunHandler)
    KERNEL_STD_REGISTRY(IntHandler, CZoltIntHandler)
    KERNEL_STD_REGISTRY(Isr, CZoltIsr)
    KERNEL_STD_REGISTRY(Exc, CZoltExc)
    KERNEL_STD_REGISTRY(Dev, CZoltDev)
#undef KERNEL_STD_REGISTRY

    // Exchange the objects at two positions; false, nothing changed, when
    // either lies outside the list.
    bool SwapTasks(int i, int j);
    bool SwapCyclicHandlers(int i, int j);
    bool SwapAlarmHandlers(int i, int j);
    bool SwapIntHandlers(int i, int j);
    bool SwapIsrs(int i, int j);

    // Position of the first interrupt handler with the same handler name,
    // or the list's size.
    size_t FindIntHandlerByHandler(const Kernel::Standard::CZoltIntHandler& handler) const;
    bool IsIntHandlerNumberUsed(const Kernel::Standard::CZoltIntHandler& handler) const;
    // Position of the first ISR with the same routine name, or the list's size.
    size_t FindIsrByFunction(const Kernel::Standard::CZoltIsr& isr) const;

private:
    template <class T> bool Swap(int i, int j);

    CZoltMemUsageList m_memUsage;
    std::unique_ptr<CKernelStdSettings> m_settings;
    std::unique_ptr<CKernelStdConfigs> m_configs;
    CKernelStdLuaBinder m_luaBinder{this};
    std::string m_scriptFolder;
    CKernelStdNames m_names;
    // The description file of the last LoadDescription, and why it could not be used.
    std::string m_descriptionFile;
    bool m_descriptionUnusable = false;
    CKernelStdSettings::LoadFault m_descriptionFault;
};

template <class T> bool CKernelStdDocument::Add(const T& object) {
    return m_configs && CKernelStdConfigs::InsertIfAbsent(m_configs->List<T>(), object);
}

template <class T> void CKernelStdDocument::Remove(const T& object) {
    if (!m_configs)
        return;
    auto& list = m_configs->List<T>();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->HasSameIdentity(object)) {
            list.erase(it);
            return;
        }
    }
}

template <class T> void CKernelStdDocument::Update(const T& object) {
    if (!m_configs)
        return;
    for (T& held : m_configs->List<T>()) {
        if (held.HasSameIdentity(object)) {
            if (&held != &object)
                held.Copy(object);
            return;
        }
    }
}
