#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CortexARSettings.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/KuvoStdCpuConfigsBase.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/ZoltCpuCortexA.h"

#include <boost/property_tree/ptree.hpp>

#include <vector>

// The CPU section of the project file (`KuvoProject` > `CPU`): its versions,
// the project's chip and one `Core` per core of the description, then the
// sections of the chip's peripherals.
class CCortexARConfigs : public CKuvoStdCpuConfigsBase {
public:
    explicit CCortexARConfigs(CCortexARSettings* description) : CKuvoStdCpuConfigsBase(description) {}

    // False when the file cannot be read (the reader's message in errors) or
    // has no `KuvoProject` with a `CPU` section; out is not filled.
    bool Load(const char* projectFile, ConfigsVersionInfo* out, ZoltErrors& errors) override;
    bool LoadSection(const boost::property_tree::ptree& project, CTalXmlReader* reader = nullptr) override;
    // Replaces the CPU section of the file the host has just written; without a
    // version record the section says 300 and 100. False, writing nothing, for
    // a file without `KuvoProject`.
    bool Save(const char* projectFile, const ConfigsVersionInfo* in, ZoltErrors& errors) override;
    bool Export(const char* exportFile, const ConfigsVersionInfo* in, ZoltErrors& errors) override;
    // Empties the core list and forgets a kept section.
    void Reset() override;
    // One core per core of the description, with its defaults.
    void ApplyDescription(CKuvoStdCpuSettingsBase* description) override;

    virtual bool ReadVersion(const boost::property_tree::ptree& cpuNode);
    // The cores of the description, each `Core` of `MPCore` read into the
    // next one; the file never adds cores.
    virtual bool ReadCores(const boost::property_tree::ptree& cpuNode);
    virtual bool ReadChipSections(const boost::property_tree::ptree& cpuNode, CTalXmlReader* reader = nullptr);
    // `chip` with the vendor, chip name and target of the description's
    // plug-in object (CCortexARSettings::GetPlugin); empty without one.
    virtual bool WriteChip(boost::property_tree::ptree& cpuNode, const char* fileKind);
    virtual bool WriteCores(boost::property_tree::ptree& cpuNode, const char* fileKind);
    virtual bool WriteChipSections(boost::property_tree::ptree& cpuNode, const char* fileKind);

    CCortexARSettings* GetCortexARSettings() const { return dynamic_cast<CCortexARSettings*>(m_settings); }

    static constexpr int kFileVersion = 300;
    static constexpr int kPluginVersion = 100;

    std::vector<CPU::Standard::CZoltCpuCortexA> cores;

protected:
    // Whether a file kind is the XML export ("xml" in any letter case).
    static bool IsExport(const char* fileKind);

private:
    void BuildCores();
    bool Write(const char* file, const ConfigsVersionInfo* in, const char* fileKind, ZoltErrors& errors);
};
