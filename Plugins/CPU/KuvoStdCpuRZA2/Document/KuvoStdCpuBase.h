#pragma once

#include "Common/ChipFile.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/ZoltpPluginFileCpu.h"

#include "PluginFramework/ZoltpProductPlugin.h"

#include <string>

class CKuvoStdCpuDocBase;

// The generic CPU plug-in object: the project's chip with its display name,
// the chip catalogue of the plug-in file, the function-table operations
// (mostly passed to the document) and the requests of the navigation pane
// and the host.
class CKuvoStdCpuBase : public CZoltpProductPlugin<CZoltpCpuPlugin> {
public:
    static constexpr int kApiLevel = ZOLTP_API_LEVEL;
    static constexpr int kIconResourceId = 1000;
    static constexpr int kBitmapResourceId = 1001;

    CKuvoStdCpuBase();
    ~CKuvoStdCpuBase() override;

    // The product's start, then the chip catalogue of the plug-in file.
    int Start(const ZoltpHostInfo* host, const ZoltpChipInfo* chip, const char* pluginFile) override;
    int HandleRequest(unsigned code, WPARAM wParam, LPARAM lParam) override;
    int NewProject(const char* initialProjectFile) override;
    int OpenProject(const char* projectFile) override;
    int MigrateProject(const char* projectFile) override;
    // 0 when every file was made, -1 when one failed (the lines say which),
    // also when the project's chip has no description to generate from.
    int GenerateSource(const char* outDir, const char* compilerName) override;

    const char* GetPluginName() override;
    bool CreateForms() override;
    // Loads the description of the project's chip, found in the chip catalogue.
    virtual bool LoadChipDescription();

    // The init-project text of the project's chip and target, when both are in the
    // catalogue; out is left alone otherwise. Always true.
    bool GetInitProjectFile(std::string* out);
    // Why the project's chip has no description (one line in the current
    // resources); "" when its description was read.
    std::string DescriptionProblem() const;
    // The core of the catalogue that lists the project's chip; "" when it lists none.
    std::string GetCoreName() const;

    // The caption of the plug-in: the chip name, and the target in parentheses
    // unless the target is "-" (no board).
    static std::string MakeDisplayName(const std::string& chipName, const std::string& target);

    const std::string& GetDisplayName() const { return m_displayName; }
    const CChipFile& GetChipCatalogue() const { return m_chips; }
    const CZoltpPluginFileCpu* GetCpuPluginFile() const;
    CKuvoStdCpuDocBase* GetCpuDocument() const;

protected:
    // The chip's texts, and the display name made of them.
    void KeepChipInfo(const ZoltpChipInfo* chip) override;
    // Why the chip's description could not be read (the texts loaded).
    std::string DescriptionError() const;
    int HandleInitProjectRequest(WPARAM bufferSize, char* buffer);

    CChipFile m_chips;
    // What the last LoadChipDescription found: the chip's description file,
    // empty when the catalogue does not list the chip; and whether it was read.
    std::string m_descriptionFile;
    bool m_descriptionLoaded = false;
};
