#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/KuvoStdCpuSettingsBase.h"

#include "PluginFramework/ZoltConfigs.h"

// The CPU plug-in's layer of project data: the CPU section of the project file.
class CKuvoStdCpuConfigsBase : public CZoltConfigs {
public:
    explicit CKuvoStdCpuConfigsBase(CKuvoStdCpuSettingsBase* description) : CZoltConfigs(description) {}

    // Takes the defaults of a freshly loaded description; a null description keeps the one held.
    virtual void ApplyDescription(CKuvoStdCpuSettingsBase* description) {
        if (description)
            m_settings = description;
    }
};
