#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/KuvoStdCpuSettingsBase.h"

#include "PluginFramework/ZoltConfigs.h"

#include <boost/property_tree/ptree.hpp>

#include <optional>

class CTalXmlReader;

// The elements of the CPU section a reader may leave out of its tree: the
// GPIO pins, most of the section, read one at a time.
inline constexpr const char* kCpuDeferredPins = "GPIO/PORT/Pin";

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
    // section), so that an open reads the file once; the elements the reader
    // left out of the tree (kDeferredPins) are read from it.
    virtual bool LoadSection(const boost::property_tree::ptree& project, CTalXmlReader* reader = nullptr) = 0;

    // A section the plug-in cannot interpret (its chip is unknown, or the
    // chip's description cannot be read) is kept as it was read, from the
    // project's tree, and written back unchanged by every save and export,
    // so that nothing of it is lost. Reset forgets it.
    void KeepSection(const boost::property_tree::ptree& project) {
        if (const auto cpu = project.get_child_optional("KuvoProject.CPU"))
            m_keptSection = *cpu;
    }
    bool HoldsKeptSection() const { return m_keptSection.has_value(); }

protected:
    std::optional<boost::property_tree::ptree> m_keptSection;
};
