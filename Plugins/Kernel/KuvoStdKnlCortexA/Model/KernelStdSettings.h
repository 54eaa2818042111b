#pragma once

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdKeys.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/ZoltKernelStdGeneral.h"

#include "PluginFramework/DexmlFileList.h"
#include "PluginFramework/ZoltDexmlElement.h"
#include "PluginFramework/ZoltKernelObjects.h"

#include <array>
#include <cstdint>
#include <functional>

// The dialogs whose controls the description governs, in the order of the
// settings' control maps.
enum KernelStdControls : int {
    kControlsGeneral,
    kControlsTask,
    kControlsSemaphore,
    kControlsEventFlag,
    kControlsDataQueue,
    kControlsMailbox,
    kControlsMutex,
    kControlsMessageBuffer,
    kControlsRendezvous,
    kControlsFixedMemPool,
    kControlsVariableMemPool,
    kControlsCyclicHandler,
    kControlsAlarmHandler,
    kControlsOverrunHandler,
    kControlsIntHandler,
    kControlsIsr,
    kControlsDev,
    kControlsCount
};

// An ID range of a kind, from a `Range` element of the "Kernel" category.
class CZoltpApp;

struct KernelStdIdRange {
    uint32_t lower = 0;
    uint32_t upper = 0;
};

// Root of the kernel plug-in's description: the configuration categories,
// the source-generation file lists, one control map per dialog, the defaults
// of new objects and the ID ranges.
class CKernelStdSettings : public DEXML::CZoltDexmlSettings {
public:
    CKernelStdSettings() = default;
    ~CKernelStdSettings() override;

    // Reads `Configurations` (its `Category` children) and `SourceGeneration`;
    // at a missing section reading stops and the section is noted
    // (MissingSection); nothing is shown.
    void Read(const DEXML::DexmlNode& node, DEXML::CZoltDexmlElement* owner) override;
    // Empties the file lists and every control map, then deletes the tree.
    void Clear() override;

    // Why a description file cannot be used: the reader's cause (one line)
    // or a string id of the plug-in's texts.
    struct LoadFault {
        std::string readerCause;
        unsigned causeId = 0;
    };
    // Reads a description without a message box; false with the fault (and
    // the description cleared) when the file cannot be read or is no kernel
    // description: no XML, no `Settings` root, no "Kernel" category in its
    // `Configurations`, no `SourceGeneration`.
    bool LoadDescription(const std::string& path, LoadFault& fault);
    // The fault as the user reads it, naming the file, in the plug-in's
    // language (its resources current).
    static std::string DescribeFault(const std::string& path, const LoadFault& fault);
    // The string id of the section the last Read stopped at; 0 when none.
    unsigned MissingSection() const { return m_missingSection; }

    const DEXML::ZoltFileList& GetScriptFiles() const { return m_scriptFiles; }
    const DEXML::ZoltFileList& GetCopyFiles() const { return m_copyFiles; }

    // Control name -> description element of a dialog; built on first use.
    DEXML::CZoltDexmlUIContainer* GetControls(KernelStdControls which);
    DEXML::CZoltDexmlUIContainer* GetGeneralControls() { return GetControls(kControlsGeneral); }
    DEXML::CZoltDexmlUIContainer* GetTaskControls() { return GetControls(kControlsTask); }
    DEXML::CZoltDexmlUIContainer* GetSemaphoreControls() { return GetControls(kControlsSemaphore); }
    DEXML::CZoltDexmlUIContainer* GetEventFlagControls() { return GetControls(kControlsEventFlag); }
    DEXML::CZoltDexmlUIContainer* GetDataQueueControls() { return GetControls(kControlsDataQueue); }
    DEXML::CZoltDexmlUIContainer* GetMailboxControls() { return GetControls(kControlsMailbox); }
    DEXML::CZoltDexmlUIContainer* GetMutexControls() { return GetControls(kControlsMutex); }
    DEXML::CZoltDexmlUIContainer* GetMessageBufferControls() { return GetControls(kControlsMessageBuffer); }
    DEXML::CZoltDexmlUIContainer* GetRendezvousControls() { return GetControls(kControlsRendezvous); }
    DEXML::CZoltDexmlUIContainer* GetFixedMemPoolControls() { return GetControls(kControlsFixedMemPool); }
    DEXML::CZoltDexmlUIContainer* GetVariableMemPoolControls() {
        return GetControls(kControlsVariableMemPool);
    }
    DEXML::CZoltDexmlUIContainer* GetCyclicHandlerControls() { return GetControls(kControlsCyclicHandler); }
    DEXML::CZoltDexmlUIContainer* GetAlarmHandlerControls() { return GetControls(kControlsAlarmHandler); }
    DEXML::CZoltDexmlUIContainer* GetOverrunHandlerControls() { return GetControls(kControlsOverrunHandler); }
    DEXML::CZoltDexmlUIContainer* GetIntHandlerControls() { return GetControls(kControlsIntHandler); }
    DEXML::CZoltDexmlUIContainer* GetIsrControls() { return GetControls(kControlsIsr); }
    DEXML::CZoltDexmlUIContainer* GetDevControls() { return GetControls(kControlsDev); }

    // The class defaults overlaid with the initial state of the description's
    // controls.
    Kernel::Standard::CZoltKernelStdGeneral GetDefaultGeneral();
    Kernel::Standard::CZoltTask GetDefaultTask();
    Kernel::Standard::CZoltSemaphore GetDefaultSemaphore();
    Kernel::Standard::CZoltEventFlag GetDefaultEventFlag();
    Kernel::Standard::CZoltDataQueue GetDefaultDataQueue();
    Kernel::Standard::CZoltMailbox GetDefaultMailbox();
    Kernel::Standard::CZoltMutex GetDefaultMutex();
    Kernel::Standard::CZoltMessageBuffer GetDefaultMessageBuffer();
    Kernel::Standard::CZoltRendezvous GetDefaultRendezvous();
    Kernel::Standard::CZoltFixedMemPool GetDefaultFixedMemPool();
    Kernel::Standard::CZoltVariableMemPool GetDefaultVariableMemPool();
    Kernel::Standard::CZoltCyclicHandler GetDefaultCyclicHandler();
    Kernel::Standard::CZoltAlarmHandler GetDefaultAlarmHandler();
    Kernel::Standard::CZoltOverrunHandler GetDefaultOverrunHandler();
    Kernel::Standard::CZoltIntHandler GetDefaultIntHandler();
    Kernel::Standard::CZoltIsr GetDefaultIsr();
    Kernel::Standard::CZoltDev GetDefaultDev();

    KernelStdIdRange GetTaskIdRange() { return GetKernelRange(KernelStdKeys::kTskidRange.key); }
    KernelStdIdRange GetSemaphoreIdRange() { return GetKernelRange(KernelStdKeys::kSemidRange.key); }
    KernelStdIdRange GetEventFlagIdRange() { return GetKernelRange(KernelStdKeys::kFlgidRange.key); }
    KernelStdIdRange GetDataQueueIdRange() { return GetKernelRange(KernelStdKeys::kDtqidRange.key); }
    KernelStdIdRange GetMailboxIdRange() { return GetKernelRange(KernelStdKeys::kMbxidRange.key); }
    KernelStdIdRange GetMutexIdRange() { return GetKernelRange(KernelStdKeys::kMtxidRange.key); }
    KernelStdIdRange GetMessageBufferIdRange() { return GetKernelRange(KernelStdKeys::kMbfidRange.key); }
    KernelStdIdRange GetRendezvousIdRange() { return GetKernelRange(KernelStdKeys::kPoridRange.key); }
    KernelStdIdRange GetFixedMemPoolIdRange() { return GetKernelRange(KernelStdKeys::kMpfidRange.key); }
    KernelStdIdRange GetVariableMemPoolIdRange() { return GetKernelRange(KernelStdKeys::kMplidRange.key); }
    KernelStdIdRange GetCyclicHandlerIdRange() { return GetKernelRange(KernelStdKeys::kCycidRange.key); }
    KernelStdIdRange GetAlarmHandlerIdRange() { return GetKernelRange(KernelStdKeys::kAlmidRange.key); }
    KernelStdIdRange GetIsrIdRange() { return GetKernelRange(KernelStdKeys::kIsridRange.key); }
    KernelStdIdRange GetDevIdRange() { return GetKernelRange(KernelStdKeys::kDevidRange.key); }
    // {lower, upper} of the `Range` named by the key in the "Kernel"
    // category; {0, 0} when there is none.
    KernelStdIdRange GetKernelRange(const std::string& key);

    // The host the CPU plug-in is asked through, as the document that owns
    // the settings has it when asked (null: nobody is asked).
    void SetHost(std::function<CZoltpApp*()> host) { m_host = std::move(host); }
    // Spin boxes for interrupt numbers and masks, their limits asked of the
    // CPU plug-in through the host; the caller owns the element.
    DEXML::CZoltDexmlSpinBox* CreateIntNoSpinBox() const;
    DEXML::CZoltDexmlSpinBox* CreateImaskSpinBox() const;

private:
    DEXML::CZoltDexmlSpinBox* CpuSpinBox(const char* name, const char* minKey, const char* maxKey,
                                         const char* incKey, bool atMaximum) const;

    std::function<CZoltpApp*()> m_host;
    DEXML::ZoltFileList m_scriptFiles;
    DEXML::ZoltFileList m_copyFiles;
    std::array<DEXML::CZoltDexmlUIContainer, kControlsCount> m_controls;
    unsigned m_missingSection = 0;
};
