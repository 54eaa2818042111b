#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/KuvoStdCpuSettingsBase.h"

#include "PluginFramework/ZoltConfigs.h"

#include <boost/property_tree/ptree_fwd.hpp>

// The CPU plug-in's layer of project data: the CPU section of the project file.
class CKuvoStdCpuConfigsBase : public CZoltConfigs {
public:
    explicit CKuvoStdCpuConfigsBase(CKuvoStdCpuSettingsBase* description) : CZoltConfigs(description) {}

    // Takes the defaults of a freshly loaded description; a null description keeps the one held.
    virtual void ApplyDescription(CKuvoStdCpuSettingsBase* description) {
        if (description)
            m_settings = description;
    }
    // Load on the tree of a project file read already (at least its `CPU`
    // section), so that an open reads the file once.
    virtual bool LoadSection(const boost::property_tree::ptree& project) = 0;
};
