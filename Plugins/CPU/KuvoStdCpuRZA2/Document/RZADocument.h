#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/Document/CortexARDocument.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAConfigs.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZADriverObjects.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettings.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAValueChecks.h"

#include <array>
#include <string>
#include <vector>

// The document of the RZ/A2 plug-in: the chip description, the CPU section
// of the project, the configuration values, the validation, the generation
// of the chip's file lists and the kernel objects of the CPU's drivers.
class CRZADocument : public CCortexARDocument {
public:
    // Generate's answer when a script or a copy failed.
    static constexpr int kGenerateFailed = -1;
    // The chip id answered for RZAKeys::kCpuId.
    static constexpr int kCpuId = 9210;

    ~CRZADocument() override;

    // Creates the description and the project data bound to it; once.
    void Initialize() override;
    void Reset() override;
    // The chip description, the GPIO and Ethernet descriptions beside it,
    // then the project data's defaults; false (nothing changed) when the chip
    // description cannot be read or has no `Settings` element
    // (GetDescriptionError says why).
    // What the user must be told now (a file refused for its size) goes to errors.
    bool LoadDescription(const char* chipDescriptionPath, ZoltErrors& errors) override;
    using CKuvoStdCpuDocBase::LoadDescription;
    // Why the chip description could not be read, in the plug-in's language
    // (its texts loaded); "" when it was read.
    std::string GetDescriptionError() const override;
    // The cores' lists into their folders, the drivers of the interrupt
    // controller, the timer, the UART and every Ethernet channel (each file
    // written whether its feature is used or not), the common and extra lists
    // and the target's copies; every list runs. 0 when all worked,
    // kGenerateFailed when any failed. A description the chip names that
    // cannot be read, or that holds a value C cannot take where a generator
    // writes it (DescriptionValueFaults), generates nothing: one line names
    // it, and the files of an earlier run that the lists name are removed.
    int Generate(const char* outputDir, const char* compilerName, LogCallback cb) override;
    int OutputResource(const char* outputDir, LogCallback cb) override;
    bool Check(int arg, LogCallback cb) override;
    // The interrupt levels, device ids and flow-control levels in use, every
    // value the generators write (RZACheckValues), every other value of the
    // section that could not be read, and the drivers' kernel objects against
    // the kernel's; one detail line per finding. The Ethernet channels take
    // their driver tasks' priorities and stack sizes from the kernel plug-in.
    // Then, for the keys no line named, what the generators make of the
    // values (RZACheckRoles), the timer counts of one kernel tick and the
    // exception routines the kernel's configuration declares otherwise.
    // Nothing is reported when the installation's descriptions cannot be
    // used: the project is not at fault, and generation says what is wrong.
    bool Validate(LogCallback cb) override;

    // Own keys first, every other key asked of the kernel plug-in; a request
    // of this plug-in itself is refused.
    int GetParam(const char* key, int valueType, int index, int mode, void* value,
                 CZoltpApp* requester) override;
    // The C role of every key whose answer a generator writes, declared with
    // its entry (Model/RZASettingKeys.h, a setting's or an answer's); null
    // for the kernel plug-in's keys, which it declares.
    const ZoltCRole* RoleOf(const char* key) const override;
    // The peripheral request (RZAKeys::kPeripheral) here, every other control
    // key passed to the kernel plug-in.
    int HandleRequest(ZoltpControlRequest* request) override;
    // Mode 0: the chip's count of the name; mode 1 with "ether" (any letter
    // case): every Ethernet channel switched on (a value) or off.
    virtual int GetPeripheral(ZoltpControlRequest* request, const char* name);

    int GetCpuParam(const char* key, int valueType, int index, int mode, void* value) override;
    int GetEtherParam(const char* key, int valueType, int index, int mode, void* value) override;
    virtual int GetIntcParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetClockParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetTimerParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetPortParam(const char* key, int valueType, int index, int mode, void* value);
    virtual int GetUartParam(const char* key, int valueType, int index, int mode, void* value);

    // The kernel objects of the drivers, added (use) or removed, or updated,
    // in the kernel plug-in; each marked as used by another plug-in. Nothing
    // is sent for a channel or routine the description does not have.
    void SyncTimerIsr(int channel, int ipl, bool use);
    void UpdateTimerIsr(int channel, int ipl);
    void SyncUartObjects(int channel, int ipl, bool use);
    void UpdateUartObjects(int channel, int ipl);
    void SyncEtherObjects(int channel, bool use);
    void UpdateEtherIsrs(int channel, const CEther& ether);
    // Every driver's objects at once, as the settings stand: those of the
    // drivers and channels in use added, the others removed. A new project
    // starts so, before any page is shown.
    void SyncDriverObjects();
    // The priorities and stack sizes of an Ethernet channel's driver tasks
    // from the kernel plug-in; tasks it does not have leave them as they are.
    void ReadEtherDriverTasks(int channel);
    // The kernel's objects of the IDs the drivers' objects name (each asked
    // by its ID); false when the kernel plug-in does not answer (there is
    // nothing to compare with).
    bool ReadKernelDriverObjects(const CRZADriverObjects& objects, std::vector<RZAKernelObject>& kernel);

    // The models as this document made them; each cast once for the object
    // held (the scripts' queries ask for them by the thousand).
    CRZASettings* GetRZASettings() const {
        if (m_description.get() != m_castSettingsOf) {
            m_castSettingsOf = m_description.get();
            m_castSettings = dynamic_cast<CRZASettings*>(m_description.get());
        }
        return m_castSettings;
    }
    CRZAConfigs* GetRZAConfigs() const {
        if (m_configs.get() != m_castConfigsOf) {
            m_castConfigsOf = m_configs.get();
            m_castConfigs = dynamic_cast<CRZAConfigs*>(m_configs.get());
        }
        return m_castConfigs;
    }

    // One line per value of the descriptions a generator writes that C cannot
    // hold where it is written (the plug-in's texts loaded): the
    // installation's fault, which no project can mend.
    std::vector<std::string> DescriptionValueFaults() const;

private:
    // The checks that need the kernel's settings, for the keys no line of
    // reported named: the timer counts of one tick, and the exception
    // routines the kernel's configuration declares with another type.
    std::vector<std::string> KernelDependentChecks(const RZAReported& reported) const;
    std::string AskKernelText(const char* key, int index, bool& answered) const;
    bool AskKernelInteger(const char* key, int index, int& value) const;
    void CopyEtherTasksFromKernel();
    // The channels first to end - 1, which the project holds.
    void CopyEtherTasks(size_t first, size_t end);
    // One list of a generation: its folder and its files.
    struct FileList {
        std::string folder;
        DEXML::ZoltFileList scripts;
        DEXML::ZoltFileList copies;
    };
    // Every list of a generation into outDir, in the order they run.
    std::vector<FileList> GenerationLists(const std::string& outDir) const;
    // Removes the files the lists would make from their folders.
    void RemoveListedFiles(const std::vector<FileList>& lists, const std::string& compilerName) const;

    // A name the providers answer and what answers it (RZADocumentParams.cpp);
    // null for a name none of them knows.
    struct KnownKey;
    const KnownKey* FindKnownKey(const char* key) const;

    std::string m_descriptionError;
    std::string m_descriptionPath;
    bool m_descriptionLoaded = false;
    mutable const CKuvoStdCpuSettingsBase* m_castSettingsOf = nullptr;
    mutable CRZASettings* m_castSettings = nullptr;
    mutable const CKuvoStdCpuConfigsBase* m_castConfigsOf = nullptr;
    mutable CRZAConfigs* m_castConfigs = nullptr;
    // The names last found, each by the place of its text: a script asks the
    // same names over and over, each from one text. Checked by the text.
    mutable std::array<const KnownKey*, 64> m_recentKeys{};
};
