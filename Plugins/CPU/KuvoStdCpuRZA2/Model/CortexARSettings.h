#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/KuvoStdCpuSettingsBase.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/ZoltCpuCortexA.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/ZoltDexmlChipDual.h"

#include "PluginFramework/DexmlFileList.h"

#include <string>
#include <unordered_map>

class CZoltpCpuPlugin;
template <class Kind> class CZoltpProductPlugin;

// The chip description of the Cortex-A/R layer: the project's chip, the
// categories of its configuration and its source-generation lists.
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

    CCortexARSettings();
    ~CCortexARSettings() override;

    void Clear() override;
    // The root element: its categories, then its source lists; a part that
    // cannot be read ends the reading silently.
    void Read(const DEXML::DexmlNode& node, DEXML::CZoltDexmlElement* owner) override;

    // The descriptions beside the chip description; nothing here.
    virtual bool LoadPeripheralDescriptions(const char* chipDescriptionPath);
    virtual void ReadChipCategories(const DEXML::DexmlNode& root);
    // `SourceGeneration` > `Common` (which must exist), `Extra` and one list per core.
    virtual void ReadSourceGeneration(const DEXML::DexmlNode& root);

    // The child "MPCore" when it is the multi-core category, else null.
    DEXML::CZoltDexmlMPCore* GetMPCore() const;
    // The number of cores the multi-core category counts; 0 without one.
    int GetCoreCount() const;
    // CoreName and Dir of core index; "" when there is no such core.
    std::string GetCoreName(int index) const;
    std::string GetCoreDir(int index) const;
    // The model of core index; a core the description does not find by
    // its index gets the defaults with an empty name.
    CPU::Standard::CZoltCpuCortexA CreateCoreModel(int index) const;
    // The chip's count of a peripheral name; 0 for a name it does not have.
    int GetPeripheralCount(const std::string& name) const;
    // The chip selected in the plug-in object, which the description is read
    // for; "" without a plug-in object.
    virtual std::string GetSelectedChipName() const;

    // The plug-in object whose chip the description is read for and the
    // project names: the document that owns the description hands it over at
    // set-up (null: none).
    using ChipPlugin = CZoltpProductPlugin<CZoltpCpuPlugin>;
    void SetPlugin(const ChipPlugin* plugin) { m_plugin = plugin; }
    const ChipPlugin* GetPlugin() const { return m_plugin; }

    const DEXML::CZoltDexmlChipDual& GetChip() const { return m_chip; }
    const SourceList& GetCommonSources() const { return m_commonSources; }
    const SourceList& GetExtraSources() const { return m_extraSources; }
    // The per-core list of a CoreName, or null.
    const SourceList* FindCoreSources(const std::string& coreName) const;

protected:
    DEXML::CZoltDexmlChipDual m_chip;
    SourceList m_commonSources;
    SourceList m_extraSources;
    std::unordered_map<std::string, SourceList> m_coreSources;
    const ChipPlugin* m_plugin = nullptr;
};
