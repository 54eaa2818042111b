#pragma once

#include "KernelStdDocument.h"

#include "Common/TalFileVersion.h"
#include "PluginFramework/IZoltpFormManager.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpPluginBase.h"

#include <memory>
#include <string>

namespace GUI {
class CZoltpFormManager;
}

// The kernel plug-in object: the function table's entries reach its
// operations; projects, saving, validation and generation go to the kernel
// document.
class CKuvoStdKnlBase : public CZoltpKernelPlugin, public CZoltpApp {
public:
    static constexpr int kIconResourceId = 1002;
    static constexpr int kBitmapResourceId = 1003;

    CKuvoStdKnlBase();
    ~CKuvoStdKnlBase() override;

    // Keeps the host and chip records, loads the language library (once),
    // reads the version block and the plug-in file; 0, also after a plug-in
    // file that cannot be read (shown in a warning box).
    int Start(const ZoltpHostInfo* host, const ZoltpChipInfo* chip, const char* pluginFile) override;
    // Destroys the pages, frees the language library and deletes the object.
    void Finish() override;
    int GetApiLevel() override { return ZOLTP_API_LEVEL; }
    ZoltpPluginInfo* GetPluginInfo(ZoltpPluginInfo* info) override;
    int GetIconResourceId() override { return kIconResourceId; }
    int GetBitmapResourceId() override { return kBitmapResourceId; }
    HICON GetIcon() override;
    HBITMAP GetBitmap() override;
    int HandleRequest(unsigned code, WPARAM wParam, LPARAM lParam) override;
    void Reserved7(int) override {}
    // Reset, the description, the initial project when given, the pages; 0.
    int NewProject(const char* initialProjectFile) override;
    // As NewProject with the project file; -1, with an error line naming the
    // file, when its kernel section cannot be read.
    int OpenProject(const char* projectFile) override;
    // The document reads 2.x projects itself: the same as OpenProject.
    int MigrateProject(const char* projectFile) override;
    bool SaveProject(const char* path) override;
    // The document's generation; -1 when a script or a copy failed.
    int GenerateSource(const char* outputDir, const char* compilerName) override;
    // The JSON resource files; -1 when one could not be written.
    int OutputResource(const char* outputDir) override;
    bool Validate() override;
    bool Reserved15(int arg) override;
    int BackupSource(const char*, const char*) override { return 0; }

    virtual void CreateDocument() = 0;
    virtual void DeleteDocument() = 0;
    // String 1004 ("Kernel"), kept in the object; null when missing.
    virtual const char* GetPluginName();
    // Makes the kernel's pages in the host frame, once; none without a frame
    // window (headless). False when a page could not be made.
    virtual bool CreateForms();

    CKernelStdDocument* GetKernelDocument() const { return static_cast<CKernelStdDocument*>(GetDocument()); }
    bool IsStarted() const { return m_started != 0; }
    const std::string& GetGuid() const { return m_guid; }
    const std::string& GetVendor() const { return m_vendor; }
    const std::string& GetChipName() const { return m_chipName; }
    const std::string& GetTarget() const { return m_target; }
    // The pages; null until the window system's form manager is given.
    GUI::IZoltpFormManager* GetFormManager() const { return m_forms; }
    void SetFormManager(GUI::IZoltpFormManager* forms) { m_forms = forms; }

protected:
    std::string m_guid;
    int m_started = 0;
    GUI::IZoltpFormManager* m_forms = nullptr;
    // The pages' manager CreateForms makes.
    std::unique_ptr<GUI::CZoltpFormManager> m_formManager;
    bool m_formsCreated = false;
    std::string m_displayName;
    const char* m_info[5] = {}; // display name, product name, file version, description, copyright
    CTalFileVersion m_version;
    std::string m_vendor;
    std::string m_chipName;
    std::string m_target;
};
