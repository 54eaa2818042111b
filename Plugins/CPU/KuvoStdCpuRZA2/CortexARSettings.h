#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/KuvoStdCpuSettingsBase.h"

#include "PluginFramework/DexmlFileList.h"

#include <boost/property_tree/ptree.hpp>

#include <string>

// The chip description of the Cortex-A/R layer: here its source-generation
// lists.
class CCortexARSettings : public CKuvoStdCpuSettingsBase {
public:
    // One group of generated and copied files, and the sub-folder they go to.
    struct SourceList {
        std::string dir;
        DEXML::ZoltFileList scriptFiles;
        DEXML::ZoltFileList copyFiles;

        void Clear() {
            dir.clear();
            scriptFiles.clear();
            copyFiles.clear();
        }
    };

    void Clear() override;
    // The root element: its sections; a section that cannot be read ends the reading silently.
    void Read(const DEXML::PtreeNode& node, DEXML::CZoltDexmlElement* owner) override;
    // `SourceGeneration` > `Common` (which must exist) and `Extra`.
    virtual void ReadSourceGeneration(const boost::property_tree::ptree& root);

    const SourceList& GetCommonSources() const { return m_commonSources; }
    const SourceList& GetExtraSources() const { return m_extraSources; }

protected:
    SourceList m_commonSources;
    SourceList m_extraSources;
};
