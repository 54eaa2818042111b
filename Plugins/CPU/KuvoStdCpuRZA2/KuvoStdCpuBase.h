#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/ChipFile.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/ZoltpPluginFileCpu.h"

#include "PluginFramework/IZoltpFormManager.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpPluginBase.h"

#include "Common/TalFileVersion.h"

#include <memory>
#include <string>

class CKuvoStdCpuDocBase;

// The generic CPU plug-in object: the host's start record and the project's
// chip, the plug-in file with its chip catalogue, the version texts, the
// function-table operations (mostly passed to the document) and the
// requests of the navigation pane and the host.
class CKuvoStdCpuBase : public CZoltpCpuPlugin, public CZoltpApp {
public:
    static constexpr int kApiLevel = 110;
    static constexpr int kIconResourceId = 1000;
    static constexpr int kBitmapResourceId = 1001;

    CKuvoStdCpuBase();
    ~CKuvoStdCpuBase() override;

    int Start(const ZoltpHostInfo* host, const ZoltpChipInfo* chip, const char* pluginFile) override;
    // Destroys the pages, frees the language library and deletes the object.
    void Finish() override;

    int GetApiLevel() override { return kApiLevel; }
    ZoltpPluginInfo* GetPluginInfo(ZoltpPluginInfo* info) override;
    int GetIconResourceId() override { return kIconResourceId; }
    int GetBitmapResourceId() override { return kBitmapResourceId; }
    HICON GetIcon() override;
    HBITMAP GetBitmap() override;
    int HandleRequest(unsigned code, WPARAM wParam, LPARAM lParam) override;
    void Reserved7(int) override {}
    int NewProject(const char* initialProjectFile) override;
    int OpenProject(const char* projectFile) override;
    int MigrateProject(const char* projectFile) override;
    bool SaveProject(const char* file) override;
    // 0 when every file was made, -1 when one failed (the lines say which).
    int GenerateSource(const char* outDir, const char* compilerName) override;
    int OutputResource(const char* outDir) override;
    bool Validate() override;
    bool Reserved15(int arg) override;
    // The CPU plug-in backs up nothing of its own.
    int BackupSource(const char*, const char*) override { return 0; }

    virtual void CreateDocument() = 0;
    virtual void DeleteDocument() = 0;
    virtual const char* GetPluginName();
    virtual bool CreateForms();
    // Loads the description of the project's chip, found in the chip catalogue.
    virtual bool LoadChipDescription();
    // The chip of a project file; the three texts stay as they were when it cannot be read.
    virtual void ReadProjectChip(const char* projectFile, std::string* vendor, std::string* name,
                                 std::string* target);

    // The init-project text of the project's chip and target, when both are in the
    // catalogue; out is left alone otherwise. Always true.
    bool GetInitProjectFile(std::string* out);
    // The core of the catalogue that lists the project's chip; "" when it lists none.
    std::string GetCoreName() const;

    // The log callback handed to the document: the host's output pane and standard output.
    static void LogOutput(const ZoltpLogMessage* message);

    // The caption of the plug-in: the chip name, and the target in parentheses
    // unless the target is "-" (no board).
    static std::string MakeDisplayName(const std::string& chipName, const std::string& target);

    const std::string& GetGuid() const { return m_guid; }
    const std::string& GetVendor() const { return m_vendor; }
    const std::string& GetChipName() const { return m_chipName; }
    const std::string& GetTarget() const { return m_target; }
    const std::string& GetDisplayName() const { return m_displayName; }
    const CChipFile& GetChipCatalogue() const { return m_chips; }
    const CZoltpPluginFileCpu* GetCpuPluginFile() const;
    CKuvoStdCpuDocBase* GetCpuDocument() const;

    // The navigation pane's pages; none until a form manager is given.
    void SetFormManager(std::unique_ptr<GUI::IZoltpFormManager> forms) { m_forms = std::move(forms); }
    GUI::IZoltpFormManager* GetFormManager() const { return m_forms.get(); }

protected:
    int HandleInitProjectRequest(WPARAM bufferSize, char* buffer);

    std::string m_guid;
    std::unique_ptr<GUI::IZoltpFormManager> m_forms;
    // Display name, product name, file version, file description, legal text:
    // what GetPluginInfo hands out, pointing into strings of this object.
    const char* m_infoTexts[5];
    CTalFileVersion m_version;
    std::string m_vendor;
    std::string m_chipName;
    std::string m_target;
    std::string m_displayName;
    CChipFile m_chips;
};
