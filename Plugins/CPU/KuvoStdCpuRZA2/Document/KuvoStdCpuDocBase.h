#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/Document/CpuScriptRunner.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/KuvoStdCpuConfigsBase.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/KuvoStdCpuSettingsBase.h"

#include "PluginFramework/DexmlFileList.h"
#include "PluginFramework/ZoltGenerationShared.h"
#include "PluginFramework/ZoltMemUsageList.h"
#include "PluginFramework/ZoltpDocument.h"

#include <memory>

// What every CPU document does alike: reset, open, save by extension, the
// export with its style sheet, loading the description, and the two steps
// generation is made of (running a script list, copying a file list).
class CKuvoStdCpuDocBase : public CZoltpDocument {
public:
    CKuvoStdCpuDocBase();
    ~CKuvoStdCpuDocBase() override;

    CZoltConfigs* GetConfigs() override { return m_configs.get(); }
    DEXML::CZoltDexmlSettings* GetSettings() override { return m_description.get(); }
    void Reset() override;
    // Reads the CPU section; the remembered path stays as it is.
    bool Open(const char* projectFile, ZoltErrors& errors) override;
    // The same on the tree of the project file read already.
    bool OpenSection(const boost::property_tree::ptree& project, CTalXmlReader* reader = nullptr);
    // "tvc": the project file; "xml": its export; any other extension (letter case
    // included) writes nothing and answers false.
    bool SaveAs(const char* file, ZoltErrors& errors) override;
    bool LoadDescription(const char* descriptionFile, ZoltErrors& errors) override;
    // Why the last LoadDescription failed; "" when the document does not say.
    virtual std::string GetDescriptionError() const { return ""; }

    virtual bool SaveProjectFile(const char* file, ZoltErrors& errors);
    // The CPU section of the export, then the plug-in's style sheet beside it
    // (for a UI language other than Japanese, the sheet of that language);
    // true only when both worked.
    virtual bool ExportFile(const char* file, ZoltErrors& errors);

    // Runs each script of the list that is meant for every compiler or for
    // compilerName into outDir, all in one interpreter (the generation's,
    // while a GenerationScripts lives); one result line per script. True
    // when none failed; a failure does not stop the list.
    bool RunScripts(const char* compilerName, LogCallback cb, const char* outDir,
                    const DEXML::ZoltFileList& scripts);
    // Copies each file of the list (a path with a folder macro) into outDir
    // unless the copy there is up to date; one result line per file. True
    // when none failed.
    bool CopyFiles(const char* compilerName, LogCallback cb, const char* outDir,
                   const DEXML::ZoltFileList& files);

    const CZoltMemUsageList& GetMemUsageList() const { return m_memUsage; }
    // Where RunScripts gets its interpreter; the framework's engine unless replaced.
    void SetScriptRunnerFactory(CpuScriptRunnerFactory factory) {
        m_scriptRunnerFactory = std::move(factory);
    }

protected:
    // While one lives, every list the document runs shares one interpreter,
    // made at the first script: the helpers the scripts load are compiled
    // and run once per generation, not once per list.
    using GenerationScripts = CZoltGenerationShared<CCpuScriptRunner>::Scope;
    // While one lives, the lists the document runs share the plug-in's folder
    // their scripts lie under, found at the first script.
    using GenerationFolder = CZoltGenerationShared<std::string>::Scope;

    CZoltMemUsageList m_memUsage;
    // Declared in this order so the project data goes before the description it points into.
    std::unique_ptr<CKuvoStdCpuSettingsBase> m_description;
    std::unique_ptr<CKuvoStdCpuConfigsBase> m_configs;
    CpuScriptRunnerFactory m_scriptRunnerFactory;
    CZoltGenerationShared<CCpuScriptRunner> m_generationRunner;
    CZoltGenerationShared<std::string> m_generationFolder;
};
