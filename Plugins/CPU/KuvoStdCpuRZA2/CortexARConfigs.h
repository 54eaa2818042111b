#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/CortexARSettings.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/KuvoStdCpuConfigsBase.h"

#include <boost/property_tree/ptree.hpp>

// The CPU section of the project file (`KuvoProject` > `CPU`): its versions
// and the project's chip.
class CCortexARConfigs : public CKuvoStdCpuConfigsBase {
public:
    explicit CCortexARConfigs(CCortexARSettings* description) : CKuvoStdCpuConfigsBase(description) {}

    // False when the file cannot be read (the reader shows why) or has no
    // `KuvoProject` with a `CPU` section; out is not filled.
    bool Load(const char* projectFile, ConfigsVersionInfo* out) override;
    // Replaces the CPU section of the file the host has just written; without a
    // version record the section says 300 and 100.
    bool Save(const char* projectFile, const ConfigsVersionInfo* in) override;
    bool Export(const char* exportFile, const ConfigsVersionInfo* in) override;
    void Reset() override {}

    virtual bool ReadVersion(const boost::property_tree::ptree& cpuNode);
    virtual bool ReadChipSections(const boost::property_tree::ptree& cpuNode);
    // `chip` with the plug-in object's vendor, chip name and target.
    virtual bool WriteChip(boost::property_tree::ptree& cpuNode, const char* fileKind);
    virtual bool WriteChipSections(boost::property_tree::ptree& cpuNode, const char* fileKind);

    static constexpr int kFileVersion = 300;
    static constexpr int kPluginVersion = 100;

private:
    bool Write(const char* file, const ConfigsVersionInfo* in, const char* fileKind);
};
